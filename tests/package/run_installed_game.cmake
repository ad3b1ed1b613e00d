# Starts the game installed in the scratch root, from a working folder far
# from the build: the script runner (the game's own loops, headless) is put
# beside the installed executable, so it finds the content exactly as the
# installed game does, in ../share/games/brenmoor. The font link points into
# fonts-cardo, which the root lacks: the system's font stands in for it
# there for the run.
set(root ${WORK}/root)
set(games ${root}/usr/games)
set(scratch ${WORK}/elsewhere)
set(fonts ${root}/usr/share/fonts)
function(clean_up)
  file(REMOVE_RECURSE ${scratch} ${games}/brenmoor-script ${fonts})
endfunction()
clean_up()
file(MAKE_DIRECTORY ${scratch}/home)
file(COPY ${RUNNER} DESTINATION ${games})
get_filename_component(font_dir ${root}${FONT} DIRECTORY)
file(MAKE_DIRECTORY ${font_dir})
file(CREATE_LINK ${FONT} ${root}${FONT} SYMBOLIC)
execute_process(COMMAND ${games}/brenmoor-script --home ${scratch}/home ${SCRIPT}
                WORKING_DIRECTORY ${scratch}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
clean_up()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed game did not reach the title (${result}):\n${output}")
endif()
