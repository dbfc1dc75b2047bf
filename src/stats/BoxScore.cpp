// The box score writer. The text is built in memory and replaces the file in one step, so
// a full disk or a missing box folder leaves the earlier box score as it was.
#include "stats/BoxScore.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/TextColumns.h"
#include "common/TextFormat.h"
#include "common/InningRate.h"
#include "common/helpers.h"
#include "engine/GameNotes.h"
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
// The most a batter's line takes before its average, its positions aside (two ids and six counts
// of eleven characters, two names of fifteen, the padding), and a pitcher's before his ERA.
constexpr std::size_t BATTER_LINE_ROOM = 160;
constexpr std::size_t PITCHER_LINE_ROOM = 192;

// The appends the box text and its lines have alike, made of the text's own append of bytes.
template <class Text> class CBoxAppends {
public:
    void append(const char* first, const char* last) {
        Self().append(first, static_cast<std::size_t>(last - first));
    }
    Text& operator+=(char c) {
        Self().append(&c, 1);
        return Self();
    }
    template <std::size_t N> Text& operator+=(const char (&literal)[N]) {
        Self().append(literal, N - 1);
        return Self();
    }
    Text& operator+=(std::string_view text) {
        Self().append(text.data(), text.size());
        return Self();
    }

private:
    Text& Self() { return static_cast<Text&>(*this); }
};

// The box score's text as it is built. A box score is thousands of short appends, and the
// library string's appends are calls into it: these are inline, a copy of a literal is a few
// stores. The helpers below serve it and std::string alike, so it answers to their names.
class CBoxText : public CBoxAppends<CBoxText> {
public:
    CBoxText()
        : m_data(std::make_unique_for_overwrite<char[]>(INITIAL_CAPACITY)), m_capacity(INITIAL_CAPACITY) {}

    std::size_t size() const { return m_size; }
    const char* data() const { return m_data.get(); }
    char back() const { return m_data[m_size - 1]; }
    void pop_back() { --m_size; }
    void resize(std::size_t size) {
        if (size > m_size)
            append(size - m_size, '\0');
        m_size = size;
    }

    void append(const char* text, std::size_t length) {
        Room(length);
        std::memcpy(m_data.get() + m_size, text, length);
        m_size += length;
    }
    using CBoxAppends<CBoxText>::append;
    void append(std::size_t count, char c) {
        Room(count);
        std::memset(m_data.get() + m_size, c, count);
        m_size += count;
    }
    void insert(std::size_t at, std::string_view text) {
        Room(text.size());
        std::memmove(m_data.get() + at + text.size(), m_data.get() + at, m_size - at);
        std::memcpy(m_data.get() + at, text.data(), text.size());
        m_size += text.size();
    }
    std::string Take() const { return std::string(m_data.get(), m_size); }

private:
    friend class CBoxLine;

    // Room for a long box score: most never grow.
    static constexpr std::size_t INITIAL_CAPACITY = 16 << 10;

    void Room(std::size_t more) {
        if (m_capacity - m_size < more)
            Grow(more);
    }
    void Grow(std::size_t more) {
        const std::size_t capacity = std::max(2 * m_capacity, m_size + more);
        auto data = std::make_unique_for_overwrite<char[]>(capacity);
        std::memcpy(data.get(), m_data.get(), m_size);
        m_data = std::move(data);
        m_capacity = capacity;
    }

    std::unique_ptr<char[]> m_data;
    std::size_t m_capacity;
    std::size_t m_size = 0;
};

// A line of the box text with a known greatest length, written without a look at the room left
// at each append: the room is made once, as the line begins, and the size set as it ends. It
// answers to the names of the helpers below, as the box text does.
class CBoxLine : public CBoxAppends<CBoxLine> {
public:
    CBoxLine(CBoxText& text, std::size_t room) : m_text(text) {
        text.Room(room);
        m_base = text.m_data.get();
        m_at = m_base + text.m_size;
#ifndef NDEBUG
        m_end = m_at + room;
#endif
    }
    ~CBoxLine() { m_text.m_size = size(); }
    CBoxLine(const CBoxLine&) = delete;
    CBoxLine& operator=(const CBoxLine&) = delete;

    std::size_t size() const { return static_cast<std::size_t>(m_at - m_base); }
    char back() const { return m_at[-1]; }
    void pop_back() { --m_at; }
    // Only ever shorter: a name cut back to its initial.
    void resize(std::size_t size) { m_at = m_base + size; }

    void append(const char* text, std::size_t length) {
        CheckRoom(length);
        std::memcpy(m_at, text, length);
        m_at += length;
    }
    using CBoxAppends<CBoxLine>::append;
    void append(std::size_t count, char c) {
        CheckRoom(count);
        std::memset(m_at, c, count);
        m_at += count;
    }
    void insert(std::size_t at, std::string_view text) {
        CheckRoom(text.size());
        char* where = m_base + at;
        std::memmove(where + text.size(), where, static_cast<std::size_t>(m_at - where));
        std::memcpy(where, text.data(), text.size());
        m_at += text.size();
    }

private:
    // Debug builds stop a line that would pass the room made for it.
    void CheckRoom([[maybe_unused]] std::size_t more) const {
#ifndef NDEBUG
        if (more > static_cast<std::size_t>(m_end - m_at)) {
            std::fprintf(stderr, "A box score line outgrew its room.\n");
            std::abort();
        }
#endif
    }

    CBoxText& m_text;
    char* m_base;
    char* m_at;
#ifndef NDEBUG
    char* m_end; // of the room made for the line
#endif
};

// The decimal digits of a value appended, as IntToString writes them.
template <typename Text> void AppendInt(Text& text, int value) {
    // Most figures of a box score have one or two digits.
    if (value >= 0 && value < 10) {
        text += static_cast<char>('0' + value);
        return;
    }
    if (value >= 10 && value < 100) {
        text += static_cast<char>('0' + value / 10);
        text += static_cast<char>('0' + value % 10);
        return;
    }
    char digits[12];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

// The value right-aligned in width columns, appended.
template <typename Text> void AppendRightAligned(Text& text, int value, std::size_t width) {
    char digits[12];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    const auto length = static_cast<std::size_t>(result.ptr - digits);
    if (length < width)
        text.append(width - length, ' ');
    text.append(digits, result.ptr);
}

// Blanks up to width columns of the line that begins at start.
template <typename Text> void PadLineFrom(Text& text, std::size_t start, std::size_t width) {
    if (text.size() - start < width)
        text.append(width - (text.size() - start), ' ');
}

// The start of a player's link line, up to and including "$", appended.
template <typename Text> void AppendLinkStart(Text& text, const CPlayer& player) {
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
template <typename Text> void AppendListName(Text& text, const char* field, std::size_t width) {
    // A name of one word with nothing to drop goes in whole.
    std::size_t length = 0;
    bool plain = true;
    for (; length < width && field[length] != 0; ++length) {
        const unsigned char byte = static_cast<unsigned char>(field[length]);
        plain = plain && byte > ' ' && byte != 0xA7;
    }
    if (plain) {
        text.append(field, length);
        return;
    }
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
// there is no first name. Appended: a season writes hundreds of thousands of these.
template <typename Text> void AppendShortName(Text& text, const CPlayer& player) {
    const std::size_t start = text.size();
    AppendListName(text, player.m_firstName, CPlayer::NAME_WIDTH);
    if (text.size() > start) {
        text.resize(start + 1);
        text += ". ";
    }
    AppendListName(text, player.m_lastName, CPlayer::NAME_WIDTH);
}

// "1st inning" ... as InningName gives it, appended.
template <typename Text> void AppendInningName(Text& text, int inning) {
    static constexpr const char* FIRST_THREE[] = {"1st inning", "2nd inning", "3rd inning"};
    if (inning >= 1 && inning <= 3) {
        text += FIRST_THREE[inning - 1];
    } else if (inning > 3) {
        AppendInt(text, inning);
        text += "th inning";
    }
}

std::string TeamName(const CTeam& team) { return SanitizeName(team.GetName()); }

// The positions' abbreviations (1..12), looked up once for the thousands of batter lines.
struct CPositionAbbreviations {
    std::array<std::string, 13> names;
    std::size_t longest = 0;
};
const CPositionAbbreviations& PositionAbbreviations() {
    static const CPositionAbbreviations abbreviations = [] {
        CPositionAbbreviations table;
        for (int i = 1; i < 13; ++i) {
            table.names[static_cast<std::size_t>(i)] = PositionAbbrev(i);
            table.longest = std::max(table.longest, table.names[static_cast<std::size_t>(i)].size());
        }
        return table;
    }();
    return abbreviations;
}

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
        for (int side : {VISITORS, HOME})
            m_teamNames[side] = TeamName(Side(side));
        WriteHeader();
        WriteLineScore();
        for (int side : {VISITORS, HOME})
            WriteBatting(side);
        WritePitching();
        WriteFooter();
        return m_text.Take();
    }

private:
    // A batter of the side's table and where his short name is in the text: his lists copy
    // it from there (the text may move as it grows, so not a view of it).
    struct CListedBatter {
        const CPlayer* player;
        std::size_t nameAt;
        std::size_t nameSize;
    };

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
            // The errors list reads every player of the side's list, most of whom did not play.
            for (const CPlayer* player : Side(side).m_players)
                if (player != nullptr)
                    PrefetchBytes(&player->m_gameErrors, sizeof player->m_gameErrors);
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

    // "6  Team name" padded to the table's name column.
    void WriteTableHeading(int side) {
        const std::size_t start = m_text.size();
        m_text += "6  ";
        m_text += m_teamNames[side];
        PadLineFrom(m_text, start, TEAM_HEADING_WIDTH);
    }

    void WriteHeader() {
        m_text += "1   Game No.: ";
        AppendInt(m_text, m_game.m_gameNumber);
        m_text += ".\n1   ";
        AppendInt(m_text, g_league ? g_league->m_month : 0);
        m_text += '/';
        AppendInt(m_text, g_league ? g_league->m_day : 0);
        m_text += '/';
        AppendInt(m_text, g_league ? g_league->m_year : 0);
        m_text += ": \n1   ";
        m_text += m_teamNames[VISITORS];
        m_text += " at ";
        m_text += m_teamNames[HOME];
        m_text += '\n';
        RuleWithSpace();
    }

    // One cell per inning begun; innings past the table's last row are in its last cell.
    void WriteLineScore() {
        const int cells = std::clamp(m_game.m_inningsPlayed, 0, BY_INNING_ROWS);
        m_text += '6';
        m_text.append(18, ' ');
        for (int inning = 1; inning <= cells; ++inning) {
            AppendInt(m_text, inning);
            m_text += ' ';
        }
        m_text += "   R  H  E\n";
        for (int side : {VISITORS, HOME}) {
            const std::size_t start = m_text.size();
            m_text += "3  ";
            m_text += m_teamNames[side];
            PadLineFrom(m_text, start, LINE_SCORE_NAME_WIDTH);
            for (int inning = 1; inning <= cells; ++inning) {
                const int runs = m_game.m_runsByInning[inning - 1][side];
                // The home side that leads without scoring in the last inning did not bat in it.
                if (side == HOME && inning == cells && m_game.m_runs[HOME] > m_game.m_runs[VISITORS] &&
                    runs == 0)
                    m_text += 'X';
                else
                    AppendInt(m_text, runs);
                m_text += ' ';
                if (inning >= 10)
                    m_text += ' ';
            }
            m_text += "  ";
            for (int figure : {m_game.m_runs[side], m_game.m_hits[side], m_game.m_errors[side]}) {
                AppendRightAligned(m_text, figure, 2);
                m_text += ' ';
            }
            m_text += '\n';
        }
        RuleWithSpace();
    }

    void WriteBatting(int side) {
        WriteTableHeading(side);
        Line("  AB  R  H BI BB  K   AVG");

        m_batters.clear();
        int totals[6] = {};
        const CPositionAbbreviations& positions = PositionAbbreviations();
        // All of a batter's line but its average, at most.
        const std::size_t lineRoom =
            BATTER_LINE_ROOM + std::extent_v<decltype(CPlayer::m_gamePositions)> * (positions.longest + 1);
        for (const auto& slot : m_game.m_slotPlayers[side]) {
            bool first = true;
            for (const CPlayer* batter : slot) {
                if (batter == nullptr)
                    continue;
                // Built in place: a season writes tens of thousands of these lines.
                {
                    CBoxLine line(m_text, lineRoom);
                    const std::size_t start = line.size();
                    AppendLinkStart(line, *batter);
                    line += first ? "  " : "   ";
                    first = false;
                    // Each batter's short name, worked out once for his line and every list he is in.
                    const std::size_t nameAt = line.size();
                    AppendShortName(line, *batter);
                    m_batters.push_back({batter, nameAt, line.size() - nameAt});
                    line += LINK_MARK;
                    line += ' ';
                    for (int position : batter->m_gamePositions)
                        if (position >= 1 && position <= 12) {
                            line += positions.names[static_cast<std::size_t>(position)];
                            line += ',';
                        }
                    // The last comma, or the blank when he held no position.
                    line.pop_back();
                    PadLineFrom(line, start, BATTER_NAME_WIDTH);
                    const CBattingLine& game = batter->m_gameBatting;
                    const int counts[6] = {game.m_atBats, game.m_runs,  game.m_hits,
                                           game.m_rbi,    game.m_walks, game.m_strikeouts};
                    for (int i = 0; i < 6; ++i) {
                        AppendInt(line, counts[i]);
                        line += "  ";
                        totals[i] += counts[i];
                    }
                }
                AppendAverage(m_postseason ? batter->m_battingPostseason.m_avg
                                           : batter->m_seasonBatting.m_avg);
                m_text += '\n';
            }
        }
        EmptyLine();
        const std::size_t totalsStart = m_text.size();
        m_text += "  Totals:";
        PadLineFrom(m_text, totalsStart, 21);
        for (int total : totals) {
            AppendRightAligned(m_text, total, 2);
            m_text += ' ';
        }
        m_text += '\n';
        EmptyLine();

        Line("6 BATTING: ");
        for (EHitKind kind : {HIT_DOUBLE, HIT_TRIPLE, HIT_HOME_RUN})
            WriteHitList(kind);
        WriteCountLists();
        WriteErrorsList(side);
        EmptyLine();
        EmptyLine();
    }

    // Entries run on in word-wrapped lines; a name's blanks never break an entry.
    void WriteHitList(EHitKind kind) {
        static constexpr const char* HEADINGS[] = {"6 Doubles: ", "6 Triples: ", "6 Homeruns: "};
        bool begun = false;
        for (const CListedBatter& listed : m_batters) {
            const CPlayer* batter = listed.player;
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
            if (!begun) {
                Line(HEADINGS[kind]);
                m_line = NOTE_LINE_PREFIX;
            }
            begun = true;

            std::string& entry = m_entry;
            entry.assign(m_text.data() + listed.nameAt, listed.nameSize);
            if (count >= 2) {
                entry += ' ';
                AppendInt(entry, count);
            }
            entry += " (";
            AppendInt(entry, total);
            entry += ',';
            // More hits of a kind than the engine keeps details of: the count says how many.
            for (int i = 0; i < std::min(count, STORED_HIT_DETAILS); ++i) {
                const CHitDetail& hit = details[i];
                entry += ' ';
                AppendInningName(entry, hit.m_inning);
                if (const CPlayer* pitcher = LoadedPlayer(hit.m_pitcherId)) {
                    entry += " off ";
                    AppendListName(entry, pitcher->m_lastName, CPlayer::NAME_WIDTH);
                }
                entry += ", ";
                AppendInt(entry, hit.m_runnersOnBase);
                entry += " on, ";
                AppendInt(entry, hit.m_outs);
                entry += " out,";
            }
            entry.back() = '.';
            entry += ") ";
            WrapWords(m_line, entry, [this](std::string& line) {
                Line(line);
                line = NOTE_LINE_PREFIX;
            });
        }
        if (begun)
            Line(m_line);
        if (!begun || kind == HIT_HOME_RUN)
            EmptyLine();
    }

    // Entries " J. Smith (12)," (" J. Smith 2  (12)," for two or more) run on in lines that
    // are written once they pass 70 characters; a list without entries writes nothing.
    struct CCountEntry {
        const CPlayer* player;
        const CListedBatter* listed; // whose short name is in the text already, or none
        int count;
        int total;
    };
    void WriteCountList(const std::vector<CCountEntry>& entries,
                        std::initializer_list<std::string_view> heading, bool withTotals) {
        std::string& line = m_line;
        line.clear();
        bool pending = false;
        for (const CCountEntry& entry : entries) {
            if (entry.count < 1)
                continue;
            if (line.empty()) {
                for (std::string_view headingLine : heading)
                    Line(headingLine);
                line = NOTE_LINE_PREFIX;
            }
            line += ' ';
            if (entry.listed != nullptr)
                line.append(m_text.data() + entry.listed->nameAt, entry.listed->nameSize);
            else
                AppendShortName(line, *entry.player);
            if (entry.count >= 2) {
                line += ' ';
                AppendInt(line, entry.count);
                line += ' ';
            }
            if (withTotals) {
                line += " (";
                AppendInt(line, entry.total);
                line += ')';
            }
            line += ',';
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

    void WriteCountLists() {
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
        std::vector<CCountEntry>& entries = m_entries;
        for (const CCountKind& kind : KINDS) {
            entries.clear();
            // Only a batter with a count this game is listed: the others' totals are not read.
            for (const CListedBatter& listed : m_batters) {
                const CPlayer* batter = listed.player;
                const int count = kind.count(batter->m_gameBatting);
                if (count < 1)
                    continue;
                entries.push_back({batter, &listed, count,
                                   m_postseason ? kind.count(batter->m_battingPostseason)
                                                : kind.season(batter->m_seasonBatting)});
            }
            WriteCountList(entries, {kind.heading}, true);
        }
    }

    // Over the side's whole player list; the season's errors at every position in parentheses,
    // none in the postseason.
    void WriteErrorsList(int side) {
        std::vector<CCountEntry>& entries = m_entries;
        entries.clear();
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
            WriteTableHeading(side);
            Line(" IP  H  R ER BB  K  PI  PS   ERA RECORD");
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
        {
            CBoxLine line(m_text, PITCHER_LINE_ROOM);
            const std::size_t start = line.size();
            AppendLinkStart(line, pitcher);
            line += "  ";
            AppendShortName(line, pitcher);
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
            const std::size_t innings = line.size();
            AppendInt(line, game.m_innings);
            if (game.m_thirds != 0) {
                line += '.';
                AppendInt(line, game.m_thirds);
            }
            if (line.size() - innings == 1)
                line.insert(innings, "  ");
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
        }

        // The ERA and the record: the season's, or the postseason's lines (of another layout).
        const auto appendRecord = [&](const auto& record) {
            std::string era =
                FormatInningRate(record.m_era, record.m_innings, record.m_thirds);
            if (!era.empty() && era[0] == '.')
                era.insert(era.begin(), '0');
            if (era.size() < 5)
                m_text.append(5 - era.size(), ' ');
            m_text += era;
            if (winner || loser) {
                m_text += "  ";
                AppendInt(m_text, record.m_wins);
                m_text += '-';
                AppendInt(m_text, record.m_losses);
            }
            if (saver) {
                m_text += "  ";
                AppendInt(m_text, record.m_saves);
                m_text += " SV";
            }
        };
        if (m_postseason)
            appendRecord(pitcher.m_pitchingPostseason);
        else
            appendRecord(pitcher.m_seasonPitching);
        m_text += '\n';
    }

    // A batting average as AppendDecimal writes it with three places. The usual one, finite and
    // below 10, goes straight into the text by the same rounding; a value within a hair of a
    // tie, or any other, goes through AppendDecimal.
    void AppendAverage(double average) {
        constexpr double TIE_MARGIN = 1e-6;
        if (average >= 0.0 && average < 10.0 && !std::signbit(average)) {
            const double scaled = average * 1e3;
            const double below = std::floor(scaled);
            const double rest = scaled - below;
            if (std::fabs(rest - 0.5) > TIE_MARGIN) {
                const unsigned units = static_cast<unsigned>(below) + (rest > 0.5 ? 1U : 0U);
                const unsigned whole = units / 1000;
                const unsigned fraction = units % 1000;
                char text[6];
                std::size_t length = 0;
                if (whole >= 10) {
                    text[length++] = '1';
                    text[length++] = '0';
                } else if (whole != 0) {
                    text[length++] = static_cast<char>('0' + whole);
                }
                text[length++] = '.';
                text[length++] = static_cast<char>('0' + fraction / 100);
                text[length++] = static_cast<char>('0' + fraction / 10 % 10);
                text[length++] = static_cast<char>('0' + fraction % 10);
                m_text.append(text, length);
                return;
            }
        }
        m_figure.clear();
        AppendDecimal(m_figure, average, 3);
        m_text += m_figure;
    }

    void WriteFooter() {
        RuleWithSpace();
        const int minutes = std::max(0, m_game.ComputeGameDuration());
        const int rest = minutes % 60;
        m_text += "1     Time: ";
        AppendInt(m_text, minutes / 60);
        m_text += rest < 10 ? ":0" : ":";
        AppendInt(m_text, rest);
        m_text += "\n1     Attendance: ";
        AppendInt(m_text, m_game.m_attendance);
        m_text += " (";
        AppendInt(m_text, m_game.m_park ? m_game.m_park->m_capacity : 0);
        m_text += ")\n";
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
    CBoxText m_text;
    std::string m_figure; // a batting average being formatted
    std::string m_teamNames[2];
    std::vector<CListedBatter> m_batters; // of the side being written
    std::vector<CCountEntry> m_entries;
    std::string m_line;  // a list line being filled
    std::string m_entry; // a hit-list entry
};
} // namespace

std::string InningName(int inning) {
    std::string name;
    AppendInningName(name, inning);
    return name;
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
