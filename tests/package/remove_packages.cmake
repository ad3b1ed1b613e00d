# Removes both packages from the scratch root with dpkg; the root is bare
# again but for dpkg's own database: no file, link or folder of the game is
# left behind.
execute_process(COMMAND dpkg --root=${WORK}/root --force-not-root --remove ${PACKAGES}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg --remove failed (${result}):\n${output}")
endif()
file(GLOB_RECURSE left RELATIVE ${WORK}/root LIST_DIRECTORIES true ${WORK}/root/*)
list(FILTER left EXCLUDE REGEX "^var(/lib(/dpkg(/.*)?)?)?$")
if(left)
  string(REPLACE ";" "\n  " left "${left}")
  message(FATAL_ERROR "Removing the packages left behind:\n  ${left}")
endif()
