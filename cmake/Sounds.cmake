# The game's sounds, musics and ambiances, generated at build time from the recipes
# in assets/sound by tools/soundgen into ${ZIBOU_SOUNDS_DIR} (Sound/, Music/,
# Ambiance/). The step runs again only when a recipe or a generator script changes,
# and the generator itself skips every file whose recipe is unchanged.
#
# Needs sox (with its MP3 format), lame and espeak-ng on the build machine.

find_package(Python3 COMPONENTS Interpreter REQUIRED)

get_filename_component(ZIBOU_SOUND_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(ZIBOU_SOUND_STAMP "${ZIBOU_SOUNDS_DIR}/sounds.stamp")

file(GLOB ZIBOU_SOUND_RECIPES CONFIGURE_DEPENDS "${ZIBOU_SOUND_ROOT}/assets/sound/*.json")
file(GLOB ZIBOU_SOUND_SCRIPTS CONFIGURE_DEPENDS "${ZIBOU_SOUND_ROOT}/tools/soundgen/*.py")

cmake_host_system_information(RESULT ZIBOU_SOUND_JOBS QUERY NUMBER_OF_LOGICAL_CORES)

add_custom_command(
  OUTPUT "${ZIBOU_SOUND_STAMP}"
  COMMAND "${Python3_EXECUTABLE}" "${ZIBOU_SOUND_ROOT}/tools/soundgen/generate.py"
          --recipes "${ZIBOU_SOUND_ROOT}/assets/sound"
          --out "${ZIBOU_SOUNDS_DIR}"
          --jobs ${ZIBOU_SOUND_JOBS}
          --quiet
  COMMAND "${CMAKE_COMMAND}" -E touch "${ZIBOU_SOUND_STAMP}"
  DEPENDS ${ZIBOU_SOUND_RECIPES} ${ZIBOU_SOUND_SCRIPTS}
  COMMENT "Generating sounds, musics and ambiances"
  VERBATIM)

add_custom_target(zibou_sounds ALL DEPENDS "${ZIBOU_SOUND_STAMP}")

if(BUILD_TESTING)
  add_test(NAME soundset_check
           COMMAND "${Python3_EXECUTABLE}" "${ZIBOU_SOUND_ROOT}/tests/sound/check_soundset.py"
                   "${ZIBOU_SOUNDS_DIR}")
  add_test(NAME soundset_determinism
           COMMAND "${Python3_EXECUTABLE}" "${ZIBOU_SOUND_ROOT}/tests/sound/check_determinism.py")
  add_test(NAME soundset_measures
           COMMAND "${Python3_EXECUTABLE}" "${ZIBOU_SOUND_ROOT}/tests/sound/check_measures.py")
endif()
