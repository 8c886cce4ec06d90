# The three kinds of target. Each takes every .cpp file under its DIRS, so a new file needs no edit here.
#
#   DIRS     folders of sources, relative to the calling CMakeLists.txt
#   SOURCES  single files
#   PUBLIC   libraries that its headers use;  PRIVATE  libraries that only its sources use
#   PCH      headers to precompile, in angle brackets (absolute paths would defeat the compiler cache)
#   HOT      optimise for speed
#   SEES     for a layer: the folders and files below src/ that are its own, in place of the whole of src/

include(GoogleTest)

set(STANDARD_PCH
    <algorithm> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <unordered_set> <variant> <vector> <fmt/format.h>)

# For targets that use many messages.
set(PROTOCOL_PCH ${STANDARD_PCH} <app/protobuf/Messages.h>)
set(UI_PCH ${STANDARD_PCH} <app/Ui.h>)

# A layer's sources find headers only in a folder of links to its own folders and to those of the layers that it links,
# which hand theirs on, so that an include of a layer above does not compile. Each header has one link, in the folder of
# its layer, and so one path in whichever layer includes it.
function(korvane_layer_view name)
    set(view ${PROJECT_BINARY_DIR}/layers/${name})
    file(REMOVE_RECURSE ${view})
    foreach(path IN LISTS ARGN)
        get_filename_component(parent ${view}/${path} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${path} ${view}/${path} SYMBOLIC)
    endforeach()
    target_include_directories(${name} PUBLIC ${view})
endfunction()

function(korvane_configure_target name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "HOT" "" "DIRS;SOURCES;PUBLIC;PRIVATE;PCH;SEES")
    foreach(dir IN LISTS arg_DIRS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
        target_sources(${name} PRIVATE ${sources})
    endforeach()
    target_sources(${name} PRIVATE ${arg_SOURCES})
    if(arg_SEES)
        korvane_layer_view(${name} ${arg_SEES})
    else()
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    endif()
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

# Test programs that ask for no headers of their own share one precompiled header, made once: each of the files is
# over a hundred megabytes, and a build would otherwise hold and make one for every program. OWN_PCH makes a program its
# own, for one whose libraries define macros that the shared header was not made with.
function(korvane_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OWN_PCH" "" "PCH")
    list(REMOVE_ITEM ARGN OWN_PCH)
    if(arg_PCH OR arg_OWN_PCH)
        korvane_program(${name} ${ARGN} PRIVATE GTest::gmock GTest::gtest_main PCH ${STANDARD_PCH} <gmock/gmock.h>)
    else()
        if(NOT TARGET korvane_test_pch)
            add_library(korvane_test_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/TestHeaders.cpp)
            korvane_configure_target(korvane_test_pch PRIVATE GTest::gmock fmt::fmt PCH ${STANDARD_PCH} <gmock/gmock.h>)
        endif()
        korvane_program(${name} ${ARGN} PRIVATE GTest::gmock GTest::gtest_main)
        target_precompile_headers(${name} REUSE_FROM korvane_test_pch)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
