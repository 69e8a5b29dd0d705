# The manual page, installed with every install, and with ZIBOU_PACKAGE the Debian package: what
# `cpack` needs to make zibou_VERSION-1_ARCH.deb from the install (`./zibou.sh package` drives it).
#
# The package's version is the project's; its changelog is written from the releases of the AppStream
# metadata, whose newest release must be this version, so that the two never tell different stories.

file(READ "${CMAKE_SOURCE_DIR}/dist/org.peekwood.Zibou.metainfo.xml" ZIBOU_METAINFO)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             "${CMAKE_SOURCE_DIR}/dist/org.peekwood.Zibou.metainfo.xml" "${CMAKE_SOURCE_DIR}/packaging/zibou.6.in")
string(REGEX MATCHALL "<release version=\"[^\"]+\" date=\"[0-9-]+\"" ZIBOU_RELEASES "${ZIBOU_METAINFO}")
if(NOT ZIBOU_RELEASES)
  message(FATAL_ERROR "dist/org.peekwood.Zibou.metainfo.xml names no release: add <release version=\"${PROJECT_VERSION}\" date=\"YYYY-MM-DD\"/>")
endif()
list(GET ZIBOU_RELEASES 0 ZIBOU_NEWEST_RELEASE)
string(REGEX REPLACE ".*version=\"([^\"]+)\" date=\"([0-9-]+)\"" "\\1;\\2" ZIBOU_NEWEST_RELEASE "${ZIBOU_NEWEST_RELEASE}")
list(GET ZIBOU_NEWEST_RELEASE 0 ZIBOU_NEWEST_VERSION)
list(GET ZIBOU_NEWEST_RELEASE 1 ZIBOU_RELEASE_DATE)
if(NOT ZIBOU_NEWEST_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "The newest release of dist/org.peekwood.Zibou.metainfo.xml is ${ZIBOU_NEWEST_VERSION}, "
                      "the project's version ${PROJECT_VERSION}: add the release there")
endif()

# Compressed as Debian wants its manual pages and changelogs: the most, and without a time stamp.
function(zibou_gzip in out)
  execute_process(COMMAND gzip -9nc "${in}" OUTPUT_FILE "${out}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${in} failed")
  endif()
endfunction()

set(ZIBOU_PACKAGING_DIR "${CMAKE_BINARY_DIR}/packaging")
file(MAKE_DIRECTORY "${ZIBOU_PACKAGING_DIR}")
configure_file(packaging/zibou.6.in "${ZIBOU_PACKAGING_DIR}/zibou.6" @ONLY)
zibou_gzip("${ZIBOU_PACKAGING_DIR}/zibou.6" "${ZIBOU_PACKAGING_DIR}/zibou.6.gz")
install(FILES "${ZIBOU_PACKAGING_DIR}/zibou.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

if(NOT ZIBOU_PACKAGE)
  return()
endif()

set(ZIBOU_MAINTAINER "Peekwood <zibou@peekwood.org>")
set(ZIBOU_DEBIAN_REVISION 1)

# One changelog entry for each release, newest first, dated as Debian writes dates.
set(changelog "")
foreach(release IN LISTS ZIBOU_RELEASES)
  string(REGEX REPLACE ".*version=\"([^\"]+)\" date=\"([0-9-]+)\"" "\\1;\\2" release "${release}")
  list(GET release 0 version)
  list(GET release 1 day)
  execute_process(COMMAND date -u -R -d "${day}" OUTPUT_VARIABLE when OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "The release ${version} of the metainfo has a date that is not one: ${day}")
  endif()
  string(APPEND changelog "zibou (${version}-${ZIBOU_DEBIAN_REVISION}) unstable; urgency=medium\n\n"
         "  * Release ${version} of the game.\n\n -- ${ZIBOU_MAINTAINER}  ${when}\n\n")
endforeach()
string(STRIP "${changelog}" changelog)
file(WRITE "${ZIBOU_PACKAGING_DIR}/changelog.Debian" "${changelog}\n")
zibou_gzip("${ZIBOU_PACKAGING_DIR}/changelog.Debian" "${ZIBOU_PACKAGING_DIR}/changelog.Debian.gz")
install(FILES "${ZIBOU_PACKAGING_DIR}/changelog.Debian.gz" packaging/copyright DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(FILES packaging/lintian-overrides DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME zibou)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zibou)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "${ZIBOU_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hide-and-seek game for children of two to six")
set(CPACK_PACKAGE_DESCRIPTION
    "In each of fifteen illustrated scenes and in a bonus level under the sea,
Zibou hides at a spot drawn at random, and every object of the scene answers a
tap with a movement and a sound. Hearts, clovers and keys are hidden too.

Made for children of two to six, played with a mouse or a touch screen: no
reading, no time limit, no advertising. Progress is saved, the game speaks
fourteen languages, and the grown-ups' settings sit behind a parental gate.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE "${ZIBOU_DEBIAN_REVISION}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the program links come from dpkg-shlibdeps. SDL opens OpenGL, EGL and the drivers
# only at run time, which no tool can see in the binary; a desktop has them, a bare system may not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1, libegl1, libgl1-mesa-dri, xdg-utils")
# The sounds are MP3 and the pictures compressed already: the fastest compression loses nothing.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
