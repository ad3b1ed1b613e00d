# The Debian packages (`scripts/package`): CPack installs the game under
# /usr as two packages, one per install component: brenmoor, the executable
# for this machine's architecture, and brenmoor-data, the content for every
# architecture, which the game depends on at its very version. The game's
# dependencies are read from the shared libraries it links; the data's is
# the font package the installed game reads its lettering from.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brenmoor)
set(CPACK_PACKAGE_VENDOR "Brenmoor")
set(CPACK_PACKAGE_CONTACT "Brenmoor developers <brenmoor@users.noreply.github.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# Installs into the staging folder with DESTDIR, so the install rules see
# the prefix the packages install to (the font's relative link), /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_COMPONENT_GAME_DEPENDS data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SOURCE brenmoor)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/brenmoor/brenmoor)

# Descriptions as Debian's control files hold them: the synopsis, then
# lines of at most 80 characters, an empty line between paragraphs.
set(game_story
  "A lone swordsman fights through the vampire Vashek's castle, one room at a"
  "time, with the mouse as his hand: click monsters to hit them, chests to"
  "open them, coins and items to take them, doors to move on. Inventory,"
  "equipment, a merchant, quests, levels and five save slots, in English and"
  "Portuguese.")
string(JOIN "\n" game_story ${game_story})

set(CPACK_DEBIAN_GAME_PACKAGE_NAME brenmoor)
set(CPACK_DEBIAN_GAME_DESCRIPTION "action role-playing game in a vampire's castle\n${game_story}")
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_DATA_PACKAGE_NAME ${BRENMOOR_DATA_PACKAGE})
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_PACKAGE_DEPENDS fonts-cardo)
string(JOIN "\n" data_description
  "content of the action role-playing game Brenmoor"
  "${game_story}"
  ""
  "This package holds the game's pictures, rooms, sounds and music, its item"
  "table, icon and documents, the same for every architecture.")
set(CPACK_DEBIAN_DATA_DESCRIPTION "${data_description}")
include(CPack)
