verdalis_fuzzer(help_link SOURCES ${CMAKE_CURRENT_LIST_DIR}/HelpLinkFuzzTarget.cpp DEPS verdalis_gui)
