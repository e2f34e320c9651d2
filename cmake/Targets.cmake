# One precompiled header of standard and third-party headers serves every target.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

function(kitbag_sources target)
    target_sources(${target} PRIVATE ${ARGN} ${CMAKE_BINARY_DIR}/Empty.cpp)
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# kitbag_library(NAME FOLDER LIBRARY...)
function(kitbag_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC)
    kitbag_sources(${name} ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# kitbag_program(NAME FOLDER LIBRARY...)
function(kitbag_program name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(sources)
        add_executable(${name})
        kitbag_sources(${name} ${sources})
        target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tools)
        target_link_libraries(${name} PRIVATE ${ARGN})
    endif()
endfunction()

# kitbag_testable_program(NAME FOLDER LIBRARY...): all but its main.cpp is the library NAME_library.
function(kitbag_testable_program name folder)
    kitbag_library(${name}_library ${folder} ${ARGN})
    target_include_directories(${name}_library PUBLIC ${folder}/..)
    add_executable(${name})
    kitbag_sources(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${name}_library)
endfunction()

# kitbag_tests(NAME FOLDER LIBRARY...): CTest gives every test a process of its own.
function(kitbag_tests name folder)
    kitbag_program(${name} ${folder} ${ARGN} test_support GTest::gtest_main)
    if(TARGET ${name})
        # Under an emulator a test takes some twenty times as long; whole games played in one test (NAME_TIMEOUT) longer.
        if(CMAKE_CROSSCOMPILING_EMULATOR)
            set(timeout 1200)
        elseif(${name}_TIMEOUT)
            set(timeout ${${name}_TIMEOUT})
        else()
            set(timeout 300)
        endif()
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT ${timeout})
    endif()
endfunction()
