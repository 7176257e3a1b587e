# The line files are written by hand (lines/N.txt) and copied into the data
# tree as Data/LinkaN.txt after the art generator has made it: KZ_LINE_FILES
# lists the copies. Line 20's is also compiled into the game
# (KZ_LINE_SOURCES), which plays it when the tree's copy cannot be read.
file(GLOB KZ_LINE_INPUTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/lines/*.txt)
set(KZ_LINE_FILES)
foreach(input ${KZ_LINE_INPUTS})
  get_filename_component(number ${input} NAME_WE)
  set(copy ${KZ_DATA_DIR}/Data/Linka${number}.txt)
  add_custom_command(
    OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${input} ${copy}
    DEPENDS ${input} ${KZ_DATA_STAMP}
    COMMENT "Copying line ${number} into the data tree")
  list(APPEND KZ_LINE_FILES ${copy})
endforeach()
set(KZ_LINE_SOURCES ${CMAKE_BINARY_DIR}/line20_builtin.cpp)
add_custom_command(
  OUTPUT ${KZ_LINE_SOURCES}
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/lines/20.txt -DOUT=${KZ_LINE_SOURCES} -DNAME=kBuiltinLine20 -P
          ${CMAKE_SOURCE_DIR}/cmake/embed_line.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/lines/20.txt ${CMAKE_SOURCE_DIR}/cmake/embed_line.cmake
  COMMENT "Compiling line 20 into the game")
target_sources(kz_game PRIVATE ${KZ_LINE_SOURCES})
