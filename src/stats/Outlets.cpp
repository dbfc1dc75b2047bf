// The statistics' news and history outlets.
#include "stats/Outlets.h"

#include "league/League.h"
#include "league/NewsLogs.h"
#include "league/Team.h"

// Forwards finished texts to the league's news, a team's news or the history logs; league news is
// silently dropped when no league is loaded.
void WriteLeagueNews(const std::string& text) {
    if (g_league)
        g_league->AppendLeagueNews(text);
}

void WriteTeamNews(CTeam& team, const std::string& text) { team.AppendTeamNews(text); }

// The caller supplies the whole line, as ReportPitchingGem does; nothing is added here.
void WriteNoHitterHistory(const std::string& text) { AppendNoHitterHistory(text); }
void WriteSixHitGameHistory(const std::string& text) { AppendSixHitGameHistory(text); }
void WriteThreeHomerGameHistory(const std::string& text) { AppendThreeHomerGameHistory(text); }
void WriteFifteenStrikeoutGameHistory(const std::string& text) { AppendFifteenStrikeoutGameHistory(text); }
