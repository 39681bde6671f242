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

# dt_library(NAME [DEPS targets...]): one static library made of every source in the calling folder.
function(dt_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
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
