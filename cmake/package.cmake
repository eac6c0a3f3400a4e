# `make package`: Debian packages of what `cmake --install` puts in place,
# under /usr, each depending on the libraries its programs link as
# dpkg-shlibdeps finds them: tavolin-service (the schedule without a window,
# for a server: no widget library) and tavolin (the window), which depends
# on it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavolin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${TAVOLIN_COMPANY})
set(CPACK_PACKAGE_CONTACT "${TAVOLIN_COMPANY} <tavolin@kestrane.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_SERVICE_PACKAGE_NAME tavolin-service)
set(CPACK_COMPONENT_SERVICE_DESCRIPTION
    "plays audio files at fixed times of day, without a window\n"
    "Tavolin rings school bells, shift changes and announcements: it keeps a list of\n"
    "events, each with a time to the second, its weekdays and an audio file, and\n"
    "plays every event that is due on the chosen output device. This package runs\n"
    "the schedule as a systemd user service, with its web page, on a machine\n"
    "without a desktop.")
string(JOIN "" CPACK_COMPONENT_SERVICE_DESCRIPTION ${CPACK_COMPONENT_SERVICE_DESCRIPTION})
# Sound reaches the speakers through a sound server: PipeWire's, as on
# Debian 12's desktops, or PulseAudio.
set(CPACK_DEBIAN_SERVICE_PACKAGE_RECOMMENDS "pipewire-pulse | pulseaudio")

if(TAVOLIN_WINDOW)
    set(CPACK_COMPONENTS_ALL service window)
    set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME tavolin)
    set(CPACK_COMPONENT_WINDOW_DESCRIPTION
        "plays audio files at fixed times of day\n"
        "Tavolin rings school bells, shift changes and announcements: it keeps a list of\n"
        "events, each with a time to the second, its weekdays and an audio file, and\n"
        "plays every event that is due on the chosen output device. It runs in the\n"
        "desktop's tray, or without a window as a systemd user service.")
    string(JOIN "" CPACK_COMPONENT_WINDOW_DESCRIPTION ${CPACK_COMPONENT_WINDOW_DESCRIPTION})
    # The window needs a Qt platform plugin (xcb, wayland), which libqt6gui6
    # only recommends. Qt's own texts (Yes, No, the file dialog) in the user's
    # language come with Qt's translations; Tavolin's own are inside the program.
    set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS "tavolin-service (= ${PROJECT_VERSION}), qt6-qpa-plugins")
    set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS "qt6-translations-l10n")
else()
    set(CPACK_COMPONENTS_ALL service)
endif()
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
