# Content: every picture, sound, room and table the game reads is generated
# here from the sources in content/ and the generators in tools/, straight
# into the game folder. Each output is rebuilt only when its sources change.

# --- Pictures -------------------------------------------------------------
file(GLOB_RECURSE IMAGEGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/imagegen/*.cpp)
add_executable(brenmoor-imagegen ${IMAGEGEN_SOURCES})
target_link_libraries(brenmoor-imagegen PRIVATE brenmoor_game)
file(GLOB_RECURSE ART_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/art/*)
set(IMAGES_STAMP ${CMAKE_BINARY_DIR}/images.stamp)
add_custom_command(
  OUTPUT ${IMAGES_STAMP}
  COMMAND brenmoor-imagegen ${CMAKE_SOURCE_DIR}/content ${GAME_DIR}/images
  COMMAND ${CMAKE_COMMAND} -E touch ${IMAGES_STAMP}
  DEPENDS brenmoor-imagegen ${ART_SOURCES}
  COMMENT "Drawing the game's pictures")

# --- Font -----------------------------------------------------------------
# Cardo (SIL Open Font License), a book face with the accents Portuguese needs.
find_file(BRENMOOR_FONT Cardo104s.ttf PATHS /usr/share/fonts/truetype/cardo NO_DEFAULT_PATH)
if(NOT BRENMOOR_FONT)
  message(FATAL_ERROR "The font Cardo104s.ttf is missing: install the Debian package fonts-cardo")
endif()
add_custom_command(
  OUTPUT ${GAME_DIR}/augusta.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${BRENMOOR_FONT} ${GAME_DIR}/augusta.ttf
  DEPENDS ${BRENMOOR_FONT}
  COMMENT "Copying the game font")

set(CONTENT_OUTPUTS ${IMAGES_STAMP} ${GAME_DIR}/augusta.ttf)

# --- Sounds and music -----------------------------------------------------
option(BRENMOOR_SOUNDS "Synthesise the sounds and music" ON)
if(BRENMOOR_SOUNDS)
  add_subdirectory(tools/soundgen)
  file(GLOB_RECURSE SOUND_SOURCES CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/content/music/* ${CMAKE_SOURCE_DIR}/content/sounds/*)
  set(SOUNDS_STAMP ${CMAKE_BINARY_DIR}/sounds.stamp)
  add_custom_command(
    OUTPUT ${SOUNDS_STAMP}
    COMMAND brenmoor-soundgen ${CMAKE_SOURCE_DIR}/content ${GAME_DIR}/sounds
    COMMAND ${CMAKE_COMMAND} -E touch ${SOUNDS_STAMP}
    DEPENDS brenmoor-soundgen ${SOUND_SOURCES}
    COMMENT "Synthesising the game's sounds and music")
  list(APPEND CONTENT_OUTPUTS ${SOUNDS_STAMP})
endif()

# --- Item table -----------------------------------------------------------
# content/items.tsv compiled into the encoded itens.dat; the compiler shares
# the game's line encoding and table rules and refuses a broken table. The
# icons are drawn from the table's look column, so the pictures follow it.
file(GLOB ITEMC_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/itemc/*.cpp)
add_executable(brenmoor-itemc ${ITEMC_SOURCES})
target_link_libraries(brenmoor-itemc PRIVATE brenmoor_game)
add_custom_command(
  OUTPUT ${GAME_DIR}/itens.dat
  COMMAND brenmoor-itemc ${CMAKE_SOURCE_DIR}/content/items.tsv ${GAME_DIR}/itens.dat
  DEPENDS brenmoor-itemc ${CMAKE_SOURCE_DIR}/content/items.tsv
  COMMENT "Compiling the item table")
list(APPEND CONTENT_OUTPUTS ${GAME_DIR}/itens.dat)
target_sources(brenmoor-imagegen PRIVATE ${CMAKE_SOURCE_DIR}/tools/itemc/items_tsv.cpp)
target_include_directories(brenmoor-imagegen PRIVATE ${CMAKE_SOURCE_DIR}/tools/itemc)
add_custom_command(OUTPUT ${IMAGES_STAMP} APPEND DEPENDS ${CMAKE_SOURCE_DIR}/content/items.tsv)

# A build that only checks the code (the sanitized one) takes the content
# another build folder generated, as links, instead of making it again.
set(BRENMOOR_CONTENT_FROM "" CACHE PATH "A game folder whose generated content this build links to instead of making its own")
if(BRENMOOR_CONTENT_FROM)
  set(links)
  foreach(item images sounds maps itens.dat augusta.ttf)
    list(APPEND links COMMAND ln -sfn ${BRENMOOR_CONTENT_FROM}/${item} ${GAME_DIR}/${item})
  endforeach()
  add_custom_target(content ${links} COMMENT "Linking the content of ${BRENMOOR_CONTENT_FROM}")
else()
  add_custom_target(content ALL DEPENDS ${CONTENT_OUTPUTS})
endif()

# --- Art review -------------------------------------------------------------
# The pictures' lettering uses the game font, so they are drawn after it is
# in place.
add_custom_command(OUTPUT ${IMAGES_STAMP} APPEND DEPENDS ${GAME_DIR}/augusta.ttf)

# --- Rooms ------------------------------------------------------------------
# content/world holds the castle's design table and one source per room;
# brenmoor-roomc checks the whole world against the design and writes the
# layer images, background pictures and mini-map layouts into maps/. It
# paints with the art generator's canvas and named palette. The compiler
# lies in the build root, where the tests find it.
# All but its main is a library, which the fuzz target of the room reader
# links too.
file(GLOB ROOMC_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/roomc/*.cpp)
list(REMOVE_ITEM ROOMC_SOURCES ${CMAKE_SOURCE_DIR}/tools/roomc/main.cpp)
add_library(brenmoor_roomc STATIC ${ROOMC_SOURCES}
  ${CMAKE_SOURCE_DIR}/tools/imagegen/canvas.cpp ${CMAKE_SOURCE_DIR}/tools/imagegen/palette.cpp)
target_include_directories(brenmoor_roomc PUBLIC ${CMAKE_SOURCE_DIR}/tools/roomc ${CMAKE_SOURCE_DIR}/tools/imagegen)
find_package(PNG REQUIRED)
target_link_libraries(brenmoor_roomc PUBLIC brenmoor_game PNG::PNG)
add_executable(brenmoor-roomc ${CMAKE_SOURCE_DIR}/tools/roomc/main.cpp)
target_link_libraries(brenmoor-roomc PRIVATE brenmoor_roomc)
set_target_properties(brenmoor-roomc PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
file(GLOB_RECURSE WORLD_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/world/*)
set(ROOMS_STAMP ${CMAKE_BINARY_DIR}/rooms.stamp)
add_custom_command(
  OUTPUT ${ROOMS_STAMP}
  COMMAND brenmoor-roomc ${CMAKE_SOURCE_DIR}/content/world ${GAME_DIR}/maps
  COMMAND ${CMAKE_COMMAND} -E touch ${ROOMS_STAMP}
  DEPENDS brenmoor-roomc ${WORLD_SOURCES} ${CMAKE_SOURCE_DIR}/content/art/palette.txt
  COMMENT "Compiling and checking the rooms")
add_custom_target(rooms DEPENDS ${ROOMS_STAMP})
if(NOT BRENMOOR_CONTENT_FROM)
  add_dependencies(content rooms)
endif()

# The contact sheet: every image of the table on one labelled picture, for
# reviewing the art (`cmake --build . --target contact-sheet`).
add_executable(brenmoor-contactsheet ${CMAKE_SOURCE_DIR}/tools/contactsheet/main.cpp ${CMAKE_SOURCE_DIR}/tools/imagegen/canvas.cpp)
target_include_directories(brenmoor-contactsheet PRIVATE ${CMAKE_SOURCE_DIR}/tools/imagegen)
target_link_libraries(brenmoor-contactsheet PRIVATE brenmoor_game)
add_custom_target(contact-sheet
  COMMAND brenmoor-contactsheet ${GAME_DIR} ${CMAKE_BINARY_DIR}/contact_sheet.png
  DEPENDS brenmoor-contactsheet ${IMAGES_STAMP}
  COMMENT "Drawing the contact sheet of every picture")

# The reference pictures' comparer (and compactor), for the tests and
# scripts/update-pictures.
add_executable(brenmoor-picturediff ${CMAKE_SOURCE_DIR}/tools/picturediff/main.cpp ${CMAKE_SOURCE_DIR}/tools/imagegen/canvas.cpp)
target_include_directories(brenmoor-picturediff PRIVATE ${CMAKE_SOURCE_DIR}/tools/imagegen)
target_link_libraries(brenmoor-picturediff PRIVATE brenmoor_game PNG::PNG)

# The entrance hall painted in every art area, side by side
# (`cmake --build . --target area-sheet`).
add_custom_target(area-sheet
  COMMAND brenmoor-roomc --areas ${CMAKE_SOURCE_DIR}/content/world ${CMAKE_BINARY_DIR}/area_sheet.png
  DEPENDS brenmoor-roomc
  COMMENT "Painting the entrance hall in every area")

# The castle floor by floor: every room with a mini-map cell as a player
# first sees it, placed by its cell, one picture per floor in floors/
# (`cmake --build . --target floor-sheets`). The shots come from the script
# runner playing the built game, so the content and the runner come first.
file(GLOB FLOORSHEET_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/floorsheet/*.cpp)
add_executable(brenmoor-floorsheet ${FLOORSHEET_SOURCES} ${CMAKE_SOURCE_DIR}/tools/imagegen/canvas.cpp)
target_include_directories(brenmoor-floorsheet PRIVATE ${CMAKE_SOURCE_DIR}/tools/imagegen)
target_link_libraries(brenmoor-floorsheet PRIVATE brenmoor_game nlohmann_json::nlohmann_json)
add_custom_target(floor-sheets
  COMMAND brenmoor-floorsheet ${CMAKE_SOURCE_DIR}/content/world/world.tsv ${GAME_DIR} ${CMAKE_BINARY_DIR}/floors
  DEPENDS brenmoor-floorsheet
  COMMENT "Drawing every floor of the castle room by room")
add_dependencies(floor-sheets content brenmoor-script)

# --- Desktop icon -----------------------------------------------------------
# The game's icon in the hicolor sizes, drawn by the picture generator into
# icons/NxN/apps/ for the desktop's application menu (not read by the game),
# named after the application id as the desktop entry and metainfo name it.
# The folder is drawn afresh so no icon of an older name is installed.
set(ICONS_DIR ${CMAKE_BINARY_DIR}/icons)
set(ICONS_STAMP ${CMAKE_BINARY_DIR}/icons.stamp)
add_custom_command(
  OUTPUT ${ICONS_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ICONS_DIR}
  COMMAND brenmoor-imagegen --icons ${CMAKE_SOURCE_DIR}/content ${ICONS_DIR} ${BRENMOOR_APP_ID}
  COMMAND ${CMAKE_COMMAND} -E touch ${ICONS_STAMP}
  DEPENDS brenmoor-imagegen ${CMAKE_SOURCE_DIR}/content/art/palette.txt
  COMMENT "Drawing the game's desktop icon")
add_custom_target(icons ALL DEPENDS ${ICONS_STAMP})
