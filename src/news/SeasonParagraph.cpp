/*
 * Builds the season paragraph of a story from a player's season line and his leader ranks.
 * StorySeasonParagraph refreshes the ranks and rating lines first, then hands over to the pitcher
 * or the batter version; each fills a word table, draws one sentence pattern at random and may add
 * a sentence on his ranks. The text goes through AppendStoryText into the shared story buffer, so
 * the caller must still write that buffer out. Players with too little playing time add nothing.
 */
#include "news/SeasonParagraph.h"

#include <map>
#include <string_view>

#include "common/InningRate.h"
#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "league/texttables.h"
#include "news/StoryKit.h"
#include "stats/LeaderRanks.h"

namespace {
// Subscripts into m_leaderRanks, 0 to 5. RANK_2B holds its place so that home runs stay at 2 and
// the rest follow.
enum : int { RANK_AVG, RANK_2B, RANK_HR, RANK_RBI, RANK_ERA, RANK_W };

// Each word in braces must be a key of the table in PitcherParagraph, spelled the same, or it
// shows up in the story with its braces. The number of patterns must match the RandomInt(5) draw.
constexpr const char* PITCHER_SENTENCES[5] = {
    "{first name} has a record of {W}-{L} this season, with an ERA of {ERA}. In {IP} Innings he was able to "
    "strike out {K} batters.",
    "In {GS} starts this year {first name} struck out {K} batters in {IP} innings of work. His ERA is {ERA}, "
    "his record {W}-{L}.",
    "This season {last name} compiled an ERA of {ERA}, going {W}-{L} in {GS} starts. He fanned {K} while "
    "giving up {HA} hits in {IP} innings.",
    "Opposing players hit {OAVG} against {first name} this season. While posting an ERA of {ERA} he went "
    "{W}-{L} in {GS} starts, fanning {K} and walking {BW} hitters.",
    "His ERA of {ERA} helped him to a {W}-{L} record this year. He struck out {K} and walked {BW} in {IP} "
    "innings.",
};

// {hits}, {doubles}, {triples} and {homers} give a phrase with its noun, such as "one double",
// while {H} gives the bare number; a pattern must not add the noun again.
constexpr const char* BATTER_SENTENCES[10] = {
    "{first name} is hitting {AVG} this year, with {hits} in {AB} at bats. He has driven in {RBI} runs, "
    "slugging {SLG}.",
    "{last name} has hit {homers} this year while batting {AVG}. He adds {doubles}, along with {R} runs "
    "scored.",
    "His season numbers are: {AVG} AVG, {hits}, {doubles}, {triples} and {homers}, along with {RBI} RBI and "
    "{R} runs scored.",
    "While compiling an on base percentage of {OBP}, {first name} hit {AVG} and slugged {SLG}. He has "
    "collected {RBI} runs batted in this year.",
    "His season features a batting average of {AVG} ({hits} in {AB} AB), {doubles}, {triples} and {homers}. "
    "{last name} collected {RBI} RBI and {R} runs as well.",
    "{last name} has hit for a {AVG} average this season. He has {XBH} extra base hits along with {TB} total "
    "bases, resulting in a {SLG} slugging percentage.",
    "{last name} has walked {BB} times this year and posts a {OBP} OBP. While batting {AVG}, {H} for {AB}, "
    "he "
    "has driven in {RBI} runs.",
    "{first name} has gone {H} for {AB} ({AVG}) this season, hitting {homers} and driving in {RBI} runs. He "
    "has scored {R} runs on his own.",
    "He has hit {homers} while batting {AVG} this season. His {hits} and {BB} walks add up to a {OBP} "
    "on-base "
    "percentage.",
    "This year {last name} drove in {RBI} and scored {R} runs while batting {AVG} with {homers}.",
};

using CWordValues = std::map<std::string, std::string, std::less<>>;

// The empty result for an unknown word tells ExpandStoryText to leave it as it stands. std::less<>
// in the map type lets find take the string_view without building a string.
std::string Expand(std::string_view pattern, const CWordValues& values) {
    return ExpandStoryText(pattern, [&values](std::string_view word) -> std::optional<std::string> {
        const auto found = values.find(word);
        if (found == values.end())
            return std::nullopt;
        return found->second;
    });
}

std::string Rank(const CPlayer& player, int category) { return StoryOrdinal(player.m_leaderRanks[category]); }

void PitcherParagraph(const CPlayer& player, const std::string& league) {
    const CSeasonPitchingLine& line = player.m_seasonPitching;
    // Under 3 games nothing is added, not even the ranks.
    if (line.m_games < 3)
        return;
    const std::string innings = StoryInningsText(line.m_innings, line.m_thirds);
    const CWordValues values = {
        {"first name", StoryPlayerFirstName(player)},
        {"last name", StoryPlayerLastName(player)},
        {"ERA", FormatEra(line)},
        {"OAVG", FormatDecimal(line.m_avgAgainst, 3)},
        {"W", IntToString(line.m_wins)},
        {"L", IntToString(line.m_losses)},
        {"GS", IntToString(line.m_gamesStarted)},
        {"K", IntToString(line.m_strikeouts)},
        {"BW", IntToString(line.m_walks)},
        {"HA", IntToString(line.m_hits)},
        {"IP", innings},
    };
    // RandomInt is taken to count from 1, so a draw of 1 to 5 becomes subscript 0 to 4.
    AppendStoryText(Expand(PITCHER_SENTENCES[RandomInt(5) - 1], values));

    // Complete games are mentioned only along with a shutout: 1 shutout and 3 complete games give
    // "one shutout" and "3 complete games", in an order set by a second draw.
    if (line.m_shutouts >= 1) {
        const std::string shutouts =
            line.m_shutouts == 1 ? "one shutout" : IntToString(line.m_shutouts) + " shutouts";
        const std::string complete = line.m_completeGames == 1
                                         ? "one complete game"
                                         : IntToString(line.m_completeGames) + " complete games";
        if (RandomInt(2) == 1)
            AppendStoryText(StoryPlayerFirstName(player) + " has pitched " + shutouts + " and " + complete +
                            ".");
        else
            AppendStoryText("He has " + complete + " and " + shutouts + ".");
    }

    const int era = player.m_leaderRanks[RANK_ERA];
    const int wins = player.m_leaderRanks[RANK_W];
    // Rank 0 means he isn't on that list. An ERA rank without a wins rank adds no sentence.
    if (era != 0 && wins != 0)
        AppendStoryText("He's " + Rank(player, RANK_ERA) + " in the " + league + " in ERA and " +
                        Rank(player, RANK_W) + " in wins!");
    else if (wins != 0)
        AppendStoryText("He's " + Rank(player, RANK_W) + " in the " + league + " in wins!");
}

void BatterParagraph(const CPlayer& player, const std::string& league) {
    const CSeasonBattingLine& line = player.m_seasonBatting;
    // At 19 at-bats the paragraph is left out, ranks included; at 20 it is written.
    if (line.m_atBats < 20)
        return;
    CWordValues values = {
        {"hits", StoryStatPhrase(1, line.m_hits)},
        {"doubles", StoryStatPhrase(2, line.m_doubles)},
        {"triples", StoryStatPhrase(3, line.m_triples)},
    };
    // This call draws a random word even when the chosen pattern has no {homers}, and it comes
    // before the pattern's own draw; moving it changes the random sequence for the draws that
    // follow.
    values["homers"] = StoryStatPhrase(4, line.m_homeRuns);
    values["AVG"] = FormatDecimal(line.m_avg, 3);
    values["SLG"] = FormatDecimal(line.m_slg, 3);
    values["OBP"] = FormatDecimal(line.m_obp, 3);
    values["first name"] = StoryPlayerFirstName(player);
    values["last name"] = StoryPlayerLastName(player);
    values["AB"] = IntToString(line.m_atBats);
    values["H"] = IntToString(line.m_hits);
    values["TB"] = IntToString(line.m_totalBases);
    values["XBH"] = IntToString(line.m_extraBaseHits);
    values["RBI"] = IntToString(line.m_rbi);
    values["R"] = IntToString(line.m_runs);
    values["BB"] = IntToString(line.m_walks);
    AppendStoryText(Expand(BATTER_SENTENCES[RandomInt(10) - 1], values));

    // The first branch that fits is used, from all three ranks down to batting alone. With ranks
    // 2, 5 and 0 in average, homers and RBI, only the batting rank is named; a homer or RBI rank
    // by itself adds nothing.
    const int a = player.m_leaderRanks[RANK_AVG];
    const int h = player.m_leaderRanks[RANK_HR];
    const int r = player.m_leaderRanks[RANK_RBI];
    const bool postseason = g_league && g_league->m_isPostseason;
    // Leading all three lists counts as the crown only in the postseason; before that, three ranks
    // of 1 fall through to the next branch and are listed one by one.
    if (a == 1 && h == 1 && r == 1 && postseason)
        AppendStoryText("HE HAS WON THE TRIPLE CROWN!!!");
    else if (a != 0 && h != 0 && r != 0)
        AppendStoryText("He's " + Rank(player, RANK_AVG) + " in the " + league + " in batting, " +
                        Rank(player, RANK_HR) + " in homeruns and " + Rank(player, RANK_RBI) + " in RBI!");
    else if (a != 0 && r != 0)
        AppendStoryText("He's " + Rank(player, RANK_AVG) + " in the " + league + " in batting and " +
                        Rank(player, RANK_RBI) + " in RBI!");
    else if (h != 0 && r != 0)
        AppendStoryText("He's " + Rank(player, RANK_RBI) + " in the " + league + " in RBIs and " +
                        Rank(player, RANK_HR) + " in homeruns!");
    else if (a != 0)
        AppendStoryText("He's " + Rank(player, RANK_AVG) + " in the " + league + " in batting!");
}
} // namespace

// The digit after the point counts thirds, not tenths.
std::string StoryInningsText(int innings, int thirds) {
    return thirds != 0 ? IntToString(innings) + "." + IntToString(thirds) : IntToString(innings);
}

void ComputeStoryLeaderRanks() { RankLeagueLeaders(CAverageQualifier::PlateAppearances); }

std::string StoryStatPhrase(int kind, int count) {
    const std::string n = IntToString(count);
    switch (kind) {
    case 1:
        return n + " hits";
    case 2:
        return count == 0 ? "no doubles" : count == 1 ? "one double" : n + " doubles";
    case 3:
        return count == 0 ? "no triples" : count == 1 ? "one triple" : n + " triples";
    case 4: {
        static const char* const WORDS[4] = {" homerun", " longball", " tater", " bomb"};
        // The word is drawn before the count is looked at, so a count of 0 uses up a draw too: 0
        // may give "no taters", 1 "one bomb" and 12 "12 longballs".
        const std::string word = WORDS[RandomInt(4) - 1];
        return count == 0 ? "no" + word + "s" : count == 1 ? "one" + word : n + word + "s";
    }
    default:
        return {};
    }
}

// The team passed in, not one read from the player, decides which league is named.
void StorySeasonParagraph(CPlayer& player, int team) {
    // Must come before the paragraph functions, which read m_leaderRanks.
    ComputeStoryLeaderRanks();
    // Keeps the player's combined rating lines current, as every season look at him does.
    DeriveRatingLines(player, false, true, nullptr);
    const std::string league = StoryTeamLeagueName(team);
    if (player.m_isPitcher)
        PitcherParagraph(player, league);
    else
        BatterParagraph(player, league);
}
