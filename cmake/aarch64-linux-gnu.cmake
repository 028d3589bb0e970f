# Toolchain for the core on 64-bit ARM, cross-compiled on Debian with
# g++-aarch64-linux-gnu against the C library of libc6-dev-arm64-cross. There
# `long double` is a 128-bit format, so the core computes in its software
# extended type. The test programs run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(SPORENIE_CROSS_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${SPORENIE_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${SPORENIE_CROSS_TRIPLET}-g++)

set(SPORENIE_CROSS_SYSROOT /usr/${SPORENIE_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH ${SPORENIE_CROSS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs the test programs through qemu-user, which finds the dynamic
# loader and the libraries in the cross C library's folder.
find_program(SPORENIE_QEMU_AARCH64 qemu-aarch64)
if(SPORENIE_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${SPORENIE_QEMU_AARCH64} -L ${SPORENIE_CROSS_SYSROOT})
endif()
