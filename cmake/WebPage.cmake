# The page: index.html, the game's doubletake.js/.wasm (with the thread workers' script), the
# first package doubletake.data, the parts fetched later (files/, parts.json), the web app
# manifest, its icons and the service worker, all in DT_WEB_PAGE_DIR (tools/web/package.py).
if(NOT EXISTS "${DT_WEB_PACKAGE}/Resources" OR NOT EXISTS "${DT_WEB_PACKAGE}/assets")
  message(FATAL_ERROR "No generated package in '${DT_WEB_PACKAGE}' (./dev web builds it natively)")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(web_dir ${PROJECT_SOURCE_DIR}/src/app/web)
set(web_tools ${PROJECT_SOURCE_DIR}/tools/web)
set(web_boot ${CMAKE_BINARY_DIR}/web-boot-package)
# The package is split again whenever the generator made it anew (its catalogue changes then).
add_custom_command(
  OUTPUT ${web_boot}/.stamp
  COMMAND ${Python3_EXECUTABLE} ${web_tools}/package.py split ${DT_WEB_PACKAGE} ${web_boot}
          ${DT_WEB_PAGE_DIR}
  DEPENDS ${web_tools}/package.py ${DT_WEB_PACKAGE}/assets/database.db
  COMMENT "Splitting the package into the first download and the parts fetched later"
  VERBATIM)
add_custom_target(web_package_split DEPENDS ${web_boot}/.stamp)
add_dependencies(doubletake web_package_split)

set_target_properties(doubletake PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${DT_WEB_PAGE_DIR} SUFFIX ".js")
target_link_options(doubletake PRIVATE
  # Threads start from a pool made before main(), so a thread is running when it is joined.
  -sPTHREAD_POOL_SIZE=8
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  # Growth slows JavaScript that reads memory from threads; the game's work runs in wasm.
  -Wno-pthreads-mem-growth
  -sENVIRONMENT=web,worker
  -sEXPORTED_RUNTIME_METHODS=ccall
  # Page helpers SDL's browser code calls (emscripten adds them only for its own SDL port).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/library-functions.json
  -lidbfs.js
  # Remote values from the page's own origin (src/platform/device/web/HttpRequest.cpp).
  -sFETCH=1
  "SHELL:--pre-js ${web_dir}/pre.js"
  "SHELL:--preload-file ${web_boot}/Resources@/Resources"
  "SHELL:--preload-file ${web_boot}/assets@/assets")
set_property(TARGET doubletake APPEND PROPERTY LINK_DEPENDS ${web_dir}/pre.js ${web_boot}/.stamp)
# After the link: the manifest, the icons, the service worker naming this build, gzip copies
# (every build: it takes a few seconds and must follow any change of the page's files).
add_custom_target(web_page_finish ALL
  COMMAND ${Python3_EXECUTABLE} ${web_tools}/package.py finish ${DT_WEB_PAGE_DIR}
          ${DT_WEB_PACKAGE}/AppIcons
  DEPENDS doubletake ${web_tools}/sw.js
  COMMENT "Writing the web app manifest, its icons, the service worker and gzip copies"
  VERBATIM)
add_dependencies(web_page_finish doubletake)
# Copied again whenever it changes (CMake re-runs its configure step then).
configure_file(${web_dir}/index.html ${DT_WEB_PAGE_DIR}/index.html COPYONLY)
