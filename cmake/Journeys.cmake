# Tests that run whole programs.

# Every script is a test, run in build/PRESET/journeys/, where its screenshots land. A first line `# args: ...` gives
# playtest its options; `@` in them stands for the top of the repository.
file(GLOB_RECURSE journeys CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests/journeys tests/journeys/*.playtest)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/journeys)
foreach(journey ${journeys})
    set(script ${CMAKE_SOURCE_DIR}/tests/journeys/${journey})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
    file(STRINGS ${script} options LIMIT_COUNT 1 REGEX "^# args:")
    string(REPLACE "# args:" "" options "${options}")
    separate_arguments(options UNIX_COMMAND "${options}")
    list(TRANSFORM options REPLACE "^@" ${CMAKE_SOURCE_DIR})
    string(REGEX REPLACE "\\.playtest$" "" name Journey.${journey})
    add_test(NAME ${name} COMMAND playtest ${options} ${script} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/journeys)
    set_tests_properties(${name} PROPERTIES TIMEOUT 1800)
endforeach()

add_test(NAME ContentCheck COMMAND content-check)
add_test(NAME GeneratedWorldsAreUpToDate COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/campaign/generate --check)
add_test(NAME GeneratedRoadDuelLevelsAreUpToDate COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/road_duel/generate --check)

file(GLOB window_tests CONFIGURE_DEPENDS tests/window/*.test.sh)
foreach(script ${window_tests})
    get_filename_component(name ${script} NAME_WE)
    # The second argument runs a program of another processor's, when the build is for one.
    add_test(NAME Window.${name} COMMAND sh ${script} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${CMAKE_CROSSCOMPILING_EMULATOR})
    # X servers started side by side under load sometimes lose a window; one at a time they do not.
    set_tests_properties(Window.${name} PROPERTIES TIMEOUT 300 RESOURCE_LOCK display)
endforeach()

# A build for another processor plays one seeded campaign as the native build does.
set(KITBAG_NATIVE_PLAYTEST "" CACHE FILEPATH "The playtest of a native build, to compare another processor's build with")
if(CMAKE_CROSSCOMPILING AND KITBAG_NATIVE_PLAYTEST)
    add_test(NAME Arm64.SameCampaignAsNative COMMAND sh ${CMAKE_SOURCE_DIR}/tests/arm64/same-campaign.sh
        ${KITBAG_NATIVE_PLAYTEST} $<TARGET_FILE:playtest> ${CMAKE_CROSSCOMPILING_EMULATOR})
    set_tests_properties(Arm64.SameCampaignAsNative PROPERTIES TIMEOUT 900)
endif()
