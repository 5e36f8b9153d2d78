#!/usr/bin/env bash
# One version: debian/changelog's latest entry is project(VERSION) (the man page, the Windows
# resource and the release names take it from the build).
SOURCE=$1
source "$(dirname "$0")/lib.sh"
version=$(project_version)
[[ -n $version ]] || fail "no project(tomb-proba VERSION …) in CMakeLists.txt"
changelog=$(cd "$SOURCE" && dpkg-parsechangelog -S Version)
[[ $changelog == "$version" ]] ||
  fail "debian/changelog is at $changelog, project(VERSION) at $version: add an entry (dch -v $version)"
echo ok
