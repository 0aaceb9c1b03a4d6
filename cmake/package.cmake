# The Debian package (`cpack -G DEB`, see scripts/package.sh): everything
# `cmake --install` puts under /usr, with the libraries it needs found by
# dpkg-shlibdeps and the parts Qt loads at run time named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltro)
set(CPACK_PACKAGE_VENDOR "Veltro")
set(CPACK_PACKAGE_CONTACT "Veltro <veltro@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "relay and contactor control circuit trainer")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://veltro.invalid/")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Students draw ladder diagrams between two supply rails, run them, press\n\
push-buttons and watch energised paths, coils, time relays, lamps and an\n\
optional motor power circuit work. Includes the lessons, the help in English\n\
and Turkish and veltro-check, a command-line checker for circuit files.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windowing plugin and the Turkish texts of Qt's own dialogs are loaded at
# run time, so no library lookup finds them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
