# The Debian package, built by CPack (tools/package.sh): its dependencies come from the libraries
# the installed files link (dpkg-shlibdeps); DOSBox, xdg-utils and Qt's Wayland platform are
# recommended, since the front end runs without them but cannot start the editor, associate
# files, or draw natively on Wayland.
set(CPACK_GENERATOR DEB)
# Debian package names take no "_": the package is yelto-fe, its program yelto_fe.
set(CPACK_PACKAGE_NAME ${YFE_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The yelto_fe developers")
set(CPACK_PACKAGE_CONTACT "The yelto_fe developers <yelto-fe@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "front end of the Yelto map editor for Quake and Quake 2")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Yelto_fe edits the settings of Yelto, a DOS map editor for Quake and Quake 2
levels, in one window of option panels, keeps named profiles of those
settings, lists texture names from WAD2, PAK and .wal sources, backs maps up,
opens .map files from the file manager and starts the editor in DOSBox.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${YFE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program's own libraries, in its private folder, satisfy each other.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_INSTALL_PREFIX}/${YFE_PRIVATE_LIBDIR})
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "dosbox, xdg-utils, qt6-wayland")
# An engine that the Compile panel finds and starts on a compiled map.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "quakespasm")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_STRIP_FILES ON)
set(CPACK_SET_DESTDIR OFF)
include(CPack)
