# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows with Debian's mingw-w64 compiler
# (package g++-mingw-w64-x86-64-posix); programs built this way run on this
# machine under Wine.  Build with -DWELMIAR_WITH_QT=OFF: there is no Qt for
# Windows here, and the command line reads the Windows regional settings
# without it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix variant: its C++ library has std::thread and std::mutex.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Every program is one file that runs on a clean Windows: the C and C++
# run-time libraries and the threads library are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test discovery and CTest start the test programs through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
