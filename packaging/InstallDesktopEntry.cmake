# Runs at install time: writes the desktop entry with the launcher's full path,
# which only the install step knows (cpack installs for /usr, cmake --install
# for its --prefix).
#   MRKUZ_DESKTOP_IN   the entry's template
#   MRKUZ_DESKTOP_OUT  where it goes, relative to the prefix
#   MRKUZ_LAUNCHER     the launcher, relative to the prefix
set(MRKUZ_TRYEXEC "${CMAKE_INSTALL_PREFIX}/${MRKUZ_LAUNCHER}")
if(MRKUZ_TRYEXEC MATCHES [=[["`$\\]]=])
    message(FATAL_ERROR "cannot name ${MRKUZ_TRYEXEC} in a desktop entry")
endif()
set(MRKUZ_EXEC "${MRKUZ_TRYEXEC}")
if(MRKUZ_EXEC MATCHES "[^A-Za-z0-9_./+-]")
    set(MRKUZ_EXEC "\"${MRKUZ_EXEC}\"")
endif()
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${MRKUZ_DESKTOP_OUT}")
message(STATUS "Installing: ${entry}")
configure_file("${MRKUZ_DESKTOP_IN}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
