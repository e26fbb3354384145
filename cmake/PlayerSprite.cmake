# The player sprite that the icons are drawn from, and what the icons depend on. Anyone may
# replace or remove the sprite, so the icons depend on Data/ as well: adding a file there
# changes the folder's time, and the icons are drawn again from the new sprite.
set(player_sprite ${CMAKE_CURRENT_SOURCE_DIR}/Data/Dude.bmp)
set(player_sprite_depends)
foreach(candidate ${CMAKE_CURRENT_SOURCE_DIR}/Data ${player_sprite})
  if(EXISTS ${candidate})
    list(APPEND player_sprite_depends ${candidate})
  endif()
endforeach()
