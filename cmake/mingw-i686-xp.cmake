# Cross build of the shipped Vexmora.exe for 32-bit Windows, XP SP3 and later. The win32 thread model
# needs no winpthreads, which would import functions that XP lacks. No time stamp goes into the link,
# and CMakeLists.txt keeps build paths out of the release build.
set(VEXMORA_THREAD_MODEL win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-i686-common.cmake)
# One static exe; Windows XP (5.1) accepts its header.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp -Wl,--major-os-version,5,--minor-os-version,1,--major-subsystem-version,5,--minor-subsystem-version,1")
