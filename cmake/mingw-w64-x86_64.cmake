# Toolchain for the Windows build, cross-compiled on Debian with mingw-w64
# (package g++-mingw-w64-x86-64-posix: posix threads, 80-bit long double).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(SPORENIE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${SPORENIE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SPORENIE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${SPORENIE_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${SPORENIE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every executable stands alone: no compiler runtime DLLs to ship, or to find under Wine.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# The test executables run under Wine, through wine-run.sh: in the caller's
# prefix only, and run once more only when Wine died starting them.
find_program(SPORENIE_WINE wine)
if(SPORENIE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR sh ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
endif()
