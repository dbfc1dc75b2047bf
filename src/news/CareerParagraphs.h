// The career sentences and the player's quote that close a milestone story: a hitter's
// career, a slugger's career with his 30- and 40-homer seasons, a pitcher's win record.
// Each builder appends to the story being built.
#pragma once

class CPlayer;

// The stored season (row 0..24) with the highest OBP + SLG among those of more than 450
// at-bats; the earliest row wins a tie, and row 0 stands when none qualifies. The current
// season is not looked at.
int StoryBestBattingSeasonRow(const CPlayer& player);
// The stored season with the most wins (the earliest among equals) and those wins; row 0
// with 0 wins when no stored season has a win. The current season is not looked at.
struct CStoryCareerHigh {
    int m_row = 0;
    int m_wins = 0;
};
CStoryCareerHigh StoryCareerHighWinSeason(const CPlayer& player);

// Seasons with at least n home runs (or wins): every stored row, plus the current season.
int StoryCountHomerSeasons(const CPlayer& player, int n);
int StoryCountWinSeasons(const CPlayer& player, int n);

// One sentence on a hitter's career.
void StoryCareerBattingSummary(const CPlayer& player);
// One sentence on a slugger's career, then StoryBigHomerSeasonsSentence.
void StoryCareerPowerSummary(const CPlayer& player);
// One sentence on his 30- and 40-homer seasons.
void StoryBigHomerSeasonsSentence(const CPlayer& player);
// One or two sentences on a pitcher's 20-win seasons and his career high.
void StoryCareerPitchingSummary(const CPlayer& player);
// One of ten quotes of the hitter or the pitcher who reached the milestone.
void StoryMilestoneHitQuote();
void StoryMilestoneWinQuote();
