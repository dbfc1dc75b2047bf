// Shared number, random, text and file helpers that every subsystem calls.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/random.h"

namespace randomdetail {
// A test script, strict mode or the record of ranges is on (common/randomscript.h).
extern bool g_controlled;
int ControlledRandomInt(int n);
int ResultForNonPositiveRange(int r, int n);

// 1 + RoundToInt(r / 32767.0 * (n - 1)). For n >= 1 it is worked out in integers, which
// every draw can afford: the exact quotient r (n - 1) / 32767 is never a half (32767 is odd),
// and it lies at least 1/65534 from one, far beyond the double form's error (below 1e-6 for
// any int n), so rounding half up gives the same whole number either way.
inline int ResultForRaw(int r, int n) {
    if (n >= 1) {
        const int64_t scaled = static_cast<int64_t>(r) * (static_cast<int64_t>(n) - 1);
        return static_cast<int>((2 * scaled + RAW_RANDOM_MAX) / (2 * int64_t{RAW_RANDOM_MAX})) + 1;
    }
    return ResultForNonPositiveRange(r, n);
}
} // namespace randomdetail

// A number 1..n from the one pseudo-random sequence. The end values come half as often
// as the values between them; n = 1 always gives 1; n = 0 gives 1 (0 for r = 32767).
// Inline: a game draws about 1,300 times.
inline int RandomInt(int n) {
    if (randomdetail::g_controlled)
        return randomdetail::ControlledRandomInt(n);
    return randomdetail::ResultForRaw(DrawRawRandom(), n);
}
// True exactly when RandomInt(2) is 1.
inline bool CoinFlip() { return RandomInt(2) == 1; }

// Half up for non-negative values; negative values lose their fraction (-2.5 -> -2).
// Values beyond int saturate; NaN gives 0.
int RoundToIntOutOfRange(double x);
inline int RoundToInt(double x) {
    // Inline: every random draw rounds. Inside int's range a cast truncates as modf does,
    // and x - whole is exactly modf's fraction.
    if (x >= 0.0 && x < static_cast<double>(INT_MAX)) {
        const int whole = static_cast<int>(x);
        return x - static_cast<double>(whole) >= 0.5 ? whole + 1 : whole;
    }
    if (x < 0.0 && x > static_cast<double>(INT_MIN))
        return static_cast<int>(x); // a negative fraction never rounds up
    return RoundToIntOutOfRange(x);
}
// A prefetch changes nothing the compiler can see, so it would take a function that only
// prefetches for one without effects and drop the calls to it. A function that only prefetches
// ends with this, which the compiler must keep and which costs no instruction.
inline void KeepPrefetches(const void* start) { asm volatile("" : : "r"(start)); }
// Asks the processor to bring these bytes into its caches ahead of use; changes nothing.
inline void PrefetchBytes(const void* start, std::size_t size) {
    constexpr std::size_t CACHE_LINE = 64;
    const char* bytes = static_cast<const char*>(start);
    for (std::size_t offset = 0; offset < size; offset += CACHE_LINE)
        __builtin_prefetch(bytes + offset);
    if (size > 0)
        __builtin_prefetch(bytes + size - 1);
    KeepPrefetches(start);
}
// Visits items 0..count-1 in order, having asked the memory for each a few items before its
// turn (prefetch(k) asks for item k; it changes nothing). visit(k) returns false to stop there;
// the result is false when one did.
template <class Prefetch, class Visit> bool VisitPrefetchingAhead(std::size_t count, Prefetch prefetch, Visit visit) {
    constexpr std::size_t AHEAD = 4;
    for (std::size_t k = 0; k < count && k < AHEAD; ++k)
        prefetch(k);
    for (std::size_t k = 0; k < count; ++k) {
        if (k + AHEAD < count)
            prefetch(k + AHEAD);
        if (!visit(k))
            return false;
    }
    return true;
}
int RoundToHundreds(double x);
int RoundToTenThousands(double x);
// lo < x <= hi.
bool IsInRange(int x, int lo, int hi);
// The remainder of n / m in 0..m - 1, also for a negative n (m above 0): traits drawn from
// birth dates stay in range for any stored date.
int Mod(int64_t n, int64_t m);

std::string IntToString(int v);
// Fixed decimals, without a leading zero below 1 except with two decimals
// (.300, .050, 0.05, 3.46; zero reads .000, 0.00, .0); a negative value keeps its minus
// sign (-.300) unless it rounds to zero. The exact value of the double is rounded half
// away from zero at the last place (0.125 -> 0.13; 0.0005 is a little above its decimal
// text, so 3 decimals give .001). 0 decimals (or fewer) give the rounded whole number
// without a point; NaN and infinities read nan, inf, -inf.
std::string FormatDecimal(double value, int decimals);
namespace helperstest {
// FormatDecimal by the exact expansion alone (finite values, 0..1100 places): what its quicker
// way must always agree with.
std::string FormatDecimalExactly(double value, int decimals);
} // namespace helperstest
// "." as the thousands separator, every three digits: 12.345.678, 1.234.567.890.
std::string FormatThousands(int v);

// Characters at the 1-based positions from..to, both included; positions past the end
// are skipped, a from below 1 counts as 1, and from > to gives the empty text.
std::string Substring(const std::string& text, int from, int to);
// Copies at most size bytes and zero-fills the rest; a full field has no terminator.
// A size of 0 or less writes nothing.
void CopyToFixedField(const std::string& text, char* field, int size);

// One line of a comma-separated data file without its line end ("\n", "\r\n" or none
// on the last line); "," alone reads empty. A line over 199 bytes comes in pieces, as
// ReadTextLine gives it. False at the end of the file (or for no file).
bool ReadCsvLine(std::FILE* file, std::string& line);
// Field index (from 0) of a line; a field counts only when a comma follows it. A field
// of two or more characters loses one double quote at its end and one at its start.
std::string GetCsvField(int index, const std::string& line);
// That quote rule alone, on one field.
void StripCsvFieldQuotes(std::string& field);

// Removes the link marker 0xA7 and every byte below 32 (CR, LF, tab ...) from a name,
// so a typed or imported name can never forge a link or a line in the shared text format.
std::string SanitizeName(const std::string& name);
// Capitals of Latin-1 text: a..z and the accented small letters 0xE0..0xFE (except the
// division sign 0xF7) move up by 0x20; every other byte (0xDF, 0xFF included) stays.
std::string ToUpperLatin1(const std::string& text);
