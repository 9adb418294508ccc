# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (posix threads), and runs what it builds
# under Wine. Only the plain C++ part builds this way: configure with -DTINTWRIGHT_QT=OFF.
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DTINTWRIGHT_QT=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's runtime DLLs are not on Wine's path: link them in.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

find_program(TINTWRIGHT_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TINTWRIGHT_WINE})
