# What `cmake --install` puts where: the program and the checker, the lessons,
# the help pages, and what the desktop needs to list Veltro and to open
# circuit files with it (menu entry, icons, the file type of *.trv).
include(GNUInstallDirs)

install(TARGETS veltro veltro-check RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/veltro/examples)
# The program finds the lessons and the help beside bin, in share/veltro.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/veltro/Help)
install(FILES ${PROJECT_SOURCE_DIR}/data/veltro.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/veltro-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME veltro.xml)
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/veltro.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/application-x-veltro-circuit.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/veltro)
