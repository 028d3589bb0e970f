# A Debian package of the Linux build: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME sporenie)
set(CPACK_PACKAGE_VENDOR "Tím Sporenie")
set(CPACK_PACKAGE_CONTACT "Tím Sporenie <sporenie@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kalkulačka sporenia s pravidelným vkladom")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries come from the shared-library scan; Qt loads its platform
# integration as plugins and its own texts' translations as files, which no
# scan sees.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
