#!/bin/sh
# Lists what the Debian package holds and checks what an installed Tavolin
# needs: the program with its translations, its menu entry and icons, the
# AppStream data, the systemd user unit under /usr, and dependencies found
# from its libraries.
#   package_check.sh <tavolin_*.deb>
set -eu
deb=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "== $deb"
dpkg-deb --info "$deb" control
echo "== contents"
dpkg-deb --contents "$deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$deb" "$root"

for f in usr/bin/tavolin usr/share/applications/tavolin.desktop \
         usr/share/icons/hicolor/scalable/apps/tavolin.svg \
         usr/share/icons/hicolor/48x48/apps/tavolin.png \
         usr/share/metainfo/com.kestrane.tavolin.metainfo.xml \
         usr/lib/systemd/user/tavolin.service; do
    [ -f "$root/$f" ] || fail "/$f is not in the package"
done
[ -z "$(dpkg-deb --contents "$deb" | grep -v ' \./usr/')" ] || fail "files outside /usr"
desktop-file-validate "$root/usr/share/applications/tavolin.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/com.kestrane.tavolin.metainfo.xml" \
    || fail "appstreamcli validate"
[ "$(sed -n 's/^ExecStart=//p' "$root/usr/lib/systemd/user/tavolin.service")" = "/usr/bin/tavolin --headless \$TAVOLIN_OPTIONS" ] \
    || fail "the unit does not run /usr/bin/tavolin --headless with the options of service.env"

depends=$(dpkg-deb --field "$deb" Depends)
for lib in qt6-qpa-plugins libqt6core6 libqt6widgets6 libqt6httpserver6 libsodium23 libpulse0 libavformat libical3 libpugixml; do
    echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
done
version=$(dpkg-deb --field "$deb" Version)
"$root/usr/bin/tavolin" --version | grep -qF "${version%-*}" \
    || fail "tavolin --version does not say $version"
# The translations are inside the program; the menu entry carries its own.
[ "$(LANGUAGE=de LANG=de_DE.UTF-8 "$root/usr/bin/tavolin" --help)" != \
  "$(LANGUAGE=C LANG=C.UTF-8 "$root/usr/bin/tavolin" --help)" ] || fail "tavolin --help is not translated"
grep -q '^Comment\[de\]=' "$root/usr/share/applications/tavolin.desktop" || fail "the menu entry is not translated"
echo "package: ok"
