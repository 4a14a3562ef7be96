# The program looks for its assets in ../share/vexmarch, wherever the prefix is.
install(TARGETS vexmarch DESTINATION bin)
install(FILES packaging/vexmarch.desktop DESTINATION share/applications)

foreach(entry fonts rigs sounds sprites)
  install(DIRECTORY ${BAKED_ASSETS}/${entry} DESTINATION share/vexmarch)
endforeach()
foreach(entry ${PLAIN_ASSETS})
  if(entry MATCHES "\\.json$")
    install(FILES assets/${entry} DESTINATION share/vexmarch)
  else()
    install(DIRECTORY assets/${entry} DESTINATION share/vexmarch OPTIONAL)
  endif()
endforeach()

# Pictures are named after their content, and those of earlier bakes lie among them: the sheets tell
# which are in use, and which is the icon.
install(CODE "set(baked \"${BAKED_ASSETS}\")")
install(CODE [[
  set(images "${CMAKE_INSTALL_PREFIX}/share/vexmarch/images")
  file(REMOVE_RECURSE "$ENV{DESTDIR}${images}")
  file(GLOB_RECURSE sheets "${baked}/sprites/*.json")
  foreach(path ${sheets})
    file(READ "${path}" sheet)
    string(REGEX MATCHALL "[0-9a-f]+\\.png" textures "${sheet}")
    list(TRANSFORM textures REPLACE "(.+)png" "${baked}/images/\\1texture")
    file(INSTALL ${textures} DESTINATION "${images}" MESSAGE_NEVER)
  endforeach()

  file(READ "${baked}/sprites/ui/app.json" sheet)
  string(JSON icon GET "${sheet}" icon image)
  file(INSTALL "${baked}/images/${icon}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/pixmaps"
       RENAME vexmarch.png)
  file(INSTALL "${baked}/images/${icon}" DESTINATION "${images}")
]])
