# Cross build for 32-bit Windows with MinGW-w64; the posix thread model is what GoogleTest needs.
set(VEXMORA_THREAD_MODEL posix)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-i686-common.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
# One static exe: no libstdc++, libgcc or winpthread DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
