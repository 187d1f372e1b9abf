# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Release builds get the hardening flags of the distribution's build tools:
# stack protector, _FORTIFY_SOURCE, format-security, relro and immediate
# binding.  They are taken from dpkg-buildflags with every hardening feature
# on, leaving out its -g and -O flags, which the build type chooses.  The
# sanitizer build does without them: _FORTIFY_SOURCE and AddressSanitizer
# check the same calls and get in each other's way.
#
# WELMIAR_HARDENING: ON, OFF, or AUTO (the default): on for Release,
# RelWithDebInfo and MinSizeRel builds without sanitizers when dpkg-buildflags
# is there, except for WebAssembly.

set(WELMIAR_HARDENING "AUTO" CACHE STRING "Add the distribution's hardening flags (ON, OFF, AUTO)")
set_property(CACHE WELMIAR_HARDENING PROPERTY STRINGS AUTO ON OFF)

set(_welmiar_harden OFF)
if(WELMIAR_HARDENING STREQUAL "AUTO")
  # emscripten's C library has no stack protector for the flags to link with.
  if(NOT WELMIAR_SANITIZE AND NOT EMSCRIPTEN AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    set(_welmiar_harden ON)
  endif()
elseif(WELMIAR_HARDENING)
  set(_welmiar_harden ON)
endif()

if(_welmiar_harden)
  find_program(WELMIAR_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT WELMIAR_DPKG_BUILDFLAGS)
    if(WELMIAR_HARDENING STREQUAL "ON")
      message(FATAL_ERROR "WELMIAR_HARDENING=ON needs dpkg-buildflags (package dpkg-dev)")
    endif()
    message(STATUS "hardening: dpkg-buildflags not found; building without hardening flags")
    set(_welmiar_harden OFF)
  endif()
endif()

if(_welmiar_harden)
  # The source folder as working folder: dpkg-buildflags maps it to "." in the
  # debugging information, so that the build path leaves no trace in it.
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${WELMIAR_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE _flags
      OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(_flags UNIX_COMMAND "${_flags}")
    list(FILTER _flags EXCLUDE REGEX "^-(g|O)")
    # relro and immediate binding are ELF matters; the Windows linker refuses them.
    if(WIN32)
      list(FILTER _flags EXCLUDE REGEX "^-Wl,-z,")
    endif()
    set(_welmiar_${kind} ${_flags})
  endforeach()
  add_compile_options(${_welmiar_CPPFLAGS} ${_welmiar_CXXFLAGS})
  add_link_options(${_welmiar_LDFLAGS})
  # mingw keeps the stack protector's checks in libssp, which the compiler
  # driver links in only when the linking is told about the protector too.
  if(WIN32)
    add_link_options(-fstack-protector-strong)
  endif()
  message(STATUS "hardening: ${_welmiar_CPPFLAGS};${_welmiar_CXXFLAGS} / ${_welmiar_LDFLAGS}")
endif()
