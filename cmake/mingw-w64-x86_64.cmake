# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (posix threads).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
# The static libraries scripts/build-windows-libraries builds, where a build
# names their prefix (the windows preset does).
if(WINDOWS_LIBRARIES_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${WINDOWS_LIBRARIES_PREFIX})
endif()
# try_compile reads this file again in the same process, which shares the
# environment set below: it must see the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES WINDOWS_LIBRARIES_PREFIX)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the Windows libraries' files alone, never this machine's.
set(_windows_pkg_config_dirs /usr/x86_64-w64-mingw32/lib/pkgconfig)
if(WINDOWS_LIBRARIES_PREFIX)
  list(PREPEND _windows_pkg_config_dirs ${WINDOWS_LIBRARIES_PREFIX}/lib/pkgconfig
       ${WINDOWS_LIBRARIES_PREFIX}/share/pkgconfig)
endif()
string(REPLACE ";" ":" _windows_pkg_config_dirs "${_windows_pkg_config_dirs}")
set(ENV{PKG_CONFIG_LIBDIR} "${_windows_pkg_config_dirs}")
unset(ENV{PKG_CONFIG_PATH})
