# Third-party headers nearly every source reaches (the standard library's C++20 headers alone
# are some 100,000 lines), parsed once instead of once per source. Only headers
# that never change: a project header here would rebuild, and miss ccache for, a whole
# target on every edit.
set(ZR_PCH_HEADERS
  <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <functional> <map> <memory>
  <optional> <set> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <boost/describe.hpp> <boost/json/value.hpp>)
set(ZR_TEST_PCH_HEADERS <gtest/gtest.h> <filesystem> <fstream> <sstream>)
# GCC 12 forgets, for code read from a precompiled header, that it comes from a system header:
# once it optimises (-O1 and up) the standard library's false stringop and array-bounds
# warnings (GCC bug 105329) then fail a build with warnings as errors, so the release and ci
# builds parse the headers per source as before. Without it ccache also serves one source to
# every checkout of the tree (a precompiled header is a file of its own build folder).
option(ZR_PCH "Precompile the third-party headers" ON)
string(TOUPPER "${CMAKE_BUILD_TYPE}" zr_build_type)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13
   AND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${zr_build_type}}" MATCHES "-O[123s]")
  set(ZR_PCH OFF)
endif()
# The libraries share one precompiled header and the test programs another: their flags are
# the same, and each header took some 100 MB of the tree and a compile of its own.
# kind: a name for the targets that share one.
function(zr_precompile_headers target kind)
  if(NOT ZR_PCH)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY ZR_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ZR_PCH_HEADERS} ${ARGN})
    set_property(GLOBAL PROPERTY ZR_PCH_OWNER_${kind} ${target})
  endif()
endfunction()

# One library target per folder: every source below the folder belongs to it,
# so adding a file needs no edit here.
function(zr_library target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} "${CMAKE_SOURCE_DIR}")
  if(sources)
    zr_precompile_headers(${target} library)
  endif()
  if(ARGN)
    target_link_libraries(${target} ${scope} ${ARGN})
  endif()
endfunction()

# One test binary per tested folder: tests/<dir>/*.cpp. The end-to-end tests wait for
# their answers rather than for spans, so they run beside the others.
# SHARDS n: with ZR_TEST_SHARDS on, ctest runs the binary as n processes of a share of its
# tests each (gtest's sharding) instead of one process per test.
function(zr_test target dir)
  cmake_parse_arguments(ZT "" "SHARDS" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ZT_UNPARSED_ARGUMENTS} zr_test_isolation zr_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  zr_precompile_headers(${target} test ${ZR_TEST_PCH_HEADERS})
  set(properties TIMEOUT 120)
  if(NOT ZR_TEST_SHARDS)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
    return()
  endif()
  if(NOT ZT_SHARDS)
    set(ZT_SHARDS 1)
  endif()
  math(EXPR last "${ZT_SHARDS} - 1")
  foreach(index RANGE ${last})
    add_test(NAME ${target}.shard${index} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${target}.shard${index} PROPERTIES ${properties}
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${ZT_SHARDS};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()
