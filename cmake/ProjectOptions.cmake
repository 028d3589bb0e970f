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
