# Compiler settings shared by every target.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # Precompiled headers are cached only when ccache may ignore their defines and time stamps; a header
  # built a moment ago is still cached, since its content, not its time, is hashed.
  set(launcher ${CMAKE_COMMAND} -E env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

set(VERDALIS_WARNINGS -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # A batch of sources (VERDALIS_BATCH) makes gcc take every source but the first for a header, and
  # warn of each test fixture in an anonymous namespace as if a header declared it.
  list(APPEND VERDALIS_WARNINGS -Wsuggest-override -Wno-subobject-linkage)
else()
  list(APPEND VERDALIS_WARNINGS -Winconsistent-missing-override -Wsuggest-override)
endif()

# Same floating-point results with both compilers: no contraction into fused multiply-add.
add_compile_options(-ffp-contract=off)

if(VERDALIS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(VERDALIS_FUZZ)
  # Every library is instrumented for coverage; the fuzz programs add the libFuzzer driver.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
