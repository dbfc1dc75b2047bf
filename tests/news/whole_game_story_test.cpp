// A whole quick-simulated game of the generated fixture league with the program's newspaper:
// the seed's game ends in the visitors' one-hit complete-game shutout.
#include <gtest/gtest.h>

#include <string>

#include "league/Player.h"
#include "news/StoryIndex.h"
#include "support/WholeGameFixture.h"

TEST(NewspaperInAGame, AOneHitShutoutLeavesItsRecapInTheLeagueFolder) {
    CWholeGameFixture whole(49, 101, CWholeGameStories::Newspaper);
    ASSERT_TRUE(whole.IsReady());
    CGame& game = whole.Game();
    game.Play();
    ASSERT_TRUE(game.m_gameOver);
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
    EXPECT_NE(story.find("\n \n"), std::string::npos) << story;
    CStoryHeader header;
    ASSERT_TRUE(header.Read(1));
    EXPECT_EQ(header.m_playerId, pitcher.m_id);
}

TEST(NewspaperInAGame, AThreeHomerWinLeavesItsStoryWithTheHittersTeam) {
    CWholeGameFixture whole(324, 101, CWholeGameStories::Newspaper);
    ASSERT_TRUE(whole.IsReady());
    CGame& game = whole.Game();
    game.Play();
    ASSERT_TRUE(game.m_gameOver);
    ASSERT_TRUE(game.IsLeading(HOME));
    const CPlayer* hitter = nullptr;
    for (const CPlayer* player : game.m_teams[HOME]->m_players)
        if (player->m_gameBatting.m_homeRuns >= 3)
            hitter = player;
    ASSERT_NE(hitter, nullptr);
    const int id = hitter->m_id;
    const std::string name = hitter->FullName();
    const int team = game.m_teams[HOME]->m_number;
    whole.EndGame();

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
