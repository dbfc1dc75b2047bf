// The daily trading step: which passes run on which day, and the draws it makes; the
// offseason series at the end of free agency.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RecordingTradeRunner.h"
#include "common/randomscript.h"
#include "league/League.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "transactions/TradeSchedule.h"

namespace {
struct CTradeDayCase {
    const char* name;
    int frequency;
    int month;
    int day;
    bool tradesOn;
    std::vector<int> draws; // scripted results; CoinFlip: 1 true, 2 false
    std::string calls;
    std::vector<int> ranges; // the n of every draw, in order
};

class TradeSchedule : public ::testing::Test {
protected:
    ~TradeSchedule() override { randomtest::Reset(); }
    CTestLeague m_league{4};
};
} // namespace

TEST_F(TradeSchedule, PassesAndDrawsByFrequencyAndDate) {
    const std::vector<CTradeDayCase> cases = {
        // The deadline: every pass of the rush count, no draw after the trading-day draw.
        {"very high on July 30", 5, 7, 30, true, {2}, "BW" + Repeat("OTPU", 30) + "F", {2}},
        {"normal on July 29", 3, 7, 29, true, {3}, "BW" + Repeat("OTPU", 10) + "F", {3}},
        // July 26..28: the rush count, but the first optional pass that runs ends the day.
        {"very high on July 27", 5, 7, 27, true, {1, 2, 2, 2, 2, 1}, "BWOOPF", {2, 2, 3, 2, 2, 3}},
        {"high on July 26, surplus", 4, 7, 26, true, {1, 2, 3, 1}, "BWOUF", {2, 2, 3, 2}},
        // An ordinary day: the base count of repetitions.
        {"normal in June, star", 3, 6, 10, true, {1, 1}, "BWOTF", {3, 2}},
        {"normal in June, nothing runs", 3, 6, 10, true, {1, 2, 2, 2}, "BWOF", {3, 2, 3, 2}},
        {"very high in May, two repetitions",
         5,
         5,
         3,
         true,
         {1, 2, 2, 2, 2, 2, 2},
         "BWOOF",
         {2, 2, 3, 2, 2, 3, 2}},
        {"no trading day", 3, 6, 10, true, {2}, "", {3}},
        // Frequencies 1 and 2 draw their base count first, every day.
        {"very low, coin for no passes", 1, 6, 10, true, {2, 1}, "BWF", {2, 3}},
        {"very low, one star pass", 1, 6, 10, true, {1, 1, 1}, "BWOTF", {2, 3, 2}},
        {"low, no passes", 2, 6, 10, true, {1, 1}, "BWF", {3, 3}},
        {"low, one pass", 2, 6, 10, true, {3, 1, 2, 1}, "BWOPF", {3, 3, 2, 3}},
        // Any other frequency: no base passes, the last row's draw and rush.
        {"frequency 0 in June", 0, 6, 10, true, {1}, "BWF", {3}},
        {"frequency 99 on July 31", 99, 7, 31, true, {2}, "BW" + Repeat("OTPU", 10) + "F", {3}},
        // From August and with the option off: nothing but the base-count draws.
        {"very high on August 1", 5, 8, 1, true, {}, "", {}},
        {"very low on August 1", 1, 8, 1, true, {1}, "", {2}},
        {"option off, very low", 1, 7, 30, false, {1}, "", {2}},
        {"option off, low", 2, 7, 30, false, {2}, "", {3}},
        {"option off, normal", 3, 7, 30, false, {}, "", {}},
    };
    for (const CTradeDayCase& c : cases) {
        m_league->m_tradeFrequency = c.frequency;
        m_league->m_month = static_cast<int16_t>(c.month);
        m_league->m_day = static_cast<int16_t>(c.day);
        m_league->ComputerTradesOn() = c.tradesOn ? 1 : 0;
        randomtest::SetStrict(true);
        randomtest::ScriptResults(c.draws);
        CRecordingRunner runner;
        try {
            RunDailyTradingStep(runner);
        } catch (const CRandomScriptExhausted&) {
            ADD_FAILURE() << c.name << ": more draws than scripted";
        }
        EXPECT_EQ(runner.m_calls, c.calls) << c.name;
        EXPECT_EQ(randomtest::TakeRequestedRanges(), c.ranges) << c.name;
        randomtest::Reset();
    }
}

TEST_F(TradeSchedule, OffseasonSeriesByFrequency) {
    struct CCase {
        int frequency;
        bool tradesOn;
        int repetitions; // -1: nothing runs
    };
    const CCase cases[] = {{1, true, 15}, {2, true, 20}, {3, true, 25}, {4, true, 35},
                           {5, true, 70}, {9, true, 20}, {0, true, 20}, {5, false, -1}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.frequency);
        m_league->m_tradeFrequency = c.frequency;
        m_league->ComputerTradesOn() = c.tradesOn ? 1 : 0;
        CRecordingLeagueUi ui;
        CRecordingRunner runner;
        randomtest::RecordRanges();
        RunOffseasonTrades(runner);
        EXPECT_EQ(runner.m_calls, c.repetitions < 0 ? "" : "B" + Repeat("TPU", c.repetitions) + "F");
        // The schedule itself draws nothing; one wait panel per repetition.
        EXPECT_TRUE(randomtest::TakeRequestedRanges().empty());
        EXPECT_EQ(ui.Events().size(), static_cast<std::size_t>(std::max(c.repetitions, 0)));
        for (const CLeagueUiEvent& event : ui.Events())
            EXPECT_EQ(event.line1, "OFFSEASON TRADES");
        randomtest::Reset();
    }
}
