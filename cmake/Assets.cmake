# The game reads one folder: what the bake writes, and links to the data that needs no baking.
set(BAKED_ASSETS ${PROJECT_BINARY_DIR}/assets)
set(PLAIN_ASSETS config levels boss-levels scenes templates clips theme.json)

file(MAKE_DIRECTORY ${BAKED_ASSETS})
foreach(entry ${PLAIN_ASSETS})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${entry} ${BAKED_ASSETS}/${entry} SYMBOLIC)
endforeach()

add_custom_target(assets ALL
  COMMAND ${PROJECT_SOURCE_DIR}/tools/bake/bake.py --out ${BAKED_ASSETS} VERBATIM)

find_file(VEXMARCH_FONT LeagueSpartan-ExtraBold.otf REQUIRED
  PATHS /usr/share/fonts PATH_SUFFIXES opentype/league-spartan league-spartan OTF)
configure_file(${VEXMARCH_FONT} ${BAKED_ASSETS}/fonts/LeagueSpartan-ExtraBold.otf COPYONLY)
