verdalis_fuzzer(metafile_header SOURCES ${CMAKE_CURRENT_LIST_DIR}/MetafileHeaderFuzzTarget.cpp DEPS verdalis_app)
