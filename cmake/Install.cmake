# Installing: `cmake --install build --prefix P` lays the game out as
# Debian's games are. The executable goes to P/games and its read-only
# content to P/share/games/brenmoor, where the game looks when no content
# lies beside it (src/platform/paths.cpp); the desktop entry, the icon, the
# AppStream metainfo and the manual page go where the desktop finds them.
# Every file belongs to one of two components, the two Debian packages: the
# executable and what names it (game, package brenmoor) and the content any
# machine can share (data, package brenmoor-data).
set(PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(BRENMOOR_DATA_PACKAGE brenmoor-data)

install(TARGETS brenmoor RUNTIME DESTINATION ${BRENMOOR_INSTALL_BINDIR} COMPONENT game)
# strip keeps the compiler's version notes; Debian's packages go without.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${BRENMOOR_INSTALL_BINDIR}/brenmoor\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()" COMPONENT game)
install(FILES ${PACKAGING_DIR}/${BRENMOOR_APP_ID}.desktop DESTINATION share/applications COMPONENT game)
install(FILES ${PACKAGING_DIR}/${BRENMOOR_APP_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT game)

install(DIRECTORY ${GAME_DIR}/images ${GAME_DIR}/maps DESTINATION ${BRENMOOR_INSTALL_DATADIR} COMPONENT data)
if(BRENMOOR_SOUNDS)
  install(DIRECTORY ${GAME_DIR}/sounds DESTINATION ${BRENMOOR_INSTALL_DATADIR} COMPONENT data)
endif()
install(FILES ${GAME_DIR}/itens.dat DESTINATION ${BRENMOOR_INSTALL_DATADIR} COMPONENT data)
install(DIRECTORY ${ICONS_DIR}/ DESTINATION share/icons/hicolor COMPONENT data)

# The font comes from the Debian package fonts-cardo, a dependency of the
# data package: the installed game reads the system's copy through a link
# instead of carrying its own. The link is relative, as Debian wants links
# within /usr, so it also holds in a root the packages are unpacked into.
option(BRENMOOR_SYSTEM_FONT "Link the installed game's font to the system's Cardo instead of copying it" ON)
if(BRENMOOR_SYSTEM_FONT)
  install(CODE "
    set(folder \"\${CMAKE_INSTALL_PREFIX}/${BRENMOOR_INSTALL_DATADIR}\")
    file(RELATIVE_PATH target \"\${folder}\" \"${BRENMOOR_FONT}\")
    message(STATUS \"Linking: \${folder}/augusta.ttf -> \${target}\")
    file(CREATE_LINK \"\${target}\" \"\$ENV{DESTDIR}\${folder}/augusta.ttf\" SYMBOLIC)" COMPONENT data)
else()
  install(FILES ${GAME_DIR}/augusta.ttf DESTINATION ${BRENMOOR_INSTALL_DATADIR} COMPONENT data)
endif()

# Files installed compressed, as Debian asks (gzip -9n: no name or time
# stamp inside, so the package builds the same twice): the manual page and
# the changelogs.
set(COMPRESSED_DIR ${CMAKE_BINARY_DIR}/compressed)
file(MAKE_DIRECTORY ${COMPRESSED_DIR})
function(install_compressed source name destination component)
  set(output ${COMPRESSED_DIR}/${name}.gz)
  add_custom_command(
    OUTPUT ${output}
    COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${source} ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  add_custom_target(compressed-${name} ALL DEPENDS ${output})
  install(FILES ${output} DESTINATION ${destination} COMPONENT ${component})
endfunction()
install_compressed(${PACKAGING_DIR}/brenmoor.6 brenmoor.6 share/man/man6 game)

# The documents both packages share lie in the data package's folder; the
# game's folder is a link to it, as Debian allows for a package depending on
# the other at its very version.
set(DOC_DIR share/doc/${BRENMOOR_DATA_PACKAGE})
install(FILES ${PACKAGING_DIR}/copyright DESTINATION ${DOC_DIR} COMPONENT data)
install_compressed(${CMAKE_SOURCE_DIR}/CHANGELOG.md changelog ${DOC_DIR} data)
install_compressed(${PACKAGING_DIR}/changelog.Debian changelog.Debian ${DOC_DIR} data)
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/doc\")
  file(CREATE_LINK ${BRENMOOR_DATA_PACKAGE} \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/doc/brenmoor\" SYMBOLIC)"
  COMPONENT game)
install(FILES ${PACKAGING_DIR}/${BRENMOOR_DATA_PACKAGE}.lintian-overrides
        DESTINATION share/lintian/overrides RENAME ${BRENMOOR_DATA_PACKAGE} COMPONENT data)
