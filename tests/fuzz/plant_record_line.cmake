verdalis_fuzzer(plant_record_line SOURCES ${CMAKE_CURRENT_LIST_DIR}/PlantRecordLineFuzzer.cpp DEPS verdalis_plants)
