# The game for the browser: the same toolkit and game logic compiled to
# WebAssembly by Emscripten, a canvas, Web Audio and the browser's storage for
# the platform. Configured through emcmake (scripts/web.sh does it all):
#   KZ_HOST_BUILD   a native build folder with the art generator and the
#                   embedder built: they make the data tree and the built-in
#                   pictures here, as in the native build
#   KZ_WEB_SOURCES  Debian's sources of FreeType, libjpeg-turbo and zlib, unpacked
#                   into freetype/, libjpeg-turbo/ and zlib/ (scripts/web-sources.sh)
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "KZ_WEB builds with Emscripten: configure with emcmake cmake ...")
endif()
set(KZ_HOST_BUILD "" CACHE PATH "A native build folder with kz-assetgen and kz-embed built")
set(KZ_WEB_SOURCES "" CACHE PATH "The unpacked sources of freetype, libjpeg-turbo and zlib")
set(KZ_ASSETGEN ${KZ_HOST_BUILD}/tools/assetgen/kz-assetgen)
set(KZ_EMBED ${KZ_HOST_BUILD}/kz-embed)
foreach(need ${KZ_ASSETGEN} ${KZ_EMBED} ${KZ_WEB_SOURCES}/freetype
             ${KZ_WEB_SOURCES}/libjpeg-turbo ${KZ_WEB_SOURCES}/zlib)
  if(NOT EXISTS ${need})
    message(FATAL_ERROR "missing ${need}: set KZ_HOST_BUILD and KZ_WEB_SOURCES (see scripts/web.sh)")
  endif()
endforeach()

# JavaScript exceptions: the game throws and catches its errors, and the JPEG
# decoder's error handler longjmps, which wasm exceptions of this Emscripten
# cannot be mixed with. SIMD lets the drawing loops be vectorised, as on the
# desktop; bulk memory makes each copy of a row one instruction, where this
# Emscripten's memcpy calls out to JavaScript for anything over 512 bytes
# (every current browser has both).
set(KZ_WEB_CFLAGS -fexceptions -msimd128 -mbulk-memory)
add_compile_options(${KZ_WEB_CFLAGS})
add_link_options(-fexceptions -mbulk-memory)

# The libraries, from Debian's sources, each by its own build.
include(ExternalProject)
set(KZ_EP ${CMAKE_BINARY_DIR}/third_party)
string(JOIN " " KZ_EP_CFLAGS -O2 -DNDEBUG ${KZ_WEB_CFLAGS})
set(KZ_EP_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DCMAKE_BUILD_TYPE=Release
               -DCMAKE_C_FLAGS_RELEASE=${KZ_EP_CFLAGS} -G ${CMAKE_GENERATOR})
ExternalProject_Add(ep_freetype
  SOURCE_DIR ${KZ_WEB_SOURCES}/freetype BINARY_DIR ${KZ_EP}/freetype
  # Our zlib, as on the desktop (its own copy would clash with it).
  CMAKE_ARGS ${KZ_EP_ARGS} -DFT_REQUIRE_ZLIB=TRUE -DZLIB_INCLUDE_DIR=${KZ_WEB_SOURCES}/zlib
             -DZLIB_LIBRARY=${CMAKE_BINARY_DIR}/libkz_zlib.a -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE
             -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE
  BUILD_COMMAND ${CMAKE_COMMAND} --build . --target freetype
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${KZ_EP}/freetype/libfreetype.a)
ExternalProject_Add(ep_jpeg
  SOURCE_DIR ${KZ_WEB_SOURCES}/libjpeg-turbo BINARY_DIR ${KZ_EP}/jpeg
  # Its probe of the size of size_t comes out wrong under Emscripten: on wasm32 it is 4.
  CMAKE_ARGS ${KZ_EP_ARGS} -DENABLE_SHARED=FALSE -DWITH_SIMD=FALSE -DWITH_TURBOJPEG=FALSE -DHAVE_SIZE_T=TRUE -DSIZE_T=4
  BUILD_COMMAND ${CMAKE_COMMAND} --build . --target jpeg-static
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${KZ_EP}/jpeg/libjpeg.a)
file(MAKE_DIRECTORY ${KZ_EP}/freetype/include ${KZ_EP}/jpeg)

add_library(kz_freetype STATIC IMPORTED)
set_target_properties(kz_freetype PROPERTIES IMPORTED_LOCATION ${KZ_EP}/freetype/libfreetype.a)
target_include_directories(kz_freetype INTERFACE ${KZ_EP}/freetype/include ${KZ_WEB_SOURCES}/freetype/include)
add_dependencies(kz_freetype ep_freetype)
add_library(kz_jpeg STATIC IMPORTED)
set_target_properties(kz_jpeg PROPERTIES IMPORTED_LOCATION ${KZ_EP}/jpeg/libjpeg.a)
target_include_directories(kz_jpeg INTERFACE ${KZ_EP}/jpeg ${KZ_WEB_SOURCES}/libjpeg-turbo)
add_dependencies(kz_jpeg ep_jpeg)
set(KZ_ZLIB_DIR ${KZ_WEB_SOURCES}/zlib)
add_library(kz_zlib STATIC
  ${KZ_ZLIB_DIR}/adler32.c ${KZ_ZLIB_DIR}/compress.c ${KZ_ZLIB_DIR}/crc32.c ${KZ_ZLIB_DIR}/deflate.c
  ${KZ_ZLIB_DIR}/inffast.c ${KZ_ZLIB_DIR}/inflate.c ${KZ_ZLIB_DIR}/inftrees.c ${KZ_ZLIB_DIR}/trees.c
  ${KZ_ZLIB_DIR}/zutil.c)
target_include_directories(kz_zlib SYSTEM PUBLIC ${KZ_ZLIB_DIR})

# Our code, as in the native build; font files come from the packed folder
# instead of fontconfig.
add_library(kz_flags INTERFACE)
target_compile_options(kz_flags INTERFACE -Wall -Wextra -Werror)
file(GLOB KZ_TOOLKIT_SRC CONFIGURE_DEPENDS src/toolkit/*.cpp src/toolkit/codec/*.cpp)
list(REMOVE_ITEM KZ_TOOLKIT_SRC ${CMAKE_SOURCE_DIR}/src/toolkit/font_fontconfig.cpp)
add_library(kz_toolkit STATIC ${KZ_TOOLKIT_SRC} src/platform/web/web_fonts.cpp)
target_include_directories(kz_toolkit PUBLIC src)
target_link_libraries(kz_toolkit PUBLIC kz_flags kz_freetype kz_jpeg kz_zlib)
file(GLOB KZ_GAME_SRC CONFIGURE_DEPENDS src/shell/*.cpp src/world/*.cpp src/driving/*.cpp src/stops/*.cpp)
add_library(kz_game STATIC ${KZ_GAME_SRC})
target_link_libraries(kz_game PUBLIC kz_toolkit)
set_source_files_properties(src/shell/drive_file.cpp PROPERTIES COMPILE_DEFINITIONS KZ_VERSION="${PROJECT_VERSION}")

# The data tree and the built-in pictures, by the host's art generator.
set(KZ_DATA_DIR ${CMAKE_BINARY_DIR}/data)
set(KZ_BUILTIN_DIR ${CMAKE_BINARY_DIR}/builtin)
include(cmake/builtin_names.cmake)
list(TRANSFORM KZ_BUILTIN_NAMES PREPEND ${KZ_BUILTIN_DIR}/ OUTPUT_VARIABLE KZ_BUILTIN_FILES)
set(KZ_DATA_STAMP ${CMAKE_BINARY_DIR}/data.stamp)
include(cmake/line_files.cmake)
add_custom_command(
  OUTPUT ${KZ_DATA_STAMP} ${KZ_BUILTIN_FILES} ${KZ_LINE_FILES}
  COMMAND ${KZ_ASSETGEN} ${KZ_DATA_DIR} ${KZ_BUILTIN_DIR} ${CMAKE_BINARY_DIR}/contact-sheet.png ${KZ_LINE_TEXTS}
  COMMAND ${CMAKE_COMMAND} -E touch ${KZ_DATA_STAMP}
  DEPENDS ${KZ_ASSETGEN} ${KZ_LINE_TEXTS}
  COMMENT "Generating the game's pictures, sounds and texts")
add_custom_target(kz_data DEPENDS ${KZ_DATA_STAMP} ${KZ_LINE_FILES})
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/builtin_data.cpp
  COMMAND ${KZ_EMBED} ${CMAKE_BINARY_DIR}/builtin_data.cpp ${KZ_BUILTIN_FILES}
  DEPENDS ${KZ_EMBED} ${KZ_BUILTIN_FILES}
  COMMENT "Embedding the built-in pictures")
add_library(kz_builtin STATIC ${CMAKE_BINARY_DIR}/builtin_data.cpp)
target_link_libraries(kz_builtin PUBLIC kz_toolkit)
# The headless session and the runner's language: the page's test mode.
add_library(kz_headless STATIC src/app/loop.cpp src/app/session.cpp src/app/runner.cpp)
target_link_libraries(kz_headless PUBLIC kz_game kz_builtin)

# The font files the desktop game uses here, found by the host's fontconfig,
# packed under the names the browser side looks for.
set(KZ_WEB_FONTS ${CMAKE_BINARY_DIR}/fonts)
file(MAKE_DIRECTORY ${KZ_WEB_FONTS})
foreach(face "Liberation Sans:weight=80|LiberationSans-Regular" "Liberation Sans:weight=200|LiberationSans-Bold"
             "Lato:weight=210|Lato-Black" "DejaVu Sans:weight=80|DejaVuSans" "DejaVu Sans:weight=200|DejaVuSans-Bold"
             "DSEG7 Classic:weight=80|DSEG7Classic-Regular" "DSEG7 Classic:weight=200|DSEG7Classic-Bold")
  string(REPLACE "|" ";" fields "${face}")
  list(GET fields 0 pattern)
  list(GET fields 1 name)
  execute_process(COMMAND fc-match -f "%{file}" "${pattern}:slant=0:width=100" OUTPUT_VARIABLE file
                  COMMAND_ERROR_IS_FATAL ANY)
  configure_file(${file} ${KZ_WEB_FONTS}/${name}.ttf COPYONLY)
  # Each font's licence goes with it: its Debian package's copyright file.
  execute_process(COMMAND dpkg-query -S ${file} OUTPUT_VARIABLE owner COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE ":.*" "" owner "${owner}")
  configure_file(/usr/share/doc/${owner}/copyright ${CMAKE_BINARY_DIR}/site/licences/${owner}.txt COPYONLY)
endforeach()
# The game's own licence beside the fonts'.
configure_file(${CMAKE_SOURCE_DIR}/COPYING ${CMAKE_BINARY_DIR}/site/licences/COPYING.txt COPYONLY)

# The page: kurzovka.js, kurzovka.wasm.gz, kurzovka.data.gz (the fonts and
# what the game opens before the main menu's first frame, loaded before it
# starts) and kurzovka.rest.gz (the rest of the data tree, fetched while the
# menu is up) beside index.html, page.js, the web manifest with the icons,
# build.json and the service worker sw.js.
set(KZ_SITE ${CMAKE_BINARY_DIR}/site)
set(KZ_WEB_DIR ${CMAKE_SOURCE_DIR}/src/platform/web)
# The files the start-up reads (the browser test fails on a missing one: the
# menu would report it), every line file among them: start-up lists the lines.
set(KZ_FIRST_FILES Data/Data.dll Textures/MainMenu.bmp Textures/Mapa.bmp Textures/Mise/001.jpg
                   Textures/PanelDolni.bmp Textures/PanelHorni.bmp JizdniRady/20a.bmp)
foreach(line ${KZ_LINE_FILES})
  file(RELATIVE_PATH name ${KZ_DATA_DIR} ${line})
  list(APPEND KZ_FIRST_FILES ${name})
endforeach()
set(KZ_FIRST_DIR ${CMAKE_BINARY_DIR}/first)
set(KZ_FIRST_STAMP ${CMAKE_BINARY_DIR}/first.stamp)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(
  OUTPUT ${KZ_FIRST_STAMP} ${KZ_SITE}/kurzovka.rest.gz
  COMMAND ${Python3_EXECUTABLE} ${KZ_WEB_DIR}/pack_data.py ${KZ_DATA_DIR} ${KZ_FIRST_DIR} ${KZ_SITE}/kurzovka.rest.gz
          ${KZ_FIRST_FILES}
  COMMAND ${CMAKE_COMMAND} -E touch ${KZ_FIRST_STAMP}
  DEPENDS ${KZ_DATA_STAMP} ${KZ_LINE_FILES} ${KZ_WEB_DIR}/pack_data.py
  COMMENT "Splitting the data into what the menu needs and the rest")
add_custom_target(kz_first DEPENDS ${KZ_FIRST_STAMP})
file(GLOB KZ_WEB_SRC CONFIGURE_DEPENDS src/platform/web/*.cpp)
list(REMOVE_ITEM KZ_WEB_SRC ${KZ_WEB_DIR}/web_fonts.cpp)
add_executable(kurzovka src/app/web_main.cpp ${KZ_WEB_SRC})
target_link_libraries(kurzovka PRIVATE kz_headless)
set_target_properties(kurzovka PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KZ_SITE} SUFFIX ".js"
                                          LINK_DEPENDS "${KZ_WEB_DIR}/storage.js;${KZ_FIRST_STAMP}")
add_dependencies(kurzovka kz_first)
target_link_options(kurzovka PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=ccall,FS "--pre-js=${KZ_WEB_DIR}/storage.js"
  "--preload-file=${KZ_FIRST_DIR}@/game" "--preload-file=${KZ_WEB_FONTS}@/fonts")
# The program and the data gzip-compressed, for any server: the page inflates
# them itself.
add_custom_command(TARGET kurzovka POST_BUILD COMMAND gzip -9 -n -f ${KZ_SITE}/kurzovka.wasm ${KZ_SITE}/kurzovka.data)
foreach(page index.html page.js manifest.webmanifest)
  add_custom_command(OUTPUT ${KZ_SITE}/${page} COMMAND ${CMAKE_COMMAND} -E copy ${KZ_WEB_DIR}/${page} ${KZ_SITE}/
                     DEPENDS ${KZ_WEB_DIR}/${page})
  list(APPEND KZ_PAGES ${KZ_SITE}/${page})
endforeach()
# The icons of the desktop game: the favicon and the web manifest's.
set(KZ_SITE_ICONS ${KZ_SITE}/icons/kurzovka-48.png ${KZ_SITE}/icons/kurzovka-128.png
                  ${KZ_SITE}/icons/kurzovka-256.png ${KZ_SITE}/icons/kurzovka.svg)
add_custom_command(OUTPUT ${KZ_SITE_ICONS} COMMAND ${KZ_ASSETGEN} --icons ${KZ_SITE}/icons DEPENDS ${KZ_ASSETGEN}
                   COMMENT "Drawing the page's icons")
# Last, the build's version and file sizes for the page and its service worker.
add_custom_command(
  OUTPUT ${KZ_SITE}/build.json ${KZ_SITE}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${KZ_SITE} -DWORKER=${KZ_WEB_DIR}/sw.js -P ${KZ_WEB_DIR}/site.cmake
  DEPENDS kurzovka ${KZ_PAGES} ${KZ_SITE_ICONS} ${KZ_WEB_DIR}/sw.js ${KZ_WEB_DIR}/site.cmake ${KZ_FIRST_STAMP}
  COMMENT "Stamping the page's version")
add_custom_target(kz_page ALL DEPENDS ${KZ_PAGES} ${KZ_SITE_ICONS} ${KZ_SITE}/build.json ${KZ_SITE}/sw.js)
