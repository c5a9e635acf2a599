#!/usr/bin/env bash
# Builds the Debian packages (zelvano, zelvano-receiver and, once it is part of the
# build, zelvano-club) with CPack into <build folder>/packages and lists them.
#   scripts/package.sh [build folder, default build-run]
#   scripts/package.sh --arch arm64 [build folder, default build-arm64]
# A folder that is already configured is reused as it is (CI packages its test build:
# the same RelWithDebInfo binaries, stripped into the packages); a new one is configured
# with the programs alone. The arm64 packages (Raspberry Pi OS 64-bit) are cross-built
# in a chroot of their own (scripts/package-arm64.sh; root).
set -euo pipefail
cd "$(dirname "$0")/.."
host=$(dpkg --print-architecture)
arch=$host
if [ "${1:-}" = --arch ]; then
  arch=${2:-}
  shift 2 || shift
fi
if [ "$arch" != "$host" ]; then
  [ "$arch" = arm64 ] || { echo "package.sh: --arch $host or arm64, not '$arch'" >&2; exit 2; }
  dir=${1:-build-arm64}
  bash scripts/package-arm64.sh "$dir"
else
  dir=${1:-build-run}
  bash scripts/setup.sh package
  if [ -f "$dir/CMakeCache.txt" ]; then
    if grep -q '^ZV_SANITIZE:BOOL=ON' "$dir/CMakeCache.txt"; then
      echo "package.sh: $dir is a sanitizer build; package an ordinary one" >&2
      exit 2
    fi
    bash scripts/build.sh "$dir"
  else
    bash scripts/build.sh "$dir" -DZV_BUILD_TESTS=OFF
  fi
  rm -f "$dir"/packages/*.deb
  (cd "$dir" && cpack -G DEB >/dev/null)
fi
for deb in "$dir"/packages/*.deb; do
  printf '%-50s %8s bytes, installed %s KiB\n' "$deb" "$(stat -c %s "$deb")" \
    "$(dpkg-deb -f "$deb" Installed-Size)"
done
