# The unpacked package holds the game as Debian lays out games: the
# executable in /usr/games, its content in /usr/share/games/brenmoor with
# the font linked to the system's, the desktop's files, and no build tool;
# it depends on the libraries the game links and on the font package.
set(root ${WORK}/root/usr)
set(failures "")
macro(fail what)
  string(APPEND failures "  ${what}\n")
endmacro()

foreach(path games/brenmoor share/games/brenmoor/itens.dat share/games/brenmoor/images/mouse.bmp
             share/games/brenmoor/maps/map_1.dat share/applications/brenmoor.desktop
             share/metainfo/io.github.brenmoor.brenmoor.metainfo.xml share/man/man6/brenmoor.6.gz
             share/doc/brenmoor/copyright)
  if(NOT EXISTS ${root}/${path})
    fail("missing /usr/${path}")
  endif()
endforeach()
file(GLOB sounds ${root}/share/games/brenmoor/sounds/*.ogg)
if(SOUNDS AND NOT sounds)
  fail("no sounds in /usr/share/games/brenmoor/sounds")
endif()
foreach(size 32 48 64 128 256)
  if(NOT EXISTS ${root}/share/icons/hicolor/${size}x${size}/apps/brenmoor.png)
    fail("no ${size} pixel icon")
  endif()
endforeach()

set(font ${root}/share/games/brenmoor/augusta.ttf)
if(NOT IS_SYMLINK ${font})
  fail("the font is a copy, not a link to the system's")
else()
  file(READ_SYMLINK ${font} target)
  if(NOT target STREQUAL FONT)
    fail("the font links to '${target}' instead of ${FONT}")
  endif()
endif()

file(GLOB games ${root}/games/*)
if(NOT games STREQUAL "${root}/games/brenmoor")
  fail("/usr/games holds more than the game: ${games}")
endif()

execute_process(COMMAND dpkg-deb -f ${WORK}/brenmoor.deb Depends OUTPUT_VARIABLE depends
                OUTPUT_STRIP_TRAILING_WHITESPACE)
foreach(package fonts-cardo libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libvorbisfile3)
  if(NOT depends MATCHES "(^|, )${package}( |,|$)")
    fail("does not depend on ${package}: ${depends}")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "The package's layout is wrong:\n${failures}")
endif()
