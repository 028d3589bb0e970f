# Settings of a WebAssembly build with Debian's Emscripten (emcmake cmake).

# The page is built to be used: optimised unless asked otherwise.
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

# Exceptions: the handlers report every fault by throwing, so catching must work.
# Debian ships this Emscripten's libc++ and libc++abi prebuilt for both of its
# models (the "-except" variants are the WebAssembly ones), so the cache is never
# written to. WebAssembly exceptions cost nothing until one is thrown; the
# JavaScript-based model routes every call that may throw through a JavaScript
# trampoline, which made the savings schedule two to four times slower and the
# module 19 KB larger. They need Chrome 95, Firefox 100, Safari 15.2 or Node 17
# and later. WebKit's WebAssembly interpreter loses one thrown past an indirect
# call: the page's module is rewritten after its link (ui/web/CMakeLists.txt).
# The exception model is part of the ABI: every object, GoogleTest's included,
# and the link must agree, hence the global flags.
string(APPEND CMAKE_CXX_FLAGS " -fwasm-exceptions")
string(APPEND CMAKE_EXE_LINKER_FLAGS " -fwasm-exceptions")

# The C++20 library parts this Emscripten's libc++ 13 lacks.
add_compile_options("SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/libcxx13_compat.h")

# emcc's JavaScript optimiser needs Debian's acorn module. Debian's node finds it by
# itself; another node first on the PATH (or in place of Debian's) does not, so
# every link is told where Debian keeps its JavaScript modules.
set(SPORENIE_NODE_MODULES /usr/share/nodejs CACHE PATH "Debian's folder of JavaScript modules (acorn for emcc)")
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env "NODE_PATH=${SPORENIE_NODE_MODULES}")

# Under Node, this Emscripten fetches its .wasm file, which a newer Node refuses
# for a plain path; a program run under Node is handed its binary instead.
set(SPORENIE_NODE_WASM_BINARY ${CMAKE_CURRENT_LIST_DIR}/node_wasm_binary.js)

# Test programs run under Node and read their data files from the real file
# system. The toolchain's emulator passes Node a flag that newer Nodes refuse.
find_program(SPORENIE_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${SPORENIE_NODE} CACHE FILEPATH "Runs the test programs" FORCE)
function(sporenie_node_test_options target)
  target_link_options(${target} INTERFACE
    -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 "SHELL:--pre-js ${SPORENIE_NODE_WASM_BINARY}")
endfunction()
