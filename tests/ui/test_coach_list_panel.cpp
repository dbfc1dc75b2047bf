// The coach list panel: the pool read from Coaches.dat (available coaches only, the count
// kept to the file), its rows in the three skill views, the skill colours and preference
// texts, and the scrolling it shares with the player list.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "league/Coach.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "support/TestScreen.h"
#include "ui/CoachListPanel.h"
#include "ui/TextBox.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
// Writes coach records into the league folder of a headless display, builds the list panel over
// them and checks what it holds, draws and scrolls to. The panel reads the file in its
// constructor, so records and count must be written first; later changes to the file need a new
// panel. Rows are 20 pixels apart with their text starting at TOP + 5, and expected texts are
// paired with their offset from LEFT. Mode and first row live in the panel and affect the next
// draw or hit test.
constexpr int LEFT = 40, TOP = 150, RIGHT = 600;

// Most values follow from the id, so that mixed-up records show. Coach 1 gets type 2, age 41,
// experience 1, hitting 2, pitching 9 and preference 1, the numbers behind the expected rows
// below. The two coaching skills stay within 1 to 10 for any positive id.
CCoach MakeCoach(int id, bool available) {
    CCoach coach;
    coach.m_id = id;
    coach.SetFirstName("John");
    coach.SetLastName("Coach" + std::to_string(id));
    coach.m_isAvailable = available ? 1 : 0;
    coach.m_type = 1 + id % 4;
    coach.m_age = 40 + id;
    coach.m_experience = id % 20;
    coach.m_hittingCoach = 1 + id % 10;
    coach.m_pitchingCoach = 10 - id % 10;
    coach.m_scoutHitting = 2;
    coach.m_scoutPitching = 3;
    coach.m_developHitting = 4;
    coach.m_developPitching = 5;
    coach.m_workPreference = id % 6;
    return coach;
}

class CoachListPanelTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(m_display.Open(), 0); }

    // Coaches 1..n; every third one is hired.
    void WriteCoaches(int count) {
        // Ids 2, 5, 8 and so on are unavailable, so seven coaches leave 1, 3, 4, 6 and 7.
        for (int id = 1; id <= count; ++id)
            ASSERT_TRUE(MakeCoach(id, id % 3 != 2).Save(id));
        // Saving records does not settle how many the list reads; the count is written separately.
        ASSERT_TRUE(WriteCoachCount(count));
    }
    std::string CoachesPath() const { return "test.lg/Coaches.dat"; }

    CHeadlessDisplay m_display;
};

std::vector<int> Ids(const CCoachListPanel& panel) {
    std::vector<int> ids;
    for (const auto& coach : panel.m_coaches)
        ids.push_back(coach->m_id);
    return ids;
}
} // namespace

TEST_F(CoachListPanelTest, AvailableCoachesInSlotOrderAsTheRecordsHoldThem) {
    WriteCoaches(7);
    const CCoachListPanel panel(LEFT, TOP, RIGHT, 10);
    EXPECT_EQ(Ids(panel), (std::vector<int>{1, 3, 4, 6, 7}));
    // The panel lists what the league's one coach reader gives.
    std::vector<std::unique_ptr<CCoach>> pool;
    // The true asks for available coaches only, the same choice the panel makes.
    LoadAllCoaches(pool, true);
    ASSERT_EQ(pool.size(), panel.m_coaches.size());
    for (const auto& listed : panel.m_coaches) {
        CCoach loaded;
        // Each coach was saved under its own id, so the id serves as the slot to load again.
        ASSERT_TRUE(loaded.Load(listed->m_id));
        // Compares the whole record byte by byte, so a field the panel altered would show even if
        // no row displays it.
        EXPECT_EQ(std::memcmp(&loaded.Record(), &listed->Record(), sizeof(CCoachRecord)), 0) << listed->m_id;
    }
    // The row count is the one asked for, even though only five coaches are listed.
    EXPECT_EQ(panel.m_visibleRows, 10);
    EXPECT_EQ(panel.m_firstRow, 0);
}

TEST_F(CoachListPanelTest, TheCountIsKeptToTheRecordsTheFileHolds) {
    const auto& folder = m_display.Folder();
    // Without the file the list is empty, and says so in its first row.
    CCoachListPanel none(LEFT, TOP, RIGHT, 10);
    EXPECT_TRUE(none.m_coaches.empty());
    headless::ClearDrawLog();
    none.Draw();
    EXPECT_EQ(RowTexts(LEFT, TOP + 5),
              (std::vector<std::pair<int, std::string>>{{5, EMPTY_LIST_TEXT}}));

    WriteCoaches(4);
    // An untouched copy: each case changes its own copy of it, so no case inherits the cut or
    // count of another.
    std::string bytes = folder.ReadFile(CoachesPath());
    struct CCase {
        int32_t count;
        int cutBytes; // taken off the end of the file
        std::vector<int> ids;
    };
    // A count of 100 is held to the four records present, which gives 1, 3 and 4 because 2 is
    // hired. With 60 bytes cut off, the fourth record is incomplete and is left out although the
    // count still says 4. Negative and zero counts give an empty list.
    const CCase cases[] = {
        {100, 0, {1, 3, 4}}, {3, 0, {1, 3}}, {4, 60, {1, 3}}, // the last record cut short
        {-5, 0, {}},         {0, 0, {}},
    };
    for (const CCase& c : cases) {
        std::string file = bytes.substr(0, bytes.size() - static_cast<std::size_t>(c.cutBytes));
        // The count is the first four bytes of the file.
        std::memcpy(file.data(), &c.count, sizeof c.count);
        folder.WriteFile(CoachesPath(), file);
        EXPECT_EQ(Ids(CCoachListPanel(LEFT, TOP, RIGHT, 10)), c.ids) << c.count << " " << c.cutBytes;
    }
    // Two bytes are too few even for the count.
    folder.WriteFile(CoachesPath(), "ab");
    EXPECT_TRUE(CCoachListPanel(LEFT, TOP, RIGHT, 10).m_coaches.empty());
}

TEST_F(CoachListPanelTest, RowsOfTheSkillViews) {
    WriteCoaches(1);
    CCoachListPanel panel(LEFT, TOP, RIGHT, 10);
    // Coach 1: hitting coach skill 2, pitching coach 9, scouting 2 and 3, developing 4 and 5.
    struct CCase {
        int mode;
        std::vector<std::pair<int, std::string>> texts;
        // One colour for each text, in drawing order. Only the two skill columns differ from 100.
        std::vector<int> colors;
    };
    // Skills appear as words in the colour of their band: 2 is Very Poor in colour 2, 5 is Average
    // in colour 6, 9 is Excellent in colour 10. Modes 0 and 4 match no view and draw the name
    // alone.
    const CCase cases[] = {
        {COACH_VIEW_COACHING,
         {{5, "J. Coach1 "},
          {105, "Pitching Coach"},
          {218, "41"},
          {248, "1"},
          {278, "Very Poor"},
          {373, "Excellent"},
          {468, "Doesn't care."}},
         {100, 100, 100, 100, 2, 10, 100}},
        {COACH_VIEW_SCOUTING,
         {{5, "J. Coach1 "},
          {105, "Pitching Coach"},
          {218, "41"},
          {248, "1"},
          {278, "Very Poor"},
          {373, "Weak"},
          {468, "Doesn't care."}},
         {100, 100, 100, 100, 2, 12, 100}},
        {COACH_VIEW_DEVELOPMENT,
         {{5, "J. Coach1 "},
          {105, "Pitching Coach"},
          {218, "41"},
          {248, "1"},
          {278, "Fair"},
          {373, "Average"},
          {468, "Doesn't care."}},
         {100, 100, 100, 100, 12, 6, 100}},
        {0, {{5, "J. Coach1 "}}, {100}},
        {4, {{5, "J. Coach1 "}}, {100}},
    };
    for (const CCase& c : cases) {
        panel.m_displayMode = c.mode;
        headless::ClearDrawLog();
        panel.Draw();
        EXPECT_EQ(RowTexts(LEFT, TOP + 5), c.texts) << c.mode;
        std::vector<int> colors;
        // These texts have no shadow, so a row yields exactly one record for each text.
        for (const CDrawRecord& record : headless::DrawLog())
            if (record.kind == EDrawKind::Text && record.top == TOP + 5)
                colors.push_back(record.color);
        EXPECT_EQ(colors, c.colors) << c.mode;
    }
}

TEST_F(CoachListPanelTest, SkillColoursAndPreferenceTexts) {
    // Indexed by skill. The values 0 and 11 lie outside the scale and take the colour of the
    // nearest band.
    const int colors[] = {2, 2, 2, 12, 12, 6, 6, 9, 9, 10, 10, 10};
    for (int skill = 0; skill <= 11; ++skill) {
        // Starts from a colour no skill uses, so a skill that set nothing would be noticed.
        SetTextColorIndex(55);
        SetSkillDigitColor(skill);
        EXPECT_EQ(GetTextColorIndex(), colors[skill]) << skill;
    }
    const char* texts[] = {"", "Doesn't care.", "Money!", "Winning.", "Challenge.", ""};
    for (int preference = 0; preference <= 5; ++preference)
        EXPECT_EQ(WorkPreferenceText(preference), texts[preference]) << preference;
    EXPECT_EQ(WorkPreferenceText(-1), "");
}

TEST_F(CoachListPanelTest, EveryRowShowsACoachAndScrollsLikeThePlayerList) {
    // Everyone is available here, unlike with WriteCoaches, so row and id stay in step: the coach
    // in row r of an unscrolled list has id r + 1.
    for (int id = 1; id <= 30; ++id)
        ASSERT_TRUE(MakeCoach(id, true).Save(id));
    ASSERT_TRUE(WriteCoachCount(30));
    CCoachListPanel panel(LEFT, TOP, RIGHT, 20);
    panel.m_displayMode = COACH_VIEW_COACHING;
    headless::ClearDrawLog();
    panel.Draw();
    const std::vector<CDrawRecord> quads = DrawnRecords(EDrawKind::Quad);
    ASSERT_FALSE(quads.empty());
    EXPECT_EQ(quads[0].bottom - quads[0].top, 422);
    EXPECT_EQ(quads[0].left, LEFT - 10);
    int names = 0;
    // Looks one row past the 20 visible ones to show that nothing is drawn there.
    for (int row = 0; row < 21; ++row)
        names += RowTexts(LEFT, TOP + 5 + 20 * row).empty() ? 0 : 1;
    EXPECT_EQ(names, 20);
    // 30 coaches in 20 rows: the track is 360 pixels, the thumb 240.
    EXPECT_EQ(panel.m_trackLength, 360);
    // The thumb takes the visible share of the track: 360 * 20 / 30 = 240.
    EXPECT_EQ(panel.m_thumbLength, 240);

    // Page down keeps its rule of the first row plus 25: the last full page.
    panel.PageDown();
    // 0 + 25 would pass the end, so it is held to 30 - 20 = 10.
    EXPECT_EQ(panel.m_firstRow, 10);
    panel.PageUp();
    EXPECT_EQ(panel.m_firstRow, 0);
    panel.ScrollDown();
    EXPECT_EQ(panel.m_firstRow, 1);

    // The coach under the mouse, with the player list's hit rule.
    PointMouseAt(LEFT + 50, TOP + 15);
    // The first row is now 1, so the top line shows the second coach. The two misses below are a
    // point too far right and one on the border between two rows.
    EXPECT_EQ(panel.CoachIdAtMouse(), 2);
    PointMouseAt(RIGHT - 39, TOP + 15);
    EXPECT_EQ(panel.CoachIdAtMouse(), 0);
    PointMouseAt(LEFT + 50, TOP + 25);
    EXPECT_EQ(panel.CoachIdAtMouse(), 0);

    // The scroll bar: a click under the thumb pages down.
    headless::Click(panel.m_scrollLeft + 4, panel.m_trackTop + panel.m_trackLength - 5);
    // DragScrollBar is called once the press has been noticed, so messages are pumped until
    // PollLeftClick reports it. Nothing else ends this loop, so the click has to be scripted
    // beforehand.
    for (;;) {
        if (PollLeftClick())
            break;
        CWindowMessage message;
        if (PeekWindowMessage(message, true))
            DispatchWindowMessage(message);
    }
    panel.DragScrollBar();
    EXPECT_EQ(headless::StepsLeft(), 0u);
    // From row 1 the page down aims at 26 and is again held to 10.
    EXPECT_EQ(panel.m_firstRow, 10);
}
