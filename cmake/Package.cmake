# The Debian package (`scripts/package`): CPack installs the game under /usr
# and reads its dependencies from the shared libraries it links, plus the
# font package the installed game reads its lettering from.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brenmoor)
set(CPACK_PACKAGE_VENDOR "Brenmoor")
set(CPACK_PACKAGE_CONTACT "Brenmoor developers <brenmoor@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "action role-playing game in a vampire's castle")
set(CPACK_PACKAGE_DESCRIPTION
    "A lone swordsman fights through the vampire Vashek's castle, one room at a time, "
    "with the mouse as his hand: click monsters to hit them, chests to open them, coins "
    "and items to take them, doors to move on. Inventory, equipment, a merchant, quests, "
    "levels and five save slots, in English and Portuguese.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/brenmoor/brenmoor)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-cardo)
include(CPack)
