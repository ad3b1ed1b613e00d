# Builds the Debian packages with CPack into WORK and installs both with
# dpkg into WORK/root, a bare root with a database of its own, as the
# scratch root the other package checks read. The libraries and the font
# the packages depend on are this machine's, not the root's, so dpkg is told
# to go on without them; it still refuses a file both packages hold.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} --config ${CONFIG} -B ${WORK}/deb
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed (${result}):\n${output}")
endif()
foreach(package ${PACKAGES})
  file(GLOB deb ${WORK}/deb/${package}_*.deb)
  list(LENGTH deb count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} packages named ${package}: ${deb}\n${output}")
  endif()
  file(RENAME ${deb} ${WORK}/${package}.deb)
  list(APPEND debs ${WORK}/${package}.deb)
endforeach()
file(GLOB others ${WORK}/deb/*.deb)
if(others)
  message(FATAL_ERROR "cpack made packages beyond ${PACKAGES}: ${others}")
endif()
file(REMOVE_RECURSE ${WORK}/deb)  # CPack's staging copy of the whole game

set(database ${WORK}/root/var/lib/dpkg)
file(MAKE_DIRECTORY ${database}/info ${database}/updates)
file(TOUCH ${database}/status)
execute_process(COMMAND dpkg --root=${WORK}/root --force-not-root --force-depends --install ${debs}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg --install failed (${result}):\n${output}")
endif()
