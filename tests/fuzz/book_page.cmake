verdalis_fuzzer(book_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/BookPageFuzzTarget.cpp DEPS verdalis_app)
