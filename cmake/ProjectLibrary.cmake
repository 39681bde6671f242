# Compiler warnings and sanitizers shared by every target of the project.
add_library(dt_options INTERFACE)
target_compile_options(dt_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                            -Wno-missing-field-initializers)
target_include_directories(dt_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
# Files are compiled in batches (the presets turn this on: two-core machines spent most of a build
# re-reading the same headers for hundreds of small files). A batch's files are not its main file,
# so GCC takes their anonymous-namespace types for a header's and warns about them.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(dt_options INTERFACE -Wno-subobject-linkage)
endif()
# The browser compiler's library has coroutines only as std::experimental and warns at every
# use; "$0" is how EM_ASM names its arguments.
if(EMSCRIPTEN)
  target_compile_options(dt_options INTERFACE -Wno-deprecated-experimental-coroutine
                                              -Wno-dollar-in-identifier-extension)
endif()
if(DT_SANITIZE)
  target_compile_options(dt_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
  target_link_options(dt_options INTERFACE -fsanitize=address,undefined)
endif()

# Every file sees the precompiled headers below, so every target links what they need.
target_link_libraries(dt_options INTERFACE nlohmann_json::nlohmann_json spdlog::spdlog fmt::fmt)

# Most of each file's compile time goes into these headers (the browser build and CI's two-core
# machine both need it). They are compiled once for the whole build and shared: one copy per target
# took over 100 MB each and filled the disk.
add_library(dt_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/PrecompiledHeaders.cpp)
target_link_libraries(dt_pch PUBLIC dt_options)
target_precompile_headers(dt_pch PRIVATE <nlohmann/json.hpp> <spdlog/spdlog.h> <fmt/format.h>)

# dt_use_pch(TARGET): TARGET compiles with the shared precompiled headers.
function(dt_use_pch target)
  target_precompile_headers(${target} REUSE_FROM dt_pch)
endfunction()

# What differs between the desktop and the browser lives in the sub-folders desktop/ and web/ of
# a library's folder; a build takes the sources of its own platform only.
if(EMSCRIPTEN)
  set(DT_PLATFORM_DIR web)
else()
  set(DT_PLATFORM_DIR desktop)
endif()

# dt_sources(VAR DIR): the sources of DIR and of its platform sub-folder.
function(dt_sources var dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/${DT_PLATFORM_DIR}/*.cpp)
  set(${var} ${sources} PARENT_SCOPE)
endfunction()

# dt_library(NAME [DEPS targets...]): one static library made of every source in the calling folder.
function(dt_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  dt_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC dt_options ${ARG_DEPS})
  dt_use_pch(${name})
endfunction()

# dt_tests(NAME LABEL label DEPS targets... [OWN_FLAGS]): one test executable of every source in the
# folder. OWN_FLAGS: its dependencies change the compile flags, so the shared headers cannot be used.
function(dt_tests name)
  cmake_parse_arguments(ARG "OWN_FLAGS" "LABEL" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE dt_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(NOT ARG_OWN_FLAGS)
    dt_use_pch(${name})
  endif()
  gtest_discover_tests(${name} PROPERTIES LABELS ${ARG_LABEL} DISCOVERY_TIMEOUT 60)
endfunction()
