#!/usr/bin/env bash
# Cross-builds the arm64 Debian packages (Raspberry Pi OS 64-bit, Debian 12 arm64) on an
# amd64 machine, in an amd64 Debian 12 chroot of its own with the arm64 architecture
# added: the host's packages stay as they are. scripts/package.sh --arch arm64 calls it.
#   scripts/package-arm64.sh [build folder, default build-arm64]
# In the build folder: cross/ the chroot (its build in cross/build, kept for the next run),
# base-amd64.tar its first debootstrap, packages/ the three .deb. Root only.
# Cross rather than native under qemu: a native arm64 chroot compiles every file
# emulated, about ten times slower (README, "Raspberry Pi").
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
source scripts/chroot.sh
fail() { echo "package-arm64: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "root only (it makes a chroot)"
[ "$(dpkg --print-architecture)" = amd64 ] || fail "cross-builds from amd64 only"
bash scripts/setup.sh arm64
dir=${1:-build-arm64}
mkdir -p "$dir"
dir=$(realpath "$dir")
cross=$dir/cross
trap 'zv_chroot_umount "$cross"' EXIT

if [ ! -e "$cross/.zv-ready" ]; then
  echo "package-arm64: a new amd64 chroot in $cross (a few minutes, once)"
  zv_chroot_create amd64 "$cross" "$dir/base-amd64.tar" || fail "cannot make $cross"
  zv_chroot_run "$cross" dpkg --add-architecture arm64
  zv_chroot_run "$cross" apt-get update -qq </dev/null || fail "apt-get update in $cross"
  touch "$cross/.zv-ready"
fi
zv_chroot_mount "$cross"

# What the build needs, from the one list in scripts/setup.sh: the compiler becomes the
# arm64 cross compiler, each library (Multi-Arch: same) its arm64 build, and every tool
# (cmake, Qt's moc/rcc/uic, lrelease...) stays this machine's.
multi_arch() {
  zv_chroot_run "$cross" apt-cache show --no-all-versions "$1:arm64" 2>/dev/null |
    sed -n 's/^Multi-Arch: //p'
}
pkgs=()
for p in $(bash scripts/setup.sh deps package); do
  case $p in
    g++) pkgs+=(g++-aarch64-linux-gnu); continue ;;
  esac
  if ! zv_chroot_run "$cross" apt-cache show --no-all-versions "$p:arm64" >/dev/null 2>&1; then
    zv_chroot_run "$cross" apt-get update -qq </dev/null || fail "apt-get update in $cross"
  fi
  if [ "$(multi_arch "$p")" = same ]; then pkgs+=("$p:arm64"); else pkgs+=("$p"); fi
done
zv_chroot_apt "$cross" "${pkgs[@]}" >"$dir/apt.log" 2>&1 ||
  { tail -n 30 "$dir/apt.log"; fail "cannot install the build dependencies in $cross"; }

# The sources as they are in this working tree (build folders and .git left out); the
# files keep their times, so an unchanged file is not compiled again.
rel=${dir#"$root"/}
excl=(--exclude=./.git --exclude='./build*' --exclude=./out)
[ "$rel" != "$dir" ] && excl+=(--exclude="./$rel")
rm -rf --one-file-system "$cross/src"
mkdir "$cross/src"
tar -C "$root" "${excl[@]}" -cf - . | tar -C "$cross/src" -xf -

zv_chroot_run "$cross" bash -c 'cd /src && bash scripts/build.sh /build -DZV_BUILD_TESTS=OFF \
  -DCMAKE_TOOLCHAIN_FILE=/src/packaging/toolchain-arm64.cmake' || fail "the arm64 build failed"
rm -f "$cross"/build/packages/*.deb
zv_chroot_run "$cross" bash -c 'cd /build && cpack -G DEB >/dev/null' || fail "cpack failed"
mkdir -p "$dir/packages"
rm -f "$dir"/packages/*.deb
cp "$cross"/build/packages/*_arm64.deb "$dir/packages/" || fail "no arm64 package made"
