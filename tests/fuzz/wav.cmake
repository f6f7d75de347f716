verdalis_fuzzer(wav SOURCES ${CMAKE_CURRENT_LIST_DIR}/WavFuzzTarget.cpp DEPS verdalis_system)
