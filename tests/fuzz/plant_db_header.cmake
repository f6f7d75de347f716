verdalis_fuzzer(plant_db_header SOURCES ${CMAKE_CURRENT_LIST_DIR}/PlantDbHeaderFuzzTarget.cpp DEPS verdalis_plants)
