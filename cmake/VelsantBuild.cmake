# Shared build settings and helpers for both trees.

if(VELSANT_WIN32)
  add_compile_options(-Wall -Wno-unknown-pragmas)
  add_compile_definitions(WINVER=0x0400 _WIN32_WINNT=0x0400 _WIN32_IE=0x0300 NOMINMAX)
else()
  # The sanitizers check every native test run; a release tree for the benchmarks turns them off.
  option(VELSANT_SANITIZERS "Build the native tree with the address and undefined-behaviour sanitizers" ON)
  add_compile_options(-Wall -Wextra -Wno-unused-parameter -fno-omit-frame-pointer)
  if(VELSANT_SANITIZERS)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()

# GoogleTest from the sources that the distribution ships (no download).
set(VELSANT_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest source tree")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${VELSANT_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# velsant_add_test(<target> [GUI])
# Registers one CTest test for a whole GoogleTest executable (each Wine process start costs time).
# GUI tests need the harness's X display; the label lets them be selected or skipped. They share
# that one display, so they run one at a time: a window another test program shows takes the
# activation and the focus, which tool tips, focus looks and dialog keys depend on.
function(velsant_add_test target)
  cmake_parse_arguments(ARG "GUI" "" "" ${ARGN})
  # Under Wine a path needs its drive letter to count as absolute; Z: is the Unix root.
  set(report ${CMAKE_BINARY_DIR}/test-results/${target}.xml)
  if(VELSANT_WIN32)
    set(report Z:${report})
  endif()
  add_test(NAME ${target} COMMAND ${target} --gtest_output=xml:${report}
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set(labels portable)
  if(VELSANT_WIN32)
    set(labels win32)
  endif()
  if(ARG_GUI)
    list(APPEND labels gui)
    set_tests_properties(${target} PROPERTIES RESOURCE_LOCK velsant_display)
  endif()
  set_tests_properties(${target} PROPERTIES LABELS "${labels}" TIMEOUT 600
                       ENVIRONMENT "VELSANT_TEST_HOME=${VELSANT_HOME_DIR}")
endfunction()

# velsant_gtest(<target> SOURCES ... LIBS ... [GUI])
function(velsant_gtest target)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  if(ARG_GUI)
    velsant_add_test(${target} GUI)
  else()
    velsant_add_test(${target})
  endif()
endfunction()

# Google Benchmark programs: native tree only, built but never run as a gate.
find_package(benchmark QUIET)
function(velsant_benchmark target)
  if(VELSANT_WIN32 OR NOT benchmark_FOUND)
    return()
  endif()
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE benchmark::benchmark)
endfunction()
