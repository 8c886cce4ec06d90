# The three kinds of target. Each takes every .cpp file under its DIRS, so a new file needs no edit here.
#
#   DIRS     folders of sources, relative to the calling CMakeLists.txt
#   SOURCES  single files
#   PUBLIC   libraries that its headers use;  PRIVATE  libraries that only its sources use
#   PCH      headers to precompile, in angle brackets (absolute paths would defeat the compiler cache)
#   HOT      optimise for speed

include(GoogleTest)

set(STANDARD_PCH
    <algorithm> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <unordered_set> <variant> <vector> <fmt/format.h>)

# For targets that use many messages.
set(PROTOCOL_PCH ${STANDARD_PCH} <app/protobuf/Messages.h>)
set(UI_PCH ${STANDARD_PCH} <app/Ui.h>)

function(korvane_configure_target name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "HOT" "" "DIRS;SOURCES;PUBLIC;PRIVATE;PCH")
    foreach(dir IN LISTS arg_DIRS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
        target_sources(${name} PRIVATE ${sources})
    endforeach()
    target_sources(${name} PRIVATE ${arg_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    if(arg_PCH)
        target_precompile_headers(${name} PRIVATE ${arg_PCH})
    endif()
    if(arg_HOT AND NOT KORVANE_SANITIZE)
        target_compile_options(${name} PRIVATE -O2)
    endif()
endfunction()

function(korvane_library name)
    add_library(${name} STATIC)
    korvane_configure_target(${name} ${ARGN})
endfunction()

function(korvane_program name)
    add_executable(${name})
    korvane_configure_target(${name} ${ARGN})
endfunction()

function(korvane_tests name)
    korvane_program(${name} ${ARGN} PRIVATE GTest::gmock GTest::gtest_main PCH ${STANDARD_PCH} <gmock/gmock.h>)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
