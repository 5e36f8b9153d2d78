#!/usr/bin/env bash
# make windows-release: the zip a Windows user downloads, made again here and read whole; then
# made once more in a build of its own under another umask, time zone and locale: the same bytes.
BUILD=$1 SOURCE=$2
source "$(dirname "$0")/lib.sh"
version=$(project_version)
zip=tomb-proba-$version-windows-x86_64.zip
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$SOURCE" log -1 --format=%ct 2>/dev/null || echo 1767225600)}
cmake --build "$BUILD" --target windows-release >"$WORK/log" 2>&1 || fail "windows-release: $(cat "$WORK/log")"
/usr/bin/python3 "$(dirname "$0")/windows_release.py" "$BUILD/$zip" "$version" "$SOURCE/LICENSE" "$epoch" ||
  fail "the Windows zip"

(
  umask 077
  export TZ=Pacific/Kiritimati LC_ALL=C
  cmake -S "$SOURCE" -B "$WORK/other" -DCMAKE_TOOLCHAIN_FILE="$SOURCE/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release && cmake --build "$WORK/other" --target windows-release -j4
) >"$WORK/log" 2>&1 || fail "the second windows-release: $(tail -20 "$WORK/log")"
[[ $(sha256sum <"$BUILD/$zip") == "$(sha256sum <"$WORK/other/$zip")" ]] ||
  fail "two builds, two zips: $(sha256sum "$BUILD/$zip" "$WORK/other/$zip")"
echo "$(sha256sum <"$BUILD/$zip" | cut -c1-64) $zip"
