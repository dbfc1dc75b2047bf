// What the feats of a game played here and of a game imported from another copy of the
// league share: the career milestones, the homer verb and the history lines of six-hit,
// three-homer and fifteen-strikeout games. Each keeps its own news wording.
#pragma once

#include <span>
#include <string>

#include "league/PlayerRecord.h"

struct CCareerMilestone {
    int before; // the career total before the game that this game's first one completes
    const char* ordinal;
};
inline constexpr CCareerMilestone HOME_RUN_MILESTONES[] = {
    {499, "500th"}, {599, "600th"}, {699, "700th"}, {799, "800th"}};
inline constexpr CCareerMilestone HIT_MILESTONES[] = {
    {1999, "2000th"}, {2499, "2500th"}, {2999, "3000th"}, {3499, "3500th"}, {3999, "4000th"}};

// The milestone whose total before the game is exactly totalBefore; null for none, so a
// player who passes one with his second of the game is not announced.
const CCareerMilestone* FindMilestone(std::span<const CCareerMilestone> table, int totalBefore);

// One RandomInt(3): "slams", "hits" (about half of the time) or "crushes". A constant text: most
// players of a game draw it and use nothing of it.
const char* DrawHomerVerb();

// "1 M/D/Y, ": the opening of a history line, dated with the given day.
std::string HistoryHead(int month, int day, int year);

// The history lines, after their head: player is the full name, club the team's
// abbreviation.
std::string SixHitGameHistory(const CBattingLine& line, const std::string& player, const std::string& club);
std::string ThreeHomerGameHistory(const CBattingLine& line, const std::string& player,
                                  const std::string& club);
std::string FifteenStrikeoutGameHistory(const CPitchingLine& line, const std::string& player,
                                        const std::string& club);
