# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts beside the program so that a desktop finds Dawnly: the desktop file, the
# D-Bus service that activates it, the icon in the hicolor theme and the AppStream metainfo.
set(DAWNLY_WEBSITE "https://dawnly.org" CACHE STRING "Dawnly's home page, named in the AppStream metainfo")
set(DAWNLY_INSTALLED_EXECUTABLE "${CMAKE_INSTALL_FULL_BINDIR}/dawnly")
set(_dawnly_linux "${PROJECT_SOURCE_DIR}/resources/linux")
set(_dawnly_generated "${PROJECT_BINARY_DIR}/resources")

configure_file(${_dawnly_linux}/org.dawnly.Dawnly.desktop.in ${_dawnly_generated}/org.dawnly.Dawnly.desktop @ONLY)
configure_file(${_dawnly_linux}/org.dawnly.Dawnly.service.in ${_dawnly_generated}/org.dawnly.Dawnly.service @ONLY)
configure_file(${_dawnly_linux}/org.dawnly.Dawnly.metainfo.xml.in
               ${_dawnly_generated}/org.dawnly.Dawnly.metainfo.xml @ONLY)

install(FILES ${_dawnly_generated}/org.dawnly.Dawnly.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_dawnly_generated}/org.dawnly.Dawnly.service DESTINATION ${CMAKE_INSTALL_DATADIR}/dbus-1/services)
install(FILES ${_dawnly_generated}/org.dawnly.Dawnly.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon is drawn once, as SVG; the PNG sizes that menus and docks without an SVG loader ask for are
# rendered from it at build time.
find_program(DAWNLY_RSVG_CONVERT rsvg-convert REQUIRED)
set(_dawnly_icon "${PROJECT_SOURCE_DIR}/resources/icons/org.dawnly.Dawnly.svg")
set(_dawnly_pngs)
foreach(size 16 22 24 32 48 64 128 256)
    set(png "${_dawnly_generated}/icons/${size}x${size}/org.dawnly.Dawnly.png")
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_dawnly_generated}/icons/${size}x${size}
        COMMAND ${DAWNLY_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${_dawnly_icon}
        DEPENDS ${_dawnly_icon}
        COMMENT "Rendering the ${size}x${size} icon"
        VERBATIM)
    list(APPEND _dawnly_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(dawnly_icons ALL DEPENDS ${_dawnly_pngs})
install(FILES ${_dawnly_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
