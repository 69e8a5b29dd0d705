# The game and the script runner, the same on every platform: they only need zibou_engine, which
# each platform's build defines first.
# The game.
file(GLOB ZIBOU_GAME_SOURCES CONFIGURE_DEPENDS
     src/shell/*.cpp src/menus/*.cpp src/level/*.cpp src/mechanics/*.cpp src/scenery/*.cpp)
add_library(zibou_game STATIC ${ZIBOU_GAME_SOURCES})
target_link_libraries(zibou_game PUBLIC zibou_engine)
set(ZIBOU_SITE_URL "https://www.peekwood.example" CACHE STRING "Scheme and host of the maker's site that the newsletter pop-up opens")
target_compile_definitions(zibou_game PRIVATE ZIBOU_SITE_URL="${ZIBOU_SITE_URL}")

# The script parser and runner, the command line and the composition of the game's classes, apart so
# that the tests, the benchmarks and the fuzz targets can link them.
file(GLOB ZIBOU_SCRIPT_SOURCES CONFIGURE_DEPENDS src/app/Script*.cpp src/app/Options.cpp src/app/Classes.cpp)
add_library(zibou_script STATIC ${ZIBOU_SCRIPT_SOURCES})
target_link_libraries(zibou_script PUBLIC zibou_game)
