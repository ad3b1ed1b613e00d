# The installed manual page reads without a single formatter warning and
# tells what the game is, its keys and where the options and saves are kept.
execute_process(COMMAND man --warnings -l ${PAGE}
                RESULT_VARIABLE result OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "man -l ${PAGE} failed (${result}):\n${warnings}")
endif()
foreach(text "vampire Vashek" "KEYS" "F3" "Escape" "options.dat" "~/.config/brenmoor/"
             "progress_1.dat" "~/.local/share/brenmoor/" "/usr/share/games/brenmoor/")
  string(FIND "${page}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The manual page does not say \"${text}\":\n${page}")
  endif()
endforeach()
