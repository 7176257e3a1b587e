# Fails when a file under DIR includes a header of a layer above the toolkit
# (the game, the runner, the platform) or SDL: the toolkit builds and is
# tested on its own.
file(GLOB_RECURSE files "${DIR}/*.h" "${DIR}/*.cpp")
set(upward "^[ \t]*#[ \t]*include[ \t]*[<\"][./]*(shell|world|driving|stops|app|platform)/|^[ \t]*#[ \t]*include[ \t]*<SDL")
set(found "")
foreach(f IN LISTS files)
  file(STRINGS "${f}" lines REGEX "${upward}")
  foreach(line IN LISTS lines)
    string(APPEND found "\n  ${f}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "The toolkit must not include the layers above it:${found}")
endif()
