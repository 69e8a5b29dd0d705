# The game for web browsers, configured with emcmake (`./zibou.sh web` does it all):
#   emcmake cmake -S . -B build-web -DZIBOU_WEB=ON -DZIBOU_WEB_DEPS=PREFIX
# where PREFIX holds the libraries that tools/web/build-deps.sh built. It builds the module
# (zibou.js and zibou.wasm), the data packages and the page into ${CMAKE_BINARY_DIR}/site, a folder
# that any static web server can serve. With BUILD_TESTING the unit tests are built as a module too,
# for node.
#
# The same sources as the desktop's, less the desktop's own services (fontconfig, the launcher, the
# sleeping loop), with the browser's in src/platform/web and src/app/web instead.

if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "ZIBOU_WEB needs emscripten: configure with emcmake cmake")
endif()
set(ZIBOU_WEB_DEPS "" CACHE PATH "Prefix of the libraries built by tools/web/build-deps.sh")
if(NOT EXISTS "${ZIBOU_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "ZIBOU_WEB_DEPS must name the prefix that tools/web/build-deps.sh printed")
endif()
# The sounds are made on the build machine as for the desktop, or borrowed from a desktop build tree
# (ZIBOU_SOUND_DATA_DIR); the desktop tree's sound tests are not repeated here.
if(ZIBOU_SOUND_DATA_DIR)
  set(ZIBOU_SOUNDS_DIR "${ZIBOU_SOUND_DATA_DIR}")
  add_custom_target(zibou_sounds)
else()
  set(ZIBOU_SOUNDS_DIR "${CMAKE_BINARY_DIR}/data")
  set(testing "${BUILD_TESTING}")
  set(BUILD_TESTING OFF)
  include(cmake/Sounds.cmake)
  set(BUILD_TESTING "${testing}")
endif()
find_package(Python3 COMPONENTS Interpreter REQUIRED)
# C++ exceptions are caught as on the desktop (a thread that cannot be had, as none can here, is
# one the code catches), at some cost in module size.
string(APPEND CMAKE_CXX_FLAGS " -fexceptions")
# Optimised for size: the module is most of what arrives before the logo (a tenth smaller than at -O3).
add_compile_options($<$<CONFIG:Release>:-Os>)
add_link_options($<$<CONFIG:Release>:-Os>)
string(APPEND CMAKE_EXE_LINKER_FLAGS " -fexceptions")
# Debian's emscripten finds its JavaScript modules (acorn) only through NODE_PATH, which the link
# steps get here whatever the shell that runs the build has.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

# The libraries, by path: naming them -lSDL2 would make emscripten reach for its own ports.
set(deps "${ZIBOU_WEB_DEPS}")
add_library(zibou_web_sdl INTERFACE)
target_include_directories(zibou_web_sdl SYSTEM INTERFACE "${deps}/include" "${deps}/include/SDL2")
target_link_libraries(zibou_web_sdl INTERFACE
  "${deps}/lib/libSDL2_ttf.a" "${deps}/lib/libharfbuzz.a" "${deps}/lib/libfreetype.a"
  "${deps}/lib/libSDL2_mixer.a" "${deps}/lib/libSDL2_image.a" "${deps}/lib/libSDL2.a")
add_library(zibou_web_pugixml INTERFACE)
target_include_directories(zibou_web_pugixml SYSTEM INTERFACE "${deps}/include")
target_link_libraries(zibou_web_pugixml INTERFACE "${deps}/lib/libpugixml.a")

# nlohmann-json is headers only: the build machine's are used, through a folder that holds only
# them, so that no other header of the machine comes into the wasm build.
find_path(ZIBOU_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(nlohmann_dir "${CMAKE_BINARY_DIR}/nlohmann-include")
file(MAKE_DIRECTORY "${nlohmann_dir}")
file(CREATE_LINK "${ZIBOU_NLOHMANN_INCLUDE}/nlohmann" "${nlohmann_dir}/nlohmann" SYMBOLIC)
add_library(zibou_web_json INTERFACE)
target_include_directories(zibou_web_json SYSTEM INTERFACE "${nlohmann_dir}")

# What libc++ 14 lacks, for every C++ file of this build; EM_ASM's JavaScript names its arguments $0
# (linked after zibou_warnings, whose -Wpedantic would warn of that again).
add_library(zibou_web_compat INTERFACE)
target_compile_options(zibou_web_compat INTERFACE
  "SHELL:-include ${CMAKE_SOURCE_DIR}/src/platform/web/Libcxx14Compat.h" -Wno-dollar-in-identifier-extension)

file(GLOB ZIBOU_ENGINE_SOURCES CONFIGURE_DEPENDS src/engine/*.cpp src/drawing/*.cpp src/platform/*.cpp src/platform/web/*.cpp)
list(REMOVE_ITEM ZIBOU_ENGINE_SOURCES
     "${CMAKE_SOURCE_DIR}/src/platform/FontsFontconfig.cpp" "${CMAKE_SOURCE_DIR}/src/platform/LaunchBrowser.cpp")
add_library(zibou_engine STATIC ${ZIBOU_ENGINE_SOURCES})
target_include_directories(zibou_engine PUBLIC src)
target_link_libraries(zibou_engine PUBLIC zibou_web_json zibou_warnings zibou_web_compat zibou_web_sdl PRIVATE zibou_web_pugixml)

include(cmake/GameLibraries.cmake)

# What every module links with: the runtime functions SDL's scripts need (runtime_keep.js); memory
# grows with the levels' textures.
set(ZIBOU_WEB_LINK_OPTIONS
  "--js-library=${CMAKE_SOURCE_DIR}/src/platform/web/runtime_keep.js"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['zibou_web_keep']"
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB -sFORCE_FILESYSTEM=1)

# The art compiled into one file as on the desktop, by the same compiler built as a module for node.
add_executable(zibou_artc tools/artc/zibou_artc.cpp)
target_link_libraries(zibou_artc PRIVATE zibou_engine)
target_link_options(zibou_artc PRIVATE ${ZIBOU_WEB_LINK_OPTIONS} -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1)
set_target_properties(zibou_artc PROPERTIES SUFFIX ".js")
file(GLOB_RECURSE ZIBOU_ART_JSON CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/art/*.json")
set(ZIBOU_ART_COMPILED "${CMAKE_BINARY_DIR}/art/art.bin")
add_custom_command(OUTPUT "${ZIBOU_ART_COMPILED}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/art"
  COMMAND node --no-experimental-fetch $<TARGET_FILE:zibou_artc> "${CMAKE_SOURCE_DIR}/assets/art" "${ZIBOU_ART_COMPILED}"
  DEPENDS zibou_artc ${ZIBOU_ART_JSON}
  COMMENT "Compiling the art" VERBATIM)

set(site "${CMAKE_BINARY_DIR}/site")
file(GLOB ZIBOU_APP_SOURCES CONFIGURE_DEPENDS src/app/*.cpp src/app/web/*.cpp)
list(REMOVE_ITEM ZIBOU_APP_SOURCES ${ZIBOU_SCRIPT_SOURCES} "${CMAKE_SOURCE_DIR}/src/app/PlayLoopDesktop.cpp")
add_executable(zibou ${ZIBOU_APP_SOURCES})
target_link_libraries(zibou PRIVATE zibou_script zibou_game)
target_compile_definitions(zibou PRIVATE ZIBOU_VERSION="${PROJECT_VERSION}")
# The page (web/) loads zibou.js itself: emscripten's own HTML shell is not used.
set_target_properties(zibou PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${site}")
# A gzip copy of the module and its script beside them, which the page fetches and unpacks itself, so
# that the first download stays small whether the server compresses or not.
add_custom_command(TARGET zibou POST_BUILD
  COMMAND "${Python3_EXECUTABLE}" -c
          "import gzip,sys; [open(f+'.gz','wb').write(gzip.compress(open(f,'rb').read(),9,mtime=0)) for f in sys.argv[1:]]"
          "${site}/zibou.wasm" "${site}/zibou.js"
  VERBATIM)
target_link_options(zibou PRIVATE ${ZIBOU_WEB_LINK_OPTIONS} -lidbfs.js -sENVIRONMENT=web
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ENV','addRunDependency','removeRunDependency','ccall']"
  "-sEXPORTED_FUNCTIONS=['_main','_zibou_tap_point_of_path','_zibou_tap_point_of_class','_zibou_dump_tree','_zibou_volume','_zibou_language','_zibou_back','_zibou_fonts_arrived','_zibou_heap_in_use']")

# The data packages, the page and the icons, next to the module.
set(fonts "${CMAKE_BINARY_DIR}/fonts")
file(GLOB_RECURSE ZIBOU_TEXT_SOURCES CONFIGURE_DEPENDS assets/strings/*.xml assets/art/*.json)
add_custom_command(OUTPUT "${fonts}/fonts.stamp"
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py"
          --assets "${CMAKE_SOURCE_DIR}/assets" --out "${fonts}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${fonts}/fonts.stamp"
  DEPENDS ${ZIBOU_TEXT_SOURCES} "${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py"
  COMMENT "Cutting the fonts down to the game's characters" VERBATIM)
file(GLOB_RECURSE ZIBOU_ART_FILES CONFIGURE_DEPENDS assets/art/* assets/strings/*)
file(GLOB_RECURSE ZIBOU_PAGE_FILES CONFIGURE_DEPENDS web/*)
file(GLOB ZIBOU_PAGE_TEXTS CONFIGURE_DEPENDS assets/strings/*/Page_*.xml)
add_custom_command(OUTPUT "${site}/packages.json"
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/tools/web/pack_data.py"
          --assets "${CMAKE_SOURCE_DIR}/assets" --sounds "${ZIBOU_SOUNDS_DIR}" --fonts "${fonts}"
          --art-bin "${ZIBOU_ART_COMPILED}" --out "${site}"
  DEPENDS ${ZIBOU_ART_FILES} "${fonts}/fonts.stamp" zibou_sounds "${ZIBOU_ART_COMPILED}"
          "${CMAKE_SOURCE_DIR}/tools/web/pack_data.py"
  COMMENT "Packing the art, sounds and fonts for the web" VERBATIM)
add_custom_command(OUTPUT "${site}/index.html"
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/tools/web/make_page.py"
          --page "${CMAKE_SOURCE_DIR}/web" --icon "${CMAKE_SOURCE_DIR}/dist/zibou-icon.svg"
          --strings "${CMAKE_SOURCE_DIR}/assets/strings" --out "${site}"
  DEPENDS ${ZIBOU_PAGE_FILES} ${ZIBOU_PAGE_TEXTS} "${CMAKE_SOURCE_DIR}/dist/zibou-icon.svg"
          "${CMAKE_SOURCE_DIR}/tools/web/make_page.py"
  COMMENT "Writing the page" VERBATIM)
# The service worker last, as it names every other file of the site by its content.
add_custom_command(OUTPUT "${site}/sw.js"
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/tools/web/make_worker.py"
          --template "${CMAKE_SOURCE_DIR}/web/sw.js" --site "${site}"
  DEPENDS zibou "${site}/packages.json" "${site}/index.html" "${CMAKE_SOURCE_DIR}/web/sw.js"
          "${CMAKE_SOURCE_DIR}/tools/web/make_worker.py"
  COMMENT "Writing the service worker" VERBATIM)
add_custom_target(zibou_web_fonts DEPENDS "${fonts}/fonts.stamp")
add_custom_target(zibou_web_site ALL DEPENDS "${site}/packages.json" "${site}/index.html" "${site}/sw.js")

if(BUILD_TESTING)
  add_subdirectory(tests/web)
endif()
