# Runs after every other test: removes the temporary folders of the game's
# programs and tests ("brenmoor-NAME-PID-XXXXXX" under /tmp) whose program
# has ended without removing its own, as one killed outright by a timeout
# does. Folders of programs still running are left alone.
file(GLOB folders LIST_DIRECTORIES true /tmp/brenmoor-*)
foreach(folder ${folders})
  get_filename_component(name ${folder} NAME)
  if(name MATCHES "^brenmoor-[a-z-]+-([0-9]+)-[A-Za-z0-9]+$")
    set(pid ${CMAKE_MATCH_1})  # read once the match is made
    if(NOT EXISTS /proc/${pid})
      message(STATUS "removing ${folder}, left by a program that was stopped")
      file(REMOVE_RECURSE ${folder})
    endif()
  endif()
endforeach()
