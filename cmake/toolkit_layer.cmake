# Fails when a file under DIR includes a header of a layer above the toolkit
# (the game, the runner, the platform) or SDL: the toolkit builds and is
# tested on its own. The rules of every layer are in layers.cmake.
set(LAYER toolkit)
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)
