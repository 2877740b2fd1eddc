# Builds for 64-bit ARM with Debian's cross compiler, against the arm64 libraries that multiarch installs beside the
# machine's own (scripts/add-architecture arm64, then scripts/install-packages arm64). Its tests run under qemu's user
# mode, which loads the arm64 libraries from the same folders. The `arm64` preset uses this file.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The arm64 libraries lie beside the machine's own, under the same prefix: programs are found on the machine, libraries
# and headers only in the arm64 folders and the shared ones.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Tests, and the listing of a test program's cases, run through the emulator. Multiarch puts the arm64 loader where
# the programs look for it, so it needs no folder of its own.
find_program(TUMBO_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TUMBO_QEMU_AARCH64})
