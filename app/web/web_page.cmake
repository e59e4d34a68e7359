# The browser page of the game: cupslide.html with its .js, .wasm and .data (the preloaded
# files). Included by app/CMakeLists.txt in the web build.
set(web_dir ${CMAKE_CURRENT_SOURCE_DIR}/web)
set(dejavu /usr/share/fonts/truetype/dejavu)
# What the game reads: its resource folder, and of the fonts only the two DejaVu faces its
# labels name, at the path where the desktop finds them.
set(web_preload "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/resources@/resources")
foreach(face DejaVuSans DejaVuSans-Bold)
  list(APPEND web_preload "SHELL:--preload-file ${dejavu}/${face}.ttf@${dejavu}/${face}.ttf")
endforeach()
file(GLOB_RECURSE web_resources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/*)
set_target_properties(cupslide PROPERTIES SUFFIX ".html"
  LINK_DEPENDS "${web_dir}/shell.html;${web_dir}/prefs_store.js;${web_dir}/sdl_js_functions.json;${web_resources}")
target_link_options(cupslide PRIVATE ${web_preload}
  "SHELL:--shell-file ${web_dir}/shell.html" "SHELL:--pre-js ${web_dir}/prefs_store.js"
  -lidbfs.js -sMINIFY_HTML=0 -sEXPORTED_RUNTIME_METHODS=FS
  # SDL's audio code calls these runtime functions from its inline JavaScript (the first
  # resumes the browser's audio, which starts suspended, at the player's first tap); a file
  # names them, as a '$' would not survive the build's shell.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/sdl_js_functions.json)
