# What `cmake --install` puts under its prefix, and the Debian package CPack
# makes of the same files (scripts/package.sh). Only the app is installed:
# the tools, tests and benchmarks stay in the build folder.
include(GNUInstallDirs)

install(TARGETS jamlet RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# It links only system libraries: no run path of its own.
set_target_properties(jamlet PROPERTIES INSTALL_RPATH "")
# The layout ShippedFiles expects: bin/../share/jamlet.
install(FILES ${JAMLET_DATA_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/jamlet)

set(JAMLET_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
install(FILES ${JAMLET_PACKAGING_DIR}/jamlet.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${JAMLET_PACKAGING_DIR}/icons/jamlet.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${JAMLET_PACKAGING_DIR}/icons/jamlet-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME jamlet.png)
endforeach()

# The package's home page is the web address the app is configured with.
file(STRINGS ${CMAKE_SOURCE_DIR}/config/jamlet.ini JAMLET_WEB_ADDRESS REGEX "^webAddress=")
string(REGEX REPLACE "^webAddress=" "" JAMLET_WEB_ADDRESS "${JAMLET_WEB_ADDRESS}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME jamlet)
set(CPACK_PACKAGE_VENDOR Jamlet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Jamlet developers <developers@jamletpoker.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "push/fold ranges for short-stacked tournament poker")
set(CPACK_PACKAGE_DESCRIPTION
    "Jamlet tells a short-stacked tournament poker player which hands to shove
all in, or to call a shove with, for the table size, ante, seat and stack in
big blinds they tap in. It walks the hand on seat by seat, converts chips to
big blinds and trains the player in a quiz. Its ranges are push/fold Nash
equilibria, computed ahead and shipped in an encrypted database.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The package's binary holds no debug information, nor the paths in it.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${JAMLET_WEB_ADDRESS}")
# The libraries the binary links, worked out by dpkg-shlibdeps...
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# ...and the QML modules the app imports at run time, which it cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-window, qml6-module-qtquick-layouts, qml6-module-qtqml-workerscript")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
