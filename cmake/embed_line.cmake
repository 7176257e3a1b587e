# cmake -DIN=lines/20.txt -DOUT=line20_builtin.cpp -DNAME=kBuiltinLine20 -P embed_line.cmake
# Writes the line file into a C++ source as a string, for the program to play
# when the data tree's copy cannot be read.
cmake_policy(VERSION 3.25)
file(READ "${IN}" text)
if(text MATCHES "\\)kzline\"")
  message(FATAL_ERROR "${IN} holds the raw string's end mark")
endif()
file(WRITE "${OUT}.tmp" "// Generated from ${IN} by cmake/embed_line.cmake.\n#include <string_view>\n\nnamespace kz {\nextern const std::string_view ${NAME};\nconst std::string_view ${NAME} = R\"kzline(${text})kzline\";\n}  // namespace kz\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
