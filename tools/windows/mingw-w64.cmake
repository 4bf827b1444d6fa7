# SPDX-License-Identifier: MIT
# Cross toolchain for 64-bit Windows with Debian's MinGW-w64 compilers. The posix thread model is
# the one Qt's Windows code builds with.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BRELLOQ_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BRELLOQ_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BRELLOQ_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${BRELLOQ_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${BRELLOQ_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's libgcc_s.a for MinGW is only the import library of libgcc_s_seh-1.dll; a fully static
# link is what keeps every program free of DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
