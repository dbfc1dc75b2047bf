// The box score writer. The text is built in memory and replaces the file in one step, so
// a full disk or a missing box folder leaves the earlier box score as it was.
#include "stats/BoxScore.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <vector>

#include "common/TextColumns.h"
#include "common/TextFormat.h"
#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "stats/PlayerStatistics.h"

namespace {
// The engine keeps the details of the first five hits of each kind.
constexpr int STORED_HIT_DETAILS = 5;
// A count list's line is written once it is longer than this.
constexpr std::size_t COUNT_LINE_WIDTH = 70;
// Markup of a link line: the mark, the target padded to ten characters, "$".
constexpr int LINK_TARGET_WIDTH = 10;
constexpr int BATTER_NAME_WIDTH = 34;
constexpr int PITCHER_NAME_WIDTH = 31;
constexpr int TEAM_HEADING_WIDTH = 20;
constexpr int LINE_SCORE_NAME_WIDTH = 19;

std::string RightAligned(const std::string& text, std::size_t width) {
    if (text.size() >= width)
        return text;
    return std::string(width - text.size(), ' ') + text;
}

std::string RightAligned(int value, std::size_t width) { return RightAligned(IntToString(value), width); }

// The decimal digits of a value appended, as IntToString writes them.
void AppendInt(std::string& text, int value) {
    char digits[12];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

// The value right-aligned in width columns, appended.
void AppendRightAligned(std::string& text, int value, std::size_t width) {
    char digits[12];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    const auto length = static_cast<std::size_t>(result.ptr - digits);
    if (length < width)
        text.append(width - length, ' ');
    text.append(digits, result.ptr);
}

// Blanks up to width columns of the line that begins at start.
void PadLineFrom(std::string& text, std::size_t start, std::size_t width) {
    if (text.size() - start < width)
        text.append(width - (text.size() - start), ' ');
}

// The start of a player's link line, up to and including "$", appended.
void AppendLinkStart(std::string& text, const CPlayer& player) {
    const std::size_t start = text.size();
    text += LINK_MARK;
    AppendInt(text, player.m_id);
    text += ".htm";
    PadLineFrom(text, start, LINK_TARGET_WIDTH);
    text += '$';
}

// A stored name field (up to its first zero byte) sanitized as running text, appended: its
// words with one blank between them. The hit lists are word-wrapped, and there two blanks in a
// row end an entry.
void AppendListName(std::string& text, const char* field, std::size_t width) {
    const std::size_t start = text.size();
    for (std::size_t i = 0; i < width && field[i] != 0; ++i) {
        const unsigned char byte = static_cast<unsigned char>(field[i]);
        // What SanitizeName drops, then the blanks ListName drops.
        if (byte < 32 || byte == 0xA7 || (byte == ' ' && (text.size() == start || text.back() == ' ')))
            continue;
        text += field[i];
    }
    if (text.size() > start && text.back() == ' ')
        text.pop_back();
}

// "J. Smith": the initial of the first name, ". " and the last name; the last name alone when
// there is no first name.
std::string ShortName(const CPlayer& player) {
    std::string name;
    AppendListName(name, player.m_firstName, CPlayer::NAME_WIDTH);
    if (name.empty()) {
        AppendListName(name, player.m_lastName, CPlayer::NAME_WIDTH);
        return name;
    }
    name.resize(1);
    name += ". ";
    AppendListName(name, player.m_lastName, CPlayer::NAME_WIDTH);
    return name;
}

std::string TeamName(const CTeam& team) { return SanitizeName(team.GetName()); }

// A pitcher of a hit detail is named only when the id names a loaded player.
const CPlayer* LoadedPlayer(int id) {
    if (id < 1 || static_cast<std::size_t>(id) > g_allPlayers.size())
        return nullptr;
    const CPlayer* player = g_allPlayers[static_cast<std::size_t>(id) - 1].get();
    return player != nullptr && player->m_isEmptySlot == 0 ? player : nullptr;
}

enum EHitKind { HIT_DOUBLE, HIT_TRIPLE, HIT_HOME_RUN };

// Builds one box score in memory. Averages, list totals, ERA and records come from the
// season's lines, or from the postseason's in the postseason.
class CBoxScoreWriter {
public:
    explicit CBoxScoreWriter(CGameState& game)
        : m_game(game), m_postseason(g_league != nullptr && g_league->m_isPostseason != 0) {}

    std::string Build() {
        PrefetchPlayers();
        m_text.reserve(TEXT_CAPACITY);
        m_game.m_boxLines.clear();
        m_game.m_currentBoxLine.reset();
        WriteHeader();
        WriteLineScore();
        for (int side : {VISITORS, HOME})
            WriteBatting(side);
        WritePitching();
        WriteFooter();
        return std::move(m_text);
    }

private:
    // Room for a long box score: the text is never moved while it grows.
    static constexpr std::size_t TEXT_CAPACITY = 16 << 10;

    // What the tables read of each batter and pitcher is mostly cold at the end of a game:
    // asking for all of it first lets the misses overlap instead of waiting on each in turn.
    void PrefetchPlayers() const {
        const auto prefetch = [this](const CPlayer& player, bool pitcher) {
            PrefetchBytes(&player.m_lastName, sizeof player.m_lastName + sizeof player.m_firstName);
            PrefetchBytes(&player.m_id, sizeof player.m_id);
            const CGameDayState& day = player;
            PrefetchBytes(&day, offsetof(CGameDayState, m_gameAtBatLog));
            const auto* lines = reinterpret_cast<const char*>(&player.m_gameBatting);
            PrefetchBytes(lines, static_cast<std::size_t>(
                                     reinterpret_cast<const char*>(&player.m_gamePitching + 1) - lines));
            if (pitcher && m_postseason)
                PrefetchBytes(&player.m_pitchingPostseason, sizeof player.m_pitchingPostseason);
            else if (pitcher)
                PrefetchBytes(&player.m_seasonPitching, sizeof player.m_seasonPitching);
            else if (m_postseason)
                PrefetchBytes(&player.m_battingPostseason, sizeof player.m_battingPostseason);
            else
                PrefetchBytes(&player.m_seasonBatting, sizeof player.m_seasonBatting);
        };
        for (int side : {VISITORS, HOME}) {
            for (const auto& slot : m_game.m_slotPlayers[side])
                for (const CPlayer* batter : slot)
                    if (batter != nullptr)
                        prefetch(*batter, false);
            for (const CPlayer* pitcher : m_game.m_pitchersUsed[side])
                if (pitcher != nullptr)
                    prefetch(*pitcher, true);
        }
    }

    void Line(std::string_view text) {
        m_text += text;
        m_text += '\n';
    }
    void EmptyLine() { m_text += '\n'; }
    void RuleWithSpace() {
        EmptyLine();
        m_text += "~\n";
        EmptyLine();
    }

    const CTeam& Side(int side) const { return *m_game.m_teams[side]; }

    void WriteHeader() {
        Line("1   Game No.: " + IntToString(m_game.m_gameNumber) + ".");
        const int month = g_league ? g_league->m_month : 0;
        const int day = g_league ? g_league->m_day : 0;
        const int year = g_league ? g_league->m_year : 0;
        Line("1   " + IntToString(month) + "/" + IntToString(day) + "/" + IntToString(year) + ": ");
        Line("1   " + TeamName(Side(VISITORS)) + " at " + TeamName(Side(HOME)));
        RuleWithSpace();
    }

    // One cell per inning begun; innings past the table's last row are in its last cell.
    void WriteLineScore() {
        const int cells = std::clamp(m_game.m_inningsPlayed, 0, BY_INNING_ROWS);
        std::string line = "6" + std::string(18, ' ');
        for (int inning = 1; inning <= cells; ++inning)
            line += IntToString(inning) + " ";
        line += "   R  H  E";
        Line(line);
        for (int side : {VISITORS, HOME}) {
            line = "3  " + TeamName(Side(side));
            PadWithBlanks(line, LINE_SCORE_NAME_WIDTH);
            for (int inning = 1; inning <= cells; ++inning) {
                const int runs = m_game.m_runsByInning[inning - 1][side];
                // The home side that leads without scoring in the last inning did not bat in it.
                if (side == HOME && inning == cells && m_game.m_runs[HOME] > m_game.m_runs[VISITORS] &&
                    runs == 0)
                    line += "X ";
                else
                    line += IntToString(runs) + " ";
                if (inning >= 10)
                    line += ' ';
            }
            line += "  ";
            for (int figure : {m_game.m_runs[side], m_game.m_hits[side], m_game.m_errors[side]})
                line += RightAligned(figure, 2) + " ";
            Line(line);
        }
        RuleWithSpace();
    }

    void WriteBatting(int side) {
        std::string line = "6  " + TeamName(Side(side));
        PadWithBlanks(line, TEAM_HEADING_WIDTH);
        Line(line + "  AB  R  H BI BB  K   AVG");

        std::vector<const CPlayer*> batters;
        // Each batter's short name, worked out once for his line and every list he is in.
        std::vector<std::string> names;
        int totals[6] = {};
        for (const auto& slot : m_game.m_slotPlayers[side]) {
            bool first = true;
            for (const CPlayer* batter : slot) {
                if (batter == nullptr)
                    continue;
                batters.push_back(batter);
                names.push_back(ShortName(*batter));
                // Built in place: a season writes tens of thousands of these lines.
                const std::size_t start = m_text.size();
                AppendLinkStart(m_text, *batter);
                m_text += first ? "  " : "   ";
                m_text += names.back();
                m_text += LINK_MARK;
                m_text += ' ';
                first = false;
                for (int position : batter->m_gamePositions)
                    if (position >= 1 && position <= 12) {
                        m_text += PositionAbbrev(position);
                        m_text += ',';
                    }
                // The last comma, or the blank when he held no position.
                m_text.pop_back();
                PadLineFrom(m_text, start, BATTER_NAME_WIDTH);
                const CBattingLine& game = batter->m_gameBatting;
                const int counts[6] = {game.m_atBats, game.m_runs,  game.m_hits,
                                       game.m_rbi,    game.m_walks, game.m_strikeouts};
                for (int i = 0; i < 6; ++i) {
                    AppendInt(m_text, counts[i]);
                    m_text += "  ";
                    totals[i] += counts[i];
                }
                m_text += FormatDecimal(
                    m_postseason ? batter->m_battingPostseason.m_avg : batter->m_seasonBatting.m_avg, 3);
                m_text += '\n';
            }
        }
        EmptyLine();
        line = "  Totals:";
        PadWithBlanks(line, 21);
        for (int total : totals)
            line += RightAligned(total, 2) + " ";
        Line(line);
        EmptyLine();

        Line("6 BATTING: ");
        for (EHitKind kind : {HIT_DOUBLE, HIT_TRIPLE, HIT_HOME_RUN})
            WriteHitList(batters, names, kind);
        WriteCountLists(batters, names);
        WriteErrorsList(side);
        EmptyLine();
        EmptyLine();
    }

    void WriteHitList(const std::vector<const CPlayer*>& batters, const std::vector<std::string>& names,
                      EHitKind kind) {
        static constexpr const char* HEADINGS[] = {"6 Doubles: ", "6 Triples: ", "6 Homeruns: "};
        bool begun = false;
        for (std::size_t b = 0; b < batters.size(); ++b) {
            const CPlayer* batter = batters[b];
            const CBattingLine& game = batter->m_gameBatting;
            const CBattingLine& post = batter->m_battingPostseason;
            const CSeasonBattingLine& season = batter->m_seasonBatting;
            int count = 0;
            int total = 0;
            const CHitDetail* details = nullptr;
            switch (kind) {
            case HIT_DOUBLE:
                count = game.m_doubles;
                total = m_postseason ? post.m_doubles : season.m_doubles;
                details = batter->m_gameDoubles;
                break;
            case HIT_TRIPLE:
                count = game.m_triples;
                total = m_postseason ? post.m_triples : season.m_triples;
                details = batter->m_gameTriples;
                break;
            case HIT_HOME_RUN:
                count = game.m_homeRuns;
                total = m_postseason ? post.m_homeRuns : season.m_homeRuns;
                details = batter->m_gameHomeRuns;
                break;
            }
            if (count < 1)
                continue;
            if (!begun)
                Line(HEADINGS[kind]);
            begun = true;

            std::string entry = names[b];
            if (count >= 2)
                entry += " " + IntToString(count);
            entry += " (" + IntToString(total) + ",";
            // More hits of a kind than the engine keeps details of: the count says how many.
            for (int i = 0; i < std::min(count, STORED_HIT_DETAILS); ++i) {
                const CHitDetail& hit = details[i];
                entry.append(" ").append(InningName(hit.m_inning));
                if (const CPlayer* pitcher = LoadedPlayer(hit.m_pitcherId)) {
                    entry += " off ";
                    AppendListName(entry, pitcher->m_lastName, CPlayer::NAME_WIDTH);
                }
                entry +=
                    ", " + IntToString(hit.m_runnersOnBase) + " on, " + IntToString(hit.m_outs) + " out,";
            }
            entry.back() = '.';
            entry += ") ";
            m_game.AddBoxScoreListText(entry);
        }
        for (const auto& line : m_game.m_boxLines)
            m_text += line->m_text;
        m_game.m_boxLines.clear();
        if (m_game.m_currentBoxLine) {
            Line(m_game.m_currentBoxLine->m_text);
            m_game.m_currentBoxLine.reset();
        }
        if (!begun || kind == HIT_HOME_RUN)
            EmptyLine();
    }

    // Entries " J. Smith (12)," (" J. Smith 2  (12)," for two or more) run on in lines that
    // are written once they pass 70 characters; a list without entries writes nothing.
    struct CCountEntry {
        const CPlayer* player;
        const std::string* name; // the short name when already worked out
        int count;
        int total;
    };
    void WriteCountList(const std::vector<CCountEntry>& entries,
                        std::initializer_list<std::string_view> heading, bool withTotals) {
        std::string line;
        bool pending = false;
        for (const CCountEntry& entry : entries) {
            if (entry.count < 1)
                continue;
            if (line.empty()) {
                for (std::string_view headingLine : heading)
                    Line(headingLine);
                line = NOTE_LINE_PREFIX;
            }
            line.append(" ").append(entry.name != nullptr ? *entry.name : ShortName(*entry.player));
            if (entry.count >= 2)
                line += " " + IntToString(entry.count) + " ";
            if (withTotals)
                line += " (" + IntToString(entry.total) + ")";
            line += ",";
            pending = true;
            if (line.size() > COUNT_LINE_WIDTH) {
                line.back() = ' ';
                Line(line);
                line = NOTE_LINE_PREFIX;
                pending = false;
            }
        }
        if (!line.empty() && pending) {
            line.back() = ' ';
            Line(line);
            EmptyLine();
        }
    }

    void WriteCountLists(const std::vector<const CPlayer*>& batters, const std::vector<std::string>& names) {
        struct CCountKind {
            const char* heading;
            int (*count)(const CBattingLine&);
            int (*season)(const CSeasonBattingLine&);
        };
        static constexpr CCountKind KINDS[] = {
            {"6 Runs Batted In: ", [](const CBattingLine& l) -> int { return l.m_rbi; },
             [](const CSeasonBattingLine& l) -> int { return l.m_rbi; }},
            {"6 Stolen Bases: ", [](const CBattingLine& l) -> int { return l.m_stolenBases; },
             [](const CSeasonBattingLine& l) -> int { return l.m_stolenBases; }},
            {"6 Caught Stealing: ", [](const CBattingLine& l) -> int { return l.m_caughtStealing; },
             [](const CSeasonBattingLine& l) -> int { return l.m_caughtStealing; }},
            {"6 Sacrifice Hits: ", [](const CBattingLine& l) -> int { return l.m_sacHits; },
             [](const CSeasonBattingLine& l) -> int { return l.m_sacHits; }},
            {"6 Sacrifice Flies: ", [](const CBattingLine& l) -> int { return l.m_sacFlies; },
             [](const CSeasonBattingLine& l) -> int { return l.m_sacFlies; }},
        };
        std::vector<CCountEntry> entries;
        entries.reserve(batters.size());
        for (const CCountKind& kind : KINDS) {
            entries.clear();
            // Only a batter with a count this game is listed: the others' totals are not read.
            for (std::size_t b = 0; b < batters.size(); ++b) {
                const CPlayer* batter = batters[b];
                const int count = kind.count(batter->m_gameBatting);
                if (count < 1)
                    continue;
                entries.push_back({batter, &names[b], count,
                                   m_postseason ? kind.count(batter->m_battingPostseason)
                                                : kind.season(batter->m_seasonBatting)});
            }
            WriteCountList(entries, {kind.heading}, true);
        }
    }

    // Over the side's whole player list; the season's errors at every position in parentheses,
    // none in the postseason.
    void WriteErrorsList(int side) {
        std::vector<CCountEntry> entries;
        for (const CPlayer* player : Side(side).m_players) {
            // A player without an error this game is not listed: his season's lines are not read.
            if (player == nullptr || player->m_gameErrors < 1)
                continue;
            int seasonErrors = 0;
            for (int position = 1; position <= 9; ++position)
                seasonErrors += player->FieldingLine(position).m_errors;
            entries.push_back({player, nullptr, player->m_gameErrors, seasonErrors});
        }
        WriteCountList(entries, {"", "6 FIELDING:", "6 Errors: "}, !m_postseason);
    }

    void WritePitching() {
        m_text += "~\n";
        EmptyLine();
        Line("6 PITCHING:");
        for (int side : {VISITORS, HOME}) {
            EmptyLine();
            std::string line = "6  " + TeamName(Side(side));
            PadWithBlanks(line, TEAM_HEADING_WIDTH);
            Line(line + " IP  H  R ER BB  K  PI  PS   ERA RECORD");
            for (const CPlayer* pitcher : m_game.m_pitchersUsed[side])
                if (pitcher != nullptr)
                    WritePitcher(side, *pitcher);
        }
    }

    void WritePitcher(int side, const CPlayer& pitcher) {
        const bool winner = &pitcher == m_game.m_winningPitcher;
        const bool loser = &pitcher == m_game.m_losingPitcher;
        const bool saver = &pitcher == m_game.m_savePitcher;
        // Built in place, as a batter's line is.
        std::string& line = m_text;
        const std::size_t start = line.size();
        AppendLinkStart(line, pitcher);
        line += "  ";
        line += ShortName(pitcher);
        line += LINK_MARK;
        if (winner)
            line += " W";
        if (loser)
            line += " L";
        if (saver)
            line += " S";
        if (m_game.IsLeading(side) && pitcher.m_inHoldSituation != 0)
            line += " H";
        PadLineFrom(line, start, PITCHER_NAME_WIDTH);

        const CPitchingLine& game = pitcher.m_gamePitching;
        std::string innings = IntToString(game.m_innings);
        if (game.m_thirds != 0)
            innings += "." + IntToString(game.m_thirds);
        if (innings.size() == 1)
            innings.insert(0, "  ");
        line += innings;
        line += ' ';
        for (int figure : {int{game.m_hits}, int{game.m_runs}, int{game.m_earnedRuns}, int{game.m_walks},
                           int{game.m_strikeouts}}) {
            AppendRightAligned(line, figure, 2);
            line += ' ';
        }
        AppendRightAligned(line, pitcher.m_gamePitches, 3);
        line += ' ';
        AppendRightAligned(line, pitcher.m_gameStrikes, 3);
        line += ' ';

        std::string era = m_postseason ? FormatEarnedRunAverage(pitcher.m_pitchingPostseason.m_era,
                                                                pitcher.m_pitchingPostseason.m_innings,
                                                                pitcher.m_pitchingPostseason.m_thirds,
                                                                pitcher.m_pitchingPostseason.m_earnedRuns)
                                       : FormatEarnedRunAverage(pitcher.m_seasonPitching.m_era,
                                                                pitcher.m_seasonPitching.m_innings,
                                                                pitcher.m_seasonPitching.m_thirds,
                                                                pitcher.m_seasonPitching.m_earnedRuns);
        if (!era.empty() && era[0] == '.')
            era.insert(era.begin(), '0');
        line += RightAligned(era, 5);

        const int wins = m_postseason ? pitcher.m_pitchingPostseason.m_wins : pitcher.m_seasonPitching.m_wins;
        const int losses =
            m_postseason ? pitcher.m_pitchingPostseason.m_losses : pitcher.m_seasonPitching.m_losses;
        const int saves =
            m_postseason ? pitcher.m_pitchingPostseason.m_saves : pitcher.m_seasonPitching.m_saves;
        if (winner || loser)
            line += "  " + IntToString(wins) + "-" + IntToString(losses);
        if (saver)
            line += "  " + IntToString(saves) + " SV";
        line += '\n';
    }

    void WriteFooter() {
        RuleWithSpace();
        const int minutes = std::max(0, m_game.ComputeGameDuration());
        const int rest = minutes % 60;
        Line("1     Time: " + IntToString(minutes / 60) + ":" + (rest < 10 ? "0" : "") + IntToString(rest));
        Line("1     Attendance: " + IntToString(m_game.m_attendance) + " (" +
             IntToString(m_game.m_park ? m_game.m_park->m_capacity : 0) + ")");
        if (const CPlayer* best = m_game.m_playerOfTheGame)
            Line("1     PLAYER OF THE GAME: " + SanitizeName(best->FirstName()) + " " +
                 SanitizeName(best->LastName()));
        RuleWithSpace();
        if (!m_game.m_gameNotes.empty() || m_game.m_currentNote) {
            Line("6  Game notes:");
            for (const auto& note : m_game.m_gameNotes)
                m_text += note->m_text;
            if (m_game.m_currentNote)
                Line(m_game.m_currentNote->m_text);
        }
        EmptyLine();
    }

    CGameState& m_game;
    const bool m_postseason;
    std::string m_text;
};
} // namespace

std::string InningName(int inning) {
    switch (inning) {
    case 1:
        return "1st inning";
    case 2:
        return "2nd inning";
    case 3:
        return "3rd inning";
    default:
        return inning <= 0 ? std::string() : IntToString(inning) + "th inning";
    }
}

std::string BoxScorePath(int gameNumber) { return LeaguePath("box\\box" + IntToString(gameNumber) + ".txt"); }

std::string BuildBoxScoreText(CGameState& game) { return CBoxScoreWriter(game).Build(); }

// The viewer shows the file just written: box0.txt for a non-counting game written as
// such, the numbered file otherwise (the all-star game's own number included).
bool CPlayerStatistics::WriteBoxScore(CGameState& game, bool counting) {
    if (!game.m_teams[VISITORS] || !game.m_teams[HOME])
        return false;
    const int fileNumber = counting ? game.m_gameNumber : 0;
    const bool displayed = !game.m_quickSim || game.m_simulateUntil;
    if (!WriteWholeFileUnsynced(BoxScorePath(fileNumber), BuildBoxScoreText(game))) {
        // A simulated game stays silent: a panel per game would stall a season.
        if (displayed)
            g_leagueUi->ShowMessage("Unable to write box score!", "");
        return false;
    }
    if (displayed)
        game.m_screen->ShowBoxScore(game, fileNumber);
    return true;
}
