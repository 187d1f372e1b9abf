# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Assembles the web page's folder, a static folder any web server can serve
# as it is: the page, its two scripts, the module, the manifest, the icons
# and the service worker, nothing else.  Every file but the page and the
# worker is named after its content's hash, so that a browser never mixes
# two versions; the worker's cache is named after all of them.
#   cmake -DOUT=... -DHTML=... -DMANIFEST=... -DPAGE_SCRIPT=... -DWORKER=...
#         -DMODULE_SCRIPT=... -DMODULE_WASM=... -DICON_SVG=... -DICON_192=...
#         -P assemble.cmake
foreach(input HTML MANIFEST PAGE_SCRIPT WORKER MODULE_SCRIPT MODULE_WASM ICON_SVG ICON_192)
  if(NOT EXISTS "${${input}}")
    message(FATAL_ERROR "web page: ${input} '${${input}}' is missing")
  endif()
endforeach()

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
set(_files)

# Copies `path` into the folder as <stem>-<hash>.<extension> and sets `var`
# to the name it got.
function(copy_hashed path stem extension var)
  file(SHA256 "${path}" hash)
  string(SUBSTRING "${hash}" 0 12 hash)
  set(name "${stem}-${hash}.${extension}")
  configure_file("${path}" "${OUT}/${name}" COPYONLY)
  set(${var} "${name}" PARENT_SCOPE)
  set(_files ${_files} "${name}" PARENT_SCOPE)
endfunction()

# A template with its @…@ names filled in, then copied as copy_hashed does.
function(configure_hashed template stem extension var)
  get_filename_component(scratch "${OUT}" DIRECTORY)
  set(configured "${scratch}/web-assembly.${extension}")
  configure_file("${template}" "${configured}" @ONLY)
  copy_hashed("${configured}" "${stem}" "${extension}" name)
  file(REMOVE "${configured}")
  set(${var} "${name}" PARENT_SCOPE)
  set(_files ${_files} PARENT_SCOPE)
endfunction()

copy_hashed("${MODULE_WASM}" welmiar wasm MODULE_WASM)
copy_hashed("${MODULE_SCRIPT}" welmiar js MODULE_SCRIPT)
copy_hashed("${ICON_SVG}" icon svg ICON_SVG)
copy_hashed("${ICON_192}" icon-192 png ICON_192)
set(WORKER_NAME sw.js)
set(WORKER_TEMPLATE "${WORKER}")
set(WORKER "${WORKER_NAME}")
configure_hashed("${PAGE_SCRIPT}" page js PAGE_SCRIPT)
configure_hashed("${MANIFEST}" manifest webmanifest MANIFEST)
configure_file("${HTML}" "${OUT}/index.html" @ONLY)

# The worker keeps the page first (as "./", which the page is served as),
# then every other file; its version is the hash of all of them.
file(SHA256 "${OUT}/index.html" VERSION)
string(JOIN ";" _all ${_files} ${VERSION})
string(SHA256 VERSION "${_all}")
string(SUBSTRING "${VERSION}" 0 12 VERSION)
set(FILES "\"./\"")
list(SORT _files)
foreach(name IN LISTS _files)
  string(APPEND FILES ", \"${name}\"")
endforeach()
configure_file("${WORKER_TEMPLATE}" "${OUT}/${WORKER_NAME}" @ONLY)
list(LENGTH _files count)
math(EXPR count "${count} + 2")
message(STATUS "web page: ${count} files in ${OUT}, version ${VERSION}")
