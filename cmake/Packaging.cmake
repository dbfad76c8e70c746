# Installing Mr Kuz as a desktop game, and its Debian package.
#
#   cmake --install build [--prefix DIR]           installs under DIR (/usr/local)
#   cpack --config build/CPackConfig.cmake -G DEB  builds mrkuz_<version>_<arch>.deb for /usr
#
# What lands where, under the prefix (the defaults of the cache variables):
#   games/mrkuz                        the launcher, a relative link to the program
#   lib/games/mrkuz/mrkuz              the program
#   lib/games/mrkuz/SOUND              a relative link to share/games/mrkuz/SOUND
#   lib/games/mrkuz/translations       a relative link to share/games/mrkuz/translations
#   share/games/mrkuz/SOUND/*.wav      the sound cues
#   share/games/mrkuz/translations/*.qm  the translations of the texts (English)
#   share/applications/net.mrkuz.MrKuz.desktop, share/metainfo/net.mrkuz.MrKuz.metainfo.xml,
#   share/icons/hicolor/*/apps/net.mrkuz.MrKuz.{png,svg}, share/man/man6/mrkuz.6.gz,
#   share/doc/mrkuz/changelog.gz
#
# The program reads its cues from SOUND/ and its translations from
# translations/ beside its real file (it resolves links to itself), so the
# links keep working wherever the tree is unpacked.
if(NOT MRKUZ_WITH_UI)
    return()
endif()

include(GNUInstallDirs)

set(MRKUZ_APP_ID net.mrkuz.MrKuz)
set(MRKUZ_RELEASE_DATE 2026-12-22)

set(MRKUZ_INSTALL_GAMESDIR games CACHE STRING
    "Where the launcher goes, relative to the prefix (on the PATH of Debian's users)")
set(MRKUZ_INSTALL_PKGLIBDIR lib/games/mrkuz CACHE STRING
    "The program's own folder, relative to the prefix")
set(MRKUZ_INSTALL_PKGDATADIR ${CMAKE_INSTALL_DATADIR}/games/mrkuz CACHE STRING
    "Where the sound cues are kept, relative to the prefix")
foreach(dir IN ITEMS MRKUZ_INSTALL_GAMESDIR MRKUZ_INSTALL_PKGLIBDIR MRKUZ_INSTALL_PKGDATADIR
                     CMAKE_INSTALL_DATADIR CMAKE_INSTALL_MANDIR)
    if(IS_ABSOLUTE "${${dir}}")
        message(FATAL_ERROR "${dir} must be relative to the prefix, not ${${dir}}")
    endif()
endforeach()

set(pkg_src ${PROJECT_SOURCE_DIR}/packaging)
set(pkg_out ${PROJECT_BINARY_DIR}/packaging)

# Links are made at install time, relative, so that DESTDIR, another prefix
# and an unpacked package all keep them pointing inside the tree.
function(mrkuz_install_link link target)
    install(CODE "
        set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${link}\")
        message(STATUS \"Installing: \${link} -> ${target}\")
        get_filename_component(folder \"\${link}\" DIRECTORY)
        file(MAKE_DIRECTORY \"\${folder}\")
        file(REMOVE \"\${link}\")
        file(CREATE_LINK \"${target}\" \"\${link}\" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${link}\")
    ")
endfunction()

# The program, its cues and the links.
install(TARGETS mrkuz RUNTIME DESTINATION ${MRKUZ_INSTALL_PKGLIBDIR})
# A stripped install (cpack, cmake --install --strip) also drops the
# compilers' notes, as Debian's own packages do.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${MRKUZ_INSTALL_PKGLIBDIR}/mrkuz\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
")
get_target_property(sound_dir mrkuz_sounds MRKUZ_SOUND_DIR)
install(DIRECTORY ${sound_dir}/ DESTINATION ${MRKUZ_INSTALL_PKGDATADIR}/SOUND
    FILES_MATCHING PATTERN "*.wav")

file(RELATIVE_PATH sound_link_target
    /${MRKUZ_INSTALL_PKGLIBDIR} /${MRKUZ_INSTALL_PKGDATADIR}/SOUND)
mrkuz_install_link(${MRKUZ_INSTALL_PKGLIBDIR}/SOUND ${sound_link_target})
get_property(qm_files GLOBAL PROPERTY MRKUZ_QM_FILES)
install(FILES ${qm_files} DESTINATION ${MRKUZ_INSTALL_PKGDATADIR}/translations)
file(RELATIVE_PATH translations_link_target
    /${MRKUZ_INSTALL_PKGLIBDIR} /${MRKUZ_INSTALL_PKGDATADIR}/translations)
mrkuz_install_link(${MRKUZ_INSTALL_PKGLIBDIR}/translations ${translations_link_target})
file(RELATIVE_PATH launcher_target /${MRKUZ_INSTALL_GAMESDIR} /${MRKUZ_INSTALL_PKGLIBDIR}/mrkuz)
mrkuz_install_link(${MRKUZ_INSTALL_GAMESDIR}/mrkuz ${launcher_target})

# The desktop entry starts the launcher by its full path, which is known only
# at install time (cpack installs for /usr whatever the build was configured with).
install(CODE "
    set(MRKUZ_DESKTOP_IN \"${pkg_src}/${MRKUZ_APP_ID}.desktop.in\")
    set(MRKUZ_DESKTOP_OUT \"${CMAKE_INSTALL_DATADIR}/applications/${MRKUZ_APP_ID}.desktop\")
    set(MRKUZ_LAUNCHER \"${MRKUZ_INSTALL_GAMESDIR}/mrkuz\")
    include(\"${pkg_src}/InstallDesktopEntry.cmake\")
")

configure_file(${pkg_src}/${MRKUZ_APP_ID}.metainfo.xml.in ${pkg_out}/${MRKUZ_APP_ID}.metainfo.xml
    @ONLY)
install(FILES ${pkg_out}/${MRKUZ_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: the SVG itself and PNGs rasterised from it by Qt's own renderer.
add_subdirectory(${PROJECT_SOURCE_DIR}/tools/icons ${PROJECT_BINARY_DIR}/tools/icons)
set(icon_svg ${PROJECT_SOURCE_DIR}/assets/icon/mrkuz.svg)
set(icon_sizes 16 22 24 32 48 64 128 256)
set(icon_out ${pkg_out}/hicolor)
set(icon_pngs)
foreach(size IN LISTS icon_sizes)
    list(APPEND icon_pngs ${icon_out}/${size}x${size}/apps/${MRKUZ_APP_ID}.png)
endforeach()
add_custom_command(
    OUTPUT ${icon_pngs}
    COMMAND mrkuz-iconrender ${icon_svg} ${icon_out} ${MRKUZ_APP_ID} ${icon_sizes}
    DEPENDS mrkuz-iconrender ${icon_svg}
    COMMENT "Rasterising the program's icon"
    VERBATIM)
install(DIRECTORY ${icon_out}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${MRKUZ_APP_ID}.svg)

# The manual page, compressed as Debian wants it.
set(MRKUZ_MAN_GAMESDIR /usr/${MRKUZ_INSTALL_GAMESDIR})
set(MRKUZ_MAN_PKGLIBDIR /usr/${MRKUZ_INSTALL_PKGLIBDIR})
set(MRKUZ_MAN_PKGDATADIR /usr/${MRKUZ_INSTALL_PKGDATADIR})
configure_file(${pkg_src}/mrkuz.6.in ${pkg_out}/mrkuz.6 @ONLY)
add_custom_command(
    OUTPUT ${pkg_out}/mrkuz.6.gz
    COMMAND gzip -9nkf ${pkg_out}/mrkuz.6
    DEPENDS ${pkg_out}/mrkuz.6
    COMMENT "Compressing the manual page"
    VERBATIM)
install(FILES ${pkg_out}/mrkuz.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The package's history, in Debian's changelog format (a native package).
add_custom_command(
    OUTPUT ${pkg_out}/changelog.gz
    COMMAND gzip -9n -c ${pkg_src}/changelog > ${pkg_out}/changelog.gz
    DEPENDS ${pkg_src}/changelog
    COMMENT "Compressing the changelog"
    VERBATIM)
install(FILES ${pkg_out}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

add_custom_target(mrkuz_desktop_files ALL
    DEPENDS ${icon_pngs} ${pkg_out}/mrkuz.6.gz ${pkg_out}/changelog.gz)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mrkuz)
set(CPACK_PACKAGE_VENDOR "Mr Kuz developers")
set(CPACK_PACKAGE_CONTACT "Mr Kuz developers <dev@mrkuz.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small adventure game: get ready for work in time")
set(CPACK_PACKAGE_DESCRIPTION
    "Mr Kuz must get ready for work and leave his house before the 300-second
time bar runs out. He walks through a house of four storeys with the arrow
keys, rides the lift and uses what he stands at with the space bar (or a
game controller's D-pad and A button); fifteen stages lead from the computer
to the front door. The texts are Polish, with an English translation.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Install with DESTDIR and the real prefix, so that the desktop entry names
# /usr/games/mrkuz and not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Mr Kuz developers <dev@mrkuz.example>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps sees the libraries the program links; SDL2 (the sound and
# the game controllers) is loaded at run time, the X11 plugin comes with Qt's
# own libqt6gui6, and the fonts are named by family, so nothing links to
# them. The Wayland plugin is loaded at run time where the desktop is Wayland's.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
