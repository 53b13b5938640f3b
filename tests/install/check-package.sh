#!/usr/bin/env bash
# check-package.sh BUILD_DIR WORK_DIR: makes the Debian package from the build
# and checks what a classroom machine gets: the programs, the course, the menu
# entry and icon, its dependencies, and nothing of the tests or benchmarks.
set -euo pipefail
build="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >cpack.log 2>&1) || { cat "$work/cpack.log"; exit 1; }
shopt -s nullglob
packages=("$work"/vantrel-lab_*.deb)
[ ${#packages[@]} -eq 1 ] || { echo "expected one vantrel-lab_*.deb, found ${#packages[@]}"; ls "$work"; exit 1; }
deb="${packages[0]}"
contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"

fail=0
for path in ./usr/lib/vantrel/labnavigator ./usr/lib/vantrel/sims/desktop ./usr/lib/vantrel/sims/adsconsole \
            ./usr/lib/vantrel/labnavigator_browser.so ./usr/lib/vantrel/liblabnavigator_browserapi.so ./usr/lib/vantrel/vantrel.xml \
            ./usr/lib/vantrel/UserDATA/VantrelUserNotes.xml ./usr/lib/vantrel/UserDATA/PROGRESSREPORTTEMPLATE.HTM \
            ./usr/lib/vantrel/RESOURCES/SHOCKED/SOLUTIONTEMPLATE.HTM ./usr/lib/vantrel/labstarts/newbridge.labstate \
            ./usr/share/applications/vantrel-lab.desktop ./usr/share/icons/hicolor/scalable/apps/vantrel-lab.svg; do
  grep -qxF "$path" <<<"$contents" || { echo "missing from the package: $path"; fail=1; }
done
grep -q '^\./usr/lib/vantrel/RESOURCES/SHOCKED/.*\.vmovie$' <<<"$contents" || { echo "no movies in the package"; fail=1; }
if grep -E '/(test_|bench|.*_bench$|.*_screenshot$|desktopdriven|labrecorder|labstarts$|picturerender)' <<<"$contents"; then
  echo "the package holds test, benchmark or build tools (above)"; fail=1
fi

depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6widgets6 libqt6dbus6 libpugixml1v5 libqt6webenginewidgets6 qt6-qpa-plugins libqt6webenginecore6-bin dbus; do
  grep -q "$needed" <<<"$depends" || { echo "Depends lacks $needed: $depends"; fail=1; }
done

dpkg-deb -x "$deb" "$work/root"
entry="$work/root/usr/share/applications/vantrel-lab.desktop"
desktop-file-validate "$entry" || fail=1
grep -qx 'Exec=/usr/lib/vantrel/labnavigator' "$entry" || { echo "the menu entry does not start /usr/lib/vantrel/labnavigator"; cat "$entry"; fail=1; }
exit $fail
