// The pitch narration, the name, exclamation and swing helpers, and the strikeout with its
// remarks: each case scripts the draws and checks the n of every draw and the lines said.
#include <gtest/gtest.h>

#include "league/GameCodes.h"
#include "league/Player.h"
#include "support/PbpFixture.h"

namespace {

// The constructor leaves the pitch with nobody to introduce, so a script begins with the
// narration's own coins, and a test that wants an introduction must undo one of these settings.
// Lines() and Ranges() hand over what has gathered since they were last read, which lets the
// looped cases compare them whole.
class PitchNarrationTest : public PbpFixture {
protected:
    PitchNarrationTest() {
        CPlayer& pitcher = *Game().m_pitcher;
        pitcher.SetFirstName("Sam");
        pitcher.SetLastName("Ace");
        pitcher.m_introduced = 1;
        CPlayer& batter = *Game().m_batter;
        batter.SetFirstName("Joe");
        batter.SetLastName("Bat");
        batter.m_gameBatting.m_plateAppearances = 1;
        // A run is in already: with his earlier plate appearance the pitch introduces nobody
        // unless its first coin says so.
        Game().m_runsByInning[Game().InningRow()][VISITORS] = 1;
    }
    CPlayer& Pitcher() { return *Game().m_pitcher; }
    CPlayer& Batter() { return *Game().m_batter; }
};

// With a nickname a coin comes first and a 1 takes it; a 2 goes on as if there were none. Then a 1
// out of ten gives the first name, while a 2 leads to another draw of ten, where 2 gives the full
// name and 3 the last name. So {2, 1} for "Slugger" ends at "Joe" with the ranges {2, 10}.
TEST_F(PitchNarrationTest, PlayerNamesTakeACoinOnlyWithANickname) {
    struct Case {
        const char* nickname;
        std::vector<int> draws;
        std::string name;
        std::vector<int> ranges;
    };
    const Case cases[] = {
        {"", {1}, "Joe", {10}},
        {"", {2, 3}, "Bat", {10, 10}},
        {"", {2, 2}, "Joe Bat", {10, 10}},
        {"Slugger", {1}, "Slugger", {2}},
        {"Slugger", {2, 1}, "Joe", {2, 10}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Batter().SetNickname(k.nickname);
        Script(k.draws);
        EXPECT_EQ(ChoosePlayerName(&Batter()), k.name);
        EXPECT_EQ(Ranges(), k.ranges);
    }
    // A null player yields an empty name without a draw. The range list is empty here because the
    // last case's read cleared it.
    EXPECT_EQ(ChoosePlayerName(nullptr), "");
    EXPECT_TRUE(Ranges().empty());
}

TEST_F(PitchNarrationTest, TheOutsLineNeedsAnOutOrARunner) {
    struct Case {
        const char* name;
        int outs;
        bool runner;
        std::vector<int> draws; // outs coin (not with one out), say coin, count, v ...
        std::vector<std::string> lines;
    };
    // The coins are drawn whether or not the outs line can be said: the first case gives the say
    // coin a 1 and still hears nothing about outs. In the second case the form coin 2 picks "no
    // down", the say coin 1 lets it be said, and the count coin 1 picks "0 and 0" over "0-0".
    const Case cases[] = {
        {"bases empty, nobody out", 0, false, {1, 1, 1, 4}, {"The 0 and 0 pitch..."}},
        {"a runner, nobody out", 0, true, {2, 1, 1, 4}, {"There are no down.", "The 0 and 0 pitch..."}},
        {"one out", 1, false, {1, 2, 4}, {"There is 1 out.", "The 0-0 pitch..."}},
        {"two outs", 2, false, {1, 1, 1, 4}, {"There are 2 outs.", "The 0 and 0 pitch..."}},
        {"two outs, coin false", 2, false, {1, 2, 1, 4}, {"The 0 and 0 pitch..."}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Game().m_outs = k.outs;
        m_play.SetBases(k.runner ? &m_play.Batter(VISITORS, 5) : nullptr, nullptr, nullptr);
        std::vector<int> draws = {2}; // the batter introduction coin
        draws.insert(draws.end(), k.draws.begin(), k.draws.end());
        Script(draws);
        Announcer().NarratePitch();
        EXPECT_EQ(Lines(), k.lines);
        std::vector<int> ranges = {2};
        // One out has a single wording, so its form coin is not drawn and the list is one shorter:
        // {2, 2, 2, 16} against {2, 2, 2, 2, 16}.
        if (k.outs != 1)
            ranges.push_back(2);
        ranges.insert(ranges.end(), {2, 2, 16});
        EXPECT_EQ(Ranges(), ranges);
    }
}

TEST_F(PitchNarrationTest, ABalkIsAlwaysTheWindUpAfterTheSixteenSidedDraw) {
    // This event kind is what turns the pitch into the balk. One out is set as well, so the form
    // coin is missing from the script and the second draw is already the say coin.
    Game().m_eventKind = EV_NEXT_PITCH;
    Game().m_outs = 1;
    Game().m_balls = 2;
    Game().m_strikes = 1;
    // intro coin, say-outs coin, count form, v (any), delivery, pitcher's name, balk coin
    Script({2, 2, 2, 4, 3, 2, 3, 2});
    Announcer().NarratePitch();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"The count is 2-1...", "Ace kicks and fires...",
                                                 "hey, the ump called a balk!"}));
    // The 16 stays in the list although its result does not choose the narration here. After it
    // come the delivery out of three, two tens for "Ace" and the balk coin.
    EXPECT_EQ(Ranges(), (std::vector<int>{2, 2, 2, 16, 3, 10, 10, 2}));
}

TEST_F(PitchNarrationTest, TheRunnerListNamesTheBatterBeforeThePitcher) {
    CPlayer& runner = m_play.Batter(VISITORS, 5);
    runner.SetLastName("Runner");
    m_play.SetBases(&runner, nullptr, nullptr);
    Game().m_outs = 2;
    Game().m_balls = 3;
    Game().m_strikes = 2;
    // intro, outs form, say, count, v 13, list 6, batter name, pitcher name, runner name
    Script({2, 1, 2, 1, 14, 6, 1, 2, 3, 2, 3});
    Announcer().NarratePitch();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"The count is 3 and 2...", "Ace glares at Joe, works...",
                                                 "Runner is going..."}));
    // The five tens are one for the batter (1, "Joe"), two for the pitcher (2 and 3, "Ace") and
    // two for the runner. The batter's is drawn first although the sentence starts with the
    // pitcher, so swapping the two name calls would change who gets which name.
    EXPECT_EQ(Ranges(), (std::vector<int>{2, 2, 2, 2, 16, 6, 10, 10, 10, 10, 10}));
}

TEST_F(PitchNarrationTest, APitcherNotYetIntroducedIsMarkedAndAPitchoutIsSaid) {
    // Clearing the flag undoes the fixture's setting. The narration must set it again, or the same
    // pitcher would be announced on each following pitch.
    Pitcher().m_introduced = 0;
    Game().m_pitchersUsed[HOME] = {Game().m_pitcher, Game().m_pitcher}; // a reliever, under 5 innings
    Game().m_teams[HOME]->SetName("Hawks");
    Game().m_pitchingStrategy = STRAT_PITCH_OUT;
    Script({2, 2, 1, 2, 1, 4});
    Announcer().NarratePitch();
    EXPECT_EQ(Pitcher().m_introduced, 1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Now pitching for Hawks: Sam Ace.", "The 0 and 0 pitch...",
                                                 "it's a pitchout!"}));
}

TEST_F(PitchNarrationTest, TheEjectionFlagAloneGivesTheCalledNarration) {
    // The called-strike flag is off on purpose: the prefix coin and the location draws must come
    // from the ejection flag alone.
    Game().m_calledThirdStrike = 0;
    Game().m_ejectedFlag = 1;
    struct Case {
        int reaction;
        std::vector<int> after; // draws after the reaction
        std::vector<std::string> tail;
    };
    const Case cases[] = {
        {5, {}, {"The batter is more than upset now!"}},
        {6,
         {3, 1, 2},
         {"Joe shouts something toward the ump...", "now here they go!",
          "And the ump throws him out of the game!!", "WOW!"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.reaction);
        // Each case adds one questionable call to the game, so the counter goes back to 0 to make
        // the later check for 1 hold in both.
        Game().m_questionableCalls = 0;
        // prefix coin; the pitch (intro, outs form, say, count, v 3); location draws; the call
        std::vector<int> draws = {2, 2, 1, 2, 1, 4, 50, 2, 2, 3, k.reaction};
        // Indexes 0 to 10 hold the prefix coin, five pitch draws, four call draws and the
        // reaction. The name draw therefore goes in at 11, directly after the reaction and before
        // the rest of the ejection's draws.
        if (k.reaction == 6)
            draws.insert(draws.begin() + 11, 1); // the batter named by his first name
        draws.insert(draws.end(), k.after.begin(), k.after.end());
        Script(draws);
        Announcer().ShowCommentary(Game(), MakeEventCode(EV_STRIKEOUT));
        std::vector<std::string> lines = {"The 0 and 0 pitch...",
                                          "I don't know about that, ump calls strike 3!"};
        lines.insert(lines.end(), k.tail.begin(), k.tail.end());
        EXPECT_EQ(Lines(), lines);
        EXPECT_EQ(Game().m_questionableCalls, 1);
        const std::vector<int> ranges = Ranges();
        // The size is asserted because the next check builds iterators up to begin() + 10, which
        // is undefined on a shorter list.
        ASSERT_GE(ranges.size(), 10u);
        // Only indexes 6 to 9 are compared, the four draws between the pitch and the batter's
        // reaction. They are the same in both cases, while the tails differ in length.
        EXPECT_EQ(std::vector<int>(ranges.begin() + 6, ranges.begin() + 10),
                  (std::vector<int>{100, 20, 30, 9}));
    }
}

TEST_F(PitchNarrationTest, ACalledStrikeOnTheCornerMayBeSentAndRungUp) {
    Game().m_calledThirdStrike = 1;
    // prefix coin true; pitch; v 10; no perfect, no questionable; closing 3 with a name
    Script({1, 2, 1, 2, 1, 4, 11, 2, 2, 3, 2, 3});
    Announcer().ShowCommentary(Game(), MakeEventCode(EV_STRIKEOUT));
    // The prefix coin of 1 is what puts "he sends" in front of the strike. The final 2 and 3 name
    // the batter "Bat" in the closing line.
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"The 0 and 0 pitch...", "he sends a strike on the outside corner...",
                                        "and Bat is rung up..."}));
}

TEST_F(PitchNarrationTest, SwingingStrikeoutSaysHeAfterTheBatterWasNamed) {
    Game().m_calledThirdStrike = 0;
    // pitch; v 0 (a miss); subject named (first name); miss 1; lead "and "; w 1
    Script({2, 1, 2, 1, 4, 1, 2, 1, 1, 1, 1});
    Announcer().ShowCommentary(Game(), MakeEventCode(EV_STRIKEOUT));
    // The 2 after the miss has the subject named and the next 1 picks "Joe". Since he was just
    // named, the closing line says "he" and takes no name draw. Unlike the called strikeout, this
    // one has no prefix coin before the pitch.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"The 0 and 0 pitch...", "Joe swings and misses!",
                                                 "and he goes down swinging..."}));
}

TEST_F(PitchNarrationTest, ThePitchersStrikeoutCountIsRemarkedOnACoinFromTheSixthAlwaysFromTheNinth) {
    struct Case {
        int before; // strikeouts before this one
        std::vector<int> draws;
        std::vector<std::string> lines;
        std::vector<int> ranges;
    };
    // The field holds the strikeouts before this one, so 5 means the sixth. There the coin
    // decides: 2 is silence, 1 goes on to the wording out of three. With 8 the coin is still
    // drawn, but its 2 no longer silences the remark. The eleventh adds an exclamation draw, whose
    // 5 gives "Oh Man!".
    const Case cases[] = {
        {4, {}, {}, {}},
        {5, {2}, {}, {2}},
        {5, {1, 3}, {"Sam Ace has fanned 6 men today."}, {2, 3}},
        {8, {2, 2, 2, 3}, {"That`s K number 9 for Ace."}, {2, 3, 10, 10}},
        {10, {2, 3, 5}, {"Sam Ace has fanned 11 men today.", "Oh Man!"}, {2, 3, 5}},
    };
    m_book.LeagueEntry(0, RECORD_GAME_STRIKEOUTS)->m_count = 99; // no record in reach
    for (const Case& k : cases) {
        SCOPED_TRACE(k.before);
        Pitcher().m_gamePitching.m_strikeouts = static_cast<uint16_t>(k.before);
        Script(k.draws);
        Announcer().SayStrikeoutRemarks();
        EXPECT_EQ(Lines(), k.lines);
        EXPECT_EQ(Ranges(), k.ranges);
    }
}

TEST_F(PitchNarrationTest, TheBattersThirdAndFourthStrikeoutsHaveTheirNames) {
    Batter().m_gameBatting.m_strikeouts = 2;
    // The empty script shows that the third strikeout takes no draw, not even for the name, so the
    // last name is fixed there. The fourth does draw for the name.
    Script({});
    Announcer().SayStrikeoutRemarks();
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"Bat has struck out three times...", "that`s the hat-trick!"}));
    EXPECT_TRUE(Ranges().empty());

    Batter().m_gameBatting.m_strikeouts = 3;
    Script({1, 1, 3});
    Announcer().SayStrikeoutRemarks();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Joe has struck out four times...",
                                                 "that`s the golden sombrero!", "My, oh my!"}));
    EXPECT_EQ(Ranges(), (std::vector<int>{10, 2, 5}));
}

TEST_F(PitchNarrationTest, StrikeoutRecordsAreToldOnlyInCountingGamesWithABook) {
    Pitcher().m_seasonPitching.m_strikeouts = 250;
    Pitcher().m_gamePitching.m_strikeouts = 3; // k 4: no count remark
    CRecordBookEntry& team = *m_book.TeamEntry(Game().m_teams[HOME]->m_number, RECORD_PITCHER_STRIKEOUTS);
    CRecordBookEntry& league =
        *m_book.LeagueEntry(Game().m_teams[HOME]->m_conference, RECORD_PITCHER_STRIKEOUTS);
    CRecordBookEntry& rookie =
        *m_book.LeagueEntry(Game().m_teams[HOME]->m_conference, RECORD_ROOKIE_PITCHER_STRIKEOUTS);
    CRecordBookEntry& single =
        *m_book.LeagueEntry(Game().m_teams[HOME]->m_conference, RECORD_GAME_STRIKEOUTS);
    // From a stored season count of 250 an entry of 251 is broken and one of 300 is not. The
    // rookie and single-game entries are set out of reach, so the lines can come only from the
    // team and league season records.
    team.m_count = 251;
    league.m_count = 300;
    rookie.m_count = 400;
    single.m_count = 20;
    struct Case {
        const char* name;
        bool nonCounting;
        bool book;
        int leagueRecord;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"team record", false, true, 300, {"He has set a new team record for K's in a season!!", "WOW!"}},
        {"league record too",
         false,
         true,
         251,
         {"He has set a new team record for K's in a season!!", "That's even a new league record!!!",
          "WOW!"}},
        {"exhibition", true, true, 251, {}},
        {"no book", false, false, 251, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        league.m_count = k.leagueRecord;
        Game().m_nonCounting = k.nonCounting;
        Game().m_recordBook = k.book ? &m_book : nullptr;
        // The one scripted draw is the exclamation, where 2 gives "WOW!". It comes once, after the
        // last record line, even when both records fall; the silent cases draw nothing.
        Script(k.lines.empty() ? std::vector<int>{} : std::vector<int>{2});
        Announcer().SayStrikeoutRemarks();
        EXPECT_EQ(Lines(), k.lines);
    }
}

TEST_F(PitchNarrationTest, AHolderRaisingHisOwnRecordHearsNothing) {
    Pitcher().m_seasonPitching.m_strikeouts = 250;
    CRecordBookEntry& team = *m_book.TeamEntry(Game().m_teams[HOME]->m_number, RECORD_PITCHER_STRIKEOUTS);
    team.m_count = 250;
    team.m_playerId = Pitcher().m_id;
    // The rookie and single-game records are put out of reach, so that a line, if one came, would
    // point to the season record he already holds.
    m_book.LeagueEntry(Game().m_teams[HOME]->m_conference, RECORD_ROOKIE_PITCHER_STRIKEOUTS)->m_count = 999;
    m_book.LeagueEntry(Game().m_teams[HOME]->m_conference, RECORD_GAME_STRIKEOUTS)->m_count = 99;
    Script({});
    Announcer().SayStrikeoutRemarks();
    EXPECT_TRUE(Lines().empty());
}

TEST_F(PitchNarrationTest, ATeamOutsideTheBookHearsNoRecords) {
    Pitcher().m_seasonPitching.m_strikeouts = 250;
    Pitcher().m_gamePitching.m_strikeouts = 5;
    // Both numbers are changed on the game's own team, because the team's and the conference's
    // number are what the record entries are looked up by.
    CTeam& team = *Game().m_teams[HOME];
    team.m_number = 41;
    team.m_conference = 2;
    Script({2});                       // the sixth strikeout's coin: no count remark
    Announcer().SayStrikeoutRemarks(); // an empty book would make every record
    EXPECT_TRUE(Lines().empty());
}

TEST_F(PitchNarrationTest, ExclamationsAndSwings) {
    Script({4});
    Announcer().SayExclamation();
    EXPECT_EQ(Lines(), std::vector<std::string>{"Unbelievable!"});
    // The swing is a chain of coins in which a 2 moves on. Three of them followed by a 1 stop at
    // "a swing..."; a fourth 2 reaches the wording with the batter's name, and the last 1 then
    // picks "Joe".
    Script({2, 2, 2, 1});
    Announcer().SaySwing();
    EXPECT_EQ(Lines(), std::vector<std::string>{"a swing..."});
    Script({2, 2, 2, 2, 1});
    Announcer().SaySwing();
    EXPECT_EQ(Lines(), std::vector<std::string>{"Joe swings at it..."});
}

} // namespace
