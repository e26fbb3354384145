# The player sprite that the icons are drawn from, and what the icons depend on. Anyone may
# replace, add or remove the sprite: the build then configures itself anew (a file added to or
# removed from Data/ changes the folder's time), so that the icons depend on the sprite only
# while there is one, and the icon maker draws the plain icon when there is none.
set(player_sprite ${CMAKE_CURRENT_SOURCE_DIR}/Data/Dude.bmp)
set(player_sprite_depends)
foreach(candidate ${CMAKE_CURRENT_SOURCE_DIR}/Data ${player_sprite})
  if(EXISTS ${candidate})
    list(APPEND player_sprite_depends ${candidate})
  endif()
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Data)
