# cmake -DSITE=DIR -DWORKER=sw.js-template -P site.cmake: the last step of the
# browser build. Writes SITE/build.json (the build's version and the size of
# each file the page fetches, packed and inflated) and SITE/sw.js (the
# service worker, with the version and the list of the files it keeps). The
# version is a digest of every file, so any change to the site is a new one.
set(files index.html page.js manifest.webmanifest kurzovka.js kurzovka.wasm.gz kurzovka.data.gz kurzovka.rest.gz)
file(GLOB icons RELATIVE ${SITE} ${SITE}/icons/*)
list(SORT icons)
list(APPEND files ${icons})

set(digests "")
foreach(f ${files})
  if(NOT EXISTS ${SITE}/${f})
    message(FATAL_ERROR "site.cmake: ${SITE}/${f} is missing")
  endif()
  file(SHA256 ${SITE}/${f} d)
  string(APPEND digests "${f} ${d}\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 version)

# The size a gzip file inflates to is in its last four bytes (little-endian).
function(inflated_size path out)
  file(SIZE ${path} size)
  math(EXPR at "${size} - 4")
  file(READ ${path} hex OFFSET ${at} LIMIT 4 HEX)
  string(SUBSTRING ${hex} 6 2 b3)
  string(SUBSTRING ${hex} 4 2 b2)
  string(SUBSTRING ${hex} 2 2 b1)
  string(SUBSTRING ${hex} 0 2 b0)
  math(EXPR n "0x${b3}${b2}${b1}${b0}")
  set(${out} ${n} PARENT_SCOPE)
endfunction()

set(entries "")
foreach(f kurzovka.wasm.gz kurzovka.data.gz kurzovka.rest.gz kurzovka.js)
  file(SIZE ${SITE}/${f} size)
  set(inflated ${size})
  if(f MATCHES "\\.gz$")
    inflated_size(${SITE}/${f} inflated)
  endif()
  list(APPEND entries "\"${f}\": {\"size\": ${size}, \"inflated\": ${inflated}}")
endforeach()
list(JOIN entries ",\n    " entries)
file(WRITE ${SITE}/build.json "{\n  \"version\": \"${version}\",\n  \"files\": {\n    ${entries}\n  }\n}\n")

list(APPEND files build.json)
list(TRANSFORM files PREPEND "'")
list(TRANSFORM files APPEND "'")
list(JOIN files ", " KZ_FILES)
set(KZ_VERSION ${version})
configure_file(${WORKER} ${SITE}/sw.js @ONLY)
