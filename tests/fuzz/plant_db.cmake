verdalis_fuzzer(plant_db SOURCES ${CMAKE_CURRENT_LIST_DIR}/PlantDbFuzzTarget.cpp DEPS verdalis_plants)
