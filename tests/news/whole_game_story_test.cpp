// A whole quick-simulated game of the generated fixture league with the program's newspaper:
// seed 57's game ends in the visitors' one-hit complete-game shutout, seed 2257's in a home win
// with a three-homer game.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "league/CareerTotals.h"
#include "league/Player.h"
#include "news/StoryIndex.h"
#include "support/WholeGameFixture.h"

// Plays seeded games to their end and then looks for the expected stories in the index and the
// story files. Each test builds a fixture with the newspaper switched on, plays the game, and
// checks that it really brought the feat in question before calling EndGame. Those checks are
// assertions, so a seed that no longer gives the expected game stops the test there instead of
// blaming the newspaper. Milestone tests also write career totals into a player before play
// starts, because those stories are told during the game.
TEST(NewspaperInAGame, AOneHitShutoutLeavesItsRecapInTheLeagueFolder) {
    CWholeGameFixture whole(57, 101, CWholeGameStories::Newspaper);
    ASSERT_TRUE(whole.IsReady());
    CGame& game = whole.Game();
    game.Play();
    ASSERT_TRUE(game.m_gameOver);
    // A single pitcher used means that he pitched the complete game.
    ASSERT_EQ(game.m_pitchersUsed[VISITORS].size(), 1u);
    const CPlayer& pitcher = *game.m_pitchersUsed[VISITORS].front();
    ASSERT_EQ(pitcher.m_gamePitching.m_hits, 1);
    ASSERT_EQ(pitcher.m_gamePitching.m_runs, 0);
    ASSERT_EQ(game.m_winningPitcher, &pitcher);
    const std::string name = pitcher.FullName();
    whole.EndGame();

    EXPECT_EQ(StoryCount(), 1);
    const std::string story = whole.League().Folder()->ReadFile("test.lg/news/story1.txt");
    EXPECT_NE(story.find(name), std::string::npos) << story;
    // A line holding one blank separates parts of the story.
    EXPECT_NE(story.find("\n \n"), std::string::npos) << story;
    CStoryHeader header;
    ASSERT_TRUE(header.Read(1));
    // The index record must point to the same pitcher as the text.
    EXPECT_EQ(header.m_playerId, pitcher.m_id);
}

TEST(NewspaperInAGame, AThreeHomerWinLeavesItsStoryWithTheHittersTeam) {
    CWholeGameFixture whole(2257, 101, CWholeGameStories::Newspaper);
    ASSERT_TRUE(whole.IsReady());
    CGame& game = whole.Game();
    game.Play();
    ASSERT_TRUE(game.m_gameOver);
    ASSERT_TRUE(game.IsLeading(HOME));
    const CPlayer* hitter = nullptr;
    for (const CPlayer* player : game.m_teams[HOME]->m_players)
        if (player->m_gameBatting.m_homeRuns >= 3)
            hitter = player;
    // Without such a hitter the lines below would go through a null pointer, so the test has to
    // stop here.
    ASSERT_NE(hitter, nullptr);
    const int id = hitter->m_id;
    const std::string name = hitter->FullName();
    const int team = game.m_teams[HOME]->m_number;
    whole.EndGame();

    // The game may publish several stories, so this one is found by its player id and not by a
    // fixed number.
    bool found = false;
    for (int n = 1; n <= StoryCount(); ++n) {
        CStoryHeader header;
        ASSERT_TRUE(header.Read(n));
        if (header.m_playerId != id)
            continue;
        found = true;
        EXPECT_EQ(header.m_teamIndex, team);
        const std::string story =
            whole.League().Folder()->ReadFile("test.lg/news/story" + std::to_string(n) + ".txt");
        EXPECT_NE(story.find(name), std::string::npos) << story;
        EXPECT_NE(story.find(" inning"), std::string::npos) << story; // its home runs told
    }
    EXPECT_TRUE(found);
}

namespace {
// Seed 6's game: the home team's player 167 homers in his 2nd at-bat, his first hit; player
// 164 singles in his first. Neither has a stored season.
constexpr int MILESTONE_SEED = 6;
constexpr int SLUGGER = 167;
constexpr int SINGLES_HITTER = 164;

// Throws when the id is missing, so a wrong seed or id fails the test with a message. The
// reference points into the game and must not outlive its fixture.
CPlayer& HomePlayer(CGame& game, int id) {
    for (CPlayer* player : game.m_teams[HOME]->m_players)
        if (player->m_id == id)
            return *player;
    throw std::runtime_error("no such home player");
}

// The stories of the game about the player: numbers and texts, in order.
std::vector<std::pair<int, std::string>> StoriesAbout(const CWholeGameFixture& whole, int id) {
    std::vector<std::pair<int, std::string>> stories;
    // Story numbers start at 1 and follow the order of publication, so the first pair is the
    // player's earliest story.
    for (int n = 1; n <= StoryCount(); ++n) {
        CStoryHeader header;
        if (header.Read(n) && header.m_playerId == id)
            stories.emplace_back(
                n, whole.League().Folder()->ReadFile("test.lg/news/story" + std::to_string(n) + ".txt"));
    }
    return stories;
}

// Spreads the totals over two seasons, 2000 and 2001, with the odd one going to the first: 1999
// hits become 1000 and 999, 499 home runs become 250 and 249. The split is needed because
// m_homeRuns has only eight bits and holds at most 255; a total above 510 would no longer fit.
void GiveCareer(CPlayer& player, int hits, int homeRuns) {
    for (int row = 0; row < 2; ++row) {
        CBattingSeason& season = player.m_battingHistory[row];
        season.m_year = static_cast<int16_t>(2000 + row);
        // Each season gets twice the career hits as at-bats, which keeps at-bats well above hits:
        // 1000 hits in 3998.
        season.m_atBats = static_cast<uint16_t>(hits * 2);
        season.m_hits = static_cast<uint16_t>(hits / 2 + (row == 0 ? hits % 2 : 0));
        season.m_homeRuns = static_cast<uint8_t>(homeRuns / 2 + (row == 0 ? homeRuns % 2 : 0));
    }
}
} // namespace

TEST(NewspaperInAGame, The500thHomeRunIsToldAtThePlateBeforeTheGamesOtherStories) {
    CWholeGameFixture whole(MILESTONE_SEED, 101, CWholeGameStories::Newspaper);
    ASSERT_TRUE(whole.IsReady());
    CGame& game = whole.Game();
    CPlayer& slugger = HomePlayer(game, SLUGGER);
    // One homer short of 500, while 300 hits keep him far from the 2000th hit, so only the homer
    // can reach a milestone.
    GiveCareer(slugger, 300, 499);
    const int team = game.m_teams[HOME]->m_number;
    game.Play();
    // The story's draws change the rest of the game: only the first homer is the seed's.
    ASSERT_GE(slugger.m_gameBatting.m_homeRuns, 1);
    // The log is indexed by at-bat from 1, so entry 2 is his second; hit kind 4 is a home run.
    ASSERT_EQ(slugger.m_gameAtBatLog[2].m_hitKind, 4);
    whole.EndGame();

    const auto stories = StoriesAbout(whole, SLUGGER);
    ASSERT_FALSE(stories.empty());
    EXPECT_EQ(stories[0].first, 1) << "told at the plate, before any story the game ends with";
    EXPECT_NE(stories[0].second.find("500th"), std::string::npos) << stories[0].second;
    // Later stories about him are allowed, but the milestone may be told only once.
    for (std::size_t i = 1; i < stories.size(); ++i)
        EXPECT_EQ(stories[i].second.find("500th"), std::string::npos) << stories[i].second;
    CStoryHeader header;
    ASSERT_TRUE(header.Read(1));
    EXPECT_EQ(header.m_teamIndex, team);
}

TEST(NewspaperInAGame, The2000thHitIsToldAndAHomerReachingBothMilestonesGivesTheHitStoryFirst) {
    {
        CWholeGameFixture whole(MILESTONE_SEED, 101, CWholeGameStories::Newspaper);
        ASSERT_TRUE(whole.IsReady());
        CPlayer& hitter = HomePlayer(whole.Game(), SINGLES_HITTER);
        // His first single is hit 2000, and with no career homers the other milestone is out of
        // reach.
        GiveCareer(hitter, 1999, 0);
        whole.Game().Play();
        ASSERT_EQ(hitter.m_gameAtBatLog[1].m_hitKind, 1);
        ASSERT_EQ(hitter.m_milestoneHitKind, 1);
        whole.EndGame();
        const auto stories = StoriesAbout(whole, SINGLES_HITTER);
        // The milestone must be his only story in this game.
        ASSERT_EQ(stories.size(), 1u);
        EXPECT_EQ(stories[0].first, 1);
        EXPECT_NE(stories[0].second.find("2000th career hit"), std::string::npos) << stories[0].second;
    }
    // The first fixture ended with its block, so this game starts with a league folder and story
    // count of its own.
    CWholeGameFixture whole(MILESTONE_SEED, 101, CWholeGameStories::Newspaper);
    ASSERT_TRUE(whole.IsReady());
    CPlayer& slugger = HomePlayer(whole.Game(), SLUGGER);
    // One homer now completes both totals: 1999 + 1 hits and 499 + 1 home runs.
    GiveCareer(slugger, 1999, 499);
    whole.Game().Play();
    ASSERT_EQ(slugger.m_milestoneHitKind, 4);
    whole.EndGame();
    const auto stories = StoriesAbout(whole, SLUGGER);
    // Two stories are the minimum, since the rest of the game may add more about him; only the
    // order of the first two is fixed.
    ASSERT_GE(stories.size(), 2u);
    EXPECT_EQ(stories[0].first, 1);
    EXPECT_NE(stories[0].second.find("2000th career hit"), std::string::npos) << stories[0].second;
    EXPECT_EQ(stories[1].first, 2);
    EXPECT_NE(stories[1].second.find("500th career"), std::string::npos) << stories[1].second;
}
