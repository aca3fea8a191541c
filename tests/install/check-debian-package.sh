#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it as a distribution would: the
# files in their places, dependencies read from the shared libraries, no path of the build
# machine inside the program, and lintian without errors.
# Usage: check-debian-package.sh <build folder> <source folder>
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

(cd "$build" && cpack -G DEB -B "$out") >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    fail "cpack could not build the package"
}
deb=$(find "$out" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || fail "no package was written"
echo "package: $(basename "$deb")"

[ "$(dpkg-deb -f "$deb" Package)" = turvalo ] || fail "wrong package name"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(sed -e 's/([^)]*)//g' -e 's/[|,]/\n/g' <<<"$depends" | tr -d ' ')
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libsane1; do
    grep -qxF "$library" <<<"$names" || fail "Depends lacks $library"
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for file in ./usr/bin/turvalo \
    ./usr/lib/turvalo/libturvalo_sound.so \
    ./usr/share/turvalo/Quorvi.html \
    ./usr/share/applications/turvalo.desktop \
    ./usr/share/metainfo/de.turvalo.Turvalo.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/turvalo.svg \
    ./usr/share/icons/hicolor/48x48/apps/turvalo.png \
    ./usr/share/icons/hicolor/256x256/apps/turvalo.png \
    ./usr/share/man/man1/turvalo.1.gz \
    ./usr/share/doc/turvalo/copyright \
    ./usr/share/doc/turvalo/changelog.gz; do
    grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done

dpkg-deb -x "$deb" "$out/root"
for path in "$source" "$build"; do
    for program in "$out/root/usr/bin/turvalo" "$out/root/usr/lib/turvalo/libturvalo_sound.so"; do
        if grep -aqF "$path" "$program"; then
            fail "$(basename "$program") contains the build machine's path $path"
        fi
    done
done

lintian --fail-on error --suppress-tags-from-file /dev/null "$deb" | tee "$out/lintian.log" \
    || fail "lintian found errors"
echo "package checked"
