# Builds the Debian package with CPack into WORK and unpacks it into
# WORK/root with dpkg-deb, as a scratch root the other package checks read.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} --config ${CONFIG} -B ${WORK}/deb
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed (${result}):\n${output}")
endif()
file(GLOB debs ${WORK}/deb/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages instead of one: ${debs}\n${output}")
endif()
file(RENAME ${debs} ${WORK}/brenmoor.deb)
file(REMOVE_RECURSE ${WORK}/deb)  # CPack's staging copy of the whole game
execute_process(COMMAND dpkg-deb -x ${WORK}/brenmoor.deb ${WORK}/root RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed (${result})")
endif()
