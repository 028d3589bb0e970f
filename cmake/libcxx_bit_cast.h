#pragma once
// Debian's Emscripten 3.1.6 comes with libc++ 13, which predates std::bit_cast
// (C++20); its compiler has the builtin the later libc++ implements it with.
// Force-included into every source of a WebAssembly build.
#if __cplusplus >= 202002L
#include <bit>
#include <type_traits>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000 && !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
#endif
