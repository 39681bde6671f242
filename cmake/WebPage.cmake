# The page: index.html, the game's doubletake.js/.wasm (with the thread workers' script) and
# doubletake.data, the package of Resources/ and assets/ it loads, all in DT_WEB_PAGE_DIR.
if(NOT EXISTS "${DT_WEB_PACKAGE}/Resources" OR NOT EXISTS "${DT_WEB_PACKAGE}/assets")
  message(FATAL_ERROR "No generated package in '${DT_WEB_PACKAGE}' (./dev web builds it natively)")
endif()
set(web_dir ${PROJECT_SOURCE_DIR}/src/app/web)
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
  "SHELL:--pre-js ${web_dir}/pre.js"
  "SHELL:--preload-file ${DT_WEB_PACKAGE}/Resources@/Resources"
  "SHELL:--preload-file ${DT_WEB_PACKAGE}/assets@/assets")
# The package is re-made when the page's sources change; a new package alone needs a re-link.
set_property(TARGET doubletake APPEND PROPERTY LINK_DEPENDS ${web_dir}/pre.js
             ${DT_WEB_PACKAGE}/assets/database.db)
# Copied again whenever it changes (CMake re-runs its configure step then).
configure_file(${web_dir}/index.html ${DT_WEB_PAGE_DIR}/index.html COPYONLY)
