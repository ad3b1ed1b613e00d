# Draws the pictures of one folder of tests/pictures/ into OUT, playing each
# of its runs (RUNS: script:language;...) through the script runner with the
# player's files in a fresh folder that goes afterwards.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(run ${RUNS})
  string(REPLACE ":" ";" fields ${run})
  list(GET fields 0 script)
  list(GET fields 1 language)
  set(home ${OUT}-home-${script})
  file(REMOVE_RECURSE ${home})
  file(MAKE_DIRECTORY ${home})
  execute_process(COMMAND ${RUNNER} --home ${home} --language ${language} ${SOURCE}/${script}.script
                  WORKING_DIRECTORY ${OUT} RESULT_VARIABLE result)
  file(REMOVE_RECURSE ${home})
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${script}.script in ${language} failed (${result})")
  endif()
endforeach()
