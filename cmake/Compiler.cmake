set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()
# Quick to compile, yet fast enough for scenarios that play minutes of the game.
set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -Wno-array-bounds -Wno-stringop-overflow")

# GCC 12 reports overlaps and overflows that do not exist in ordinary string concatenation.
# Warnings are errors in what ./check builds; a newer compiler's must not keep a player from playing.
add_compile_options(-Wall -Wextra $<$<CONFIG:Debug>:-Werror> -Wno-restrict
                    -Wno-missing-field-initializers)
# What the code keeps clear of, so that a slip shows at once.
add_compile_options(-Wshadow -Wold-style-cast -Wsuggest-override -Wnon-virtual-dtor
                    -Woverloaded-virtual -Wcast-qual -Wextra-semi -Wduplicated-cond
                    -Wduplicated-branches -Wlogical-op -Wredundant-decls -Wmissing-declarations)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

if(VEXMARCH_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()
