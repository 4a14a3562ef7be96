# Each layer is an object library, so components that only templates name are still linked.

# What every source file is compiled with, and the library headers that nearly all of them use.
function(use_common_setup target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE
    fmt::fmt spdlog::spdlog box2d::box2d PkgConfig::ENGINE_LIBS PkgConfig::BUNDLE_LIBS)
  if(target STREQUAL "engine")
    target_precompile_headers(${target} PRIVATE
      <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span>
      <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/common.hpp>
      <glm/geometric.hpp> <glm/trigonometric.hpp> <glm/vec2.hpp>)
  else()
    target_precompile_headers(${target} REUSE_FROM engine)
  endif()
endfunction()

function(add_layer folder)
  set_property(GLOBAL APPEND PROPERTY LAYER_FOLDERS ${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    get_filename_component(target ${folder} NAME)
    add_library(${target} OBJECT ${sources})
    use_common_setup(${target})
    set_property(GLOBAL APPEND PROPERTY LAYER_TARGETS ${target})
  endif()
endfunction()

# Fails the build when a layer includes one above it.
function(finish_layers)
  get_property(folders GLOBAL PROPERTY LAYER_FOLDERS)
  add_custom_target(layer-order ALL
    COMMAND ${PROJECT_SOURCE_DIR}/tools/check_layers.py ${folders} VERBATIM)
endfunction()

# A program that holds the whole game, and finds the assets beside itself.
function(add_game_program target)
  add_executable(${target} ${ARGN})
  use_common_setup(${target})
  get_property(layers GLOBAL PROPERTY LAYER_TARGETS)
  target_link_libraries(${target} PRIVATE ${layers})
endfunction()
