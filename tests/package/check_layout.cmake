# The unpacked package holds the game as Debian lays out games: the
# executable in /usr/games, its content in /usr/share/games/brenmoor with
# the font linked to the system's, the desktop's files, and no build tool;
# it depends on the libraries the game links and on the font package.
set(root ${WORK}/root/usr)
set(failures "")
macro(expect condition what)
  if(NOT (${condition}))
    string(APPEND failures "  ${what}\n")
  endif()
endmacro()

foreach(path games/brenmoor share/games/brenmoor/itens.dat share/games/brenmoor/images/mouse.bmp
             share/games/brenmoor/maps/map_1.dat share/applications/brenmoor.desktop
             share/metainfo/io.github.brenmoor.brenmoor.metainfo.xml share/man/man6/brenmoor.6.gz
             share/doc/brenmoor/copyright)
  expect("EXISTS ${root}/${path}" "missing /usr/${path}")
endforeach()
if(SOUNDS)
  file(GLOB sounds ${root}/share/games/brenmoor/sounds/*.ogg)
  expect("sounds" "no sounds in /usr/share/games/brenmoor/sounds")
endif()
foreach(size 32 48 64 128 256)
  expect("EXISTS ${root}/share/icons/hicolor/${size}x${size}/apps/brenmoor.png" "no ${size} pixel icon")
endforeach()

set(font ${root}/share/games/brenmoor/augusta.ttf)
expect("IS_SYMLINK ${font}" "the font is a copy, not a link to the system's")
file(READ_SYMLINK ${font} target)
expect("target STREQUAL FONT" "the font links to '${target}' instead of ${FONT}")

file(GLOB games ${root}/games/*)
expect("games STREQUAL \"${root}/games/brenmoor\"" "/usr/games holds more than the game: ${games}")

execute_process(COMMAND dpkg-deb -f ${WORK}/brenmoor.deb Depends OUTPUT_VARIABLE depends
                OUTPUT_STRIP_TRAILING_WHITESPACE)
foreach(package fonts-cardo libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libvorbisfile3)
  expect("depends MATCHES \"(^|, )${package}( |,|$)\"" "does not depend on ${package}: ${depends}")
endforeach()

if(failures)
  message(FATAL_ERROR "The package's layout is wrong:\n${failures}")
endif()
