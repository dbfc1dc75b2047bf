// Where the statistics' news goes: the league news, a team's news and the league's four
// history logs of game feats. Each is a thin pass-through to the news and history log
// writers, so that every line the statistics write leaves through one place.
#pragma once

#include <string>

class CTeam;

// The league news log (and today's news); nothing without a league.
void WriteLeagueNews(const std::string& text);
// The team's news log.
void WriteTeamNews(CTeam& team, const std::string& text);

// The league's history logs of single games: no-hitters (lnohit), six-hit games (l6h),
// three-homer games (l3hr) and fifteen-strikeout games (l15k). One complete line each.
void WriteNoHitterHistory(const std::string& text);
void WriteSixHitGameHistory(const std::string& text);
void WriteThreeHomerGameHistory(const std::string& text);
void WriteFifteenStrikeoutGameHistory(const std::string& text);
