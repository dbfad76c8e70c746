# Debian's build flags: what dpkg-buildflags gives a package built on this
# machine, with every hardening feature (stack protector, fortified libc
# calls, format checks, full RELRO with immediate binding; the compiler makes
# position-independent executables by default). They apply to the whole
# build, so the program that cpack packages is built with them. The build
# type keeps choosing the optimisation and debug information.
#
# On by default where dpkg-buildflags exists, off under the sanitizers (their
# own checks and _FORTIFY_SOURCE's replacements of libc calls get in each
# other's way).
set(default_flags OFF)
find_program(MRKUZ_DPKG_BUILDFLAGS dpkg-buildflags)
if(MRKUZ_DPKG_BUILDFLAGS AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    set(default_flags ON)
endif()
option(MRKUZ_DEBIAN_BUILDFLAGS "Compile and link with Debian's hardening build flags" ${default_flags})
if(NOT MRKUZ_DEBIAN_BUILDFLAGS)
    return()
endif()
if(NOT MRKUZ_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "MRKUZ_DEBIAN_BUILDFLAGS needs dpkg-buildflags (package dpkg-dev)")
endif()

function(mrkuz_dpkg_buildflags variable out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${MRKUZ_DPKG_BUILDFLAGS} --get ${variable}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(O.*|g)$")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

mrkuz_dpkg_buildflags(CPPFLAGS cppflags)
mrkuz_dpkg_buildflags(CXXFLAGS cxxflags)
mrkuz_dpkg_buildflags(LDFLAGS ldflags)
add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})
message(STATUS "Debian build flags: ${cppflags} ${cxxflags}; linking: ${ldflags}")
