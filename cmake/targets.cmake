set(COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

# Every source file under the given folders belongs to the target, so a new file needs no entry anywhere.
function(add_folders target)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  target_sources(${target} PRIVATE ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
endfunction()

# add_layer(name FOLDERS ... [PUBLIC libraries] [PRIVATE libraries])
function(add_layer name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
  add_library(${name} STATIC)
  add_folders(${name} ${ARG_FOLDERS})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()

# add_program(name FOLDERS ... LINK libraries)
function(add_program name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LINK" ${ARGN})
  add_executable(${name})
  add_folders(${name} ${ARG_FOLDERS})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
endfunction()
