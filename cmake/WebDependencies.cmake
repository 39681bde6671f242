# The browser build (emscripten). Every library comes from the prefix DT_WEB_DEPS, built once
# from Debian's source packages by tools/web/build-deps.sh; none comes from emscripten's ports.
# The content generator, tests and benchmarks are native only: the page loads the package a
# native build generated (DT_WEB_PACKAGE).
set(DT_WEB_DEPS "" CACHE PATH "Prefix of the browser libraries built by tools/web/build-deps.sh")
set(DT_WEB_PACKAGE "" CACHE PATH "Folder holding the generated Resources/ and assets/")
set(DT_WEB_PAGE_DIR "${CMAKE_BINARY_DIR}/page" CACHE PATH "Where the page is written")
if(NOT EXISTS "${DT_WEB_DEPS}/.built")
  message(FATAL_ERROR "No browser libraries in '${DT_WEB_DEPS}'; build them with ./dev web")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${DT_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${DT_WEB_DEPS}")

# Threads (the game's and the platform stand-ins' std::thread) and C++ exceptions, everywhere.
string(APPEND CMAKE_C_FLAGS " -pthread -fexceptions")
# Coroutines need tail calls from this compiler (every current browser has them).
string(APPEND CMAKE_CXX_FLAGS " -pthread -fexceptions -mtail-call")
string(APPEND CMAKE_EXE_LINKER_FLAGS " -pthread -fexceptions")

# Standard headers this emscripten's library lacks.
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/src/compat/web)

# Emscripten's own SDL2 package files (its ports, which download) must never be found.
foreach(lib SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${lib} REQUIRED CONFIG PATHS ${DT_WEB_DEPS}/lib/cmake/${lib} NO_DEFAULT_PATH)
endforeach()
foreach(lib SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()
# SDL_mixer's package names libvorbisfile alone; the static libraries below it come here.
set_property(TARGET vorbisfile::vorbisfile APPEND PROPERTY INTERFACE_LINK_LIBRARIES
             ${DT_WEB_DEPS}/lib/libvorbis.a ${DT_WEB_DEPS}/lib/libogg.a)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED CONFIG)
find_package(fmt REQUIRED CONFIG)
find_package(spdlog REQUIRED CONFIG)
find_package(CLI11 REQUIRED CONFIG)
find_package(Threads REQUIRED)
