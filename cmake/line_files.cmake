# The line files are written by hand (lines/) and copied into the data tree
# after the art generator has made it: KZ_LINE_FILES lists the copies. Line
# 20's is also compiled into the game (KZ_LINE_SOURCES), which plays it when
# the tree's copy cannot be read.
set(KZ_LINE_FILES ${KZ_DATA_DIR}/Data/Linka20.txt)
add_custom_command(
  OUTPUT ${KZ_LINE_FILES}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/lines/20.txt ${KZ_DATA_DIR}/Data/Linka20.txt
  DEPENDS ${CMAKE_SOURCE_DIR}/lines/20.txt ${KZ_DATA_STAMP}
  COMMENT "Copying the line files into the data tree")
set(KZ_LINE_SOURCES ${CMAKE_BINARY_DIR}/line20_builtin.cpp)
add_custom_command(
  OUTPUT ${KZ_LINE_SOURCES}
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/lines/20.txt -DOUT=${KZ_LINE_SOURCES} -DNAME=kBuiltinLine20 -P
          ${CMAKE_SOURCE_DIR}/cmake/embed_line.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/lines/20.txt ${CMAKE_SOURCE_DIR}/cmake/embed_line.cmake
  COMMENT "Compiling line 20 into the game")
target_sources(kz_game PRIVATE ${KZ_LINE_SOURCES})
