# The Win32 tests drive the exe that ships. The release preset builds it, with a toolchain that cannot
# build the tests, and it is copied beside the stand-in game where the tests look for it. Builds of
# several trees at once take turns at the one release build.
set(shipped_build ${PROJECT_SOURCE_DIR}/build/release)
set(one_at_a_time flock ${PROJECT_SOURCE_DIR}/build/release.lock)
add_custom_target(Vexmora ALL
  COMMAND ${one_at_a_time} ${CMAKE_COMMAND} --preset release
  COMMAND ${one_at_a_time} ${CMAKE_COMMAND} --build ${shipped_build}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${shipped_build}/bin/Vexmora.exe ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Vexmora.exe
  BYPRODUCTS ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Vexmora.exe
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Building the shipped Vexmora.exe with the release preset"
  VERBATIM)
