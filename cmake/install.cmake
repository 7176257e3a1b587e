# What `cmake --install` puts where, and the Debian packages cpack makes of it:
#   kurzovka       the program (games/), the desktop entry, the metainfo, the
#                  icons, the manual pages (English and Czech)
#   kurzovka-data  the data tree (share/games/kurzovka), architecture all
#   kurzovka-dbg   the program's debug symbols (the installed program is stripped)
# scripts/package.sh builds them as a distribution would.

# The project has no public address yet. example.org is reserved for exactly
# this: a placeholder that reaches nobody. Whoever publishes the project sets
# these three to its real home, tracker and contact.
set(KZ_HOMEPAGE "https://kurzovka.example.org/" CACHE STRING "The project's home page")
set(KZ_BUG_TRACKER "${KZ_HOMEPAGE}issues" CACHE STRING "Where players report bugs")
set(KZ_MAINTAINER "The Kurzovka developers <kurzovka@example.org>" CACHE STRING "The packages' maintainer")
set(KZ_SCREENSHOT_URL "${KZ_HOMEPAGE}screenshots")

set(KZ_APP_ID cz.kurzovka.kurzovka)
set(KZ_PKG ${CMAKE_BINARY_DIR}/packaging)
foreach(f ${KZ_APP_ID}.desktop ${KZ_APP_ID}.metainfo.xml copyright changelog)
  configure_file(packaging/${f}.in ${KZ_PKG}/${f} @ONLY)
endforeach()
configure_file(packaging/kurzovka.6.in ${KZ_PKG}/man/man6/kurzovka.6 @ONLY)
configure_file(packaging/kurzovka.cs.6.in ${KZ_PKG}/man/cs/man6/kurzovka.6 @ONLY)

# Manual pages and the changelog go compressed, without a name or a time in
# the gzip header, so that two builds give the same bytes.
set(KZ_GZIPPED)
foreach(f man/man6/kurzovka.6 man/cs/man6/kurzovka.6 changelog)
  add_custom_command(
    OUTPUT ${KZ_PKG}/gz/${f}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${KZ_PKG}/${f} ${KZ_PKG}/gz/${f}
    COMMAND gzip -9 -n -f ${KZ_PKG}/gz/${f}
    DEPENDS ${KZ_PKG}/${f} VERBATIM)
  list(APPEND KZ_GZIPPED ${KZ_PKG}/gz/${f}.gz)
endforeach()

# The screenshots the metainfo names, taken by the runner in a copy of the tree.
set(KZ_SHOT_NAMES kurzovka-1.png kurzovka-2.png kurzovka-3.png)
list(TRANSFORM KZ_SHOT_NAMES PREPEND ${CMAKE_BINARY_DIR}/screenshots/ OUTPUT_VARIABLE KZ_SHOTS)
add_custom_command(
  OUTPUT ${KZ_SHOTS}
  COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:kurzovka-sim> -DDATA=${KZ_DATA_DIR} -DSCRIPT=${CMAKE_SOURCE_DIR}/packaging/screenshots.sim
          -DWORK=${CMAKE_BINARY_DIR}/screenshots-tree -DOUT=${CMAKE_BINARY_DIR}/screenshots "-DNAMES=${KZ_SHOT_NAMES}"
          -P ${CMAKE_SOURCE_DIR}/cmake/screenshots.cmake
  DEPENDS kurzovka-sim ${KZ_DATA_STAMP} ${CMAKE_SOURCE_DIR}/packaging/screenshots.sim ${CMAKE_SOURCE_DIR}/cmake/screenshots.cmake
  COMMENT "Taking the screenshots" VERBATIM)

# The program stripped, its debug symbols apart.
add_custom_command(
  OUTPUT ${KZ_PKG}/bin/kurzovka
  COMMAND ${CMAKE_COMMAND} -DELF=$<TARGET_FILE:kurzovka> -DOUT=${KZ_PKG} -P ${CMAKE_SOURCE_DIR}/cmake/split_debug.cmake
  DEPENDS kurzovka ${CMAKE_SOURCE_DIR}/cmake/split_debug.cmake
  COMMENT "Stripping the program, keeping its debug symbols apart" VERBATIM)
add_custom_target(kz_packaging ALL DEPENDS ${KZ_GZIPPED} ${KZ_SHOTS} ${KZ_PKG}/bin/kurzovka)

# Directories as a package has them, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)

# The program and what the desktop knows of it.
install(PROGRAMS ${KZ_PKG}/bin/kurzovka DESTINATION ${KZ_INSTALL_GAMESDIR} COMPONENT game)
# The debug symbols only into their package, not into a plain installation.
install(DIRECTORY ${KZ_PKG}/debug/ DESTINATION lib/debug COMPONENT dbg EXCLUDE_FROM_ALL)
install(FILES ${KZ_PKG}/${KZ_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${KZ_PKG}/${KZ_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
foreach(px 48 128 256)
  install(FILES ${KZ_ICON_DIR}/kurzovka-${px}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${px}x${px}/apps
          RENAME ${KZ_APP_ID}.png COMPONENT game)
endforeach()
install(FILES ${KZ_ICON_DIR}/kurzovka.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KZ_APP_ID}.svg COMPONENT game)
install(FILES ${KZ_PKG}/gz/man/man6/kurzovka.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
install(FILES ${KZ_PKG}/gz/man/cs/man6/kurzovka.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/cs/man6 COMPONENT game)

# The data tree with the save as it ships, and the screenshots.
install(DIRECTORY ${KZ_DATA_DIR}/ DESTINATION ${KZ_INSTALL_DATA} COMPONENT data
        PATTERN "Data.dll" EXCLUDE PATTERN "kurzovka.conf" EXCLUDE PATTERN "*.tmp" EXCLUDE)
install(FILES ${CMAKE_BINARY_DIR}/shipped/Data.dll DESTINATION ${KZ_INSTALL_DATA}/Data COMPONENT data)
install(FILES ${KZ_SHOTS} DESTINATION ${KZ_INSTALL_DATA}/screenshots COMPONENT data)

# Each package's copyright, changelog and the comments on what lintian notes.
foreach(comp game data dbg)
  set(pkg kurzovka)
  if(NOT comp STREQUAL "game")
    set(pkg kurzovka-${comp})
  endif()
  set(only_packaged)
  if(comp STREQUAL "dbg")
    set(only_packaged EXCLUDE_FROM_ALL)
  endif()
  install(FILES ${KZ_PKG}/copyright ${KZ_PKG}/gz/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${pkg}
          COMPONENT ${comp} ${only_packaged})
  if(EXISTS ${CMAKE_SOURCE_DIR}/packaging/lintian/${pkg})
    install(FILES packaging/lintian/${pkg} DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT ${comp})
  endif()
endforeach()

# cpack: one Debian package per component, reproducible (cmake/cpack_epoch.cmake).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kurzovka)
set(CPACK_PACKAGE_VENDOR "The Kurzovka developers")
set(CPACK_PACKAGE_HOMEPAGE_URL ${KZ_HOMEPAGE})
# A package lives in /usr whatever prefix the build folder was given for
# `cmake --install`: the program finds its data beside it.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data dbg)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KZ_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME kurzovka)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS
    "kurzovka-data (= ${PROJECT_VERSION}), fonts-dejavu-core, fonts-lato, fonts-liberation, fonts-dseg")
set(CPACK_DEBIAN_DATA_PACKAGE_NAME kurzovka-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DBG_PACKAGE_NAME kurzovka-dbg)
set(CPACK_DEBIAN_DBG_PACKAGE_SECTION debug)
set(CPACK_DEBIAN_DBG_PACKAGE_DEPENDS "kurzovka (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DBG_PACKAGE_SHLIBDEPS OFF)
set(KZ_ABOUT "The player drives suburban bus line 20 from Zdiby to Klutovely, seen
from the side: throttle and brake, speed limits and traffic lights, stops
where the doors open and passengers get off and on. Nine shifts unlock one
another; each is driven to a timetable and scored. A route map and the
timetable help on the way. Played with the keyboard, the mouse or a gamepad;
the game speaks Czech.

Kurzovka je hra na řidiče příměstského autobusu linky 20 ze Zdib do
Klutovel, viděná z boku: plyn a brzda, rychlost a semafory, zastávky,
na nichž se otvírají dveře a cestující vystupují a nastupují. Devět směn
se odemyká jedna po druhé, každá se jezdí podle jízdního řádu a hodnotí se.")
set(CPACK_COMPONENT_GAME_DESCRIPTION "bus driving game: suburban line 20 from Zdiby to Klutovely
${KZ_ABOUT}")
set(CPACK_COMPONENT_DATA_DESCRIPTION "data for the bus driving game Kurzovka
${KZ_ABOUT}

This package holds the game's pictures, sounds, maps, timetables and level
texts, and its screenshots.")
set(CPACK_COMPONENT_DBG_DESCRIPTION "debug symbols for the bus driving game Kurzovka
The symbols of /usr/${KZ_INSTALL_GAMESDIR}/kurzovka, found by gdb through its build id,
for a backtrace that names the game's functions.")
set(CPACK_KZ_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/cpack_epoch.cmake)
include(CPack)
