# `cmake --install` puts the program, its menu entry and its icons where
# desktops look for them under the prefix.
include(GNUInstallDirs)

install(TARGETS tavolin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ui/icons/tavolin.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32 48 64 128 256)
    install(FILES ui/icons/tavolin-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME tavolin.png)
endforeach()
install(FILES ui/icons/tavolin.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The systemd user unit that runs the schedule without a window. Written at
# install time, so that it names the program where --prefix put it.
install(CODE "
    file(READ \"${CMAKE_CURRENT_SOURCE_DIR}/ui/icons/tavolin.service.in\" unit)
    string(REPLACE \"@BINDIR@\" \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\" unit \"\${unit}\")
    file(WRITE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/systemd/user/tavolin.service\" \"\${unit}\")
    message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/systemd/user/tavolin.service\")
")
# What software centres show about the program.
configure_file(ui/icons/com.kestrane.tavolin.metainfo.xml.in com.kestrane.tavolin.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/com.kestrane.tavolin.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
