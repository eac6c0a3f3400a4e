# `make package`: a Debian package of what `cmake --install` puts in place,
# under /usr, depending on the libraries the program links as dpkg-shlibdeps
# finds them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavolin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${TAVOLIN_COMPANY})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plays audio files at fixed times of day")
set(CPACK_PACKAGE_DESCRIPTION
    "Tavolin rings school bells, shift changes and announcements: it keeps a list of\n"
    "events, each with a time to the second, its weekdays and an audio file, and\n"
    "plays every event that is due on the chosen output device. It runs in the\n"
    "desktop's tray or without a window as a systemd user service.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT "${TAVOLIN_COMPANY} <tavolin@kestrane.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window needs a Qt platform plugin (xcb, wayland), which libqt6gui6 only
# recommends; without it only --headless would start.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# Sound reaches the speakers through a sound server: PipeWire's, as on
# Debian 12's desktops, or PulseAudio. Qt's own texts (Yes, No, the file
# dialog) in the user's language come with Qt's translations; Tavolin's own
# are inside the program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pipewire-pulse | pulseaudio, qt6-translations-l10n")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
