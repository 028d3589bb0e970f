# Settings of a WebAssembly build with Debian's Emscripten (emcmake cmake).

# The page is built to be used: optimised unless asked otherwise.
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

# Exceptions: the handlers report every fault by throwing, so catching must work,
# in every engine. They use the JavaScript-based model: a call that may throw
# inside a try block or past a destructor goes through a small JavaScript
# trampoline that catches what it throws. WebAssembly's own exceptions would be
# free until one is thrown, but WebKit's WebAssembly interpreter (Safari, every
# iPhone browser; WebKitGTK 2.50 alike) never hands an exception to a try block
# or a destructor around an indirect call (a call through a function pointer or a
# virtual function), which is how the runner calls a handler and how the page's
# bindings call the module: there, every error ran past its handler into
# std::terminate, whose own handler then failed again and again until the stack
# overflowed. Debian ships this Emscripten's libc++ and libc++abi prebuilt for
# this model too, so the cache is never written to. The exception model is part
# of the ABI: every object, GoogleTest's included, and the link must agree, hence
# the global flags.
string(APPEND CMAKE_CXX_FLAGS " -fexceptions")
string(APPEND CMAKE_EXE_LINKER_FLAGS " -fexceptions")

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
