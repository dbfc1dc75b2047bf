// Coaches.dat, Park.dat and Parkconfig.dat.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "league/Coach.h"
#include "league/Park.h"
#include "platform/paths.h"
#include "record_bytes.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/WriteFailure.h"

namespace {

// Checks how coaches and parks are stored as fixed-size records addressed by number times record
// size: 124 bytes for a coach, 140 in Park.dat and 80 in Parkconfig.dat for a park. Slot 0 of
// Coaches.dat and Park.dat carries the count in its first four bytes, so numbering starts at 1.
// The file tests lay raw bytes in a temporary test.lg folder, run a load or save, then compare the
// file bytes to show that nothing outside the intended record moved. The others work on objects in
// memory.
std::string CountBytes(int32_t count) { return std::string(reinterpret_cast<const char*>(&count), 4); }

// Slots 0 to 3 fill 4 * 124 = 496 bytes. Saving slot 5 writes at 620, so slot 4 comes into being
// as a gap of 124 zero bytes.
TEST(Coaches, SavingPastTheEndExtendsTheFileAndKeepsTheCount) {
    CTempProgramFolder folder;
    const std::string original = CountBytes(3) + RandomBytes(120 + 3 * 124, 7);
    folder.WriteFile("test.lg/Coaches.dat", original);

    CCoach coach;
    coach.m_id = 5;
    coach.SetLastName("Abernathy");
    ASSERT_TRUE(coach.Save(5));
    EXPECT_TRUE(WrittenOnlyAt(original + std::string(124, '\0'), folder.ReadFile("test.lg/Coaches.dat"),
                              5 * 124, Bytes(coach.Record())));
    // Saving a record leaves slot 0 alone; a caller that adds a coach has to write the count as
    // well.
    EXPECT_EQ(ReadCoachCount(), 3);

    CCoach loaded;
    loaded.Load(5);
    EXPECT_EQ(Bytes(loaded.Record()), Bytes(coach.Record()));
    // Slot 2 holds random bytes, so an exact match shows that loading carries over the whole
    // record, not just the fields that make sense.
    loaded.Load(2);
    EXPECT_EQ(Bytes(loaded.Record()), original.substr(2 * 124, 124));
}

// The last name field is 15 bytes wide and the first name starts right behind it. A reader that
// looked for a terminator would run on and return "Fifteen_LettersBob" as the last name.
TEST(Coaches, NamesOfFifteenCharactersHaveNoTerminator) {
    CTempProgramFolder folder;
    CCoach coach;
    coach.SetLastName("Fifteen_Letters");
    coach.SetFirstName("Bob");
    // Coaches.dat has not been written here, yet the record must land at byte 124, behind a slot 0
    // that is there too.
    ASSERT_TRUE(coach.Save(1));
    const std::string record = folder.ReadFile("test.lg/Coaches.dat").substr(124, 124);
    EXPECT_EQ(record.substr(0, 18), "Fifteen_LettersBob");

    CCoach loaded;
    loaded.Load(1);
    EXPECT_EQ(loaded.LastName(), "Fifteen_Letters");
    EXPECT_EQ(loaded.FirstName(), "Bob");
    EXPECT_EQ(loaded.FullName(), "Bob Fifteen_Letters");
}

// Types 1 and 2 double a single rating (2 * 7 = 14, 2 * 4 = 8), while types 3 and 4 add a pair (3
// + 8 = 11, 6 + 9 = 15). The inputs differ so that a mixed-up field shows.
TEST(Coaches, OverallRatingFollowsTheType) {
    struct Case {
        int type;
        int expected;
    };
    for (const Case& c : {Case{1, 14}, Case{2, 8}, Case{3, 11}, Case{4, 15}, Case{0, -5}, Case{5, -5}}) {
        CCoach coach;
        coach.m_type = c.type;
        coach.m_hittingCoach = 7;
        coach.m_pitchingCoach = 4;
        coach.m_scoutHitting = 3;
        coach.m_scoutPitching = 8;
        coach.m_developHitting = 6;
        coach.m_developPitching = 9;
        // A value the formulas cannot give here, so types 0 and 5 prove that an unknown type
        // leaves the rating untouched.
        coach.m_overall = -5;
        coach.ComputeOverallRating();
        EXPECT_EQ(coach.m_overall, c.expected) << "type " << c.type;
    }
}

TEST(Coaches, CountsAndBadIds) {
    CTempProgramFolder folder;
    CRecordingLeagueUi messages;
    EXPECT_EQ(ReadCoachCount(), 0);

    // A count beyond the file, or negative, stops at the records present.
    folder.WriteFile("test.lg/Coaches.dat", CountBytes(1000) + std::string(120 + 2 * 124 + 50, '\0'));
    // The file has 4 + 120 + 248 + 50 = 422 bytes, which is three whole slots. Less slot 0 that
    // makes two coaches; the 50 trailing bytes do not count as one.
    EXPECT_EQ(ReadCoachCount(), 2);
    folder.WriteFile("test.lg/Coaches.dat", CountBytes(-4) + std::string(120 + 2 * 124, '\0'));
    // A negative count reads as 0 even though two records are present.
    EXPECT_EQ(ReadCoachCount(), 0);

    ASSERT_TRUE(WriteCoachCount(2));
    EXPECT_EQ(ReadCoachCount(), 2);
    const std::string file = folder.ReadFile("test.lg/Coaches.dat");
    // Writing the count replaces four bytes and keeps the other 120 of slot 0 and the records
    // behind it.
    EXPECT_EQ(file, CountBytes(2) + std::string(120 + 2 * 124, '\0'));

    // Slot 0 is the count; negative and huge ids never reach the file.
    CCoach coach;
    // A marker that would be overwritten if a refused load still filled the object.
    coach.m_id = 77;
    for (int id : {0, -1, -124, COACH_MAX_ID + 1}) {
        coach.Load(id);
        EXPECT_EQ(coach.m_id, 77);
        EXPECT_FALSE(coach.Save(id));
    }
    EXPECT_EQ(folder.ReadFile("test.lg/Coaches.dat"), file);

    {
        // The inner block limits the forced failure to this one call. The failed write must both
        // return false and tell the user which file was not saved.
        CWriteFailure failure(0);
        EXPECT_FALSE(WriteCoachCount(9));
    }
    EXPECT_EQ(messages.Messages().back(), FailedSaveMessage(LeaguePath("Coaches.dat")));
}

TEST(Coaches, ArrayOwnsItsCoaches) {
    CCoachArray coaches;
    EXPECT_EQ(coaches.Add(std::make_unique<CCoach>()), 0);
    // A null pointer is turned away without using up an index, which is why the next coach gets 1.
    EXPECT_EQ(coaches.Add(nullptr), -1);
    auto second = std::make_unique<CCoach>();
    second->m_id = 9;
    EXPECT_EQ(coaches.Add(std::move(second)), 1);
    EXPECT_EQ(coaches.GetSize(), 2);
    EXPECT_EQ(coaches.GetAt(1)->m_id, 9);
    EXPECT_EQ(coaches.GetAt(2), nullptr);
    EXPECT_EQ(coaches.GetAt(-1), nullptr);
    // Removal hands ownership back to the caller and moves later coaches down, so the coach with
    // id 9 is now at index 0.
    std::unique_ptr<CCoach> taken = coaches.RemoveAt(0);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(coaches.GetAt(0)->m_id, 9);
    coaches.RemoveAll();
    EXPECT_TRUE(coaches.IsEmpty());
}

// In memory a park is its 140-byte Park.dat record followed by its 80-byte Parkconfig.dat record.
// Park 3 therefore sits at 3 * 140 = 420 in one file and 3 * 80 = 240 in the other.
TEST(Parks, SavingPark3ChangesOnlyItsTwoRecords) {
    CTempProgramFolder folder;
    const std::string parks = RandomBytes(6 * 140, 11);
    const std::string config = RandomBytes(6 * 80, 12);
    folder.WriteFile("test.lg/Park.dat", parks);
    folder.WriteFile("test.lg/Parkconfig.dat", config);

    CPark park;
    park.Load(3);
    EXPECT_EQ(Bytes(park).substr(0, 140), parks.substr(420, 140));
    EXPECT_EQ(Bytes(park).substr(140), config.substr(240, 80));
    park.SetName("Riverside Field");
    park.m_capacity = 41000;
    // The screen points belong to the Parkconfig.dat half, so this edit makes the save change both
    // files.
    park.m_screenPoints[1][PARK_POINT_FIELD_SIZE] = 300;
    ASSERT_TRUE(park.Save(3));

    const std::string parksAfter = folder.ReadFile("test.lg/Park.dat");
    EXPECT_TRUE(WrittenOnlyAt(parks, parksAfter, 420, Bytes(park).substr(0, 140)));
    EXPECT_TRUE(
        WrittenOnlyAt(config, folder.ReadFile("test.lg/Parkconfig.dat"), 240, Bytes(park).substr(140)));

    // The count changes only bytes 0..3 and is kept to the parks present.
    ASSERT_TRUE(WriteParkCount(3));
    EXPECT_TRUE(WrittenOnlyAt(parksAfter, folder.ReadFile("test.lg/Park.dat"), 0, CountBytes(3)));
    EXPECT_EQ(ReadParkCount(), 3);
    ASSERT_TRUE(WriteParkCount(9));
    // Six slots less slot 0 leave five parks, so a count of 9 reads back as 5.
    EXPECT_EQ(ReadParkCount(), 5);
}

TEST(Parks, MissingFilesAndBadNumbersLeaveTheParkAsItWas) {
    CTempProgramFolder folder;
    CRecordingLeagueUi messages;
    CPark park;
    park.SetName("Before");
    park.m_screenPoints[0][1] = 512;
    EXPECT_EQ(ReadParkCount(), 0);

    // Parkconfig.dat read only when Park.dat exists.
    folder.WriteFile("test.lg/Parkconfig.dat", RandomBytes(3 * 80, 13));
    park.Load(1);
    EXPECT_EQ(park.GetName(), "Before");
    EXPECT_EQ(park.m_screenPoints[0][1], 512);

    // Without Parkconfig.dat the coordinates stay.
    std::remove((folder.Path() + "test.lg/Parkconfig.dat").c_str());
    // std::remove goes around the program's own file functions, so cached path lookups have to be
    // dropped before the next load.
    InvalidatePathCache();
    std::string parks(3 * 140, '\0');
    std::memcpy(parks.data() + 140, "Loaded", 6);
    folder.WriteFile("test.lg/Park.dat", parks);
    park.Load(1);
    EXPECT_EQ(park.GetName(), "Loaded");
    EXPECT_EQ(park.m_screenPoints[0][1], 512);

    // Slot 0 holds the count: park 0 is never read or written, nor are numbers past 255.
    for (int number : {0, -1, 256}) {
        park.Load(number);
        EXPECT_EQ(park.GetName(), "Loaded");
        EXPECT_FALSE(park.Save(number));
    }
    EXPECT_EQ(folder.ReadFile("test.lg/Park.dat"), parks);
}

// Names holding a path separator, a control byte or just ".." come back empty, while plain names
// of up to 20 characters come back unchanged. Both picture fields follow the same rule.
TEST(Parks, PictureNamesAreUsedOnlyWhenTheyAreSafe) {
    struct Case {
        std::string stored;
        std::string shown;
    };
    const Case cases[] = {
        {"bc1.bmp", "bc1.bmp"},
        {"Field_07.BMP", "Field_07.BMP"},
        {std::string(20, 'p'), std::string(20, 'p')},
        {"", ""},
        {"../league.dat", ""},
        {"..", ""},
        {"a/b.bmp", ""},
        {"a\\b.bmp", ""},
        {"/etc/passwd", ""},
        {std::string("x\x01y.bmp"), ""},
    };
    for (const Case& c : cases) {
        CPark park;
        park.SetPictureFile(c.stored);
        park.SetFieldPictureFile(c.stored);
        EXPECT_EQ(park.GetPictureFile(), c.shown) << c.stored;
        EXPECT_EQ(park.GetFieldPictureFile(), c.shown) << c.stored;
    }
}

// The figures beside the expectations match weights of 0.6666 and 0.3333: 0.6666 * 100 + 0.3333 *
// 125 = 108.3225, stored as 108.
TEST(Parks, OverallFactorsWeighRightHandersTwice) {
    CPark park;
    park.m_parkFactors[PARK_FACTOR_AVG_RIGHT] = 110;
    park.m_parkFactors[PARK_FACTOR_AVG_LEFT] = 90;
    park.m_parkFactors[PARK_FACTOR_HOME_RUNS_RIGHT] = 100;
    park.m_parkFactors[PARK_FACTOR_HOME_RUNS_LEFT] = 125;
    park.ComputeOverallFactors();
    EXPECT_EQ(park.m_parkFactors[PARK_FACTOR_AVG], 103);       // 103.32
    EXPECT_EQ(park.m_parkFactors[PARK_FACTOR_HOME_RUNS], 108); // 108.3225
}

} // namespace
