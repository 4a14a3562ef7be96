# Each layer is an object library, so components that only templates name are still linked.

# What every source file is compiled with, and the library headers that nearly all of them use.
function(use_common_setup target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE
    fmt::fmt spdlog::spdlog box2d::box2d PkgConfig::ENGINE_LIBS PkgConfig::BUNDLE_LIBS)
  target_include_directories(${target} SYSTEM PRIVATE ${CURL_INCLUDE_DIRS})
  if(target STREQUAL "engine")
    target_precompile_headers(${target} PRIVATE
      <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span>
      <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/common.hpp>
      <glm/geometric.hpp> <glm/trigonometric.hpp> <glm/vec2.hpp>)
  else()
    target_precompile_headers(${target} REUSE_FROM engine)
  endif()
endfunction()

# Compiles the sources of each folder as one, so that the headers and templates which they share are
# dealt with once. Names private to a file must therefore differ within a folder.
function(compile_by_folder target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC takes an included source for a header, and then objects to lambdas in its coroutines.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  foreach(source ${ARGN})
    file(RELATIVE_PATH path ${CMAKE_CURRENT_SOURCE_DIR} ${source})
    get_filename_component(folder ${path} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
endfunction()

function(add_layer folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  get_filename_component(target ${folder} NAME)
  add_library(${target} OBJECT ${sources})
  use_common_setup(${target})
  if(VEXMARCH_BY_FOLDER)
    compile_by_folder(${target} ${sources})
  endif()
  set_property(GLOBAL APPEND PROPERTY LAYER_FOLDERS ${folder})
  set_property(GLOBAL APPEND PROPERTY LAYER_TARGETS ${target})
endfunction()

# Fails the build when a layer includes one above it, or uses what one above it defines.
function(finish_layers)
  get_property(folders GLOBAL PROPERTY LAYER_FOLDERS)
  get_property(targets GLOBAL PROPERTY LAYER_TARGETS)
  foreach(layer IN ZIP_LISTS folders targets)
    # Reading the symbols takes seconds, which only a full build can spare.
    if(VEXMARCH_BY_FOLDER)
      string(APPEND listing "${layer_0};$<TARGET_OBJECTS:${layer_1}>\n")
    else()
      string(APPEND listing "${layer_0}\n")
    endif()
    list(APPEND objects $<TARGET_OBJECTS:${layer_1}>)
  endforeach()
  file(GENERATE OUTPUT layers.txt CONTENT "${listing}")
  add_custom_command(OUTPUT layers.checked
    COMMAND ${PROJECT_SOURCE_DIR}/tools/check_layers.py layers.txt
    COMMAND ${CMAKE_COMMAND} -E touch layers.checked
    DEPENDS ${targets} ${objects} ${PROJECT_BINARY_DIR}/layers.txt VERBATIM)
  add_custom_target(layer-order ALL DEPENDS layers.checked)
endfunction()

# A program that holds the whole game, and finds the assets beside itself.
function(add_game_program target)
  add_executable(${target} ${ARGN})
  use_common_setup(${target})
  get_property(layers GLOBAL PROPERTY LAYER_TARGETS)
  target_link_libraries(${target} PRIVATE ${layers})
endfunction()
