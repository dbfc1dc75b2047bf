// The scouting report's file, its line wrapping and the tests every paragraph shares.
#include "playercard/ScoutingReport.h"

#include <limits>

#include "league/Player.h"
#include "league/ReportFile.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace scouting {

namespace {

constexpr int ESTABLISHED_AGE = 24;
constexpr int ESTABLISHED_EXPERIENCE = 2;
constexpr int RETIREMENT_AGE = 35; // older than this

// RetirementSentence indexes this table with a remainder of 5, so the number of rows and that
// divisor must change together.
constexpr const char* RETIREMENT_SENTENCES[] = {
    "{NAME} is clearly past his prime. Retirement seems not far away for him.",
    "{NAME} should retire soon. He is not a factor anymore.",
    "{NAME} has his best years behind him. There is probably no way he will regain his old form.",
    "{NAME} is probably too old to play a quality game of baseball any longer. Look for him to retire soon.",
    ("{NAME} is declining fast, and he will not get younger, of course. He might be thinking about retiring "
     "already."),
};

// A new marker needs a CMarkers member and a row in MARKERS; FillMarkers finds it through the
// member pointer without further change.
struct CMarker {
    const char* token;
    std::string CMarkers::*field;
};

constexpr CMarker MARKERS[] = {
    {"{NAME}", &CMarkers::name}, {"{FIRST}", &CMarkers::first}, {"{ROLE}", &CMarkers::role},
    {"{POS}", &CMarkers::pos},   {"{AWARD}", &CMarkers::award},
};

} // namespace

// The cast to uint16_t keeps the results between 0 and 65535: a stored -1 would read as 65535, not
// as a negative value.
CValues ReadValues(const CPlayer& player) {
    const auto value = [&player](int entry) {
        return static_cast<int>(static_cast<uint16_t>(player.m_overallValues[entry]));
    };
    return {value(0), value(1), value(2), value(7)};
}

bool IsEstablished(const CPlayer& player) {
    return player.m_age >= ESTABLISHED_AGE && player.m_experience >= ESTABLISHED_EXPERIENCE;
}

bool IsPastRetirementPoint(const CPlayer& player, int value, int retirementPoint) {
    return value <= retirementPoint && player.m_age > RETIREMENT_AGE;
}

// The birth data serve as a fixed pick, so a player keeps his sentence from report to report. Born
// in month 4 of 1975 he gets 1971 % 5 = 1, the second row.
std::string RetirementSentence(const CPlayer& player) {
    // A negative difference (a birth year 0, unknown) chooses none.
    const int number = (player.m_birthYear - player.m_birthMonth) % 5;
    if (number < 0)
        return {};
    return FillMarkers(RETIREMENT_SENTENCES[number], NameMarkers(player));
}

CMarkers NameMarkers(const CPlayer& player) {
    CMarkers markers;
    markers.name = player.FullName();
    markers.first = player.FirstName();
    return markers;
}

void Append(CScoutingText& text, const char* sentence, const CMarkers& markers) {
    if (sentence != nullptr)
        AppendScoutingSentence(text, FillMarkers(sentence, markers));
}

std::string FillMarkers(const char* sentence, const CMarkers& markers) {
    // One pass from left to right: a name that holds a marker's text stays as it is.
    std::string filled;
    const std::string text = sentence;
    std::size_t at = 0;
    while (at < text.size()) {
        bool replaced = false;
        if (text[at] == '{') {
            for (const CMarker& marker : MARKERS) {
                const std::string token = marker.token;
                // Near the end of the text compare looks only at the characters left, so a cut-off
                // marker fails to match and is copied as it stands, like an unknown one.
                if (text.compare(at, token.size(), token) == 0) {
                    filled += markers.*marker.field;
                    at += token.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            filled += text[at++];
    }
    return filled;
}

// The cast comes before the division to keep the fraction: 65 against 50 gives 1.3. Infinity
// exceeds every finite limit, while 0 against 0 gives 0.0 and passes no positive one.
double PlatoonRatio(int value, int against) {
    if (against != 0)
        return static_cast<double>(value) / against;
    return value > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

const char* PlatoonSentence(const CValues& values, double strong, double mild,
                            const char* const (&sentences)[4]) {
    const double leftToRight = PlatoonRatio(values.l, values.r);
    const double rightToLeft = PlatoonRatio(values.r, values.l);
    // Strong is tested before mild because a ratio above strong normally exceeds mild too. With
    // limits 1.5 and 1.2, a ratio of 1.3 fails the first test and returns sentences[1]; a ratio
    // equal to a limit does not pass.
    if (leftToRight > strong)
        return sentences[0];
    if (leftToRight > mild)
        return sentences[1];
    if (rightToLeft > strong)
        return sentences[2];
    if (rightToLeft > mild)
        return sentences[3];
    return nullptr;
}

} // namespace scouting

// Works on a copy, so the paragraph can still grow afterwards. The current line is added even when
// it holds only its leading blank, so the result is never empty.
std::vector<std::string> CScoutingText::Lines() const {
    std::vector<std::string> lines = m_finishedLines;
    lines.push_back(m_currentLine);
    return lines;
}

void AppendScoutingSentence(CScoutingText& text, const std::string& sentence) {
    std::size_t at = 0;
    for (;;) {
        at = sentence.find_first_not_of(' ', at);
        if (at == std::string::npos)
            return;
        std::size_t end = sentence.find(' ', at);
        if (end == std::string::npos)
            end = sentence.size();
        // The length is tested before the word is added: at 85 characters the line still takes it,
        // at 86 the line is closed and the word opens the next one.
        if (text.m_currentLine.size() > CScoutingText::WRAP_LENGTH) {
            text.m_finishedLines.push_back(text.m_currentLine + "\n");
            text.m_currentLine = " ";
        }
        text.m_currentLine.append(sentence, at, end - at);
        text.m_currentLine += ' ';
        at = end;
    }
}

std::string ScoutingReportText(const CPlayer& player) {
    CScoutingText paragraph;
    if (player.m_isPitcher != 0)
        WritePitcherScouting(paragraph, player);
    else
        WriteHitterScouting(paragraph, player);

    std::string file = "5Scouting Report on " + player.FirstName() + " " + player.LastName() + " : \n\n";
    // Finished lines carry their own line end, so none is added here.
    for (const std::string& line : paragraph.Lines())
        file += "1" + line;
    return file;
}

std::string ScoutingReportPath() { return LeaguePath("scouting.txt"); }

bool WriteScoutingReport(const CPlayer& player) {
    // Built whole in memory and swapped in by a rename: a full disk never leaves half a report.
    return WriteLeagueTextFile(ScoutingReportPath(), ScoutingReportText(player));
}
