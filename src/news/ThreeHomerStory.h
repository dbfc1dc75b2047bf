// The three-homer story: the newspaper's story of a batter who hit three or more home runs
// in a game his team won, and the frame it shares with the big hitting game and cycle
// stories (the sides, the batter's team, the words every hitter story prints and the
// sentence on the final score).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "news/StoryIndex.h"
#include "news/StoryKit.h"

class CGameState;
class CPlayer;
class CTeam;

// One hitter story being written. The winner is the side that leads; the hitter's team is
// the side whose player list holds him (the visitors looked at first).
class CHitterStory {
public:
    CHitterStory(CGameState& game, const CPlayer& hitter);

    // False when the game has no winner or the hitter is on neither side: no story.
    bool IsReady() const { return m_winner >= 0 && m_side >= 0; }
    bool HisTeamWon() const { return m_side == m_winner; }

    // The words shared by the hitter stories; the story's own words are asked for first.
    std::optional<std::string> Word(std::string_view word, const CStoryWords& own = {}) const;
    std::string Expand(std::string_view pattern, const CStoryWords& own = {}) const;
    void Append(std::string_view pattern, const CStoryWords& own = {}) const;

    // The header of story IndexedStoryCount() + 1 for the hitter and his team, the
    // headline line and the dateline.
    void Begin(std::string_view headline, const CStoryWords& own = {});
    // "The final score ..", the winner's runs on hits, or his record with them.
    void AppendFinalScore() const;
    // "previous" and the date words of an earlier feat of the season, for its remark; null
    // when the stored id names no player.
    CStoryWords PreviousFeatWords(int playerId, int month, int day, int year) const;
    // The body into the story file, then the index record and the count.
    void Publish();

    const CPlayer& Hitter() const { return m_hitter; }
    CStoryHeader& Header() { return m_header; }

private:
    CGameState& m_game;
    const CPlayer& m_hitter;
    int m_winner = -1;
    int m_side = -1;
    CStoryHeader m_header;
};

// Writes the three-homer story of the player into the league's news folder.
void WriteThreeHomerStory(CGameState& game, const CPlayer& player);
// The sentences on each of his home runs of today, then StoryHitterGameAndSeason.
void StoryHomeRunDetails(const CPlayer& player);
// The sentence on his whole game and, at random, one on his season or career (with a Hall
// of Fame remark for a great career); nothing in the postseason.
void StoryHitterGameAndSeason(const CPlayer& player);
// "three", "four", "FIVE", "SIX" .. "NINE", then digits.
std::string StoryHomeRunCountWord(int homeRuns);
