# Installing: `cmake --install build --prefix P` lays the game out as
# Debian's games are. The executable goes to P/games and its read-only
# content to P/share/games/brenmoor, where the game looks when no content
# lies beside it (src/platform/paths.cpp); the desktop entry, the icon, the
# AppStream metainfo and the manual page go where the desktop finds them.
set(PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(BRENMOOR_APP_ID io.github.brenmoor.brenmoor)

install(TARGETS brenmoor RUNTIME DESTINATION ${BRENMOOR_INSTALL_BINDIR})
install(DIRECTORY ${GAME_DIR}/images ${GAME_DIR}/maps DESTINATION ${BRENMOOR_INSTALL_DATADIR})
if(BRENMOOR_SOUNDS)
  install(DIRECTORY ${GAME_DIR}/sounds DESTINATION ${BRENMOOR_INSTALL_DATADIR})
endif()
install(FILES ${GAME_DIR}/itens.dat DESTINATION ${BRENMOOR_INSTALL_DATADIR})

# The font comes from the Debian package fonts-cardo, a dependency of the
# game's package: the installed game reads the system's copy through a link
# instead of carrying its own. The link is absolute, so the game also finds
# the font when its package is only unpacked into a folder.
option(BRENMOOR_SYSTEM_FONT "Link the installed game's font to the system's Cardo instead of copying it" ON)
if(BRENMOOR_SYSTEM_FONT)
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${BRENMOOR_INSTALL_DATADIR}/augusta.ttf\")
    message(STATUS \"Linking: \${link} -> ${BRENMOOR_FONT}\")
    file(CREATE_LINK \"${BRENMOOR_FONT}\" \"\${link}\" SYMBOLIC)")
else()
  install(FILES ${GAME_DIR}/augusta.ttf DESTINATION ${BRENMOOR_INSTALL_DATADIR})
endif()

install(DIRECTORY ${ICONS_DIR}/ DESTINATION share/icons/hicolor)
install(FILES ${PACKAGING_DIR}/brenmoor.desktop DESTINATION share/applications)
install(FILES ${PACKAGING_DIR}/${BRENMOOR_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION share/doc/brenmoor RENAME copyright)

# Manual pages are installed compressed, as Debian asks (gzip -n: no name or
# time stamp inside, so the package builds the same twice).
set(MANUAL_PAGE ${CMAKE_BINARY_DIR}/brenmoor.6.gz)
add_custom_command(
  OUTPUT ${MANUAL_PAGE}
  COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${PACKAGING_DIR}/brenmoor.6 ${MANUAL_PAGE}
  DEPENDS ${PACKAGING_DIR}/brenmoor.6
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_target(manual-page ALL DEPENDS ${MANUAL_PAGE})
install(FILES ${MANUAL_PAGE} DESTINATION share/man/man6)
