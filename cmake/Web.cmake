# The browser build (emscripten): flags for every target, the page, and the
# names the static libraries from web/deps.sh export.

# C++ exceptions are caught (the store and the loaders rely on it), and a
# routine hands over to the next one as a tail call (-mtail-call). Only there:
# emscripten's clang 14 turns other calls into tail calls too, and a struct
# passed by value to one of those arrives as zeros (kit::Palette's colours
# came out black), so ordinary sibling calls stay calls.
add_compile_options(-fexceptions -mtail-call -fno-optimize-sibling-calls)
add_link_options(-fexceptions -mtail-call)
# engine/routine/coroutine.h brings libc++ 14's experimental names into std.
add_compile_options(-Wno-deprecated-experimental-coroutine)

set(PARENTS_WEB_EMOJI_FONT "" CACHE FILEPATH "The emoji font to ship (the subset made by scripts/web)")
set(PARENTS_WEB_OUTPUT_DIR "${CMAKE_BINARY_DIR}/page" CACHE PATH "Where the page is written")

# The static builds export their targets under other names; the game's
# CMake files use the shared names.
function(parents_web_targets)
  find_package(PNG REQUIRED)
  find_package(ZLIB REQUIRED)
  find_package(Freetype REQUIRED)
  foreach(pair "SDL2::SDL2=SDL2::SDL2-static" "SDL2_image::SDL2_image=SDL2_image::SDL2_image-static"
          "SDL2_ttf::SDL2_ttf=SDL2_ttf::SDL2_ttf-static" "SDL2_mixer::SDL2_mixer=SDL2_mixer::SDL2_mixer-static")
    string(REPLACE "=" ";" names "${pair}")
    list(GET names 0 wanted)
    list(GET names 1 static)
    if(NOT TARGET ${wanted} AND TARGET ${static})
      add_library(${wanted} INTERFACE IMPORTED GLOBAL)
      target_link_libraries(${wanted} INTERFACE ${static})
    endif()
  endforeach()
  # SDL_image and SDL_ttf leave their codecs to the final link.
  target_link_libraries(SDL2_image::SDL2_image INTERFACE PNG::PNG ZLIB::ZLIB)
  target_link_libraries(SDL2_ttf::SDL2_ttf INTERFACE Freetype::Freetype PNG::PNG ZLIB::ZLIB)
endfunction()

# The page: index.html, index.js, index.wasm and index.data (the content, the
# fonts and the emoji). Called on the game's executable.
function(parents_web_page target)
  set(page ${PROJECT_SOURCE_DIR}/web)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html"
    RUNTIME_OUTPUT_DIRECTORY ${PARENTS_WEB_OUTPUT_DIR})
  # SDL's audio resumes the browser's audio context on the first touch with
  # these; a response file keeps their $ away from the build tool's shell.
  set(rsp ${CMAKE_CURRENT_BINARY_DIR}/web-library.rsp)
  file(WRITE ${rsp} "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
  set(fonts
      /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
      /usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf
      /usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf)
  # SHELL: keeps CMake from folding the repeated --preload-file away.
  set(files "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content")
  foreach(font ${fonts})
    list(APPEND files "SHELL:--preload-file ${font}@${font}")
  endforeach()
  if(PARENTS_WEB_EMOJI_FONT)
    list(APPEND files "SHELL:--preload-file ${PARENTS_WEB_EMOJI_FONT}@/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")
  endif()
  target_link_options(${target} PRIVATE
    @${rsp}
    ${files}
    "SHELL:--shell-file ${page}/shell.html"
    "SHELL:--pre-js ${page}/saves.js"
    -lidbfs.js
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=134217728
    -sEXPORTED_RUNTIME_METHODS=[\"FS\",\"IDBFS\",\"addRunDependency\",\"removeRunDependency\",\"UTF8ToString\"]
    -sENVIRONMENT=web
    # Debian's emcc 3.1.6 breaks calling its HTML minifier; the page is 3 kB anyway.
    -sMINIFY_HTML=0)
  # The data file is made at the link: a changed content file links again.
  file(GLOB_RECURSE content CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${page}/shell.html ${page}/saves.js ${PARENTS_WEB_EMOJI_FONT} ${content})
endfunction()
