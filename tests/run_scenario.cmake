# Runs one scenario script through the script runner in a fresh folder for
# the player's files; the script's own checks decide the outcome. The folder
# and whatever the script wrote there (pictures, state) go afterwards, pass
# or fail.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home)
execute_process(COMMAND ${RUNNER} --home ${WORK}/home ${SCRIPT}
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE result)
file(REMOVE_RECURSE ${WORK})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scenario failed (${result})")
endif()
