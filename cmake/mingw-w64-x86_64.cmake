# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (posix threads), and runs what it builds
# under Wine. The plain C++ part alone:
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DTINTWRIGHT_QT=OFF
# Everything, against Qt for Windows as scripts/build-qt-windows makes it (scripts/test-windows):
#   cmake ... -DTINTWRIGHT_MINGW_STATIC_RUNTIME=OFF -DCMAKE_PREFIX_PATH=<Qt> -DQT_HOST_PATH=/usr
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Qt for Windows (scripts/build-qt-windows) lies outside the MinGW-w64 tree: a prefix given with
# -DCMAKE_PREFIX_PATH is searched as a root of its own.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's runtime DLLs are not on Wine's path: link them in. A build against Qt keeps them
# as DLLs instead (-DTINTWRIGHT_MINGW_STATIC_RUNTIME=OFF), so that Qt and the programs share one
# C++ runtime.
if(NOT DEFINED TINTWRIGHT_MINGW_STATIC_RUNTIME OR TINTWRIGHT_MINGW_STATIC_RUNTIME)
  set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
endif()

# Debian keeps the 64-bit loader off the path; its wine wrapper warns on standard error when the
# 32-bit half is missing, which the program's own messages must not be mixed with.
find_program(TINTWRIGHT_WINE NAMES wine64 wine PATHS /usr/lib/wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TINTWRIGHT_WINE})
