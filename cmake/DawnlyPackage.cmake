# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder (scripts/package does it). Its dependencies are
# those dpkg-shlibdeps finds in the installed programs, so they follow the libraries the build linked.
set(CPACK_PACKAGE_NAME dawnly)
set(CPACK_PACKAGE_VENDOR "The Dawnly developers")
set(CPACK_PACKAGE_CONTACT "The Dawnly developers <dawnly@dawnly.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "opens your login items in order and under conditions")
set(CPACK_PACKAGE_DESCRIPTION "Dawnly takes over the applications, documents and scripts that open when
you log in. It keeps its own ordered list of them, registers itself as the one
entry of the session's autostart folder, and at login opens them one after
another, shown, hidden or not at all, when their startup conditions allow:
schedules of days and hours, or a modifier key held down.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${DAWNLY_WEBSITE}")
# The files land where the build configured them (the desktop file and the D-Bus service name the
# program by its full path); scripts/package configures /usr.
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no linked library names: xdg-open for document entries, and libsystemd and libX11, which are loaded
# when first needed (the journal, the X server); SVG icons of the desktop's theme and Qt's own translated
# texts are welcome where they are installed. The store's SQLite driver is Dawnly's own, linked to libsqlite3.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils, libsystemd0, libx11-6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6svg6, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
