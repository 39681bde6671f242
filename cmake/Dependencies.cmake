# Every library comes from Debian: its packages (installed by ./dev setup) or, built with fewer
# parts, its source packages; none is vendored.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()
find_package(SDL2 REQUIRED CONFIG)
# Large pictures decode straight into their textures (engine/render/PngTextureUpload).
find_package(PNG REQUIRED)
find_package(Threads REQUIRED)
# Images, sound, text and the catalogue's SQLite: static builds with only what the game uses,
# from DT_NATIVE_LIBS (tools/native/build-libs.sh; ./dev makes them), where the presets name it.
set(DT_NATIVE_LIBS "" CACHE PATH
    "Prefix of the SDL2_image, SDL2_mixer, SDL2_ttf and SQLite of tools/native/build-libs.sh")
if(DT_NATIVE_LIBS)
  if(NOT EXISTS "${DT_NATIVE_LIBS}/.built" OR NOT EXISTS "${DT_NATIVE_LIBS}/lib/libsqlite3.a"
     OR NOT EXISTS "${DT_NATIVE_LIBS}/lib/libSDL2_image.a")
    message(FATAL_ERROR "No image, sound, text and catalogue libraries in '${DT_NATIVE_LIBS}'; "
                        "./dev build makes them")
  endif()
  foreach(lib SDL2_image SDL2_ttf SDL2_mixer)
    # A build folder configured before may remember the system's copy.
    string(FIND "${${lib}_DIR}" "${DT_NATIVE_LIBS}" under)
    if(NOT under EQUAL 0)
      unset(${lib}_DIR CACHE)
    endif()
    find_package(${lib} REQUIRED CONFIG PATHS ${DT_NATIVE_LIBS}/lib/cmake/${lib} NO_DEFAULT_PATH)
    if(NOT TARGET ${lib}::${lib})
      add_library(${lib}::${lib} INTERFACE IMPORTED)
      set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
    endif()
  endforeach()
  # SDL2_image's package would link Debian's static SDL2 beside the shared one the game uses.
  get_target_property(image_links SDL2_image::SDL2_image-static INTERFACE_LINK_LIBRARIES)
  list(TRANSFORM image_links REPLACE "SDL2::SDL2-static" "SDL2::SDL2")
  set_target_properties(SDL2_image::SDL2_image-static PROPERTIES
    INTERFACE_LINK_LIBRARIES "${image_links}")
  # Compiled one section per function: the link drops the functions nothing calls.
  add_library(SQLite::SQLite3 STATIC IMPORTED)
  set_target_properties(SQLite::SQLite3 PROPERTIES
    IMPORTED_LOCATION "${DT_NATIVE_LIBS}/lib/libsqlite3.a"
    INTERFACE_INCLUDE_DIRECTORIES "${DT_NATIVE_LIBS}/include"
    INTERFACE_LINK_LIBRARIES Threads::Threads
    INTERFACE_LINK_OPTIONS "LINKER:--gc-sections")
else()
  find_package(SDL2_image REQUIRED CONFIG)
  find_package(SDL2_ttf REQUIRED CONFIG)
  find_package(SDL2_mixer REQUIRED CONFIG)
  find_package(SQLite3 REQUIRED)
endif()
find_package(nlohmann_json 3 REQUIRED CONFIG)
find_package(fmt REQUIRED CONFIG)
find_package(spdlog REQUIRED CONFIG)
find_package(CLI11 REQUIRED CONFIG)
find_package(PkgConfig REQUIRED)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
if(DT_BUILD_TESTS)
  find_package(GTest REQUIRED CONFIG)
  include(GoogleTest)
endif()
if(DT_BUILD_BENCH)
  find_package(benchmark REQUIRED CONFIG)
  # The benchmarks' bare SDL program stays on Debian's own SDL2_image, whatever the game links.
  pkg_check_modules(SYSTEM_SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
endif()
