// draft.dat, special.dat, Spring.dat and the integer item list.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/objectlists.h"
#include "league/ChallengeScoreTable.h"
#include "league/DraftState.h"
#include "league/Era.h"
#include "league/IntItem.h"
#include "league/League.h"
#include "league/SeasonFeats.h"
#include "league/SpringTrainingPlan.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "record_bytes.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/WriteFailure.h"

namespace {

// Plans are 40-byte records placed by player id, so player 25 starts at 25 * 40 = 1000. Saving
// past the end of the file fills the gap with zeros.
TEST(SpringTrainingPlans, PlanOfPlayer25OccupiesBytes1000To1039) {
    CTempProgramFolder folder;
    CSpringTrainingPlan plan;
    plan.m_playerId = 25;
    plan.SetDefaultPlan(true);
    plan.m_newPosition = 3;
    ASSERT_TRUE(plan.Save(25));

    const std::string file = folder.ReadFile("test.lg/Spring.dat");
    ASSERT_EQ(file.size(), 1040u);
    EXPECT_EQ(file.substr(0, 1000), std::string(1000, '\0'));
    EXPECT_EQ(file.substr(1000), Bytes(plan));

    // A second plan leaves the first where it is.
    CSpringTrainingPlan other;
    other.m_playerId = 3;
    other.SetDefaultPlan(false);
    ASSERT_TRUE(other.Save(3));
    // Player 3 lies at byte 120, inside the file. Saving there must not cut the file at byte 160
    // and lose the plan of player 25.
    EXPECT_EQ(folder.ReadFile("test.lg/Spring.dat").substr(1000), Bytes(plan));

    CSpringTrainingPlan loaded;
    loaded.Load(25);
    EXPECT_EQ(Bytes(loaded), Bytes(plan));
    // The same object is loaded again, so every byte of the earlier plan has to be replaced.
    loaded.Load(3);
    EXPECT_EQ(Bytes(loaded), Bytes(other));
}

TEST(SpringTrainingPlans, DefaultPlanGivesFivePointsToTheFieldsOfThePlayersKind) {
    struct Case {
        bool isPitcher;
        std::vector<int> fives; // offsets holding 5; every other points field holds 0
    };
    for (const Case& c : {Case{true, {8, 12, 16, 36}}, Case{false, {20, 24, 28, 32}}}) {
        CSpringTrainingPlan plan;
        // The fill makes an unset field stand out: one that SetDefaultPlan skipped would read
        // 0x7F7F7F7F instead of 0.
        std::memset(static_cast<void*>(&plan), 0x7F, sizeof(plan));
        // The id is set after the fill because SetDefaultPlan has to keep it, while it resets the
        // new position at offset 4 to 0.
        plan.m_playerId = 61;
        plan.SetDefaultPlan(c.isPitcher);
        const std::string bytes = Bytes(plan);
        EXPECT_EQ(IntAt(bytes, 0), 61);
        EXPECT_EQ(IntAt(bytes, 4), 0);
        for (std::size_t offset = 8; offset < 40; offset += 4) {
            const bool five =
                std::find(c.fives.begin(), c.fives.end(), static_cast<int>(offset)) != c.fives.end();
            EXPECT_EQ(IntAt(bytes, offset), five ? 5 : 0) << offset << (c.isPitcher ? " pitcher" : " batter");
        }
    }
}

// Loading replaces only the bytes the file really has, so a caller can set defaults first and let
// the file override them.
TEST(SpringTrainingPlans, MissingOrShortFileKeepsThePlan) {
    CTempProgramFolder folder;
    CSpringTrainingPlan plan;
    plan.SetDefaultPlan(false);
    plan.Load(7);
    EXPECT_EQ(plan.m_batterPoints[3], 5);

    // The file ends 8 bytes into record 7.
    folder.WriteFile("test.lg/Spring.dat", std::string(7 * SPRING_PLAN_SIZE, '\0') + std::string(8, '\x01'));
    // Eight bytes hold the player id and the new position. The points start behind them and keep
    // the default 5.
    plan.Load(7);
    EXPECT_EQ(plan.m_playerId, 0x01010101);
    EXPECT_EQ(plan.m_newPosition, 0x01010101);
    EXPECT_EQ(plan.m_batterPoints[0], 5);

    // A negative number is refused in both directions, and the file stays at 7 * 40 + 8 = 288
    // bytes.
    plan.Load(-1);
    EXPECT_FALSE(plan.Save(-1));
    EXPECT_EQ(folder.ReadFile("test.lg/Spring.dat").size(), 7u * SPRING_PLAN_SIZE + 8);
}

// Slots count from 1, so slot 12 is element 11 of the order, at 11 * 4 = 44.
TEST(DraftStates, SlotTwelveIsReadFromOffset44) {
    CTempProgramFolder folder;
    std::string image(DRAFT_STATE_SIZE, '\0');
    const int32_t team = 17;
    std::memcpy(image.data() + 44, &team, sizeof(team));
    const int32_t hostile = 1000;
    // Offset 48 is slot 13. Its 1000 is no team number, so the getter must answer 0 while the
    // array keeps the value for the next save.
    std::memcpy(image.data() + 48, &hostile, sizeof(hostile));
    folder.WriteFile("test.lg/draft.dat", image);

    CDraftState draft;
    draft.Load();
    EXPECT_EQ(draft.GetTeamAtSlot(12), 17);
    EXPECT_EQ(draft.m_order[12], 1000); // kept as read, never used as a team
    EXPECT_EQ(draft.GetTeamAtSlot(13), 0);
    // Slots 0 and 71 lie outside the order and answer 0 as well, so a caller cannot tell them from
    // a slot without a valid team.
    EXPECT_EQ(draft.GetTeamAtSlot(0), 0);
    EXPECT_EQ(draft.GetTeamAtSlot(71), 0);
}

// draft.dat and special.dat: a file of random bytes survives Load and Save unchanged,
// including bytes past the block; a short file fills only what it holds.
template <class T> void CheckSingleBlockFile(const std::string& name, std::size_t size) {
    CTempProgramFolder folder;
    const std::string image = RandomBytes(size, static_cast<unsigned>(size));
    folder.WriteFile("test.lg/" + name, image + "tail");
    // The four extra bytes lie past the block and must not disturb loading it.
    T record;
    record.Load();
    EXPECT_EQ(Bytes(record), image) << name;
    // Without the old file, Save creates one of exactly the block size.
    std::remove((folder / ("test.lg/" + name)).c_str());
    ASSERT_TRUE(record.Save()) << name;
    EXPECT_EQ(folder.ReadFile("test.lg/" + name), image) << name;

    // Now the file exists and is longer than the block, so Save must write over the start and
    // leave the tail.
    folder.WriteFile("test.lg/" + name, image + "tail");
    ASSERT_TRUE(record.Save()) << name;
    EXPECT_EQ(folder.ReadFile("test.lg/" + name), image + "tail") << name;

    // Three bytes are less than one integer; the part of the new record that the file does not
    // reach stays zero.
    folder.WriteFile("test.lg/" + name, std::string(3, '\0'));
    T shortRecord;
    shortRecord.Load();
    EXPECT_EQ(Bytes(shortRecord), std::string(size, '\0')) << name;
}

TEST(SingleBlockFiles, DraftAndSpecialFeatsRoundTrip) {
    CheckSingleBlockFile<CDraftState>("draft.dat", DRAFT_STATE_SIZE);
    CheckSingleBlockFile<CSpecialFeats>("special.dat", SPECIAL_FEATS_SIZE);
}

// Loading a league also loads its special feats into the global object. A league without that file
// must clear them, or the feats of the league opened before would carry over.
TEST(SpecialFeats, LeagueWithoutSpecialFileHasNoFeats) {
    CTempProgramFolder folder("first.lg");
    folder.WriteFile("first.lg/league.dat", std::string(LEAGUE_RECORD_SIZE, '\0'));
    folder.WriteFile("second.lg/league.dat", std::string(LEAGUE_RECORD_SIZE, '\0'));
    CSpecialFeats feats;
    feats.m_threeHomerGames = 4;
    feats.m_lastThreeHomerPlayer = 88;
    feats.m_lastThreeHomerYear = 2003;
    folder.WriteFile("first.lg/special.dat", Bytes(feats));

    // Both globals must exist before the load, since the feats are read into g_specialFeats and
    // not into the league.
    g_specialFeats = std::make_unique<CSpecialFeats>();
    g_league = std::make_unique<CLeague>();
    g_league->Load();
    EXPECT_EQ(g_specialFeats->m_threeHomerGames, 4);
    EXPECT_EQ(g_specialFeats->m_lastThreeHomerYear, 2003);

    g_leagueFolder = "second.lg";
    g_league->Load();
    EXPECT_EQ(Bytes(*g_specialFeats), std::string(SPECIAL_FEATS_SIZE, '\0'));
    // The globals outlive the test, so they are released here for the tests that follow.
    g_league.reset();
    g_specialFeats.reset();
}

// Comparing whole images also covers padding, which matters because records are written to disk as
// they lie in memory.
TEST(SmallRecords, NewRecordsAreAllZero) {
    EXPECT_EQ(Bytes(CDraftState{}), std::string(DRAFT_STATE_SIZE, '\0'));
    EXPECT_EQ(Bytes(CSpecialFeats{}), std::string(SPECIAL_FEATS_SIZE, '\0'));
    EXPECT_EQ(Bytes(CSpringTrainingPlan{}), std::string(SPRING_PLAN_SIZE, '\0'));
    const auto table = std::make_unique<CChallengeScoreTable>();
    EXPECT_EQ(Bytes(*table), std::string(CHALLENGE_SCORE_TABLE_SIZE, '\0'));
    EXPECT_EQ(CIntItem().m_value, 0);
}

// Negative when a comes first and 0 otherwise; equal and greater are not told apart.
int IntItemLess(const CIntItem* a, const CIntItem* b) { return a->m_value < b->m_value ? -1 : 0; }

TEST(IntItems, ListAddsRemovesAndSorts) {
    CIntItemArray items;
    EXPECT_EQ(items.Add(30), 0);
    EXPECT_EQ(items.Add(std::make_unique<CIntItem>(10)), 1);
    // A null item is stored as a new item of value 0, so the comparison function can read every
    // element without a null check.
    EXPECT_EQ(items.Add(nullptr), 2);
    EXPECT_EQ(items.Add(20), 3);
    ASSERT_EQ(items.GetSize(), 4);
    EXPECT_EQ(items.GetAt(2)->m_value, 0);
    EXPECT_EQ(items.GetAt(4), nullptr);
    EXPECT_EQ(items.GetAt(-1), nullptr);

    // The caller becomes owner of the removed item and the later ones move up, leaving 10, 0, 20.
    // Index 3 is then past the end.
    std::unique_ptr<CIntItem> taken = items.RemoveAt(0);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->m_value, 30);
    EXPECT_EQ(items.GetAt(0)->m_value, 10);
    EXPECT_EQ(items.RemoveAt(3), nullptr);

    ShellSortObjects(items.Items(), IntItemLess);
    EXPECT_EQ(items.GetAt(0)->m_value, 0);
    EXPECT_EQ(items.GetAt(2)->m_value, 20);
}

} // namespace

namespace {

// Every saver of this folder: a failed write shows the message with the path, answers
// false and leaves the old file byte for byte. A read-only folder does not stop root,
// so a file-size limit makes the write fail either way.
TEST(SaveFailures, EverySaveReportsAndKeepsTheOldFile) {
    struct Case {
        const char* file; // relative to the program folder
        std::function<bool()> save;
    };
    CTempProgramFolder folder;
    g_league = std::make_unique<CLeague>();
    g_league->m_teamCount = 20;
    const Case cases[] = {
        {"test.lg/league.dat", [] { return g_league->Save(); }},
        {"test.lg/special.dat", [] { return CSpecialFeats{}.Save(); }},
        {"test.lg/draft.dat", [] { return CDraftState{}.Save(); }},
        {"test.lg/Spring.dat", [] { return CSpringTrainingPlan{}.Save(30); }},
        {"Eras.dat", [] { return CEra{}.Save(4); }},
    };
    for (const Case& c : cases) {
        // The old file has 12 bytes, below the limit of 16 set further down, so it can be written
        // while each save needs more than the limit allows.
        const std::string old = RandomBytes(12, 3);
        folder.WriteFile(c.file, old);
        // A new recorder for each case lets the check demand exactly one message, with none left
        // from the case before.
        CRecordingLeagueUi ui;
        // The folder that holds the file, which for Eras.dat is the program folder. It gets its
        // write permission back right after the save, as later cases write there again.
        const std::string parent = (folder / c.file).substr(0, (folder / c.file).rfind('/'));
        ::chmod(parent.c_str(), 0555);
        {
            CWriteFailure full(16);
            EXPECT_FALSE(c.save()) << c.file;
        }
        ::chmod(parent.c_str(), 0755);
        // The era file belongs to the program and not to a league, so its message shows a path
        // built from the program folder.
        const std::string shownPath = std::string(c.file) == "Eras.dat"
                                          ? ProgramPath("Eras.dat")
                                          : LeaguePath(std::string(c.file).substr(std::strlen("test.lg/")));
        EXPECT_EQ(ui.Messages(), std::vector<std::string>{FailedSaveMessage(shownPath)}) << c.file;
        EXPECT_EQ(folder.ReadFile(c.file), old) << c.file;
    }
    // No temporary file is left behind.
    EXPECT_EQ(ListFolder(folder / "test.lg"),
              (std::vector<std::string>{"Spring.dat", "draft.dat", "league.dat", "special.dat"}));
    EXPECT_EQ(ListFolder(folder.Path()), (std::vector<std::string>{"Eras.dat", "test.lg"}));
    g_league.reset();
}

} // namespace
