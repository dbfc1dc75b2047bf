// The hit-by-hit paragraph of the big hitting game and cycle stories, and the pieces it
// shares with the three-homer story's home-run sentences.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CPlayer;
struct CAtBatLogEntry;

// The seven home-run sentence forms of one story: each draw takes one of the forms left
// (in their order), so no form is told twice; once all seven are used the pool starts
// again with all seven.
class CStoryFormPool {
public:
    CStoryFormPool() { Refill(); }
    // The next form, 1..7.
    int Draw();

private:
    void Refill();
    std::vector<int> m_forms;
};

// The row of a text table for a draw of RandomInt(N), 1..N.
template <std::size_t N> const char* StoryTableRow(const char* const (&table)[N], int draw) {
    return table[std::clamp(draw, 1, static_cast<int>(N)) - 1];
}

constexpr int STORY_HOME_RUN_FORMS = 7;
// The remarks on a hit that tied the game; they take {tie}.
extern const char* const STORY_TIE_REMARKS[3];

// The hit being told: its log entry, its number among his hits of the game, the pitcher
// who gave it up and its zone and kind words (kept from the hit before when the entry's
// value is outside the tables).
struct CStoryHit {
    const CAtBatLogEntry* m_entry = nullptr;
    int m_number = 0;
    const CPlayer* m_pitcher = nullptr;
    std::string m_zone;
    std::string m_kind;

    // {nth}, {number}, {inning}, {feet}, {zone}, {kind}, {pitcher}, {tie}.
    std::optional<std::string> Word(std::string_view word) const;
};

// The batter's own words: {first name}, {H}, {AB}, {R}, {RBI} of today, {avg}, {career
// avg}, {season H}, {season AB}, {season HR}, {season RBI}, {career AB}, {career HR},
// {career RBI}.
std::optional<std::string> StoryBatterWord(const CPlayer& batter, std::string_view word);

// The at-bat log entries read for a batter: his at-bats today, at most 14.
int StoryLoggedAtBats(const CPlayer& batter);
// His singles today (hits less doubles, triples and home runs).
int StoryGameSingles(const CPlayer& batter);

// Appends the sentence on each hit, the tie, winning and cycle remarks, the singles
// summary, the runs and runs-batted-in sentence and (regular season) the season sentence.
// A logged hit whose pitcher names no player ends the paragraph there.
void StoryHitDetails(const CPlayer& batter);
