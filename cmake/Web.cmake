# The browser build (Emscripten, single-threaded): the libraries scripts/web-deps built into
# NOOKFINDER_WEB_DEPS, Emscripten's own OpenAL and fetch, and the page the game runs in.

if(NOT IS_DIRECTORY "${NOOKFINDER_WEB_DEPS}/lib")
    message(FATAL_ERROR "no browser libraries at NOOKFINDER_WEB_DEPS (${NOOKFINDER_WEB_DEPS}): run scripts/web-deps")
endif()

# Coroutines' symmetric transfer needs tail calls; the code catches exceptions, so they are compiled in.
# libc++ 13 has only the coroutines TS header, which engine/compat/libcxx13 makes <coroutine>.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/engine/compat/libcxx13)

# Debian's Emscripten finds its JavaScript tools' modules (acorn) there, however the build is started.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

add_library(PkgConfig::OPENAL INTERFACE IMPORTED)
set_target_properties(PkgConfig::OPENAL PROPERTIES INTERFACE_LINK_OPTIONS "-lopenal")
# Static libraries: what the pkg-config files leave to a shared library's own dependencies.
set_property(TARGET PkgConfig::VORBISFILE APPEND PROPERTY INTERFACE_LINK_LIBRARIES
             ${NOOKFINDER_WEB_DEPS}/lib/libvorbis.a ${NOOKFINDER_WEB_DEPS}/lib/libogg.a)
set_property(TARGET PkgConfig::LIBARCHIVE APPEND PROPERTY INTERFACE_LINK_LIBRARIES
             ${NOOKFINDER_WEB_DEPS}/lib/libz.a)

set(NOOKFINDER_WEB_SOURCE ${CMAKE_SOURCE_DIR}/app/web)

# The game's page: nookfinder.html, .js, .wasm and the content's data beside them, with the page's
# manifest, service worker and pictures.
function(nookfinder_web_page target)
    set_target_properties(${target} PROPERTIES SUFFIX ".html")
    target_link_options(${target} PRIVATE
        --shell-file ${NOOKFINDER_WEB_SOURCE}/shell.html
        -sMINIFY_HTML=0
        -sENVIRONMENT=web
        -sALLOW_MEMORY_GROWTH=1
        -sINITIAL_MEMORY=128MB
        -sTOTAL_STACK=1MB
        -sFETCH=1
        -sMAX_WEBGL_VERSION=2
        -sEXIT_RUNTIME=0
        -sFORCE_FILESYSTEM=1
        -sEXPORTED_RUNTIME_METHODS=callMain,FS,IDBFS,addRunDependency,removeRunDependency
        -lidbfs.js)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${NOOKFINDER_WEB_SOURCE}/shell.html)
    nookfinder_web_content(${target})
    foreach(file service-worker.js manifest.webmanifest)
        configure_file(${NOOKFINDER_WEB_SOURCE}/${file} ${CMAKE_CURRENT_BINARY_DIR}/${file} COPYONLY)
    endforeach()
    foreach(size 256 512)
        configure_file(${NOOKFINDER_SOURCE_CONTENT}/Pictures/Icons/Nookfinder${size}.png
                       ${CMAKE_CURRENT_BINARY_DIR}/icon-${size}.png COPYONLY)
    endforeach()
endfunction()

# The content as data packages the page fetches (app/web/pack-content.py): the menu's and the shared
# files with the Latin font first, each story's when it opens, the CJK font after the start.
function(nookfinder_web_content target)
    file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${NOOKFINDER_SOURCE_CONTENT}/*)
    list(FILTER content_files EXCLUDE REGEX "^${NOOKFINDER_SOURCE_CONTENT}/Source/")
    file(GLOB act_scenes CONFIGURE_DEPENDS ${NOOKFINDER_SOURCE_CONTENT}/Scenes/*_Act_*.json)
    set(packages core cjk)
    foreach(scene ${act_scenes})
        get_filename_component(name ${scene} NAME_WE)
        string(REGEX REPLACE "_Act_[0-9]+$" "" story ${name})
        list(APPEND packages ${story})
    endforeach()
    list(REMOVE_DUPLICATES packages)
    set(outputs ${CMAKE_CURRENT_BINARY_DIR}/content-packages.json)
    foreach(package ${packages})
        list(APPEND outputs ${CMAKE_CURRENT_BINARY_DIR}/content-${package}.data
             ${CMAKE_CURRENT_BINARY_DIR}/content-${package}.js)
    endforeach()
    set(latin /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
    set(cjk /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs python3 ${NOOKFINDER_WEB_SOURCE}/pack-content.py
                ${NOOKFINDER_SOURCE_CONTENT} ${CMAKE_CURRENT_BINARY_DIR} ${latin} ${cjk}
        DEPENDS ${NOOKFINDER_WEB_SOURCE}/pack-content.py ${content_files} ${latin} ${cjk}
        COMMENT "Packing the content for the page")
    add_custom_target(${target}_content ALL DEPENDS ${outputs})
    add_dependencies(${target} ${target}_content)
endfunction()
