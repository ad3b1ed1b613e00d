# Debian's hardening (dpkg-buildflags, every feature on): stack protector,
# _FORTIFY_SOURCE, format checks, full RELRO with bind-now, and PIE, for
# everything built here, so the packaged game is built as Debian builds its
# own. The build type keeps choosing optimisation and debug information, and
# source paths stay absolute (the tests find their files by them). The
# sanitizer and fuzz builds go without: the sanitizers check memory on
# their own and _FORTIFY_SOURCE hides faults from them.
option(BRENMOOR_HARDEN "Build with Debian's hardening flags (dpkg-buildflags)" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT BRENMOOR_HARDEN OR BRENMOOR_SANITIZE OR BRENMOOR_FUZZ)
  return()
endif()
if(NOT DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags (package dpkg-dev) is missing: the game is built without Debian's hardening")
  return()
endif()

function(add_debian_flags kind)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O.*|f(file|debug|macro)-prefix-map=.*)$")
  if(kind STREQUAL LDFLAGS)
    add_link_options(${flags})
  else()
    add_compile_options(${flags})
  endif()
endfunction()
add_debian_flags(CPPFLAGS)
add_debian_flags(CXXFLAGS)
add_debian_flags(LDFLAGS)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
