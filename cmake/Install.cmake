# Installing the game like any Linux game, laid out as Debian keeps games: the program in games/,
# its sprites in share/shooter/Data/, a menu entry that starts it in share/shooter (the game reads
# Data/ from the current directory, and a menu would otherwise start it in the home folder),
# icons made from the player sprite, AppStream metadata for software centres, a manual page, the
# licence, the changelog and lintian's overrides; and `cpack -G DEB` for a Debian package whose
# dependencies dpkg-shlibdeps works out (./linux.sh builds it for amd64 and arm64).
include(GNUInstallDirs)
set(SHOOTER_INSTALL_GAMESDIR games CACHE PATH
    "Folder of the program below the prefix (games/, where Debian and the FHS keep games)")
# The name software centres know the game by, reverse-DNS of the project's domain; the menu
# entry and the metadata are named after it.
set(SHOOTER_APP_ID example.c_seed_d48d27f2.Shooter)
set(packaging ${CMAKE_CURRENT_SOURCE_DIR}/packaging/linux)

install(TARGETS shooter RUNTIME DESTINATION ${SHOOTER_INSTALL_GAMESDIR})
install(DIRECTORY Data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/shooter/Data
        FILES_MATCHING PATTERN "*.bmp")

# The icons are drawn from the sprite at build time, so they follow any change to it. In a cross
# build the icon maker runs under the build's emulator (CMAKE_CROSSCOMPILING_EMULATOR).
add_subdirectory(tools/icon)
include(cmake/PlayerSprite.cmake)
foreach(size 32 64 128)
  set(icon_folder ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size})
  set(icon ${icon_folder}/shooter.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_folder}
    COMMAND make_icon ${player_sprite} ${size} ${icon}
    DEPENDS make_icon ${player_sprite_depends}
    COMMENT "Drawing the ${size}x${size} icon from the player sprite")
  list(APPEND icons ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(shooter_icons ALL DEPENDS ${icons})

# The changelog holds the release: its newest entry gives the package's revision and the date
# the metadata's release and the manual page carry, and must be of this version.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packaging}/changelog)
file(READ ${packaging}/changelog changelog)
if(NOT changelog MATCHES "^shooter \\(([^-)]+)-([0-9]+)\\)")
  message(FATAL_ERROR "packaging/linux/changelog: no \"shooter (VERSION-REVISION)\" at the top")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/linux/changelog is of version ${CMAKE_MATCH_1}, "
                      "the project of ${PROJECT_VERSION}: add an entry for this version")
endif()
set(SHOOTER_DEBIAN_REVISION ${CMAKE_MATCH_2})
if(NOT changelog MATCHES "\n -- [^\n]+>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
  message(FATAL_ERROR "packaging/linux/changelog: the newest entry has no dated trailer line")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
set(SHOOTER_RELEASE_DATE ${year}-${month}-${day})

set(metainfo ${CMAKE_CURRENT_BINARY_DIR}/${SHOOTER_APP_ID}.metainfo.xml)
configure_file(${packaging}/metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog go compressed, as Debian ships them: at the highest level
# and without the time in the header, so that two builds give the same bytes.
set(manual_page ${CMAKE_CURRENT_BINARY_DIR}/packaging/shooter.6)
configure_file(${packaging}/shooter.6.in ${manual_page} @ONLY)
foreach(source ${manual_page} ${packaging}/changelog)
  cmake_path(GET source FILENAME name)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND gzip -9nc ${source} > ${compressed}
    DEPENDS ${source}
    COMMENT "Compressing ${name}")
  list(APPEND compressed_files ${compressed})
endforeach()
add_custom_target(shooter_compressed_docs ALL DEPENDS ${compressed_files})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/shooter.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME changelog.Debian.gz)
install(FILES ${packaging}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${packaging}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME shooter)

# The menu entry names absolute paths, and the prefix is known for sure only when installing
# (`cmake --install --prefix`, or cpack's /usr), so the entry is configured then.
install(CODE "
  set(SHOOTER_DESKTOP_TEMPLATE \"${packaging}/shooter.desktop.in\")
  set(SHOOTER_DESKTOP_FILE \"${SHOOTER_APP_ID}.desktop\")
  set(SHOOTER_GAMESDIR \"${SHOOTER_INSTALL_GAMESDIR}\")
  set(SHOOTER_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
  set(SHOOTER_ENTRY_FOLDER \"${CMAKE_CURRENT_BINARY_DIR}/desktop-entry\")
  include(\"${CMAKE_CURRENT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake\")
")

set(CPACK_PACKAGE_NAME shooter)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small full-screen arcade shooter")
# Lines of at most 80 characters, as Debian's description field wants them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Steer a little spaceman around the screen with the arrow keys or a game pad"
  "and blast the monsters drifting across it. You have 50 shots; every monster"
  "your blaster meets scores a point.")
set(CPACK_PACKAGE_CONTACT "Shooter maintainers <maintainers@users.noreply.c-seed-d48d27f2.example>")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${SHOOTER_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
