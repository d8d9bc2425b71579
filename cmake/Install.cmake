# `cmake --install` (any prefix, DESTDIR honoured) and the Debian package
# (scripts/package). The client looks for its resources at ../share/vuro-online
# from its own folder, so bin/ and share/ stay side by side under the prefix.

install(TARGETS vuro-online RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION share/vuro-online)

set(VURO_APP_ID online.vuro.VuroOnline)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VURO_APP_ID}.desktop DESTINATION share/applications)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${VURO_APP_ID}.metainfo.xml ${PROJECT_BINARY_DIR}/${VURO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${VURO_APP_ID}.metainfo.xml DESTINATION share/metainfo)
# Drawn by tools/art/app_icon.py, one folder per size as the hicolor theme has them.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/packaging/icons/ DESTINATION share/icons/hicolor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vuro-online)
set(CPACK_PACKAGE_VENDOR "Vuro Online")
set(CPACK_PACKAGE_CONTACT "Vuro Online developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Vietnamese card games, Poker, Co tuong, chess and Caro online")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the client links (SDL2 and its image and ttf libraries, ICU,
# the C++ runtime) are read from the program by dpkg-shlibdeps. SDL2's mixer,
# libcurl and libsecret are opened by name when first used, and the font is
# found at run time, so those are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, libcurl4, libsecret-1-0, fonts-dejavu-core")
include(CPack)
