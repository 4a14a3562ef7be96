# The program looks for its assets in ../share/vexmarch, wherever the prefix is.
install(TARGETS vexmarch DESTINATION bin)
install(FILES packaging/vexmarch.desktop DESTINATION share/applications)

foreach(entry fonts images rigs sounds sprites)
  install(DIRECTORY ${BAKED_ASSETS}/${entry} DESTINATION share/vexmarch)
endforeach()
foreach(entry ${PLAIN_ASSETS})
  if(entry MATCHES "\\.json$")
    install(FILES assets/${entry} DESTINATION share/vexmarch)
  else()
    install(DIRECTORY assets/${entry} DESTINATION share/vexmarch OPTIONAL)
  endif()
endforeach()

# A baked picture is named after its content, so the icon is looked up once it is baked.
install(CODE "set(baked \"${BAKED_ASSETS}\")")
install(CODE [[
  file(READ "${baked}/sprites/ui/app.json" sheet)
  string(JSON icon GET "${sheet}" icon image)
  file(INSTALL "${baked}/images/${icon}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/pixmaps"
       RENAME vexmarch.png)
]])
