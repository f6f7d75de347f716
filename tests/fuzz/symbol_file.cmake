verdalis_fuzzer(symbol_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/SymbolFileFuzzer.cpp DEPS verdalis_planview)
