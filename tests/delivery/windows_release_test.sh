#!/usr/bin/env bash
# make windows-release: the zip a Windows user downloads, made again here and read whole.
BUILD=$1 SOURCE=$2
source "$(dirname "$0")/lib.sh"
version=$(project_version)
cmake --build "$BUILD" --target windows-release >"$WORK/log" 2>&1 || fail "windows-release: $(cat "$WORK/log")"
/usr/bin/python3 "$(dirname "$0")/windows_release.py" "$BUILD/tomb-proba-$version-windows-x86_64.zip" \
  "$version" "$SOURCE/LICENSE" || fail "the Windows zip"
