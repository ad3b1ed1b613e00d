# The installed packages lay the game out as Debian games: the executable
# in /usr/games, its content in /usr/share/games/brenmoor with the font
# linked to the system's, the desktop's files named after the application
# id, and no build tool. brenmoor holds the executable and what names it and
# depends on the libraries the game links and on brenmoor-data at its very
# version; brenmoor-data, for every architecture, holds the content and the
# documents and depends on the font package.
cmake_policy(VERSION 3.25)  # IN_LIST
set(root ${WORK}/root/usr)
set(failures "")
macro(fail what)
  string(APPEND failures "  ${what}\n")
endmacro()

# The files of PACKAGE, as dpkg lists them, into the variable PACKAGE.
function(list_files package)
  execute_process(COMMAND dpkg-query --admindir=${WORK}/root/var/lib/dpkg --listfiles ${package}
                  OUTPUT_VARIABLE files OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REPLACE "\n" ";" files "${files}")
  set(${package} ${files} PARENT_SCOPE)
endfunction()
list_files(brenmoor)
list_files(brenmoor-data)

set(sizes 32 48 64 128 256)
list(TRANSFORM sizes REPLACE "(.+)" "/usr/share/icons/hicolor/\\1x\\1/apps/${APP_ID}.png" OUTPUT_VARIABLE icons)
set(holds_brenmoor /usr/games/brenmoor /usr/share/applications/${APP_ID}.desktop
                   /usr/share/metainfo/${APP_ID}.metainfo.xml /usr/share/man/man6/brenmoor.6.gz /usr/share/doc/brenmoor)
set(holds_brenmoor-data /usr/share/games/brenmoor/itens.dat /usr/share/games/brenmoor/images/mouse.bmp
                        /usr/share/games/brenmoor/maps/map_1.dat /usr/share/games/brenmoor/augusta.ttf ${icons}
                        /usr/share/doc/brenmoor-data/copyright /usr/share/doc/brenmoor-data/changelog.gz
                        /usr/share/doc/brenmoor-data/changelog.Debian.gz)
foreach(package brenmoor brenmoor-data)
  foreach(path ${holds_${package}})
    if(NOT path IN_LIST ${package})
      fail("${package} does not hold ${path}")
    endif()
  endforeach()
endforeach()
# The game's package holds its own few files and the folders they lie in.
foreach(path ${brenmoor})
  if(NOT path IN_LIST holds_brenmoor AND NOT IS_DIRECTORY ${WORK}/root${path})
    fail("brenmoor holds ${path}, which belongs to brenmoor-data")
  endif()
endforeach()
file(GLOB sounds ${root}/share/games/brenmoor/sounds/*.ogg)
if(SOUNDS AND NOT sounds)
  fail("no sounds in /usr/share/games/brenmoor/sounds")
endif()
if(NOT EXISTS ${root}/share/doc/brenmoor/copyright)
  fail("/usr/share/doc/brenmoor does not lead to the copyright")
endif()

# The desktop finds the icon by the name the entry and the metainfo give.
file(STRINGS ${root}/share/applications/${APP_ID}.desktop icon REGEX "^Icon=")
if(NOT icon STREQUAL "Icon=${APP_ID}")
  fail("the desktop entry names the icon '${icon}' instead of Icon=${APP_ID}")
endif()
file(READ ${root}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
string(FIND "${metainfo}" "<icon type=\"stock\">${APP_ID}</icon>" at)
if(at EQUAL -1)
  fail("the metainfo does not name the stock icon ${APP_ID}")
endif()

# Debian wants links within /usr relative.
set(font ${root}/share/games/brenmoor/augusta.ttf)
file(RELATIVE_PATH relative /usr/share/games/brenmoor ${FONT})
if(NOT IS_SYMLINK ${font})
  fail("the font is a copy, not a link to the system's")
else()
  file(READ_SYMLINK ${font} target)
  if(NOT target STREQUAL relative)
    fail("the font links to '${target}' instead of ${relative} (${FONT})")
  endif()
endif()

file(GLOB games ${root}/games/*)
if(NOT games STREQUAL "${root}/games/brenmoor")
  fail("/usr/games holds more than the game: ${games}")
endif()

function(field package name variable)
  execute_process(COMMAND dpkg-deb --field ${WORK}/${package}.deb ${name} OUTPUT_VARIABLE value
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE machine OUTPUT_STRIP_TRAILING_WHITESPACE)
foreach(package_architecture "brenmoor ${machine}" "brenmoor-data all")
  separate_arguments(package_architecture)
  list(GET package_architecture 0 package)
  list(GET package_architecture 1 architecture)
  field(${package} Architecture value)
  if(NOT value STREQUAL architecture)
    fail("${package} is for the architecture '${value}' instead of ${architecture}")
  endif()
endforeach()
field(brenmoor Depends depends)
foreach(dependency "brenmoor-data \\(= ${VERSION}\\)" libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0
                   libsdl2-mixer-2.0-0 libvorbisfile3)
  if(NOT depends MATCHES "(^|, )${dependency}( |,|$)")
    fail("brenmoor does not depend on ${dependency}: ${depends}")
  endif()
endforeach()
field(brenmoor-data Depends depends)
if(NOT depends STREQUAL "fonts-cardo")
  fail("brenmoor-data depends on '${depends}' instead of fonts-cardo alone")
endif()

if(failures)
  message(FATAL_ERROR "The packages' layout is wrong:\n${failures}")
endif()
