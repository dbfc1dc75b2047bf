// The machinery behind the sort predicates: one comparison per kind of key, and the
// macro that turns one row of a key table into a predicate. The tables themselves are
// in sortpredicates.h.
//
// A row is X(name, RecordType, key expression on `r`, variant, next):
//   PLAIN    the key compared with its own type (width and signedness as stored);
//   TEXT     the key is a std::string_view compared with StringLess;
//   LOWBYTE  the key's low 8 bits compared as a one-character text (0 is the empty
//            text, below every other value);
//   PITCHER  0 whenever the first record is not a pitcher (its m_isPitcher is 0),
//            else PLAIN;
//   CHAIN    PLAIN, and equal keys give the result of predicate `next`;
//   WINPCT   PLAIN, and equal keys give the result of predicate `next` with the larger
//            key first whatever the direction (g_sortDescending is restored after).
// `next` is ignored (write `none`) for the variants that do not use it.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/objectlists.h"

namespace sortdetail {
template <class K> int CompareKeys(const K& a, const K& b) {
    if (g_sortDescending == 1)
        return a > b ? -1 : 0;
    return a < b ? -1 : 0;
}
int CompareTexts(std::string_view a, std::string_view b);
int CompareLowBytes(int a, int b);
// The text of a fixed field: up to its first zero byte, at most N bytes.
template <std::size_t N> std::string_view FieldText(const char (&field)[N]) {
    std::size_t n = 0;
    while (n < N && field[n] != 0)
        ++n;
    return std::string_view(field, n);
}
} // namespace sortdetail

#define KORVANE_SORT_PLAIN(keyOf, a, b, next) sortdetail::CompareKeys(keyOf(a), keyOf(b))
#define KORVANE_SORT_TEXT(keyOf, a, b, next) sortdetail::CompareTexts(keyOf(a), keyOf(b))
#define KORVANE_SORT_LOWBYTE(keyOf, a, b, next) sortdetail::CompareLowBytes(keyOf(a), keyOf(b))
#define KORVANE_SORT_PITCHER(keyOf, a, b, next)                                                              \
    ((a)->m_isPitcher == 0 ? 0 : sortdetail::CompareKeys(keyOf(a), keyOf(b)))
#define KORVANE_SORT_CHAIN(keyOf, a, b, next)                                                                \
    (keyOf(a) == keyOf(b) ? next(a, b) : sortdetail::CompareKeys(keyOf(a), keyOf(b)))
#define KORVANE_SORT_WINPCT(keyOf, a, b, next)                                                               \
    (keyOf(a) == keyOf(b) ? [&] {                                                                          \
        const int saved = g_sortDescending;                                                                \
        g_sortDescending = 1;                                                                              \
        const int result = next(a, b);                                                                     \
        g_sortDescending = saved;                                                                          \
        return result;                                                                                     \
    }()                                                                                                    \
                          : sortdetail::CompareKeys(keyOf(a), keyOf(b)))

#define KORVANE_DECLARE_SORT_PREDICATE(name, Type, key, variant, next) int name(const Type* a, const Type* b);

#define KORVANE_DEFINE_SORT_PREDICATE(name, Type, key, variant, next)                                        \
    int name(const Type* a, const Type* b) {                                                                 \
        auto keyOf = [](const Type* r) { return key; };                                                      \
        return KORVANE_SORT_##variant(keyOf, a, b, next);                                                    \
    }
