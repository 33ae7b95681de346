# The Debian package that scripts/package.sh builds with cpack: everything
# that `cmake --install` puts in place, under /usr. Its dependencies are
# what dpkg-shlibdeps finds the program and the window module linked against
# (zlib among them, which the module unpacks workbooks with), the font the sheet
# is laid out in, and Qt's platform plugins (without one, neither the window
# nor --print-pdf can start, and Qt's libraries only recommend them).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillory)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quillory developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# cpack installs with DESTDIR set, so the refresh of the desktop's caches
# that a plain install does is left to the triggers of shared-mime-info and
# desktop-file-utils, and no cache of them ends up in the package.

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quillory developers <quillory@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins")
# Qt's own dialogs (file, print, message buttons) in the teacher's language;
# without it they are English, and Quillory works all the same.
# Qt's Wayland platform: GNOME and KDE run Wayland sessions by default, and
# without it the window goes through XWayland, blurred at fractional scales.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "register sheets for school teachers
Quillory prints register sheets: ruled attendance grids with one row for
each pupil of a class and one narrow column for each day on which the class
is taught. Holidays and events are shaded, the months are marked along the
top and the number of pupils is printed at the foot.
.
Type the pupils' names, tick the weekdays on which you see the class, set the
school session with its holidays and events from a month calendar, and print
on any paper, or write the sheets to a PDF from the command line.")

include(CPack)
