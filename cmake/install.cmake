# `cmake --install` puts the programs where they belong under the prefix:
# the service (component "service": the program without a window and its
# systemd user unit) and the window (component "window": the program, its
# menu entry, its icons and what software centres show). The window's
# package depends on the service's.
include(GNUInstallDirs)

install(TARGETS tavolin-service RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT service)
# The systemd user unit that runs the schedule without a window. Written at
# install time, so that it names the program where --prefix put it.
install(CODE "
    file(READ \"${CMAKE_CURRENT_SOURCE_DIR}/service/tavolin.service.in\" unit)
    string(REPLACE \"@BINDIR@\" \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\" unit \"\${unit}\")
    file(WRITE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/systemd/user/tavolin.service\" \"\${unit}\")
    message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/systemd/user/tavolin.service\")
" COMPONENT service)

if(TAVOLIN_WINDOW)
    install(TARGETS tavolin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT window)
    install(FILES ui/icons/tavolin.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT window)
    foreach(size 16 32 48 64 128 256)
        install(FILES ui/icons/tavolin-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME tavolin.png COMPONENT window)
    endforeach()
    install(FILES ui/icons/tavolin.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT window)
    configure_file(ui/icons/com.kestrane.tavolin.metainfo.xml.in com.kestrane.tavolin.metainfo.xml @ONLY)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/com.kestrane.tavolin.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT window)
endif()
