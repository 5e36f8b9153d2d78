# Cross-builds a native Windows console program with Debian's mingw-w64 (the posix flavour, whose
# C++ library has std::thread and std::mutex). Statically linked: the .exe needs only the system's
# KERNEL32 and msvcrt.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TOMB_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TOMB_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOMB_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TOMB_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TOMB_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
# -O2: GCC 12's -O3 warns falsely (-Wrestrict) inside std::string's operator+.
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "")
