// Scrambled password fields: layout, shifts, round trips and fields of any bytes.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/randomscript.h"
#include "league/password.h"

namespace {
using CField = std::array<uint8_t, PASSWORD_FIELD_SIZE>;

// The draw script is shared by the whole test binary, so it is reset after every test, also when
// an ASSERT leaves the body early. Without that, a seed, leftover scripted draws or strict mode
// would reach the next test.
class PasswordTest : public ::testing::Test {
protected:
    void TearDown() override { randomtest::Reset(); }
};

TEST_F(PasswordTest, EmptyPasswordIsTwentyZeroBytes) {
    CField field;
    // The filler shows that the scrambler writes the zeros itself: a byte it skipped would still
    // be 0xEE.
    field.fill(0xEE);
    randomtest::SetStrict(true); // no draw for an empty password
    ScramblePassword("", field.data());
    EXPECT_EQ(field, CField{});
    EXPECT_EQ(UnscramblePassword(field.data()), "");
}

TEST_F(PasswordTest, EachCharacterIsShiftedByItsOwnDrawnShift) {
    randomtest::ScriptResults({1, 20, 5});
    CField field;
    field.fill(0xEE);
    ScramblePassword("abc", field.data());
    // Value-initialised, so positions 3 to 9 and 13 to 19, which "abc" does not reach, are
    // expected to be zero although the field started as 0xEE.
    CField expected{};
    expected[0] = 'a' - 1;  // even positions subtract
    expected[1] = 'b' + 20; // odd positions add
    expected[2] = 'c' - 5;
    expected[10] = 1;
    expected[11] = 20;
    expected[12] = 5;
    EXPECT_EQ(field, expected);
    // One draw for each character, and none for the unused positions.
    EXPECT_EQ(randomtest::TakeRequestedRanges(), (std::vector<int>(3, 20)));
}

TEST_F(PasswordTest, TenCharactersUseAllTwentyBytes) {
    randomtest::Seed(99);
    randomtest::RecordRanges();
    CField field{};
    ScramblePassword("Secret1234", field.data());
    EXPECT_EQ(randomtest::TakeRequestedRanges(), (std::vector<int>(10, 20)));
    // The shift of position i is stored at i + 10. A full password leaves no room for a
    // terminator, so decoding has to stop by count after ten characters.
    for (int i = 10; i < 20; ++i) {
        EXPECT_GE(field[i], 1) << i;
        EXPECT_LE(field[i], 20) << i;
    }
    EXPECT_EQ(UnscramblePassword(field.data()), "Secret1234");
}

TEST_F(PasswordTest, LongerPasswordsAreCutToTen) {
    randomtest::Seed(3);
    randomtest::RecordRanges();
    CField field{};
    ScramblePassword("ABCDEFGHIJKLMNOP", field.data());
    // The six characters cut off use up no draws.
    EXPECT_EQ(randomtest::TakeRequestedRanges().size(), 10u);
    EXPECT_EQ(UnscramblePassword(field.data()), "ABCDEFGHIJ");
}

TEST_F(PasswordTest, EveryByteRoundTripsAtEveryPositionWithTheExtremeShifts) {
    // Shifts 1 and 20 on bytes 1..255 at even and odd positions carry every scrambled value
    // across the 8-bit wrap-around (1 - 20, 250 + 20) as well as inside it.
    for (int shift : {1, 20, 11}) {
        // Starts at 1 because a decoded 0 ends the password. With c = 1 and shift 20, an even
        // position stores 1 - 20 = 237 in eight bits, and 237 + 20 = 257 comes back as 1.
        for (int c = 1; c <= 255; ++c) {
            const std::string password(10, static_cast<char>(c));
            randomtest::ScriptResults(std::vector<int>(10, shift));
            CField field{};
            ScramblePassword(password, field.data());
            ASSERT_EQ(UnscramblePassword(field.data()), password) << "byte " << c << " shift " << shift;
        }
    }
}

TEST_F(PasswordTest, RandomPasswordsOfAnyLengthRoundTrip) {
    randomtest::Seed(2024);
    for (int round = 0; round < 2000; ++round) {
        // Gives the lengths 0 to 10 in turn.
        const int length = round % 11;
        std::string password;
        // The remainder is 0 to 254, so adding 1 gives bytes 1 to 255 and never the 0 that would
        // end the password early. Round 2, i = 1 gives 1 + 175 = 176.
        for (int i = 0; i < length; ++i)
            password += static_cast<char>(1 + (round * 37 + i * 101) % 255);
        CField field{};
        ScramblePassword(password, field.data());
        ASSERT_EQ(UnscramblePassword(field.data()), password) << "round " << round;
        for (int i = length; i < 10; ++i)
            ASSERT_TRUE(field[i] == 0 && field[i + 10] == 0) << "position " << i << " past the end";
    }
}

TEST_F(PasswordTest, ScramblingTwiceDrawsNewShifts) {
    randomtest::Seed(5);
    CField first{};
    CField second{};
    ScramblePassword("pitcher", first.data());
    ScramblePassword("pitcher", second.data());
    // The second call goes on in the same random sequence, so the same word gets other shifts; the
    // seed is fixed, so the result does not vary between runs.
    EXPECT_NE(first, second);
    EXPECT_EQ(UnscramblePassword(first.data()), UnscramblePassword(second.data()));
}

TEST_F(PasswordTest, FieldsOfAnyBytesDecodeToAtMostTenCharacters) {
    CField field;
    // Even positions add the shift back, 0x41 + 0x41 = 0x82; odd ones subtract it, 0x41 - 0x41 =
    // 0.
    field.fill(0x41); // decodes to 0x82 and 0x00: stops after one character
    EXPECT_EQ(UnscramblePassword(field.data()), "\x82");
    for (int i = 0; i < 10; ++i) {
        field[i] = static_cast<uint8_t>('A' + i);
        // A shift of 0 is never drawn, yet the decoder takes it and leaves the character as
        // stored.
        field[i + 10] = 0;
    }
    EXPECT_EQ(UnscramblePassword(field.data()), "ABCDEFGHIJ");
    field[3] = 0; // a decoded 0 ends the password; nothing after it is read
    EXPECT_EQ(UnscramblePassword(field.data()), "ABC");
}
} // namespace
