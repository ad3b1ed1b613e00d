# Starts the game from the unpacked package, from a working folder far from
# the build: the script runner (the game's own loops, headless) is put
# beside the installed executable, so it finds the content exactly as the
# installed game does, in ../share/games/brenmoor.
set(games ${WORK}/root/usr/games)
set(scratch ${WORK}/elsewhere)
file(REMOVE_RECURSE ${scratch} ${games}/brenmoor-script)
file(MAKE_DIRECTORY ${scratch}/home)
file(COPY ${RUNNER} DESTINATION ${games})
execute_process(COMMAND ${games}/brenmoor-script --home ${scratch}/home ${SCRIPT}
                WORKING_DIRECTORY ${scratch}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE_RECURSE ${scratch} ${games}/brenmoor-script)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed game did not reach the title (${result}):\n${output}")
endif()
