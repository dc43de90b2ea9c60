// Sixteen-bytes-at-a-time skipping over bytes a scanner need not look at. Each function returns
// the first position at or after p that may matter (a candidate the caller then examines one
// byte at a time), or the position where fewer than sixteen bytes remain before size.
#pragma once

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace xml::scan {

enum class Set {
    Content,  // "<", byte 0, bytes of 0x80 and more
    Quoted,   // either quote, "<", "&", byte 0, bytes of 0x80 and more
    Text,     // bytes up to 0x20, "<", ">", "=", "/", "&", bytes of 0x80 and more
    NonSpace, // anything but tab, line feed, carriage return and blank
};

#if defined(__SSE2__)

template <Set set> inline int Candidates(__m128i v) {
    auto eq = [&](char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
    if constexpr (set == Set::NonSpace) {
        __m128i space =
            _mm_or_si128(_mm_or_si128(eq(' '), eq('\n')), _mm_or_si128(eq('\t'), eq('\r')));
        return ~_mm_movemask_epi8(space) & 0xFFFF;
    } else {
        __m128i hit = _mm_or_si128(eq('<'), eq(0));
        if constexpr (set == Set::Quoted)
            hit = _mm_or_si128(hit, _mm_or_si128(_mm_or_si128(eq('"'), eq('\'')), eq('&')));
        if constexpr (set == Set::Text) {
            __m128i low = _mm_cmpeq_epi8(_mm_max_epu8(v, _mm_set1_epi8(0x20)), _mm_set1_epi8(0x20));
            hit = _mm_or_si128(hit, _mm_or_si128(low, _mm_or_si128(eq('>'), eq('='))));
            hit = _mm_or_si128(hit, _mm_or_si128(eq('/'), eq('&')));
        }
        return _mm_movemask_epi8(hit) | _mm_movemask_epi8(v); // the high bit marks 0x80 and up
    }
}

template <Set set> inline std::size_t Skip(const char* s, std::size_t p, std::size_t size) {
    while (p + 16 <= size) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + p));
        int m = Candidates<set>(v);
        if (m != 0)
            return p + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(m)));
        p += 16;
    }
    return p;
}

// Adds the number of "<" and "=" bytes in [s, s + n) to lt and eq.
inline void CountMarkup(const char* s, std::size_t n, std::size_t& lt, std::size_t& eq) {
    std::size_t i = 0;
    const __m128i zero = _mm_setzero_si128();
    auto sum = [&](__m128i counts) {
        __m128i s2 = _mm_sad_epu8(counts, zero);
        return static_cast<std::size_t>(_mm_cvtsi128_si32(s2)) +
               static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(s2, 8)));
    };
    while (i + 16 <= n) {
        __m128i accLt = zero, accEq = zero; // byte counters, emptied before they can overflow
        for (int k = 0; k < 255 && i + 16 <= n; ++k, i += 16) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            accLt = _mm_sub_epi8(accLt, _mm_cmpeq_epi8(v, _mm_set1_epi8('<')));
            accEq = _mm_sub_epi8(accEq, _mm_cmpeq_epi8(v, _mm_set1_epi8('=')));
        }
        lt += sum(accLt);
        eq += sum(accEq);
    }
    for (; i < n; ++i) {
        lt += s[i] == '<';
        eq += s[i] == '=';
    }
}

#else

template <Set> inline std::size_t Skip(const char*, std::size_t p, std::size_t) {
    return p;
}

inline void CountMarkup(const char* s, std::size_t n, std::size_t& lt, std::size_t& eq) {
    for (std::size_t i = 0; i < n; ++i) {
        lt += s[i] == '<';
        eq += s[i] == '=';
    }
}

#endif

} // namespace xml::scan
