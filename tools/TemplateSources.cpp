// Reading and checking the template league's description.
#include "TemplateSources.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "BuildError.h"
#include "FieldPicture.h"
#include "TextSources.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {
// This floor holds whatever the number of teams: a league of 12 teams still needs 31 parks.
// ReadTemplateDescription separately asks for at least as many parks as teams, which matters from
// 32 teams up.
constexpr int PARKS_MIN = 31;
// Limits both the team number in teams.csv and the sum over all divisions. The sum needs its own
// check, since two leagues of three divisions with ten teams each would pass every single-line
// check and still make 60.
constexpr int TEAMS_MAX = 40;
constexpr int DIVISION_TEAMS_MAX = 10;
constexpr std::size_t LEAGUE_NAME_MAX = 25;
constexpr std::size_t ABBREVIATION_MAX = 3;
constexpr std::size_t TEAM_TEXT_MAX = 50;
constexpr std::size_t AWARD_NAME_MAX = 50;
constexpr std::size_t PARK_NAME_MAX = 40;
// Park pictures are checked against one less than this, so the longest name accepted has 19
// characters, ".bmp" included.
constexpr std::size_t PICTURE_NAME_MAX = 20;
// A colour darker than this in every channel would read as the logos' transparent black.
constexpr int COLOR_CHANNEL_MIN = 16;

// One source file as Latin-1 lines, with the faults reported by file and line.
class CSource {
public:
    // Loads and converts the whole file at once, so a missing file or a failed conversion stops
    // the build before any value is read. Those two faults carry the path and no line number, as
    // no line has been reached yet.
    explicit CSource(const std::string& path) : m_path(path) {
        const std::optional<std::string> utf8 = ReadWholeFile(path);
        if (!utf8)
            throw CBuildError(path + ": cannot be read");
        // After the conversion each character takes one byte, so the length limits checked later
        // with size() count characters, accented letters included.
        std::string latin1;
        std::string error;
        if (!ConvertTextSource(*utf8, latin1, error))
            throw CBuildError(path + ": " + error);
        std::size_t start = 0;
        while (start < latin1.size()) {
            const std::size_t end = latin1.find('\n', start);
            m_lines.push_back(latin1.substr(start, end - start));
            start = end + 1;
        }
    }

    // Calls f(line number, text) for every line that is neither empty nor a comment.
    void ForEachLine(const std::function<void(int, const std::string&)>& f) const {
        // Skipped lines still count, so the number handed to f is the one an editor shows. The
        // tests look at the first character alone: a line of spaces, or a "#" after a space, goes
        // to f as data.
        for (std::size_t i = 0; i < m_lines.size(); ++i)
            if (!m_lines[i].empty() && m_lines[i][0] != '#')
                f(static_cast<int>(i) + 1, m_lines[i]);
    }

    // Being [[noreturn]], this lets callers use it as the last statement of a function that
    // returns a value, and lets them go on after a check as if the value were good.
    [[noreturn]] void Fail(int line, const std::string& what) const {
        throw CBuildError(m_path + ": line " + std::to_string(line) + ": " + what);
    }
    // For faults of the file as a whole, such as a missing key or a wrong count, where no single
    // line is to blame.
    [[noreturn]] void Fail(const std::string& what) const { throw CBuildError(m_path + ": " + what); }

private:
    // Kept for the messages of both Fail methods, which begin with it.
    std::string m_path;
    std::vector<std::string> m_lines;
};

// Strips spaces but not tabs. A tab at either end of a value therefore stays in it and is refused
// later, by Text as a control character or by the exact comparisons of the other readers.
std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // The length counts both end characters: for "  ab " the first is at 2 and the last at 3,
    // giving 3 - 2 + 1 = 2 characters.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Gives one field more than there are commas, so "a,,b" yields "a", "" and "b", and a comma at the
// end adds an empty field. There is no quoting, so a name cannot contain a comma. Empty fields are
// kept here and refused by the reader of the value.
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        // Without a further comma, comma is npos and the huge length is cut by substr to the rest
        // of the line, which makes the last field.
        fields.push_back(Trim(line.substr(start, comma - start)));
        if (comma == std::string::npos)
            return fields;
        start = comma + 1;
    }
}

// The reader of one line's values: every fault names the file, the line and the value.
class CLineReader {
public:
    // Keeps a reference to the source, so it must not outlive it. The readers below make one for
    // each line inside the ForEachLine callback, where the source is still alive.
    CLineReader(const CSource& source, int line) : m_source(source), m_line(line) {}

    // Adds the line number, so the value checks below need to say no more than what is wrong.
    [[noreturn]] void Fail(const std::string& what) const { m_source.Fail(m_line, what); }

    // Both bounds are allowed values. The whole text must be the number: "12x" leaves end at the
    // "x" and fails, and "abc" leaves it at the "a".
    int Int(const std::string& text, int lo, int hi, const std::string& what) const {
        char* end = nullptr;
        // strtol sets errno when a number is too large for a long but does not clear it on
        // success, so a value left by an earlier call would make a good number fail.
        errno = 0;
        const long value = text.empty() ? 0 : std::strtol(text.c_str(), &end, 10);
        // The test for empty text must come first: strtol was not called then and end is still
        // null, so reading *end would crash.
        if (text.empty() || *end != '\0' || errno != 0 || value < lo || value > hi)
            Fail(what + " is a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                 ", not \"" + text + "\"");
        // The range check above has already brought the value between two ints, so the cast loses
        // nothing.
        return static_cast<int>(value);
    }

    double Real(const std::string& text, double lo, double hi, const std::string& what) const {
        char* end = nullptr;
        const double value = text.empty() ? 0 : std::strtod(text.c_str(), &end);
        // strtod accepts "nan" and "inf". A NaN compares false with both bounds and would slip
        // through the range test, so isfinite has to catch it. Empty text is tested first for the
        // same reason as in Int, because end is null then.
        if (text.empty() || *end != '\0' || !std::isfinite(value) || value < lo || value > hi)
            Fail(what + " is a number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", not \"" +
                 text + "\"");
        return value;
    }

    // The words must match exactly: "Yes" or "1" stops the build and is not taken for no.
    bool YesNo(const std::string& text, const std::string& what) const {
        if (text == "yes")
            return true;
        if (text != "no")
            Fail(what + " is \"yes\" or \"no\", not \"" + text + "\"");
        return false;
    }

    std::string Text(const std::string& text, std::size_t maxLength, const std::string& what) const {
        // An empty value is a fault here, so required names need no further check by the callers.
        if (text.empty() || text.size() > maxLength)
            Fail(what + " has 1 to " + std::to_string(maxLength) + " characters");
        // The cast matters for accented letters: where char is signed, a Latin-1 byte such as 0xE9
        // is negative and would be refused as a control character.
        for (const char c : text)
            if (static_cast<unsigned char>(c) < 32)
                Fail(what + " holds a control character");
        return text;
    }

    // Returns the position of the word in the list, and callers store or compare that position.
    // The order of the words therefore fixes the stored values: putting a new roof before "dome"
    // would renumber the dome and the retractable roof.
    int Choice(const std::string& text, const std::vector<std::string>& words,
               const std::string& what) const {
        for (std::size_t i = 0; i < words.size(); ++i)
            if (text == words[i])
                return static_cast<int>(i);
        // Reached when no word matched. The message lists all the words, and since Fail does not
        // return, no value is needed after it.
        std::string list;
        for (const std::string& word : words)
            list += (list.empty() ? "\"" : ", \"") + word + "\"";
        Fail(what + " is one of " + list + ", not \"" + text + "\"");
    }

    // The shape is checked fully before the conversion, so strtoul sees six hex digits and cannot
    // fail or overflow.
    uint32_t Color(const std::string& text, const std::string& what) const {
        if (text.size() != 7 || text[0] != '#' ||
            text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            Fail(what + " is a colour #RRGGBB, not \"" + text + "\"");
        const auto value = static_cast<uint32_t>(std::strtoul(text.c_str() + 1, nullptr, 16));
        // All three channels must be low for a refusal: #0A0F08 gives 10, 15 and 8 and is refused,
        // while #100000 passes because its red is exactly 16.
        const int r = (value >> 16) & 0xFF, g = (value >> 8) & 0xFF, b = value & 0xFF;
        if (r < COLOR_CHANNEL_MIN && g < COLOR_CHANNEL_MIN && b < COLOR_CHANNEL_MIN)
            Fail(what + " is too close to black, the logos' transparent colour");
        // Sets the top byte, the form DrawTeamLogo takes its colours in: #1E90FF becomes
        // 0xFF1E90FF.
        return 0xFF000000u | value;
    }

    // Must be called before the fields are indexed, since the readers use fixed positions without
    // looking at the size again. Too many fields fail as well, which catches a stray comma in a
    // name.
    void ExpectFields(const std::vector<std::string>& fields, std::size_t count,
                      const std::string& layout) const {
        if (fields.size() != count)
            Fail("expected " + std::to_string(count) + " fields (" + layout + "), found " +
                 std::to_string(fields.size()));
    }

private:
    // Held by reference, so no lines are copied for each reader.
    const CSource& m_source;
    int m_line;
};

// ---- league.txt ----------------------------------------------------------------------------

CTemplateLeague ReadLeague(const std::string& path) {
    const CSource source(path);
    CTemplateLeague league;
    // Serves twice: a key that is already in it is a repeat, and after the last line a scalar key
    // that is not in it is missing.
    std::set<std::string> seen;
    // Each key that may stand once has to be in this list as well as in the chain below. A key
    // added to the chain alone would be accepted but never reported as missing.
    const std::vector<std::string> scalarKeys = {"name",
                                                 "year",
                                                 "weekday of day 1",
                                                 "opening day",
                                                 "current day",
                                                 "mode",
                                                 "roster limit",
                                                 "financial system",
                                                 "coaches and scouts",
                                                 "injuries",
                                                 "injury frequency",
                                                 "computer trades",
                                                 "trade frequency",
                                                 "simulate minors",
                                                 "game logs",
                                                 "notice injuries",
                                                 "notice trade offers",
                                                 "play-by-play speed",
                                                 "era",
                                                 "cash maximum",
                                                 "pitcher award",
                                                 "batter award",
                                                 "rookie award",
                                                 "hall of fame hits",
                                                 "hall of fame home runs",
                                                 "hall of fame hits with average",
                                                 "hall of fame average",
                                                 "hall of fame wins",
                                                 "hall of fame saves",
                                                 "hall of fame wins with era",
                                                 "hall of fame era"};

    // Handles the lines in file order. Scalar keys may come in any order, but a division is added
    // to the league line last read before it.
    source.ForEachLine([&](int number, const std::string& text) {
        const CLineReader line(source, number);
        // Splits at the first "=", so a value may itself contain one.
        const std::size_t equals = text.find('=');
        if (equals == std::string::npos)
            line.Fail("expected \"key = value\"");
        const std::string key = Trim(text.substr(0, equals));
        const std::string value = Trim(text.substr(equals + 1));
        // These keys build lists and may repeat, so they are kept out of seen. Their numbers are
        // limited in their own branches.
        const bool repeatable = key == "league" || key == "division" || key == "round";
        if (!repeatable && !seen.insert(key).second)
            line.Fail("\"" + key + "\" is given twice");

        // The keys are compared exactly, capitals included, and the chain ends in a fault, so a
        // misspelt key cannot be passed over. The six whole-number hall of fame limits share one
        // array whose order is set by the indexes here, while the average and the era are kept
        // apart as real numbers.
        if (key == "name")
            league.m_name = line.Text(value, LEAGUE_NAME_MAX, "the league's name");
        else if (key == "year")
            league.m_year = line.Int(value, 1, 9999, "the year");
        else if (key == "weekday of day 1")
            league.m_firstWeekday = line.Int(value, 1, 7, "the weekday (1 = Monday)");
        else if (key == "opening day")
            league.m_openingDay = line.Int(value, 1, 365, "the opening day");
        else if (key == "current day")
            league.m_currentDay = line.Int(value, 1, 365, "the current day");
        else if (key == "mode")
            league.m_isReplay = line.Choice(value, {"career", "replay"}, "the mode") == 1;
        else if (key == "roster limit")
            league.m_rosterLimit = line.Int(value, 1, 50, "the roster limit");
        else if (key == "financial system")
            league.m_financialSystem = line.YesNo(value, key);
        else if (key == "coaches and scouts")
            league.m_coachesAndScouts = line.YesNo(value, key);
        else if (key == "injuries")
            league.m_injuries = line.YesNo(value, key);
        else if (key == "injury frequency")
            league.m_injuryFrequency = line.Int(value, 1, 5, key);
        else if (key == "computer trades")
            league.m_computerTrades = line.YesNo(value, key);
        else if (key == "trade frequency")
            league.m_tradeFrequency = line.Int(value, 1, 5, key);
        else if (key == "simulate minors")
            league.m_simulateMinors = line.YesNo(value, key);
        else if (key == "game logs")
            league.m_gameLogs = line.YesNo(value, key);
        else if (key == "notice injuries")
            league.m_noticeInjuries = line.YesNo(value, key);
        else if (key == "notice trade offers")
            league.m_noticeTradeOffers = line.YesNo(value, key);
        else if (key == "play-by-play speed")
            league.m_playByPlaySpeed = line.Int(value, 1, 5, key);
        else if (key == "era")
            league.m_era = line.Int(value, 1, 5, "the era");
        else if (key == "cash maximum")
            league.m_cashMaximum = line.Int(value, 0, 2000000000, key);
        else if (key == "pitcher award")
            league.m_pitcherAward = line.Text(value, AWARD_NAME_MAX, key);
        else if (key == "batter award")
            league.m_batterAward = line.Text(value, AWARD_NAME_MAX, key);
        else if (key == "rookie award")
            league.m_rookieAward = line.Text(value, AWARD_NAME_MAX, key);
        else if (key == "hall of fame hits")
            league.m_hallOfFame[0] = line.Int(value, 0, 100000, key);
        else if (key == "hall of fame home runs")
            league.m_hallOfFame[1] = line.Int(value, 0, 100000, key);
        else if (key == "hall of fame hits with average")
            league.m_hallOfFame[2] = line.Int(value, 0, 100000, key);
        else if (key == "hall of fame wins")
            league.m_hallOfFame[3] = line.Int(value, 0, 100000, key);
        else if (key == "hall of fame saves")
            league.m_hallOfFame[4] = line.Int(value, 0, 100000, key);
        else if (key == "hall of fame wins with era")
            league.m_hallOfFame[5] = line.Int(value, 0, 100000, key);
        else if (key == "hall of fame average")
            league.m_hallOfFameAverage = line.Real(value, 0, 1, key);
        else if (key == "hall of fame era")
            league.m_hallOfFameEra = line.Real(value, 0, 27, key);
        else if (key == "league") {
            // Splits the value, not the whole line, so field 0 is the name after the "=".
            const std::vector<std::string> fields = SplitFields(value);
            line.ExpectFields(fields, 3, "name, abbreviation, designated hitter or no designated hitter");
            // Checked before the new league is added: with two present, a third line fails.
            if (league.m_conferences.size() == 2)
                line.Fail("a league record holds at most two leagues");
            CTemplateConference conference;
            conference.m_name = line.Text(fields[0], LEAGUE_NAME_MAX, "a league's name");
            conference.m_abbreviation = line.Text(fields[1], ABBREVIATION_MAX, "a league's abbreviation");
            // "designated hitter" is the second word, so position 1 means the rule is in use.
            conference.m_designatedHitter =
                line.Choice(fields[2], {"no designated hitter", "designated hitter"}, "the rule") == 1;
            // The league goes in without divisions. The division lines that follow fill it through
            // back().
            league.m_conferences.push_back(conference);
        } else if (key == "division") {
            const std::vector<std::string> fields = SplitFields(value);
            line.ExpectFields(fields, 2, "name, number of teams");
            // Must come before back(), which is undefined on an empty vector.
            if (league.m_conferences.empty())
                line.Fail("a division follows its league");
            // A reference, so that the division lands in the stored league and not in a copy.
            auto& divisions = league.m_conferences.back().m_divisions;
            if (divisions.size() == 3)
                line.Fail("a league has at most three divisions");
            // The values in braces are evaluated from left to right, so a line with two faults
            // reports the name first.
            divisions.push_back({line.Text(fields[0], LEAGUE_NAME_MAX, "a division's name"),
                                 line.Int(fields[1], 1, DIVISION_TEAMS_MAX, "a division's teams")});
        } else if (key == "round") {
            const std::vector<std::string> fields = SplitFields(value);
            line.ExpectFields(fields, 2, "name, best of");
            // Rounds are kept in file order. Unlike leagues and divisions, no smallest number of
            // them is asked for.
            if (league.m_rounds.size() == 3)
                line.Fail("the postseason has at most three rounds");
            // Together with the test for even numbers this leaves 1, 3, 5, 7 and 9, so a round
            // cannot end level.
            const int bestOf = line.Int(fields[1], 1, 9, "a round's best of");
            if (bestOf % 2 == 0)
                line.Fail("a round is the best of an odd number of games");
            league.m_rounds.push_back({line.Text(fields[0], LEAGUE_NAME_MAX, "a round's name"), bestOf});
        } else if (key == "league totals") {
            // Sources written for an earlier builder: the totals are the players' own season now.
            line.Fail("\"league totals\" is no longer given: the builder sets them from the "
                      "players' ratings");
        } else {
            // The key was already put into seen, which does no harm because this fault ends the
            // reading.
            line.Fail("unknown key \"" + key + "\"");
        }
    });

    // Runs after the whole file is read, since the keys have no fixed order. The first key missing
    // in the order of the list is the one reported.
    for (const std::string& key : scalarKeys)
        if (!seen.count(key))
            source.Fail("\"" + key + "\" is missing");
    if (league.m_conferences.empty())
        source.Fail("no league is given");
    // A league line may be followed directly by another league line, so an empty league shows up
    // only here.
    for (const CTemplateConference& conference : league.m_conferences)
        if (conference.m_divisions.empty())
            source.Fail("the " + conference.m_name + " has no division");
    // The lower bound matters too, as a single division of one team passes all the checks made
    // line by line.
    if (league.TeamCount() < 2 || league.TeamCount() > TEAMS_MAX)
        source.Fail("the divisions hold " + std::to_string(league.TeamCount()) +
                    " teams; a league has 2 to 40");
    return league;
}

// ---- teams.csv -----------------------------------------------------------------------------

std::vector<CTemplateTeam> ReadTeams(const std::string& path, int teamCount) {
    const CSource source(path);
    std::vector<CTemplateTeam> teams;
    // Abbreviations must differ across the whole file, not just within a division.
    std::set<std::string> abbreviations;
    source.ForEachLine([&](int number, const std::string& text) {
        const CLineReader line(source, number);
        const std::vector<std::string> fields = SplitFields(text);
        line.ExpectFields(
            fields, 11,
            "number, city, nickname, abbreviation, AAA, AA and A clubs, two colours, attendance, "
            "fan loyalty");
        // Teams must be numbered 1, 2, 3 and so on without gaps, so team n is always at index n -
        // 1. A line in the wrong place fails instead of silently moving the teams after it.
        const int expected = static_cast<int>(teams.size()) + 1;
        if (line.Int(fields[0], 1, TEAMS_MAX, "the team number") != expected)
            line.Fail("team " + std::to_string(expected) + " comes next");
        CTemplateTeam team;
        team.m_city = line.Text(fields[1], TEAM_TEXT_MAX, "the city");
        team.m_nickname = line.Text(fields[2], TEAM_TEXT_MAX, "the nickname");
        team.m_abbreviation = line.Text(fields[3], ABBREVIATION_MAX, "the abbreviation");
        // Stricter than Text, which would let lower-case, accented and punctuation characters
        // through.
        for (const char c : team.m_abbreviation)
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
                line.Fail("an abbreviation is capital letters and digits");
        if (!abbreviations.insert(team.m_abbreviation).second)
            line.Fail("the abbreviation " + team.m_abbreviation + " is taken");
        // Columns 4, 5 and 6 are the AAA, AA and A clubs, stored in that order as levels 0, 1 and
        // 2.
        for (int level = 0; level < 3; ++level)
            team.m_affiliates[level] =
                line.Text(fields[4 + level], TEAM_TEXT_MAX, "a minor-league club's name");
        team.m_colors[0] = line.Color(fields[7], "the colour");
        team.m_colors[1] = line.Color(fields[8], "the second colour");
        team.m_attendance = line.Int(fields[9], 1, 10000000, "the attendance");
        team.m_fanLoyalty = line.Int(fields[10], 1, 7, "the fan loyalty");
        teams.push_back(team);
    });
    // Catches files with too few or too many teams, so the teams fill the divisions of league.txt
    // exactly.
    if (static_cast<int>(teams.size()) != teamCount)
        source.Fail("holds " + std::to_string(teams.size()) + " teams; the divisions of league.txt hold " +
                    std::to_string(teamCount));
    return teams;
}

// ---- parks.csv -----------------------------------------------------------------------------

std::vector<CTemplatePark> ReadParks(const std::string& path) {
    const CSource source(path);
    std::vector<CTemplatePark> parks;
    source.ForEachLine([&](int number, const std::string& text) {
        const CLineReader line(source, number);
        const std::vector<std::string> fields = SplitFields(text);
        line.ExpectFields(
            fields, 27,
            "number, name, picture, field picture, seven fences, seven walls, six factors, roof, "
            "surface, seats");
        // The same gapless numbering as for teams. The pairing of team n with park n rests on it.
        const int expected = static_cast<int>(parks.size()) + 1;
        if (line.Int(fields[0], 1, 255, "the park number") != expected)
            line.Fail("park " + std::to_string(expected) + " comes next");
        CTemplatePark park;
        park.m_name = line.Text(fields[1], PARK_NAME_MAX, "the park's name");
        // A limit of 19 characters, one less than the constant.
        park.m_picture = line.Text(fields[2], PICTURE_NAME_MAX - 1, "the picture");
        park.m_fieldPicture = line.Text(fields[3], PICTURE_NAME_MAX - 1, "the field picture");
        // Loops over pointers so that both names pass the same test. The size test must precede
        // the compare: with fewer than four characters size() - 4 would wrap round and compare
        // would throw. Asking for five leaves at least one character before ".bmp", which must be
        // in lower case.
        for (const std::string* picture : {&park.m_picture, &park.m_fieldPicture})
            if (!IsSafeFileName(*picture) || picture->size() < 5 ||
                picture->compare(picture->size() - 4, 4, ".bmp") != 0)
                line.Fail("a picture is the name of a .bmp file of the graphics folder");
        // The two groups lie one after the other: fences in columns 4 to 10 and walls in 11 to 17,
        // with the same index i for the same place along the fence.
        for (int i = 0; i < 7; ++i) {
            park.m_fences[i] = line.Int(fields[4 + i], 250, 550, "a fence distance");
            park.m_walls[i] = line.Int(fields[11 + i], 1, 60, "a wall height");
        }
        // Gives the column order of the factors, 18 to 23: right-handed average, doubles, triples,
        // right-handed home runs, then left-handed average and home runs. The pointers go into
        // this line's park, so the table is made anew for each line, and the park is stored only
        // after it is filled.
        int* factors[] = {&park.m_averageRight,  &park.m_doubles,     &park.m_triples,
                          &park.m_homeRunsRight, &park.m_averageLeft, &park.m_homeRunsLeft};
        for (int i = 0; i < 6; ++i)
            *factors[i] = line.Int(fields[18 + i], 1, 200, "a park factor");
        // Stored as the position of the word: 0 open, 1 dome, 2 retractable. The surface works the
        // same way, with 0 for grass and 1 for turf.
        park.m_roof = line.Choice(fields[24], {"open", "dome", "retractable"}, "the roof");
        park.m_surface = line.Choice(fields[25], {"grass", "turf"}, "the surface");
        park.m_capacity = line.Int(fields[26], 1000, 150000, "the seats");
        parks.push_back(park);
    });
    if (static_cast<int>(parks.size()) < PARKS_MIN)
        source.Fail("holds " + std::to_string(parks.size()) +
                    " parks; a template needs 31 (one for a new team)");
    return parks;
}

// ---- parkconfig.txt ------------------------------------------------------------------------

struct CBox {
    // Screen pixels, with the right and bottom edges outside the box.
    int left, top, width, height;
    bool Overlaps(const CBox& other) const {
        // Strict comparisons let boxes touch: one with left 8 and width 142 ends at 150 and does
        // not overlap a box that starts at 150.
        return left < other.left + other.width && other.left < left + width &&
               top < other.top + other.height && other.top < top + height;
    }
};

// The game screen's fixed boxes in both display modes (full screen and window).
const CBox SCREEN_BOXES[] = {
    {865, 5, 150, 105},   {865, 30, 150, 105}, // commands
    {8, 5, 142, 105},     {8, 30, 142, 105},   // rosters
    {333, 640, 364, 120},                      // strategy menu
    {7, 485, 323, 275},                        // lineup
    {700, 485, 320, 275},                      // pitcher and batter cards
    {165, 10, 550, 67},   {165, 30, 550, 67},  // line score
    {720, 10, 125, 67},   {720, 30, 125, 67},  // out-of-town scoreboard
};

// The panel drawn at point p.
CBox PanelAt(int point, int x, int y) {
    // This panel begins 10 pixels left of its point and is 20 wider than the others, so x must be
    // at least 10 to stay on the screen.
    if (point == 1)
        return {x - 10, y, 170, 35};
    // The two batters' panels are 10 pixels lower in height than the rest.
    if (point == 14 || point == 15)
        return {x, y, 150, 25};
    return {x, y, 150, 35};
}

// Fills points[0] with x and points[1] with y, indexed by the point number itself, so entries 0,
// 10, 18 and 19 are not written. The array is a reference of fixed size, which makes the compiler
// refuse any other shape.
void ReadScreenPoints(const std::string& path, int16_t (&points)[2][20]) {
    const CSource source(path);
    std::set<int> given;
    // Remembers where each point was given, because the layout checks run after the whole file is
    // read and still have to name a line.
    std::map<int, int> lineOf;
    source.ForEachLine([&](int number, const std::string& text) {
        const CLineReader line(source, number);
        const std::vector<std::string> fields = SplitFields(text);
        line.ExpectFields(fields, 3, "point, x, y");
        const int point = line.Int(fields[0], 1, 17, "the point");
        if (point == 10)
            line.Fail("point 10 is not used");
        if (!given.insert(point).second)
            line.Fail("point " + std::to_string(point) + " is given twice");
        // The bounds of 1023 and 767 fit easily into 16 bits, so the casts lose nothing.
        points[0][point] = static_cast<int16_t>(line.Int(fields[1], 0, 1023, "x"));
        points[1][point] = static_cast<int16_t>(line.Int(fields[2], 0, 767, "y"));
        lineOf[point] = number;
    });
    for (int point = 1; point <= 17; ++point)
        if (point != 10 && !given.count(point))
            source.Fail("point " + std::to_string(point) + " is missing");
    // Points 16 and 17 are not panels but the corner and size of the field picture. They have to
    // repeat the constants of FieldPicture.h, so a change there needs the same change in
    // parkconfig.txt.
    if (points[0][16] != FIELD_PICTURE_LEFT || points[1][16] != FIELD_PICTURE_TOP)
        source.Fail(lineOf[16], "the field picture's corner is " + std::to_string(FIELD_PICTURE_LEFT) + "," +
                                    std::to_string(FIELD_PICTURE_TOP));
    if (points[0][17] != FIELD_PICTURE_WIDTH || points[1][17] != FIELD_PICTURE_HEIGHT)
        source.Fail(lineOf[17], "the field picture's size is " + std::to_string(FIELD_PICTURE_WIDTH) + "," +
                                    std::to_string(FIELD_PICTURE_HEIGHT));

    // The panel points are 1 to 15 without the unused 10, in rising order, which the comparison of
    // pairs below relies on.
    std::vector<int> panels;
    for (int point = 1; point <= 15; ++point)
        if (point != 10)
            panels.push_back(point);
    for (const int point : panels) {
        const CBox box = PanelAt(point, points[0][point], points[1][point]);
        // A box may end exactly at 1024 or 768. For a panel of 150 x 35 that allows x up to 874
        // and y up to 733; at x = 880 the right edge would be 1030 and the build stops.
        if (box.left < 0 || box.top < 0 || box.left + box.width > 1024 || box.top + box.height > 768)
            source.Fail(lineOf[point], "the panel of point " + std::to_string(point) + " leaves the screen");
        // The list holds the boxes of both display modes, so a panel has to stay clear in full
        // screen and in the window alike.
        for (const CBox& fixed : SCREEN_BOXES)
            if (box.Overlaps(fixed))
                source.Fail(lineOf[point], "the panel of point " + std::to_string(point) +
                                               " covers a box of the game screen");
        for (const int other : panels) {
            // Only one batter stands at the plate.
            if (other <= point || (point == 14 && other == 15))
                continue;
            // Skipping the numbers up to point means each pair is compared once, and a clash is
            // reported at the line of the higher point.
            if (box.Overlaps(PanelAt(other, points[0][other], points[1][other])))
                source.Fail(lineOf[other], "the panels of points " + std::to_string(point) + " and " +
                                               std::to_string(other) + " cover one another");
        }
    }
}
} // namespace

// Counted from the divisions on each call, so there is no stored total to keep in step. A league
// without divisions gives 0.
int CTemplateLeague::TeamCount() const {
    int teams = 0;
    for (const CTemplateConference& conference : m_conferences)
        for (const CTemplateDivision& division : conference.m_divisions)
            teams += division.m_teams;
    return teams;
}

// The folder must end in "/", as the file names are simply appended. The first fault in any file
// throws, so the caller gets either a complete description or none.
CTemplateDescription ReadTemplateDescription(const std::string& folder) {
    CTemplateDescription description;
    description.m_league = ReadLeague(folder + "league.txt");
    // League.txt has to be read first, because its divisions say how many teams this file must
    // hold.
    description.m_teams = ReadTeams(folder + "teams.csv", description.m_league.TeamCount());
    description.m_parks = ReadParks(folder + "parks.csv");
    // ReadParks asks for 31 parks without knowing the league, so 31 parks with 32 teams pass there
    // and fail here. More parks than teams are fine.
    if (description.m_parks.size() < description.m_teams.size())
        throw CBuildError(folder + "parks.csv: team n plays in park n, so every team needs its park");
    ReadScreenPoints(folder + "parkconfig.txt", description.m_screenPoints);
    return description;
}
