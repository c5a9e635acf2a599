# Debian 12 chroots for the arm64 packages, sourced by scripts/package.sh --arch arm64
# (an amd64 chroot that cross-builds them) and tests/packaging/check_arm64.sh (an arm64
# chroot, run by qemu-user-static, that installs and starts them). Root only.
# Nothing of the host is bind-mounted into a chroot: each gets its own /proc and copies
# of what it needs, so removing a chroot's folder can never reach the host's files.

zv_mirror=${ZV_DEBIAN_MIRROR:-http://deb.debian.org/debian}
zv_security=${ZV_DEBIAN_SECURITY:-http://deb.debian.org/debian-security}

# Lets this machine run arm64 programs: binfmt_misc mounted, qemu's aarch64 interpreter
# registered with the F flag (opened now, so it also works inside a chroot).
zv_binfmt_aarch64() {
  local fs=/proc/sys/fs/binfmt_misc entry
  [ -e $fs/register ] || mount -t binfmt_misc binfmt_misc $fs ||
    { echo "cannot mount binfmt_misc on $fs" >&2; return 1; }
  entry=$fs/qemu-aarch64
  if [ ! -e $entry ]; then
    cat /usr/lib/binfmt.d/qemu-aarch64.conf >$fs/register ||
      { echo "cannot register qemu-aarch64 in $fs" >&2; return 1; }
  fi
  grep -q '^enabled' $entry && grep -q '^flags:.*F' $entry ||
    { echo "$entry is disabled or lacks the F flag (needed in a chroot):" >&2; cat $entry >&2; return 1; }
}

# Mounts a /proc of its own in chroot $1 (programs read /proc/self); zv_chroot_umount
# takes it away again, and every mount below $1 with it.
zv_chroot_mount() {
  mountpoint -q "$1/proc" || mount -t proc proc "$1/proc"
}
zv_chroot_umount() {
  local m
  for m in $(findmnt -rn -o TARGET | grep "^$(realpath "$1")/" | sort -r); do umount -l "$m"; done
}

# Removes chroot $1, refusing while anything is still mounted in it.
zv_chroot_remove() {
  [ -d "$1" ] || return 0
  zv_chroot_umount "$1"
  if findmnt -rn -o TARGET | grep -q "^$(realpath "$1")/"; then
    echo "$1 still has mounts; not removed" >&2
    return 1
  fi
  rm -rf --one-file-system "$1"
}

# Runs a command as root in chroot $1, with a clean environment.
zv_chroot_run() {
  local dir=$1; shift
  chroot "$dir" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}

# apt-get install in chroot $1 of the packages that follow; the package lists are fetched
# again when a package is not in them (a first run, or lists older than the archive), and
# an install that an earlier run left half-done is finished first.
zv_chroot_apt() {
  local dir=$1; shift
  zv_chroot_run "$dir" dpkg --configure -a </dev/null || return 1
  zv_chroot_run "$dir" apt-get install -y -qq --no-install-recommends "$@" </dev/null ||
    { zv_chroot_run "$dir" apt-get update -qq </dev/null &&
      zv_chroot_run "$dir" apt-get install -y -qq --no-install-recommends "$@" </dev/null; }
}

# Makes chroot $2, a minimal Debian 12 of architecture $1, from the tarball $3 of a
# first debootstrap (made when missing): a few seconds instead of minutes (arm64's
# debootstrap runs emulated).
zv_chroot_create() {
  local arch=$1 dir=$2 tarball=$3
  zv_chroot_remove "$dir" || return 1
  if [ ! -s "$tarball" ]; then
    local tmp=$dir.debootstrap
    zv_chroot_remove "$tmp" || return 1
    debootstrap --arch="$arch" --variant=minbase bookworm "$tmp" "$zv_mirror" >"$tmp.log" 2>&1 ||
      { tail -n 20 "$tmp.log" >&2; [ -d "$tmp/debootstrap" ] && tail -n 20 "$tmp/debootstrap/debootstrap.log" >&2
        zv_chroot_umount "$tmp"; echo "debootstrap --arch=$arch failed" >&2; return 1; }
    zv_chroot_umount "$tmp"
    cat >"$tmp/etc/apt/sources.list" <<EOF
deb $zv_mirror bookworm main
deb $zv_mirror bookworm-updates main
deb $zv_security bookworm-security main
EOF
    tar -C "$tmp" --numeric-owner -cf "$tarball.part" . && mv "$tarball.part" "$tarball" &&
      rm -rf --one-file-system "$tmp" "$tmp.log" || return 1
  fi
  mkdir -p "$dir" && tar -C "$dir" --numeric-owner -xpf "$tarball" &&
    cp /etc/resolv.conf "$dir/etc/resolv.conf"
}
