# Cross-compiling for arm64 on a Debian 12 with the arm64 architecture added (multiarch):
# Debian's cross compiler, the arm64 libraries in /usr/lib/aarch64-linux-gnu, and Qt's
# moc, rcc and uic from this machine's qt6-base-dev-tools (Multi-Arch: foreign, so the
# arm64 Qt's CMake files find them at their usual place). scripts/package.sh --arch arm64
# uses it in its own chroot.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# pkg-config, where a dependency needs it, reads the arm64 libraries' .pc files.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
