#!/bin/sh
# Lists what the two Debian packages hold and checks what an installed
# Tavolin needs. tavolin-service: the program without a window, linking no
# widget library, with its translations and the systemd user unit.
# tavolin: the window's program, its menu entry and icons, the AppStream
# data, depending on tavolin-service. Both under /usr, with dependencies
# found from their libraries.
#   package_check.sh <tavolin_*.deb> <tavolin-service_*.deb>
set -eu
window=$1 service=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

for deb in "$window" "$service"; do
    echo "== $deb"
    dpkg-deb --info "$deb" control
    echo "== contents"
    dpkg-deb --contents "$deb"
    [ -z "$(dpkg-deb --contents "$deb" | grep -v ' \./usr/')" ] || fail "$deb has files outside /usr"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$service" "$root/service"
dpkg-deb --extract "$window" "$root/window"

for f in usr/bin/tavolin-service usr/lib/systemd/user/tavolin.service; do
    [ -f "$root/service/$f" ] || fail "/$f is not in the service's package"
done
for f in usr/bin/tavolin usr/share/applications/tavolin.desktop \
         usr/share/icons/hicolor/scalable/apps/tavolin.svg \
         usr/share/icons/hicolor/48x48/apps/tavolin.png \
         usr/share/metainfo/com.kestrane.tavolin.metainfo.xml; do
    [ -f "$root/window/$f" ] || fail "/$f is not in the window's package"
done
desktop-file-validate "$root/window/usr/share/applications/tavolin.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/window/usr/share/metainfo/com.kestrane.tavolin.metainfo.xml" \
    || fail "appstreamcli validate"
[ "$(sed -n 's/^ExecStart=//p' "$root/service/usr/lib/systemd/user/tavolin.service")" = "/usr/bin/tavolin-service \$TAVOLIN_OPTIONS" ] \
    || fail "the unit does not run /usr/bin/tavolin-service with the options of service.env"

version=$(dpkg-deb --field "$window" Version)
depends=$(dpkg-deb --field "$service" Depends)
for lib in libqt6core6 libqt6network6 libqt6httpserver6 libsodium23 libpulse0 libavformat libpugixml; do
    echo "$depends" | grep -q "$lib" || fail "the service's Depends lacks $lib: $depends"
done
# A server installs the service without the desktop's libraries.
for lib in libqt6widgets6 libqt6gui6 qt6-qpa-plugins; do
    echo "$depends" | grep -q "$lib" && fail "the service's package depends on $lib: $depends"
done
ldd "$root/service/usr/bin/tavolin-service" | grep -E 'libQt6(Widgets|Gui)' && fail "tavolin-service links a widget library"
depends=$(dpkg-deb --field "$window" Depends)
for lib in "tavolin-service (= ${version%-*}" qt6-qpa-plugins libqt6widgets6 libical3; do
    echo "$depends" | grep -qF "$lib" || fail "the window's Depends lacks $lib: $depends"
done
for program in tavolin tavolin-service; do
    bin=$root/window/usr/bin/$program
    [ -f "$bin" ] || bin=$root/service/usr/bin/$program
    "$bin" --version | grep -qF "${version%-*}" || fail "$program --version does not say $version"
    # The translations are inside the programs; the menu entry carries its own.
    [ "$(LANGUAGE=de LANG=de_DE.UTF-8 "$bin" --help)" != "$(LANGUAGE=C LANG=C.UTF-8 "$bin" --help)" ] \
        || fail "$program --help is not translated"
done
grep -q '^Comment\[de\]=' "$root/window/usr/share/applications/tavolin.desktop" || fail "the menu entry is not translated"
echo "package: ok"
