// Shared number, random, text and file helpers, and the test control of the random draws.
#include "common/helpers.h"
#include "common/TextColumns.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/TextColumns.h"
#include "common/randomscript.h"
#include "platform/random.h"

namespace {

// Test control of the draws. Everything stays off (and untouched) in a normal run, so a
// draw costs one flag test on top of the generator.
struct CScriptStep {
    bool isResult; // a wanted RandomInt result rather than a raw value
    int value;
};

struct CRandomControl {
    bool active = false;    // a script, strict mode or the record is on
    bool recording = false; // keep the n of every draw
    bool strict = false;
    std::vector<CScriptStep> script;
    std::size_t next = 0;
    std::vector<int> ranges;
};

CRandomControl& Control() {
    static CRandomControl control;
    return control;
}

void Activate(CRandomControl& c) {
    if (c.active)
        return;
    c.active = true;
    randomdetail::g_controlled = true;
    // Room for a long scripted sequence; a test that draws more only grows it.
    c.script.reserve(1024);
    c.ranges.reserve(4096);
}

using randomdetail::ResultForRaw;

// The smallest raw value whose result for n is the wanted one.
int RawForResult(int wanted, int n) {
    if (n >= 1) {
        // Results grow with r: search the first r that reaches the wanted value.
        int lo = 0;
        int hi = RAW_RANDOM_MAX + 1;
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (ResultForRaw(mid, n) >= wanted)
                hi = mid;
            else
                lo = mid + 1;
        }
        if (lo <= RAW_RANDOM_MAX && ResultForRaw(lo, n) == wanted)
            return lo;
    } else {
        for (int r = 0; r <= RAW_RANDOM_MAX; ++r)
            if (ResultForRaw(r, n) == wanted)
                return r;
    }
    throw std::out_of_range("scripted random result " + std::to_string(wanted) +
                            " cannot come from RandomInt(" + std::to_string(n) + ")");
}

int DrawScripted(CRandomControl& c, int n) {
    if (c.recording)
        c.ranges.push_back(n);
    if (c.next < c.script.size()) {
        const CScriptStep step = c.script[c.next++];
        if (c.next == c.script.size()) {
            c.script.clear();
            c.next = 0;
        }
        return step.isResult ? RawForResult(step.value, n) : step.value;
    }
    if (c.strict)
        throw CRandomScriptExhausted();
    return DrawRawRandom();
}

void AppendScript(bool isResult, const std::vector<int>& values) {
    CRandomControl& c = Control();
    Activate(c);
    c.recording = true;
    for (int v : values) {
        if (!isResult && (v < 0 || v > RAW_RANDOM_MAX))
            throw std::out_of_range("scripted raw random value " + std::to_string(v) +
                                    " is outside 0..32767");
        c.script.push_back({isResult, v});
    }
}
} // namespace

bool randomdetail::g_controlled = false;

int randomdetail::ControlledRandomInt(int n) { return ResultForRaw(DrawScripted(Control(), n), n); }

int randomdetail::ResultForNonPositiveRange(int r, int n) {
    const double x = r / static_cast<double>(RAW_RANDOM_MAX) * (static_cast<double>(n) - 1.0);
    return RoundToInt(x) + 1;
}

namespace randomtest {
void Seed(uint64_t seed) {
    // Seeding alone records nothing: seeded tests may play whole seasons.
    Reset();
    SeedRandom(seed);
}

void ScriptRaw(const std::vector<int>& raw) { AppendScript(false, raw); }

void ScriptResults(const std::vector<int>& results) { AppendScript(true, results); }

void SetStrict(bool strict) {
    CRandomControl& c = Control();
    Activate(c);
    c.recording = true;
    c.strict = strict;
}

void RecordRanges() {
    Activate(Control());
    Control().recording = true;
}

std::vector<int> TakeRequestedRanges() {
    CRandomControl& c = Control();
    std::vector<int> taken(c.ranges.begin(), c.ranges.end());
    c.ranges.clear();
    return taken;
}

void Reset() {
    CRandomControl& c = Control();
    c.active = false;
    randomdetail::g_controlled = false;
    c.recording = false;
    c.strict = false;
    c.script.clear();
    c.next = 0;
    c.ranges.clear();
}
} // namespace randomtest

// Beyond int, NaN and the range ends: the inline RoundToInt handles the rest.
int RoundToIntOutOfRange(double x) {
    if (std::isnan(x))
        return 0;
    double whole = 0.0;
    const double fraction = std::modf(x, &whole);
    if (fraction >= 0.5)
        whole += 1.0;
    if (whole >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (whole <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(whole);
}

namespace {
int RoundToMultiple(double x, int unit) {
    const int64_t rounded = static_cast<int64_t>(RoundToInt(x / unit)) * unit;
    return static_cast<int>(std::clamp<int64_t>(rounded, INT_MIN, INT_MAX));
}
} // namespace

int RoundToHundreds(double x) { return RoundToMultiple(x, 100); }

int RoundToTenThousands(double x) { return RoundToMultiple(x, 10000); }

bool IsInRange(int x, int lo, int hi) { return lo < x && x <= hi; }

int Mod(int64_t n, int64_t m) { return static_cast<int>(((n % m) + m) % m); }

std::string IntToString(int v) { return std::to_string(v); }

namespace {
// Digits after the point of the exact decimal expansion of a finite, positive double.
int ExactDecimalPlaces(double magnitude) {
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    // magnitude = mantissa * 2^(exponent - 53), the mantissa a whole number below 2^53.
    uint64_t mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    int trailingZeros = 0;
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++trailingZeros;
    }
    return std::max(0, 53 - exponent - trailingZeros);
}

// Adds one to the last digit of a digit string, carrying to the left.
void IncrementDigits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}
} // namespace

namespace {
// The text of a value rounded to its last place: the whole digits without leading zeros (empty
// below 1) and the places.
std::string ComposeDecimalText(bool negative, const std::string& whole, const std::string& fraction,
                               int decimals) {
    std::string text;
    const bool isZero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
    if (negative && !isZero)
        text += '-';
    // Below 1 there is no leading zero (.300), except with two decimals (0.05).
    if (!whole.empty())
        text += whole;
    else if (decimals == 0 || decimals == 2)
        text += '0';
    if (decimals > 0) {
        text += '.';
        text += fraction;
    }
    return text;
}

// The exact decimal value first, then rounded half away from zero at the last place, as the
// classic fixed-point conversion does (so 0.125 with 2 decimals reads 0.13).
std::string FormatMagnitudeExactly(bool negative, double magnitude, int decimals) {
    std::string whole = "0";
    std::string fraction;
    if (magnitude != 0.0) {
        std::array<char, 1500> buffer{}; // 309 integer digits, the point, 1074 places
        const int places = ExactDecimalPlaces(magnitude);
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                          std::chars_format::fixed, places);
        const std::string exact(buffer.data(), result.ptr);
        const std::size_t point = exact.find('.');
        whole = exact.substr(0, point);
        if (point != std::string::npos)
            fraction = exact.substr(point + 1);
    }
    const bool roundUp = fraction.size() > static_cast<std::size_t>(decimals) &&
                         fraction[static_cast<std::size_t>(decimals)] >= '5';
    fraction.resize(static_cast<std::size_t>(decimals), '0');

    std::string digits = whole + fraction;
    if (roundUp)
        IncrementDigits(digits);
    whole = digits.substr(0, digits.size() - fraction.size());
    fraction = digits.substr(digits.size() - fraction.size());
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    return ComposeDecimalText(negative, whole, fraction, decimals);
}

// The same rounding decided in a double, for the figures of every screen and box score: the
// scaled value errs by at most half a unit of its last bit, far less than the margin, so only
// a value within the margin of a tie needs the exact expansion. False (and nothing appended)
// when it does, or when the value or the places are too large for the quick way. The text is
// the one ComposeDecimalText makes, written straight after the text it is appended to.
bool AppendMagnitudeQuickly(bool negative, double magnitude, int decimals, std::string& text) {
    static constexpr double SCALES[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    static constexpr uint64_t UNITS[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    constexpr int QUICK_PLACES = 6;
    constexpr double QUICK_LIMIT = 1e9;
    constexpr double TIE_MARGIN = 1e-6;
    if (decimals > QUICK_PLACES)
        return false;
    const double scaled = magnitude * SCALES[decimals];
    if (!(scaled < QUICK_LIMIT))
        return false;
    const double below = std::floor(scaled);
    const double rest = scaled - below;
    if (std::fabs(rest - 0.5) <= TIE_MARGIN)
        return false;
    const uint64_t units = static_cast<uint64_t>(below) + (rest > 0.5 ? 1 : 0);
    const uint64_t wholeUnits = units / UNITS[decimals];
    const uint64_t fractionUnits = units % UNITS[decimals];
    if (negative && units != 0)
        text += '-';
    char digits[24];
    if (wholeUnits != 0)
        text.append(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, wholeUnits).ptr - digits));
    else if (decimals == 0 || decimals == 2)
        text += '0';
    if (decimals > 0) {
        text += '.';
        const auto length =
            static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, fractionUnits).ptr - digits);
        text.append(static_cast<std::size_t>(decimals) - length, '0');
        text.append(digits, length);
    }
    return true;
}
} // namespace

void AppendDecimal(std::string& text, double value, int decimals) {
    if (std::isnan(value)) {
        text += "nan";
        return;
    }
    if (std::isinf(value)) {
        text += value < 0 ? "-inf" : "inf";
        return;
    }
    // No record field needs more places than a double holds exactly.
    decimals = std::clamp(decimals, 0, 1100);
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (!AppendMagnitudeQuickly(negative, magnitude, decimals, text))
        text += FormatMagnitudeExactly(negative, magnitude, decimals);
}

std::string FormatDecimal(double value, int decimals) {
    std::string text;
    AppendDecimal(text, value, decimals);
    return text;
}

std::string helperstest::FormatDecimalExactly(double value, int decimals) {
    return FormatMagnitudeExactly(std::signbit(value), std::fabs(value), decimals);
}

std::string FormatThousands(int v) {
    const std::string digits = IntToString(v);
    const std::size_t sign = (!digits.empty() && digits[0] == '-') ? 1 : 0;
    std::string text = digits.substr(0, sign);
    const std::size_t count = digits.size() - sign;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            text += '.';
        text += digits[sign + i];
    }
    return text;
}

std::string Substring(const std::string& text, int from, int to) {
    const int64_t first = std::max(from, 1);
    const int64_t last = std::min<int64_t>(to, static_cast<int64_t>(text.size()));
    if (last < first)
        return std::string();
    return text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

void CopyToFixedField(const std::string& text, char* field, int size) {
    if (field == nullptr || size <= 0)
        return;
    const std::size_t width = static_cast<std::size_t>(size);
    const std::size_t copied = std::min(text.size(), width);
    std::copy_n(text.data(), copied, field);
    std::fill(field + copied, field + width, '\0');
}

bool ReadCsvLine(std::FILE* file, std::string& line) {
    line.clear();
    if (file == nullptr || !ReadTextLine(file, line))
        return false;
    if (line == ",")
        line.clear();
    return true;
}

std::string GetCsvField(int index, const std::string& line) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string::npos)
            return std::string();
        start = comma + 1;
    }
    const std::size_t end = line.find(',', start);
    if (end == std::string::npos)
        return std::string();
    std::string field = line.substr(start, end - start);
    StripCsvFieldQuotes(field);
    return field;
}

void StripCsvFieldQuotes(std::string& field) {
    if (field.size() > 1) {
        if (field.back() == '"')
            field.pop_back();
        if (!field.empty() && field.front() == '"')
            field.erase(0, 1);
    }
}

std::string SanitizeName(const std::string& name) {
    std::string clean;
    clean.reserve(name.size());
    for (char ch : name) {
        const unsigned char byte = static_cast<unsigned char>(ch);
        if (byte >= 32 && byte != 0xA7)
            clean += ch;
    }
    return clean;
}

std::string ToUpperLatin1(const std::string& text) {
    std::string upper = text;
    for (char& ch : upper) {
        const unsigned char byte = static_cast<unsigned char>(ch);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7))
            ch = static_cast<char>(byte - 0x20);
    }
    return upper;
}
