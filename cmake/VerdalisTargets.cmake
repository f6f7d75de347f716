# Batched compilation: a library's or test program's sources are compiled a few at a time, each batch
# one source that includes them, so the heavy headers (Qt, GoogleTest, the standard library) are read
# once per batch instead of once per file. A batch names its files by paths relative to itself, so that
# the compiler cache serves every clone of the tree alike. Names at file scope (anonymous namespaces,
# static functions) must therefore be unique within a library; the build says so when they are not.
option(VERDALIS_BATCH "Compile the sources of each library in batches" ON)
set(VERDALIS_BATCH_SIZE 8 CACHE STRING "Sources per batch")

# verdalis_batch_sources(<out-var> <target> <sources...>)
function(verdalis_batch_sources out target)
  set(sources ${ARGN})
  list(LENGTH sources count)
  if(NOT VERDALIS_BATCH OR count LESS 2)
    set(${out} ${sources} PARENT_SCOPE)
    return()
  endif()
  list(SORT sources)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches)
  set(batches)
  set(text "")
  set(n 0)
  set(index 0)
  foreach(src IN LISTS sources)
    get_filename_component(src ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH rel ${dir} ${src})
    string(APPEND text "#include \"${rel}\"\n")
    math(EXPR n "${n} + 1")
    if(n EQUAL VERDALIS_BATCH_SIZE)
      file(CONFIGURE OUTPUT ${dir}/batch${index}.cpp CONTENT "${text}")
      list(APPEND batches ${dir}/batch${index}.cpp)
      set(text "")
      set(n 0)
      math(EXPR index "${index} + 1")
    endif()
  endforeach()
  if(n GREATER 0)
    file(CONFIGURE OUTPUT ${dir}/batch${index}.cpp CONTENT "${text}")
    list(APPEND batches ${dir}/batch${index}.cpp)
  endif()
  set(${out} ${batches} PARENT_SCOPE)
endfunction()

# verdalis_library(<name> DEPS <libs...> [PRIVATE_DEPS <libs...>] [DIRS <extra source folders>] [EXCLUDE <files>]
#                  [PCH <headers...>])
# One library per folder: its sources are the folder's .cpp files (and those of DIRS), its public
# include path the folder itself, so a library sees only the headers of what it links. A library whose
# sources use Qt names the Qt headers they share in PCH, to be parsed once for the whole library.
function(verdalis_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;DIRS;EXCLUDE;PCH" ${ARGN})
  set(dirs ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(d IN LISTS ARG_DIRS)
    list(APPEND dirs ${CMAKE_CURRENT_SOURCE_DIR}/${d})
  endforeach()
  set(sources)
  foreach(d IN LISTS dirs)
    file(GLOB found CONFIGURE_DEPENDS ${d}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(x IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${x})
  endforeach()
  if(sources)
    verdalis_batch_sources(sources ${name} ${sources})
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${dirs})
  if(ARG_DEPS)
    target_link_libraries(${name} ${scope} ${ARG_DEPS})
  endif()
  if(ARG_PRIVATE_DEPS AND sources)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPS})
  endif()
  if(sources)
    target_compile_options(${name} PRIVATE ${VERDALIS_WARNINGS})
    if(ARG_PCH)
      target_precompile_headers(${name} PRIVATE ${ARG_PCH})
    endif()
  endif()
endfunction()

# Each build folder has its own temporary folder for the tests, so two builds' test runs on one machine
# never share a scratch file.
set(VERDALIS_TEST_TMP ${CMAKE_BINARY_DIR}/test-tmp)
file(MAKE_DIRECTORY ${VERDALIS_TEST_TMP})

# The one source that knows this build's absolute folders, linked into every test program.
function(verdalis_test_paths)
  if(TARGET verdalis_test_paths)
    return()
  endif()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/verdalis_test_paths.cpp CONTENT [=[
#include "VerdalisTestPaths.h"

const char* const VerdalisTestSourceDir = "@CMAKE_SOURCE_DIR@";
const char* const VerdalisTestFixturesDir = "@CMAKE_SOURCE_DIR@/tests/fixtures";
const char* const VerdalisTestTreeDir = "@VERDALIS_TREE_DIR@";
]=] @ONLY)
  add_library(verdalis_test_paths STATIC ${CMAKE_BINARY_DIR}/verdalis_test_paths.cpp)
  target_include_directories(verdalis_test_paths PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endfunction()

set(VERDALIS_TEST_SHARD_SIZE 8 CACHE STRING "Test cases run in one process")

# verdalis_links_library(<result> <library> <targets...>): whether the targets link the library,
# directly or through what they link.
function(verdalis_links_library result library)
  set(seen)
  set(todo ${ARGN})
  set(found FALSE)
  while(todo)
    list(POP_FRONT todo t)
    if(t STREQUAL library)
      set(found TRUE)
      break()
    endif()
    if(NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(links ${t} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND todo ${links})
    endif()
  endwhile()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# A message box queued and not shown by a test's end fails that test (tests/support/QueuedBoxesCheck).
function(verdalis_test_checks)
  if(TARGET verdalis_test_queued_boxes)
    return()
  endif()
  add_library(verdalis_test_queued_boxes OBJECT ${CMAKE_SOURCE_DIR}/tests/support/QueuedBoxesCheck.cpp)
  target_link_libraries(verdalis_test_queued_boxes PRIVATE verdalis_gui GTest::gtest)
  target_compile_options(verdalis_test_queued_boxes PRIVATE ${VERDALIS_WARNINGS} -O1 -g1)
endfunction()

# verdalis_test(<name> SOURCES <files...> DEPS <libs...> [TIMEOUT <s>])
# One GoogleTest executable per library; its cases run under CTest in shards with a timeout,
# offscreen, with their own temporary folders.
function(verdalis_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  verdalis_test_paths()
  verdalis_batch_sources(sources ${name} ${ARG_SOURCES})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} verdalis_test_paths GTest::gtest GTest::gmock GTest::gtest_main)
  verdalis_links_library(gui verdalis_gui ${ARG_DEPS})
  if(gui)
    verdalis_test_checks()
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:verdalis_test_queued_boxes>)
  endif()
  target_compile_options(${name} PRIVATE ${VERDALIS_WARNINGS})
  # Test code is mostly GoogleTest's templates: full optimisation and full debug information for them
  # double the build's time and find nothing more. Line tables still give stack traces.
  target_compile_options(${name} PRIVATE -O1 -g1)
  # The folders are variables of one generated source (tests/VerdalisTestPaths.h), not string macros,
  # so that no other test source carries the clone's absolute path and misses the compiler cache.
  target_compile_definitions(${name} PRIVATE
    VERDALIS_SOURCE_DIR=VerdalisTestSourceDir
    VERDALIS_FIXTURES_DIR=VerdalisTestFixturesDir
    VERDALIS_TREE_DIR=VerdalisTestTreeDir)
  target_compile_options(${name} PRIVATE -include ${CMAKE_SOURCE_DIR}/tests/VerdalisTestPaths.h)
  # The cases are listed when CTest starts and run in shards of a few cases per process; each test
  # program passes whole and in any order, so the cases of a shard need no process of their own.
  # LeakSanitizer's list of dynamic TLS blocks (clang 14 on glibc 2.36) can hold a bogus entry after
  # Qt's plugins are loaded and worker threads come and go, and its tracer then crashes at exit under
  # load; the blocks belong to those plugins, whose leaks are suppressed anyway.
  set(ENV "TMPDIR=${VERDALIS_TEST_TMP};TEST_TMPDIR=${VERDALIS_TEST_TMP};QT_QPA_PLATFORM=offscreen;VERDALIS_INI=${CMAKE_CURRENT_BINARY_DIR}/${name}-no-such.ini;ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/.ci/lsan.supp;UBSAN_OPTIONS=print_stacktrace=1")
  set(NAME ${name})
  set(CASE_TIMEOUT ${ARG_TIMEOUT})
  math(EXPR TIMEOUT "${ARG_TIMEOUT} * ${VERDALIS_TEST_SHARD_SIZE}")
  set(SHARD_SIZE ${VERDALIS_TEST_SHARD_SIZE})
  configure_file(${CMAKE_SOURCE_DIR}/cmake/TestShards.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/${name}_shards.cmake.in @ONLY)
  file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}_shards.cmake
       INPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}_shards.cmake.in)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}_shards.cmake)
endfunction()
