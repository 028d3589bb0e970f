# Compiler settings shared by every target, as an interface target.
add_library(sporenie_options INTERFACE)
add_library(sporenie::options ALIAS sporenie_options)
target_compile_features(sporenie_options INTERFACE cxx_std_20)
target_compile_options(sporenie_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
  # Every rounding step is part of the behaviour: no contraction, no value-changing optimisation.
  -ffp-contract=off -fno-fast-math)

if(SPORENIE_SANITIZE)
  target_compile_options(sporenie_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(sporenie_options INTERFACE -fsanitize=address,undefined)
endif()

if(SPORENIE_BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzzers need clang++ for libFuzzer: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Everything in a fuzzing build, the core included, reports coverage to
  # libFuzzer and runs under both sanitizers; any report ends the run.
  target_compile_options(sporenie_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(sporenie_options INTERFACE -fsanitize=address,undefined)
endif()
