# Cross-compiles for 64-bit ARM Linux (Raspberry Pi 4 and 5 under Debian 12 for arm64) with
# Debian's cross compiler (crossbuild-essential-arm64). SDL2 and the libraries it needs are
# Debian's own arm64 packages, installed beside the host's through multiarch (libsdl2-dev:arm64):
# their files sit in the same /usr, in the folders named for the arm64 triplet, so no sysroot.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# The programs built for arm64 (the tests, their discovery) run on this machine under qemu-user,
# with the arm64 libraries found below / as on the real system.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L /)

# Debian's architecture name, for the package.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
