# The flags Debian builds its packages with (hardening: stack protector,
# fortified functions, read-only relocations bound at start), asked of
# dpkg-buildflags (all its hardening, unless DEB_BUILD_MAINT_OPTIONS says
# otherwise) in the source folder so that its file-prefix map makes the
# build folder's path drop out of the program. They come before the build
# type's own flags, which keep their optimisation level.
find_program(KZ_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
set(KZ_MAINT_OPTIONS "$ENV{DEB_BUILD_MAINT_OPTIONS}")
if(KZ_MAINT_OPTIONS STREQUAL "")
  set(KZ_MAINT_OPTIONS hardening=+all)
endif()
foreach(kind CFLAGS CXXFLAGS CPPFLAGS LDFLAGS)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=${KZ_MAINT_OPTIONS} ${KZ_DPKG_BUILDFLAGS} --get ${kind} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE KZ_DISTRO_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
string(APPEND CMAKE_C_FLAGS " ${KZ_DISTRO_CPPFLAGS} ${KZ_DISTRO_CFLAGS}")
string(APPEND CMAKE_CXX_FLAGS " ${KZ_DISTRO_CPPFLAGS} ${KZ_DISTRO_CXXFLAGS}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${KZ_DISTRO_LDFLAGS}")
string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${KZ_DISTRO_LDFLAGS}")
