// Rounding, number texts, text cutting, fixed fields, comma-separated lines and names.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "common/TextColumns.h"
#include "common/InningRate.h"
#include "common/helpers.h"

namespace {
// Checks the number, text, CSV and name helpers, mostly by tables of inputs with the exact results
// they must give. Two tests instead set a helper against a second way to the same result:
// RoundToInt against RoundByParts, and FormatDecimal against helperstest::FormatDecimalExactly.
// The CSV line tests read temporary files through CsvFileTest, where Open has to come before
// ReadAll and TearDown closes what was opened. The tests share no state and can run in any order.
TEST(RoundingTest, HalfUpForPositiveValuesAndCutForNegativeOnes) {
    const std::vector<std::pair<double, int>> cases = {{2.5, 3},   {2.49, 2}, {0.5, 1},  {0.0, 0}, {-2.5, -2},
                                                       {-2.7, -2}, {-0.7, 0}, {-0.5, 0}, {7.0, 7}};
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(RoundToInt(x), expected) << x;
}

// Values beyond int stop at its nearer limit, and NaN, which has no nearer limit, gives 0.
// RoundToHundreds saturates to INT_MAX itself, which is no multiple of a hundred.
TEST(RoundingTest, OutOfRangeValuesSaturate) {
    EXPECT_EQ(RoundToInt(1e300), INT_MAX);
    EXPECT_EQ(RoundToInt(-1e300), INT_MIN);
    EXPECT_EQ(RoundToInt(std::numeric_limits<double>::infinity()), INT_MAX);
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
    EXPECT_EQ(RoundToHundreds(1e12), INT_MAX);
}

// Rounding by modf's parts: the results every league was played with.
int RoundByParts(double x) {
    // NaN fails every comparison below and would reach the cast, which is undefined for it.
    if (std::isnan(x))
        return 0;
    double whole = 0.0;
    // Both parts take the sign of x, so a negative fraction never reaches 0.5 and the value is cut
    // toward zero: -2.7 splits into -2 and -0.7 and gives -2, while 2.5 splits into 2 and 0.5 and
    // gives 3.
    const double fraction = std::modf(x, &whole);
    if (fraction >= 0.5)
        whole += 1.0;
    // The limits are tested as doubles before the cast, because casting a double outside int's
    // range is undefined. 2147483646.5 has become 2147483647 by now and returns here.
    if (whole >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (whole <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(whole);
}

TEST(RoundingTest, SameAsRoundingByPartsAtEdgesAndOnARandomSample) {
    // The edges sit where a shortcut would slip. For 0.49999999999999994, the double just below
    // 0.5, adding 0.5 gives 1.0 in double arithmetic, so a floor of the sum would return 1 instead
    // of 0. The values around 2147483647 and -2147483648 lie on both sides of saturation.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  -0.5,
                                  0.49999999999999994,
                                  1.5,
                                  2147483646.5,
                                  2147483646.49,
                                  2147483647.0,
                                  2147483647.5,
                                  -2147483647.9,
                                  -2147483648.0,
                                  -2147483648.5,
                                  1e-300,
                                  -1e-300,
                                  4503599627370495.5,
                                  std::numeric_limits<double>::denorm_min(),
                                  std::nextafter(0.5, 0.0),
                                  std::nextafter(2147483647.0, 0.0),
                                  std::nextafter(-2147483648.0, 0.0)};
    // A fixed start makes the sample the same on each run, so a failure can be repeated. It must
    // not be zero, since the shifts and xors below would then yield zero forever.
    uint64_t state = 88172645463325252ULL;
    for (int i = 0; i < 1000000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // The shift leaves 53 bits, as many as a double holds exactly, and dividing by 2 to the
        // 53rd puts unit in 0 up to but not including 1.
        const double unit = static_cast<double>(state >> 11) / 9007199254740992.0;
        // With 0.3 taken off, unit runs from -0.3 to 0.7, so the scales give about -60 to 140,
        // -300,000 to 700,000 and -1.5 to 3.5 billion. The last passes INT_MAX but not INT_MIN,
        // which the fixed edges cover.
        const double scale = i % 3 == 0 ? 200.0 : i % 3 == 1 ? 1e6 : 5e9;
        values.push_back((unit - 0.3) * scale);
        // Exact halves from 0.5 to 999.5, which the scaled values above would hardly ever hit.
        values.push_back(std::floor(unit * 1000.0) + 0.5);
    }
    for (const double x : values)
        ASSERT_EQ(RoundToInt(x), RoundByParts(x)) << x;
}

// The rule of RoundToInt carries over to the scaled amount: 150 is 1.5 hundreds and goes up to
// 200, -150 is -1.5 hundreds and is cut to -100, and 1235000 is 123.5 ten-thousands and becomes
// 1240000.
TEST(RoundingTest, MoneyRoundsToHundredsAndTenThousands) {
    EXPECT_EQ(RoundToHundreds(149.99), 100);
    EXPECT_EQ(RoundToHundreds(150), 200);
    EXPECT_EQ(RoundToHundreds(-150), -100);
    EXPECT_EQ(RoundToTenThousands(1234999), 1230000);
    EXPECT_EQ(RoundToTenThousands(1235000), 1240000);
}

TEST(RangeTest, LowerBoundExcludedUpperIncluded) {
    EXPECT_FALSE(IsInRange(5, 5, 10));
    EXPECT_TRUE(IsInRange(6, 5, 10));
    EXPECT_TRUE(IsInRange(10, 5, 10));
    EXPECT_FALSE(IsInRange(11, 5, 10));
}

// INT_MIN is the edge here: its magnitude does not fit an int, so writing the sign and then the
// negated value would overflow.
TEST(NumberTextTest, IntToString) {
    EXPECT_EQ(IntToString(0), "0");
    EXPECT_EQ(IntToString(-42), "-42");
    EXPECT_EQ(IntToString(INT_MIN), "-2147483648");
}

struct CDecimalCase {
    double value;
    int decimals;
    const char* text;
};

TEST(NumberTextTest, FormatDecimal) {
    const std::vector<CDecimalCase> cases = {
        // Below 1 without a leading zero, except with two decimals; zero likewise.
        {0.3, 3, ".300"},
        {0.05, 3, ".050"},
        {0.005, 3, ".005"},
        {0.05, 2, "0.05"},
        {0.5, 1, ".5"},
        {0.5, 3, ".500"},
        {0.5, 2, "0.50"},
        {0.0, 3, ".000"},
        {0.0, 2, "0.00"},
        {0.0, 1, ".0"},
        {3.456, 2, "3.46"},
        {12.34, 1, "12.3"},
        {1234567.891, 2, "1234567.89"},
        {0.3333333, 3, ".333"},
        // Rounding of the stored value at the last place: 9.95 is stored a little below 9.95,
        // 0.0005 a little above 0.0005; 0.125 is an exact tie and rounds away from zero.
        {9.95, 1, "9.9"},
        {0.0005, 3, ".001"},
        {0.125, 2, "0.13"},
        {2.5, 0, "3"},
        {0.9996, 3, "1.000"},
        {0.996, 2, "1.00"},
        {0.0004, 3, ".000"},
        {0.00001, 3, ".000"},
        {1e-300, 3, ".000"},
        // Negative values keep their sign unless they round to zero.
        {-0.3, 3, "-.300"},
        {-0.05, 2, "-0.05"},
        {-3.456, 2, "-3.46"},
        {-0.125, 2, "-0.13"},
        {-0.0001, 3, ".000"},
        {-0.0, 2, "0.00"},
    };
    for (const CDecimalCase& c : cases) {
        EXPECT_EQ(FormatDecimal(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
        // Appended after a line's text, the quick and the exact way alike (0.125 is a tie).
        std::string line = "AVG ";
        AppendDecimal(line, c.value, c.decimals);
        EXPECT_EQ(line, std::string("AVG ") + c.text) << c.value << " with " << c.decimals;
    }
}

// FormatDecimal rounds most values in a double and leaves those next to a tie to the exact
// expansion: both must give one text. Values on and beside the ties of every place count the
// quick way serves (and one more), stored a little above and below, and values whose scaled
// form is near its limit; sampled evenly, a few hundred thousand texts.
TEST(NumberTextTest, FormatDecimalQuickAndExactWaysAgree) {
    for (int decimals = 0; decimals <= 7; ++decimals)
        for (int i = -2000; i <= 2000; ++i) {
            // Half a unit of the third place: i = 2 gives 0.0025. Most such ties have no exact
            // double, so the neighbours on both sides are tried too, while i / 8.0 supplies ties
            // that are stored exactly, such as 0.125 at two places.
            const double tie = (i + 0.5) / 1000.0;
            for (const double value : {i / 1000.0, tie, std::nextafter(tie, 1e9), std::nextafter(tie, -1e9),
                                       i / 8.0, i / 3.0, i * 0.0125 + 0.0005, i * 249999.9995})
                ASSERT_EQ(FormatDecimal(value, decimals), helperstest::FormatDecimalExactly(value, decimals))
                    << value << " with " << decimals;
        }
}

TEST(NumberTextTest, FormatDecimalOfExtremeValues) {
    EXPECT_EQ(FormatDecimal(std::numeric_limits<double>::infinity(), 2), "inf");
    EXPECT_EQ(FormatDecimal(-std::numeric_limits<double>::infinity(), 2), "-inf");
    EXPECT_EQ(FormatDecimal(std::nan(""), 3), "nan");
    const std::string huge = FormatDecimal(1.7976931348623157e308, 3);
    // 309 digits before the point, then the point and three zeros.
    EXPECT_EQ(huge.size(), 309u + 4u);
    EXPECT_EQ(huge.substr(0, 5), "17976");
    EXPECT_EQ(huge.substr(huge.size() - 4), ".000");
    const std::string tiny = FormatDecimal(std::numeric_limits<double>::denorm_min(), 1100);
    // The point and 1100 digits; a value below 1 has no leading zero at this count of places
    // either.
    EXPECT_EQ(tiny.size(), 1101u);
    // The first 324 characters are the point and 323 zeros, so the digits of the value start at
    // index 324.
    EXPECT_EQ(tiny.substr(0, 324), "." + std::string(323, '0'));
    EXPECT_EQ(tiny.substr(324, 5), "49406"); // 4.9406564584124654e-324
    // A negative count of places acts as none.
    EXPECT_EQ(FormatDecimal(1.0, -3), "1");
}

// A rate over innings has no value over no innings, whatever figure is stored (a stale one, or
// the zero of a line never credited); an out is enough to give it one.
TEST(NumberTextTest, FormatInningRateDashesOverNoInnings) {
    struct CCase {
        double rate;
        int innings, thirds, decimals;
        const char* text;
    };
    // Innings and thirds decide on the dashes, not the rate: 4.5 over nothing is dashed, while 0.0
    // over a single third is "0.00". The dashes follow the count of places, and 12.25, an exact
    // tie in a double, goes up to 12.3.
    const CCase cases[] = {
        {0.0, 0, 0, 2, "-.--"},  {4.5, 0, 0, 2, "-.--"}, {0.0, 0, 0, 1, "-.-"},  {0.0, 0, 1, 2, "0.00"},
        {54.0, 0, 1, 2, "54.00"}, {3.456, 9, 0, 2, "3.46"}, {0.0, 1, 0, 1, ".0"}, {12.25, 4, 2, 1, "12.3"},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(FormatInningRate(c.rate, c.innings, c.thirds, c.decimals), c.text)
            << c.rate << " over " << c.innings << "." << c.thirds;
    // A local type with just these three members is enough for FormatEra, which thus goes by the
    // member names and not by a certain class. Renaming one here breaks the build.
    struct CLine {
        double m_era;
        int m_innings, m_thirds;
    };
    EXPECT_EQ(FormatEra(CLine{2.0, 0, 0}), "-.--");
    EXPECT_EQ(FormatEra(CLine{2.0, 9, 0}), "2.00");
}

// Groups are counted from the right and the sign is no digit, so -999 gets no point. INT_MIN again
// has no positive int to fall back on.
TEST(NumberTextTest, FormatThousandsSeparatesEveryThreeDigits) {
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "0"},
        {999, "999"},
        {1000, "1.000"},
        {-999, "-999"},
        {-1000, "-1.000"},
        {12345678, "12.345.678"},
        {1234567, "1.234.567"},
        {-1234567, "-1.234.567"},
        {1234567890, "1.234.567.890"},
        {INT_MIN, "-2.147.483.648"},
    };
    for (const auto& [v, text] : cases)
        EXPECT_EQ(FormatThousands(v), text) << v;
}

struct CSubstringCase {
    const char* text;
    int from;
    int to;
    const char* expected;
};

// Positions outside the text are clamped to it, so 0..2 of "ABC" gives "AB" and 2..10 gives "BC".
// A start past the end, or an end before the start, gives an empty text. The INT_MAX and INT_MIN
// rows guard against overflow when a position is shifted or a length worked out.
TEST(TextTest, SubstringTakesOneBasedInclusivePositions) {
    const std::vector<CSubstringCase> cases = {
        {"ABCDE", 2, 4, "BCD"},     {"ABC", 2, 10, "BC"}, {"ABC", 3, 2, ""},
        {"ABC", 4, 9, ""},          {"ABC", 0, 2, "AB"},  {"ABC", -5, 1, "A"},
        {"ABC", 1, INT_MAX, "ABC"}, {"", 1, 1, ""},       {"ABC", INT_MIN, INT_MIN, ""},
    };
    for (const CSubstringCase& c : cases)
        EXPECT_EQ(Substring(c.text, c.from, c.to), c.expected) << c.text << " " << c.from << ".." << c.to;
}

TEST(TextTest, CopyToFixedFieldZeroFillsOrFillsWithoutTerminator) {
    std::array<char, 8> field;
    // The filler shows which bytes a call wrote and that it stayed within the given size.
    field.fill('x');
    CopyToFixedField("ABC", field.data(), 5);
    // The explicit length 8 is needed on both sides, as a plain C string would end at the first
    // zero byte.
    EXPECT_EQ(std::string(field.data(), 8), std::string("ABC\0\0xxx", 8));

    field.fill('x');
    CopyToFixedField("ABC", field.data(), 3);
    // A text that fills the field leaves no room for a zero, so whoever reads such a field must go
    // by its size.
    EXPECT_EQ(std::string(field.data(), 8), "ABCxxxxx");

    field.fill('x');
    CopyToFixedField("ABCDEFGHIJ", field.data(), 4);
    EXPECT_EQ(std::string(field.data(), 8), "ABCDxxxx");

    field.fill('x');
    // A size of zero or below writes nothing, not even a terminator.
    CopyToFixedField("ABC", field.data(), 0);
    CopyToFixedField("ABC", field.data(), -3);
    EXPECT_EQ(std::string(field.data(), 8), "xxxxxxxx");
}

struct CCsvCase {
    int index;
    const char* line;
    const char* field;
};

// A field counts only once its comma is found, so index 2 of "a,b,c" is empty although a c stands
// there. An index past the last field gives an empty text too, and a negative one acts as 0.
TEST(CsvTest, FieldsNeedATrailingCommaAndLoseOneQuoteEachSide) {
    const std::vector<CCsvCase> cases = {
        {1, "a,\"b\",c,", "b"}, {2, "a,b,c", ""},  {5, "a,b,", ""},  {0, "a,b,", "a"},
        {1, "a,,c,", ""},       {0, "\"\",", ""},  {0, "\"x,", "x"}, // one quote at the start goes too
        {0, "\",", "\""},                                            // a single character keeps its quote
        {0, "\"a\"\",", "a\""},                                      // only one quote each side, no escaping
        {0, "\"a,b\",c,", "a"},                                      // quotes do not protect a comma
        {1, "\"a,b\",c,", "b"}, {-1, "a,b,", "a"}, {0, "", ""},
    };
    for (const CCsvCase& c : cases)
        EXPECT_EQ(GetCsvField(c.index, c.line), c.field) << c.index << " of " << c.line;
}

// Holds one temporary file per test: a second Open in the same test would replace the handle that
// TearDown closes.
class CsvFileTest : public ::testing::Test {
protected:
    std::FILE* Open(const std::string& content) {
        m_file = std::tmpfile();
        EXPECT_NE(m_file, nullptr);
        std::fwrite(content.data(), 1, content.size(), m_file);
        // C requires repositioning between writing and reading one stream, and reading has to
        // start at the first byte.
        std::rewind(m_file);
        return m_file;
    }
    void TearDown() override {
        // Closing a file from tmpfile also deletes it.
        if (m_file != nullptr)
            std::fclose(m_file);
    }
    std::vector<std::string> ReadAll(std::FILE* file) {
        std::vector<std::string> lines;
        // The old text proves that ReadCsvLine empties the line when it finds no more, even in a
        // file that never had one.
        std::string line = "stale";
        while (ReadCsvLine(file, line))
            lines.push_back(line);
        EXPECT_EQ(line, "");
        return lines;
    }
    std::FILE* m_file = nullptr;
};

// A last line without a line end is still delivered before reading stops, and a CRLF loses both of
// its bytes.
TEST_F(CsvFileTest, LinesLoseOnlyTheirLineEnds) {
    std::FILE* file = Open("Smith,John,\n,\r\nlast,CRLF,\r\nno end");
    EXPECT_EQ(ReadAll(file), (std::vector<std::string>{"Smith,John,", "", "last,CRLF,", "no end"}));
}

// The 250 characters come as 199 and 51, and nothing tells the caller that the second piece
// continues the first. The line after it is read normally.
TEST_F(CsvFileTest, LongLinesComeInPiecesOf199Bytes) {
    const std::string longLine(250, 'a');
    std::FILE* file = Open(longLine + "\nb,\n");
    EXPECT_EQ(ReadAll(file), (std::vector<std::string>{longLine.substr(0, 199), longLine.substr(199), "b,"}));
}

TEST_F(CsvFileTest, EmptyFileAndNoFile) {
    EXPECT_TRUE(ReadAll(Open("")).empty());
    std::string line = "x";
    // A null file reads as one at its end, so a caller may pass on the result of a failed open.
    EXPECT_FALSE(ReadCsvLine(nullptr, line));
}

TEST(NameTest, SanitizeNameDropsLinkMarkersAndControlBytes) {
    // The literal is split because B is a hex digit and would otherwise be read as part of the
    // \xA7 escape.
    EXPECT_EQ(SanitizeName("A\xA7"
                           "B\r\nC\t"),
              "ABC");
    // The length is given because the text holds a zero byte, where a plain C string would end.
    // That byte is dropped, while \xE9 lies above the control bytes and stays.
    EXPECT_EQ(SanitizeName(std::string("Jos\xE9\0X", 6)), "Jos\xE9X");
    EXPECT_EQ(SanitizeName("O'Neil-Smith Jr."), "O'Neil-Smith Jr.");
    // A name made up of nothing but dropped bytes comes back empty, so callers can't count on
    // getting any text.
    EXPECT_EQ(SanitizeName("\x01\x1F"), "");
}
} // namespace
