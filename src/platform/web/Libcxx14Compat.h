// What the browser build's C++ library (libc++ 14) lacks of C++20, given to every file of that build
// so that the game's sources build there unchanged:
// - the floating-point std::from_chars, parsing as on the desktop: no leading blanks, no '+', no
//   hexadecimal, the value left alone when there is no number or it is out of range (this C
//   library's strtod knows no other locale than "C", so the decimal point holds);
// - std::bit_cast, through the compiler's own.
#pragma once

#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <type_traits>

namespace std {

#ifndef __cpp_lib_bit_cast
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

namespace zibou_web {

template <class T>
inline from_chars_result parseFloating(const char* first, const char* last, T& value) {
    // Longer than any number the game reads; strtod needs a terminated copy.
    constexpr size_t kMax = 128;
    const size_t n = static_cast<size_t>(last - first);
    if (n == 0 || *first == '+' || *first == ' ' || (*first >= '\t' && *first <= '\r'))
        return {first, errc::invalid_argument};
    char buf[kMax + 1];
    const size_t len = n < kMax ? n : kMax;
    memcpy(buf, first, len);
    buf[len] = '\0';
    const char* digits = buf[0] == '-' ? buf + 1 : buf;
    if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        // from_chars reads "0x1" as the number 0 followed by "x1".
        value = buf[0] == '-' ? T(-0.0) : T(0);
        return {first + (digits - buf) + 1, errc{}};
    }
    char* end = nullptr;
    errno = 0;
    const long double v = strtold(buf, &end);
    if (end == buf) return {first, errc::invalid_argument};
    const from_chars_result r{first + (end - buf), errc{}};
    if (errno == ERANGE) return {r.ptr, errc::result_out_of_range};
    const T t = static_cast<T>(v);
    if ((v > 0 || v < 0) && !(t > 0 || t < 0)) return {r.ptr, errc::result_out_of_range};
    value = t;
    return r;
}

}  // namespace zibou_web

inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return zibou_web::parseFloating(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return zibou_web::parseFloating(first, last, value);
}

}  // namespace std
