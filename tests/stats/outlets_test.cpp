// The statistics' outlets reach the logs they name, line by line and in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/League.h"
#include "league/Team.h"
#include "stats/Outlets.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLogSink.h"

// Sends lines through each outlet and reads them back from a recording sink under the name of the
// log they should reach. The team's number picks its news file, so 12 gives tnews12.txt.
TEST(StatisticsOutlets, EachWriterAppendsToItsOwnLog) {
    CTestLeague league;
    league->m_dayNumber = 40;
    // The header days of league and team equal day 40, so the news logs are expected to hold the
    // written line alone, with no header before it.
    league->m_lnewsHeaderDay = 40;
    CRecordingLogSink logs;
    CTeam team;
    team.m_number = 12;
    team.m_tnewsHeaderDay = 40;

    WriteLeagueNews("1     league");
    WriteTeamNews(team, "1     team");
    WriteNoHitterHistory("1 no-hitter");
    WriteSixHitGameHistory("1 six hits");
    WriteThreeHomerGameHistory("1 three homers");
    WriteFifteenStrikeoutGameHistory("1 fifteen strikeouts");
    WriteNoHitterHistory("1 another");

    using Lines = std::vector<std::string>;
    EXPECT_EQ(logs.Lines("lnews.txt"), Lines{"1     league"});
    EXPECT_EQ(logs.Lines("tnews12.txt"), Lines{"1     team"});
    EXPECT_EQ(logs.Lines("lnohit.txt"), (Lines{"1 no-hitter", "1 another"}));
    EXPECT_EQ(logs.Lines("l6h.txt"), Lines{"1 six hits"});
    EXPECT_EQ(logs.Lines("l3hr.txt"), Lines{"1 three homers"});
    EXPECT_EQ(logs.Lines("l15k.txt"), Lines{"1 fifteen strikeouts"});
}
