# Runs one scenario script through the script runner in a fresh folder for
# the player's files; the script's own checks decide the outcome.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home)
execute_process(COMMAND ${RUNNER} --home ${WORK}/home ${SCRIPT}
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scenario failed (${result})")
endif()
