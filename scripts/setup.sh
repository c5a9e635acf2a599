#!/usr/bin/env bash
# Installs what Zelvano needs on Debian 12, when missing.
#   scripts/setup.sh run      what building and running the programs needs
#   scripts/setup.sh package  that, plus what building the Debian packages needs
#   scripts/setup.sh test     all that, plus the tools the tests use (the default)
#   scripts/setup.sh arm64    what building and checking the arm64 packages needs on this
#                             machine (scripts/package.sh --arch arm64)
#   scripts/setup.sh deps run|package|test|arm64
#                             prints that list, one package a line, and installs nothing
#                             (the arm64 build installs the 'package' list in its chroot)
set -euo pipefail
what=${1:-test}
print=no
if [ "$what" = deps ]; then print=yes; what=${2:-test}; fi
run_pkgs=(cmake g++ make qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-qpa-plugins
          libgl-dev fonts-dejavu-core libxcb-xkb-dev zlib1g-dev
          qt6-multimedia-dev qt6-websockets-dev qt6-httpserver-dev
          libqt6sql6-sqlite libqt6sql6-psql libsodium-dev
          pkg-config libespeak-ng-dev espeak-ng-data
          qt6-tools-dev qt6-l10n-tools)   # Qt Linguist's CMake functions, lupdate and lrelease
package_pkgs=(dpkg-dev file)   # file: CPack's dpkg-shlibdeps step needs it
test_pkgs=(xvfb xauth xdotool imagemagick poppler-utils clang libclang-rt-14-dev
           postgresql chromium chromium-driver sqlite3
           fakeroot lintian appstream desktop-file-utils curl sox
           pulseaudio pulseaudio-utils)
arm64_pkgs=(debootstrap qemu-user-static)
case $what in
  run) pkgs=("${run_pkgs[@]}") ;;
  package) pkgs=("${run_pkgs[@]}" "${package_pkgs[@]}") ;;
  test) pkgs=("${run_pkgs[@]}" "${package_pkgs[@]}" "${test_pkgs[@]}") ;;
  arm64) pkgs=("${arm64_pkgs[@]}") ;;
  *) echo "setup.sh: 'run', 'package', 'test', 'arm64' or 'deps <one of them>', not '$what'" >&2
     exit 2 ;;
esac
if [ $print = yes ]; then printf '%s\n' "${pkgs[@]}"; exit 0; fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi
