# Compiler warnings and sanitizers shared by every target of the project.
add_library(dt_options INTERFACE)
target_compile_options(dt_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                            -Wno-missing-field-initializers)
target_include_directories(dt_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(DT_SANITIZE)
  target_compile_options(dt_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
  target_link_options(dt_options INTERFACE -fsanitize=address,undefined)
endif()

# Most of each file's compile time goes into these headers; they are parsed once per target
# (the browser build and CI's two-core machine both need it).
target_precompile_headers(dt_options INTERFACE <nlohmann/json.hpp> <spdlog/spdlog.h>
                          <fmt/format.h>)
# Every file then sees them, so every target links what they need.
target_link_libraries(dt_options INTERFACE nlohmann_json::nlohmann_json spdlog::spdlog fmt::fmt)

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
endfunction()

# dt_tests(NAME LABEL label DEPS targets...): one test executable of every source in the folder.
function(dt_tests name)
  cmake_parse_arguments(ARG "" "LABEL" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE dt_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} PROPERTIES LABELS ${ARG_LABEL} DISCOVERY_TIMEOUT 60)
endfunction()
