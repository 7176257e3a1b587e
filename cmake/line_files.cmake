# The line files are written by hand (lines/<N>.txt). The art generator draws
# each line's own pictures, sounds and texts from its file and writes the
# file itself into the data tree as Data/Linka<N>.txt: KZ_LINE_TEXTS lists
# the sources it is given, KZ_LINE_FILES the copies it writes. Line 20's is
# also compiled into the game (KZ_LINE_SOURCES), which plays it when the
# tree's copy cannot be read.
file(GLOB KZ_LINE_TEXTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/lines/*.txt)
set(KZ_LINE_FILES "")
foreach(text ${KZ_LINE_TEXTS})
  get_filename_component(number ${text} NAME_WE)
  list(APPEND KZ_LINE_FILES ${KZ_DATA_DIR}/Data/Linka${number}.txt)
endforeach()
set(KZ_LINE_SOURCES ${CMAKE_BINARY_DIR}/line20_builtin.cpp)
add_custom_command(
  OUTPUT ${KZ_LINE_SOURCES}
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/lines/20.txt -DOUT=${KZ_LINE_SOURCES} -DNAME=kBuiltinLine20 -P
          ${CMAKE_SOURCE_DIR}/cmake/embed_line.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/lines/20.txt ${CMAKE_SOURCE_DIR}/cmake/embed_line.cmake
  COMMENT "Compiling line 20 into the game")
target_sources(kz_game PRIVATE ${KZ_LINE_SOURCES})
