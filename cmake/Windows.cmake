# Windows (windows.sh): shooter.exe's resources and the installer.
#   - The resources: the game's icon in the sizes Windows shows (16 to 256 pixels, drawn from the
#     player sprite like the Linux icons), a version with the product's name and description,
#     and a manifest (packaging/windows/shooter.manifest.in).
#   - `cpack -G NSIS` makes shooter-<version>-win64.exe, an installer from our own template
#     (packaging/windows/NSIS.template.in) that installs the exe and Data\ side by side, the
#     layout the game needs, since it reads Data\ from its working folder.
enable_language(RC)

set(SHOOTER_PRODUCT Shooter)
set(SHOOTER_PUBLISHER "Shooter maintainers")
set(SHOOTER_DESCRIPTION "Shooter, a small full-screen arcade shooter")

# The icon maker runs during the build, so it is built for the build machine, as a project of
# its own with the host's compiler and SDL2.
include(ExternalProject)
set(make_icon ${CMAKE_CURRENT_BINARY_DIR}/host-icon-tool/make_icon)
ExternalProject_Add(host_make_icon
  SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tools/icon
  BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/host-icon-tool
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${make_icon})

include(cmake/PlayerSprite.cmake)
set(SHOOTER_ICO ${CMAKE_CURRENT_BINARY_DIR}/shooter.ico)
add_custom_command(OUTPUT ${SHOOTER_ICO}
  COMMAND ${make_icon} ${player_sprite} 16,20,24,32,40,48,64,128,256 ${SHOOTER_ICO}
  DEPENDS host_make_icon ${make_icon} ${player_sprite_depends}
  COMMENT "Drawing the Windows icon from the player sprite")

set(SHOOTER_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/shooter.manifest)
configure_file(packaging/windows/shooter.manifest.in ${SHOOTER_MANIFEST} @ONLY)
set(resources ${CMAKE_CURRENT_BINARY_DIR}/shooter.rc)
configure_file(packaging/windows/shooter.rc.in ${resources} @ONLY)
# windres reads the icon and the manifest, which CMake cannot see in the .rc.
set_source_files_properties(${resources} PROPERTIES OBJECT_DEPENDS
                            "${SHOOTER_ICO};${SHOOTER_MANIFEST}")
target_sources(shooter PRIVATE ${resources})

install(TARGETS shooter RUNTIME DESTINATION .)
install(DIRECTORY Data/ DESTINATION Data FILES_MATCHING PATTERN "*.bmp")

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME shooter)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${SHOOTER_PUBLISHER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Small full-screen arcade shooter")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${SHOOTER_PRODUCT})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${SHOOTER_PRODUCT})
set(CPACK_NSIS_PACKAGE_NAME ${SHOOTER_PRODUCT})
set(CPACK_NSIS_DISPLAY_NAME ${SHOOTER_PRODUCT})
set(CPACK_NSIS_INSTALLED_ICON_NAME shooter.exe)
set(CPACK_NSIS_MUI_ICON ${SHOOTER_ICO})
set(CPACK_NSIS_MUI_UNIICON ${SHOOTER_ICO})
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/packaging/windows)
set(CPACK_STRIP_FILES ON)
include(CPack)
