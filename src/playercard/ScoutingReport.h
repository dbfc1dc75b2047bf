// The scouting report: a heading and one paragraph of fixed sentences judging a player,
// chosen by his values, grades and ratings, written as scouting.txt of the league folder for
// the card's scouting box. Nothing in it is random: one record always gives one text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CPlayer;

// The paragraph being composed: a stream of words wrapped into lines. Belongs to one report.
class CScoutingText {
public:
    // Past this many characters (the leading blank and every word's blank counted) a line is
    // closed before its next word, so a line may run longer by one word.
    static constexpr std::size_t WRAP_LENGTH = 85;

    // The finished lines (each with its line end) and the current line without one.
    std::vector<std::string> Lines() const;

    std::vector<std::string> m_finishedLines;
    std::string m_currentLine = " ";
};

// Adds the words of a sentence to the paragraph, single-spaced, wrapping as they come.
void AppendScoutingSentence(CScoutingText& text, const std::string& sentence);

// The whole file: the heading, an empty line, then every line of the paragraph led by "1";
// the last line has no line end.
std::string ScoutingReportText(const CPlayer& player);
std::string ScoutingReportPath();
// Replaces scouting.txt with the player's report; false when it could not be written (the
// file then keeps what it held).
bool WriteScoutingReport(const CPlayer& player);

// The paragraphs of a pitcher and of every other player.
void WritePitcherScouting(CScoutingText& text, const CPlayer& player);
void WriteStarterScouting(CScoutingText& text, const CPlayer& player);
void WriteRelieverScouting(CScoutingText& text, const CPlayer& player);
void WritePitchingQualities(CScoutingText& text, const CPlayer& player);
void WritePitcherRunnersAndFielding(CScoutingText& text, const CPlayer& player);
void WriteHitterScouting(CScoutingText& text, const CPlayer& player);
void WriteHittingQualities(CScoutingText& text, const CPlayer& player);
void WriteRunningAndFielding(CScoutingText& text, const CPlayer& player);
// The noun of the player's position code ("shortstop"); empty for a code without one.
std::string ScoutingPositionNoun(const CPlayer& player);

// What the pitcher and hitter paragraphs share. Sentences are written with the markers
// {NAME} (full name), {FIRST}, {ROLE}, {POS} and {AWARD}.
namespace scouting {

// The values the report reads: m_overallValues read unsigned.
struct CValues {
    int v; // overall value (a pitcher's in his role)
    int l; // against left-handers
    int r; // against right-handers
    int p; // potential
};
CValues ReadValues(const CPlayer& player);

// Age 24 or more and two years of experience or more.
bool IsEstablished(const CPlayer& player);

// One row of a band pool: taken when the value exceeds the limit. The last row of a pool
// takes every value the rows above leave.
struct CBand {
    int limit;
    const char* sentence;
};
// The limit of a pool's last row, which is never compared.
constexpr int LAST_ROW = -1;
template <std::size_t N> const char* BandSentence(const CBand (&pool)[N], int value) {
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (value > pool[i].limit)
            return pool[i].sentence;
    return pool[N - 1].sentence;
}

// The retirement sentence of an old player whose value has fallen to the pool's retirement
// point; empty when his birth data choose none.
std::string RetirementSentence(const CPlayer& player);
bool IsPastRetirementPoint(const CPlayer& player, int value, int retirementPoint);

// The markers of a sentence filled in.
struct CMarkers {
    std::string name;
    std::string first;
    std::string role;
    std::string pos;
    std::string award;
};
std::string FillMarkers(const char* sentence, const CMarkers& markers);
// The full name and the first name; the rest empty.
CMarkers NameMarkers(const CPlayer& player);
// A sentence of a table with its markers filled in; nothing for none (null).
void Append(CScoutingText& text, const char* sentence, const CMarkers& markers);

// L / R and R / L for the platoon tests: a value over 0 against 0 is an unlimited ratio, and
// 0 against 0 no ratio at all.
double PlatoonRatio(int value, int against);
// The first platoon test that holds, in the order L / R above strong, L / R above mild,
// R / L above strong, R / L above mild, chooses its sentence; null when none holds.
const char* PlatoonSentence(const CValues& values, double strong, double mild,
                            const char* const (&sentences)[4]);

// The sentence of a grade of a table that lists each of its values; null outside it.
template <std::size_t N> const char* GradeSentence(const char* const (&table)[N], int grade) {
    if (grade < 0 || static_cast<std::size_t>(grade) >= N)
        return nullptr;
    return table[grade];
}

} // namespace scouting
