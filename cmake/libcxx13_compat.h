/*
 * Fills gaps in the standard library under the standard names, so callers write std::bit_cast or
 * std::ranges::find_if whatever the library version. Each algorithm is a stateless function object
 * type in sporenie_libcxx13, and one constexpr instance of it is placed in std::ranges. The
 * headers come before the version tests because _LIBCPP_VERSION is defined by the library's own
 * headers. The two tests are separate: with libc++ 14 only the algorithms are added, from 15 on
 * nothing, since a second definition would clash with the library's.
 */
#pragma once
// Debian's Emscripten 3.1.6 comes with libc++ 13, which predates a few C++20
// library parts the code uses: std::bit_cast (libc++ 14) and the range
// algorithms std::ranges::count, count_if, all_of, any_of, none_of and find_if
// (libc++ 15), each over a whole range. They are supplied here
// the way later libc++ implements them, from the compiler's builtin and plain
// loops. Force-included into every C++20 source of a WebAssembly build.
#if __cplusplus >= 202002L && defined(__EMSCRIPTEN__)
#include <bit>
#include <cstddef>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000 && !defined(__cpp_lib_bit_cast)
namespace std {
// The constraint rejects unequal sizes at compile time: an 8-byte double converts to a 64-bit
// integer, but not to a 32-bit one.
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
namespace sporenie_libcxx13 {
// The default projection hands back a reference to the element itself, so nothing is copied before
// the predicate sees it.
struct Identity {
    template <class T>
    constexpr T&& operator()(T&& value) const noexcept {
        return std::forward<T>(value);
    }
};
struct CountIf {
    template <class Range, class Predicate, class Projection = Identity>
    constexpr std::ptrdiff_t operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        std::ptrdiff_t count = 0;
        for (auto&& element : range)
            if (std::invoke(predicate, std::invoke(projection, element))) ++count;
        return count;
    }
};
struct Count {
    template <class Range, class Value, class Projection = Identity>
    constexpr std::ptrdiff_t operator()(Range&& range, const Value& value, Projection projection = {}) const {
        std::ptrdiff_t count = 0;
        for (auto&& element : range)
            if (std::invoke(projection, element) == value) ++count;
        return count;
    }
};
struct FindIf {
    template <class Range, class Predicate, class Projection = Identity>
    constexpr auto operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        // The result is an iterator into the caller's range, or its end if nothing matches or the
        // range is empty, so the range must outlive it.
        auto element = std::begin(range);
        for (const auto end = std::end(range); element != end; ++element)
            if (std::invoke(predicate, std::invoke(projection, *element))) break;
        return element;
    }
};
struct AnyOf {
    template <class Range, class Predicate, class Projection = Identity>
    constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        // Stops at the first match; an empty range gives false.
        for (auto&& element : range)
            if (std::invoke(predicate, std::invoke(projection, element))) return true;
        return false;
    }
};
struct AllOf {
    template <class Range, class Predicate, class Projection = Identity>
    constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        // Stops at the first failure; an empty range gives true.
        for (auto&& element : range)
            if (!std::invoke(predicate, std::invoke(projection, element))) return false;
        return true;
    }
};
struct NoneOf {
    template <class Range, class Predicate, class Projection = Identity>
    constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        // Being the negation of AnyOf, this gives true for an empty range.
        return !AnyOf{}(range, predicate, projection);
    }
};
}  // namespace sporenie_libcxx13

namespace std::ranges {
// Being objects rather than functions, these can be passed as arguments, and inline lets every
// source that includes them share one definition.
inline constexpr sporenie_libcxx13::CountIf count_if{};
inline constexpr sporenie_libcxx13::Count count{};
inline constexpr sporenie_libcxx13::FindIf find_if{};
inline constexpr sporenie_libcxx13::AnyOf any_of{};
inline constexpr sporenie_libcxx13::AllOf all_of{};
inline constexpr sporenie_libcxx13::NoneOf none_of{};
}  // namespace std::ranges
#endif
#endif
