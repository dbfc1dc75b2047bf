// The newspaper stories of the weekly and monthly honours and of the season awards, and the
// story of a long injury to a good player.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class CPlayer;
class CTeam;
class CGameState;

enum : int { HONOUR_PLAYER_OF_WEEK = 1, HONOUR_BATTER_OF_MONTH = 2, HONOUR_PITCHER_OF_MONTH = 3 };

// Headline words of two winners and their teams: {A last}, {B last}, {A team's},
// {B team's}, {A abbreviation}, {B abbreviation}; a missing winner's name is empty.
std::optional<std::string> StoryWinnerHeadlineWord(std::string_view word, const CPlayer* a, const CPlayer* b,
                                                   int aTeam, int bTeam);
// The leagues a winners story covers (1 or 2), or 0 when the first winner, or with two
// leagues the second, is missing.
int WinnerStoryLeagueCount(const CPlayer* first, const CPlayer* second);
// "January" .. "October"; any other month gives "".
std::string StoryMonthName(int month);
// One story for the honour of every league: nothing when the first winner, or with two
// leagues the second, is missing, nor for a finished month outside April..September.
void WriteWeeklyMonthlyAwardStory(int kind, CPlayer* first, CPlayer* second, int firstTeam, int secondTeam);
// Kind 1 the batter award, 2 the pitcher award, 3 the rookie award.
void WriteSeasonAwardStory(int kind, CPlayer* first, CPlayer* second, int firstTeam, int secondTeam);
// Situation 0..7 of the injury; a type outside the injury table gets no story.
void WriteInjuryStory(int situation, CPlayer& player, CTeam& team, CGameState& game);
