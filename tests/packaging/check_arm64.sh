#!/usr/bin/env bash
# Checks the arm64 packages as a Raspberry Pi (64-bit Raspberry Pi OS, Debian 12) would
# take them: builds them (scripts/package.sh --arch arm64), runs lintian on them here,
# then, in a clean arm64 Debian 12 chroot run by qemu-user-static, installs them with apt
# (their dependencies from Debian's arm64 archive) and runs check_packages.sh --debs in
# it: the installed scoreboard offscreen as a user until its backup is written, ZelvanoPrn
# --pdf, the receiver, the club server until its page answers, then the purge.
#   tests/packaging/check_arm64.sh [build folder, default build-arm64]
# The log goes to <build folder>/check-arm64.log. The chroot (<build folder>/check) is
# made anew from a tarball of the first debootstrap on every run and left there for a look
# until the next one. Root only; it registers qemu's aarch64 interpreter in binfmt_misc
# when missing (and leaves it there).
set -uo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/chroot.sh
start=$(date +%s)

say() { echo "check_arm64: $*"; }
fail() { echo "check_arm64: FAILED: $*"; exit 1; }
elapsed() { echo "$(( $(date +%s) - start )) s"; }
[ "$(id -u)" -eq 0 ] || { echo "check_arm64: root only (it makes chroots)" >&2; exit 1; }

dir=${1:-build-arm64}
mkdir -p "$dir"
dir=$(realpath "$dir")
log=$dir/check-arm64.log
exec > >(tee "$log") 2>&1
chk=$dir/check
trap 'zv_chroot_umount "$chk"' EXIT

bash scripts/setup.sh arm64 || fail "scripts/setup.sh arm64"
zv_binfmt_aarch64 || fail "this machine cannot run arm64 programs"

# --- build -----------------------------------------------------------------------------
say "arm64 packages in $dir (scripts/package.sh --arch arm64)"
timeout 5400 bash scripts/package.sh --arch arm64 "$dir" >"$dir/package-arm64.log" 2>&1 ||
  { tail -n 30 "$dir/package-arm64.log"; fail "scripts/package.sh --arch arm64 $dir"; }
debs=("$dir"/packages/*.deb)
[ ${#debs[@]} -eq 3 ] || fail "expected 3 packages in $dir/packages, found ${#debs[@]}"
for deb in "${debs[@]}"; do
  [ "$(dpkg-deb -f "$deb" Architecture)" = arm64 ] || fail "$(basename "$deb") is not arm64"
  say "$(basename "$deb"): $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"
done
say "built after $(elapsed)"

# --- lintian, here: it reads the packages of any architecture -------------------------
timeout 600 lintian --no-tag-display-limit --display-level '>=info' "${debs[@]}" \
  >"$dir/lintian-arm64.txt" 2>&1
grep -E '^[EWIP]: ' "$dir/lintian-arm64.txt" | sed 's/^/  lintian /'
errors=$(grep -c '^E: ' "$dir/lintian-arm64.txt")
say "lintian: $errors errors, $(grep -c '^W: ' "$dir/lintian-arm64.txt") warnings"
[ "$errors" -eq 0 ] || fail "lintian reports errors"
if grep -E '^[EWI]: .*hardening-' "$dir/lintian-arm64.txt"; then fail "a program lacks a hardening flag"; fi

# --- a clean arm64 Debian 12 -----------------------------------------------------------
zv_chroot_create arm64 "$chk" "$dir/base-arm64.tar" || fail "cannot make the arm64 chroot $chk"
zv_chroot_mount "$chk"
[ "$(zv_chroot_run "$chk" dpkg --print-architecture)" = arm64 ] || fail "$chk is not arm64"
[ "$(zv_chroot_run "$chk" uname -m)" = aarch64 ] || fail "$chk does not run as aarch64"
say "clean arm64 chroot ready after $(elapsed)"
# What check_packages.sh runs besides the packages themselves.
zv_chroot_apt "$chk" curl desktop-file-utils appstream >"$dir/check-tools.log" 2>&1 ||
  { tail -n 30 "$dir/check-tools.log"; fail "cannot install the check's tools in $chk"; }
install -d -m 755 "$chk/debs" "$chk/src/tests/packaging" "$chk/src/tests/data/printer"
install -m 644 "${debs[@]}" "$chk/debs/"
install -m 755 tests/packaging/check_packages.sh "$chk/src/tests/packaging/"
install -m 644 tests/data/printer/sheet.txt "$chk/src/tests/data/printer/"
say "check tools installed after $(elapsed); check_packages.sh --debs in the chroot"

# --- install with apt, start, purge: the amd64 check, run by the arm64 Debian ----------
zv_chroot_run "$chk" timeout 3000 bash /src/tests/packaging/check_packages.sh --debs /debs ||
  fail "check_packages.sh --debs in the arm64 chroot"

say "arm64 packages checked; $(elapsed)"
