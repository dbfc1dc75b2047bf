// The commissioner's player editor: one call edits one field of the player, by a prompt or
// by a step to the next value, and recomputes what derives from it. It checks almost nothing
// (the commissioner's tool), but a typed number is kept to its field's width.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "common/helpers.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "platform/files.h"
#include "playercard/PlayerViewer.h"
#include "playercard/TypedValues.h"
#include "ui/MessagePanel.h"
#include "ui/PanelLeagueUi.h"

namespace {

// Where an edited value lives in the record.
struct CFieldRef {
    // The tag is the only record of what the untyped address points to, so the two must be made
    // together. The Ref overloads do that; a pair filled in by hand with the wrong tag would read
    // or write the wrong number of bytes.
    enum class EType { Name, Byte, Int16, UInt16, Int32, Double } type;
    // This points into the player's own record and owns nothing, so a reference must not outlive
    // the player it was made from.
    void* address;
};

// The overloads choose the tag from the field's declared type, so a field that changes width in
// the record needs no change in the edit table. A type without an overload fails to compile,
// because a non-const reference can't bind to a converted value. A name must be an array of
// exactly NAME_WIDTH, the width Apply later copies with.
CFieldRef Ref(char (&name)[CPlayerRecord::NAME_WIDTH]) { return {CFieldRef::EType::Name, name}; }
CFieldRef Ref(uint8_t& value) { return {CFieldRef::EType::Byte, &value}; }
CFieldRef Ref(int16_t& value) { return {CFieldRef::EType::Int16, &value}; }
CFieldRef Ref(uint16_t& value) { return {CFieldRef::EType::UInt16, &value}; }
CFieldRef Ref(int32_t& value) { return {CFieldRef::EType::Int32, &value}; }
CFieldRef Ref(double& value) { return {CFieldRef::EType::Double, &value}; }

// Every integer type here fits into long long, so Apply can add 1 to a field at its maximum
// without overflow and test the range before storing.
long long ReadField(const CFieldRef& ref) {
    switch (ref.type) {
    case CFieldRef::EType::Byte:
        return *static_cast<uint8_t*>(ref.address);
    case CFieldRef::EType::Int16:
        return *static_cast<int16_t*>(ref.address);
    case CFieldRef::EType::UInt16:
        return *static_cast<uint16_t*>(ref.address);
    case CFieldRef::EType::Int32:
        return *static_cast<int32_t*>(ref.address);
    // Names and doubles read as 0. A Step row therefore needs an integer field: on a double, with
    // 1 in its range, it would give 1 every time.
    default:
        return 0;
    }
}

// KeepInField holds the number to the width of the target, so 300 typed for a byte does not wrap
// round to 44.
void WriteField(const CFieldRef& ref, long long value) {
    switch (ref.type) {
    case CFieldRef::EType::Byte:
        *static_cast<uint8_t*>(ref.address) = KeepInField<uint8_t>(value);
        break;
    case CFieldRef::EType::Int16:
        *static_cast<int16_t*>(ref.address) = KeepInField<int16_t>(value);
        break;
    case CFieldRef::EType::UInt16:
        *static_cast<uint16_t*>(ref.address) = KeepInField<uint16_t>(value);
        break;
    case CFieldRef::EType::Int32:
        *static_cast<int32_t*>(ref.address) = KeepInField<int32_t>(value);
        break;
    // This takes a whole number only. Decimal fields are written directly by Apply, since 0.345
    // passed through long long would arrive as 0.
    case CFieldRef::EType::Double:
        *static_cast<double*>(ref.address) = static_cast<double>(value);
        break;
    // Text is written by Apply itself with CopyToFixedField; a number has no meaning for a name,
    // so it is left untouched.
    case CFieldRef::EType::Name:
        break;
    }
}

// The kind picks the branch in Apply. The first three ask the user and can be cancelled, Step
// changes the value at once, and Special hands everything to the row's action.
enum class EKind {
    Text,    // a name
    Whole,   // a whole number
    Decimal, // an average: above 100 it is read as thousandths
    Step,    // the next value of low..high, after high back to low
    Special, // its own action
};

// When a typed value is stored; otherwise the old value stays.
enum class EStore { Always, AboveZero, NotZero };

// What runs after the edit besides the closing recomputation.
enum class ERecompute {
    // None does not mean that nothing is recomputed: EditField ends every edit with the rating
    // grades and the overall values.
    None,
    Rating, // the talent grades anew from the rating lines
    Talent, // the hand-set grade into the shown talent
};

using Locate = CFieldRef (*)(CPlayer&);
// After a stored value (Whole, Step) or, for Special, the whole action.
using Action = void (*)(CPlayer&, long long value);

// Which members count depends on the kind. The range serves Step alone, prompt, hint and store
// rule serve the typed kinds, and Special uses just its action, which must not be null.
// FindEditField returns the first match, so a number used twice would hide the later row.
struct CEditField {
    // EditFromCard passes the card's command less CMD_CARD_EDIT_FIRST, so these numbers are shared
    // with the code that sends the commands.
    int field;
    std::string what; // what the edit's step is called: "number", "AVG vs. LHP"
    EKind kind;
    const char* prompt;
    const char* hint;
    EStore store;
    // The locator is called with the player at the time of the edit, which lets one static table
    // serve every player.
    Locate where;
    int low;
    int high;
    ERecompute recompute;
    Action action;
};

constexpr int STATUS_OK = 0;
constexpr int STATUS_INJURED = 5;
// The passed balls share m_defense with the position ratings, in the slot after positions 1 to 9.
constexpr int PASSED_BALLS = 10;
constexpr int VS_LEFT = 1;
constexpr int VS_RIGHT = 2;

// The helper fixes the recomputation at None. The rating rows need another one, so AddRatingFields
// builds its entries directly.
CEditField Typed(int field, const char* what, EKind kind, const char* prompt, const char* hint, EStore store,
                 Locate where, Action after = nullptr) {
    return {field, what, kind, prompt, hint, store, where, 0, 0, ERecompute::None, after};
}

CEditField Stepped(int field, const char* what, int low, int high, Locate where, Action after = nullptr) {
    return {field, what, EKind::Step, "", "", EStore::Always, where, low, high, ERecompute::None, after};
}

// The locator is null, which is why Apply must deal with Special before it calls where.
CEditField Special(int field, const char* what, Action action) {
    return {field, what, EKind::Special, "", "", EStore::Always, nullptr, 0, 0, ERecompute::None, action};
}

// The order is R, L, S and back to R. Any other stored character also becomes R, so a bad value is
// repaired by one step.
void StepBats(CPlayer& player, long long) {
    switch (player.m_bats) {
    case 'R':
        player.m_bats = 'L';
        break;
    case 'L':
        player.m_bats = 'S';
        break;
    default:
        player.m_bats = 'R';
        break;
    }
}

void StepThrows(CPlayer& player, long long) { player.m_throws = player.m_throws == 'R' ? 'L' : 'R'; }

void EditBirthday(CPlayer& player, long long) {
    const std::optional<std::string> typed = PromptForNumberText("New birthday (MM,DD,YYYY):", "Example : 12,7,1965");
    if (!typed)
        return;
    // The year has to be stored before the age is worked out, because the age is corrected by what
    // the field could not hold. If 40000 were stored as 32767, 7233 would be added to the age;
    // 1965 fits, so nothing is added.
    const CTypedBirthday birthday = ReadTypedBirthday(*typed);
    player.m_birthMonth = KeepInField<int16_t>(birthday.month);
    player.m_birthDay = KeepInField<int16_t>(birthday.day);
    player.m_birthYear = KeepInField<int16_t>(birthday.year);
    // The age against the year as stored, so a clamped year and its age agree.
    player.m_age = KeepInField<int16_t>(birthday.age + (birthday.year - player.m_birthYear));
}

// The rating is stored first; the percentage then only when it reads as something other than 0.
// A cancel (or a text that is no number) keeps what is left to ask.
void EditDefence(CPlayer& player, int position) {
    // A cancel here leaves both values alone, while a cancel at the second prompt keeps the rating
    // already stored. The rating is held to a byte; the range in the prompt is guidance for the
    // user.
    const std::optional<int> rating = PromptForNumber("Enter Rating (0-5):", "(0=None,1=F,5=A)");
    if (!rating)
        return;
    player.m_defense[position] = KeepInField<uint8_t>(*rating);
    // The percentage is stored as typed, without the division by 1000 that Decimal fields get, so
    // it has to be entered as 0.976.
    const std::optional<std::string> pct = PromptForNumberText("Enter fielding pct. :", "Example :0.976");
    if (pct && ParseDoubleLikeAtof(*pct) != 0.0)
        player.m_fieldingPct[position] = ParseDoubleLikeAtof(*pct);
}

void StepHealth(CPlayer& player, long long) {
    // From 0 the steps go 5, 6 and back to 0: 0 + 1 is replaced by 5, 5 + 1 stays 6, and 6 + 1
    // reaches 7 and wraps. The values 1 to 4 are never reached from 0, but a stored 2 would still
    // count up through 3 and 4.
    int status = player.m_healthStatus + 1;
    if (status == 1)
        status = STATUS_INJURED;
    else if (status >= 7)
        status = STATUS_OK;
    player.m_healthStatus = static_cast<uint8_t>(status);
}

// A length of 0 heals; a positive one leaves the status as it is.
void AfterInjuryLength(CPlayer& player, long long) {
    // Apply calls this after the write, so the test sees the stored length. A negative length,
    // like a positive one, changes nothing here.
    if (player.m_injuryDays == 0) {
        player.m_healthStatus = STATUS_OK;
        player.m_playingHurt = 0;
    }
}

void EditEffectiveness(CPlayer& player, long long) {
    // The player holds the loss, not the effectiveness, so 80 typed is stored as 20. The answer is
    // widened first because 100 minus a very large negative int would overflow.
    if (const std::optional<int> answer = PromptForNumber("Enter effectiveness pct. :", "(1-100)"))
        player.m_injuryPenaltyPct = KeepInField<int16_t>(100 - static_cast<long long>(*answer));
}

// To a minor league contract the salary and years go; back to big league they stay 0.
void AfterContractToggle(CPlayer& player, long long) {
    // The step has already been written, so this is the new contract type.
    if (player.m_contract.m_isBigLeague == 0) {
        player.m_contract.m_salary = 0;
        player.m_contract.m_years = 0;
    }
}

// One statistic of the rating lines: its name, its two prompts, hint, store rule, the member of
// the line, and the element of the talent grades it belongs to.
struct CRatingStatistic {
    // AddRatingFields turns each of these rows into three edit fields: against left-handers,
    // against right-handers and the talent grade.
    const char* name;
    const char* vsLeft;
    const char* vsRight;
    const char* hint;
    EKind kind;
    EStore store;
    // A locator receives nothing but the player, so the line must be fixed while the table is
    // built. This function takes the line and returns the locator for it.
    Locate (*member)(int line);
    // This doesn't follow the row order: BB comes before Ks in the tables but has grade 5 against
    // 4, and the pitching table has no row for grade 2.
    int grade;
};

// A locator for one line of one member: the table needs plain function pointers.
template <typename TLine, auto Member, int Line> CFieldRef LineMember(CPlayer& player) {
    // The unused branch must be discarded at compile time: Member belongs to one of the two line
    // types and would not compile against the other. Any type other than CBattingLine is taken as
    // a pitching line.
    if constexpr (std::is_same_v<TLine, CBattingLine>)
        return Ref(player.m_battingRatings[Line].*Member);
    else
        return Ref(player.m_pitchingRatings[Line].*Member);
}

// A run-time line is turned into one of two compiled functions. Anything but VS_LEFT yields the
// one for right-handers.
template <typename TLine, auto Member> Locate LineLocator(int line) {
    return line == VS_LEFT ? &LineMember<TLine, Member, VS_LEFT> : &LineMember<TLine, Member, VS_RIGHT>;
}

template <int Grade> CFieldRef BattingGrade(CPlayer& player) { return Ref(player.m_battingGrades[Grade]); }
template <int Grade> CFieldRef PitchingGrade(CPlayer& player) { return Ref(player.m_pitchingGrades[Grade]); }
template <int Grade> Locate GradeLocator(bool pitching) {
    return pitching ? &PitchingGrade<Grade> : &BattingGrade<Grade>;
}

// In the order of the card's rows: field 40 + 3k (60 + 3k) against left-handers, the next
// against right-handers, the third steps the talent grade.
const CRatingStatistic BATTING_STATISTICS[] = {
    {"AVG", "Enter AVG vs. LHP:", "Enter AVG vs. RHP:", "Example : 0.345", EKind::Decimal, EStore::Always,
     &LineLocator<CBattingLine, &CBattingLine::m_avg>, 0},
    {"doubles", "Enter doubles vs. LHP:", "Enter doubles vs. RHP:", "(Based on 550 AB)", EKind::Whole,
     EStore::AboveZero, &LineLocator<CBattingLine, &CBattingLine::m_doubles>, 1},
    {"triples", "Enter triples vs. LHP:", "Enter triples vs. RHP:", "(Based on 550 AB)", EKind::Whole,
     EStore::Always, &LineLocator<CBattingLine, &CBattingLine::m_triples>, 2},
    {"HR", "Enter HR vs. LHP:", "Enter HR vs. RHP:", "(Based on 550 AB)", EKind::Whole, EStore::Always,
     &LineLocator<CBattingLine, &CBattingLine::m_homeRuns>, 3},
    {"BB", "Enter BB vs. LHP:", "Enter BB vs. RHP:", "(Based on 550 PA)", EKind::Whole, EStore::AboveZero,
     &LineLocator<CBattingLine, &CBattingLine::m_walks>, 5},
    {"Ks", "Enter Ks vs. LHP:", "Enter Ks vs. RHP:", "(Based on 550 AB)", EKind::Whole, EStore::AboveZero,
     &LineLocator<CBattingLine, &CBattingLine::m_strikeouts>, 4},
};

// Five rows from 60 on fill fields 60 to 74, so the AVG has 60, 61 and 62 and the Ks have 72, 73
// and 74. Inserting a row in the middle would renumber all those after it.
const CRatingStatistic PITCHING_STATISTICS[] = {
    {"AVG against", "Enter AVG vs. LHB:", "Enter AVG vs. RHB:", "Example : 0.267", EKind::Decimal,
     EStore::Always, &LineLocator<CPitchingLine, &CPitchingLine::m_avgAgainst>, 0},
    {"doubles against", "Enter DA vs. LHB:", "Enter DA vs. RHB:", "(Based on 550 AB)", EKind::Whole,
     EStore::AboveZero, &LineLocator<CPitchingLine, &CPitchingLine::m_doubles>, 1},
    {"HR against", "Enter HRA vs. LHB:", "Enter HRA vs. RHB:", "(Based on 550 AB)", EKind::Whole,
     EStore::Always, &LineLocator<CPitchingLine, &CPitchingLine::m_homeRuns>, 3},
    {"BB", "Enter BB vs. LHB:", "Enter BB vs. RHB:", "(Based on 550 BF)", EKind::Whole, EStore::AboveZero,
     &LineLocator<CPitchingLine, &CPitchingLine::m_walks>, 5},
    {"Ks", "Enter Ks vs. LHB:", "Enter Ks vs. RHB:", "(Based on 550 AB)", EKind::Whole, EStore::AboveZero,
     &LineLocator<CPitchingLine, &CPitchingLine::m_strikeouts>, 4},
};

// The index is a template argument of the locator, hence the switch. Everything outside 0 to 4
// falls to grade 5, so a new grade needs its own case.
Locate GradeOf(int grade, bool pitching) {
    switch (grade) {
    case 0:
        return GradeLocator<0>(pitching);
    case 1:
        return GradeLocator<1>(pitching);
    case 2:
        return GradeLocator<2>(pitching);
    case 3:
        return GradeLocator<3>(pitching);
    case 4:
        return GradeLocator<4>(pitching);
    default:
        return GradeLocator<5>(pitching);
    }
}

// N comes from the array, so a new row needs no count, but the numbers must stay free. The six
// batting rows from 40 end at 57; a seventh would take 58, 59 and 60 and collide with the pitching
// rows.
template <std::size_t N>
void AddRatingFields(std::vector<CEditField>& table, int first, const CRatingStatistic (&statistics)[N],
                     bool pitching) {
    const std::string left = pitching ? " vs. LHB" : " vs. LHP";
    const std::string right = pitching ? " vs. RHB" : " vs. RHP";
    for (std::size_t k = 0; k < N; ++k) {
        const CRatingStatistic& s = statistics[k];
        const int field = first + 3 * static_cast<int>(k);
        table.push_back({field, s.name + left, s.kind, s.vsLeft, s.hint, s.store, s.member(VS_LEFT), 0, 0,
                         ERecompute::Rating, nullptr});
        table.push_back({field + 1, s.name + right, s.kind, s.vsRight, s.hint, s.store, s.member(VS_RIGHT), 0,
                         0, ERecompute::Rating, nullptr});
        // The talent is stepped through 1 to 5 with Talent, not Rating, so that EditField doesn't
        // grade it anew from the rating lines and lose the value just set.
        table.push_back({field + 2, std::string(s.name) + " talent", EKind::Step, "", "", EStore::Always,
                         GradeOf(s.grade, pitching), 1, 5, ERecompute::Talent, nullptr});
    }
}

// An Action has no room for a position, so each position gets its own function. The same number
// indexes both m_defense and m_fieldingPct.
template <int Position> void EditDefenceAt(CPlayer& player, long long) { EditDefence(player, Position); }

std::vector<CEditField> BuildEditFields() {
    using E = EKind;
    using S = EStore;
    // Rows are found by number, so their order is free. Stepping the position also sets
    // m_isPitcher, 1 for position 1 and 0 for the rest, which keeps the two fields in agreement.
    std::vector<CEditField> table = {
        Typed(0, "first name", E::Text, "Enter first name :", "", S::Always,
              [](CPlayer& p) { return Ref(p.m_firstName); }),
        Typed(1, "last name", E::Text, "Enter last name :", "", S::Always,
              [](CPlayer& p) { return Ref(p.m_lastName); }),
        Typed(2, "nickname", E::Text, "Enter nickname :", "", S::Always,
              [](CPlayer& p) { return Ref(p.m_nickname); }),
        Typed(3, "number", E::Whole, "Enter number :", "", S::Always,
              [](CPlayer& p) { return Ref(p.m_uniformNumber); }),
        Special(4, "birthday", EditBirthday),
        Special(5, "batting hand", StepBats),
        Special(6, "throwing hand", StepThrows),
        Stepped(
            7, "position", 1, 10, [](CPlayer& p) { return Ref(p.m_position); },
            [](CPlayer& p, long long) { p.m_isPitcher = p.m_position == 1 ? 1 : 0; }),
        Stepped(8, "role", 1, 3, [](CPlayer& p) { return Ref(p.m_pitcherRole); }),
        Special(11, "defence at P", EditDefenceAt<1>),
        Special(12, "defence at C", EditDefenceAt<2>),
        Special(13, "defence at 1B", EditDefenceAt<3>),
        Special(14, "defence at 2B", EditDefenceAt<4>),
        Special(15, "defence at 3B", EditDefenceAt<5>),
        Special(16, "defence at SS", EditDefenceAt<6>),
        Special(17, "defence at LF", EditDefenceAt<7>),
        Special(18, "defence at CF", EditDefenceAt<8>),
        Special(19, "defence at RF", EditDefenceAt<9>),
        Stepped(20, "catcher's arm", 0, 5, [](CPlayer& p) { return Ref(p.m_catcherArm); }),
        Typed(21, "passed balls", E::Whole, "Enter PB in 162 G :", "", S::Always,
              [](CPlayer& p) { return Ref(p.m_defense[PASSED_BALLS]); }),
        Stepped(22, "outfield arm", 0, 5, [](CPlayer& p) { return Ref(p.m_outfieldArm); }),
        Stepped(23, "duration as a starter", 0, 5, [](CPlayer& p) { return Ref(p.m_durationAsStarter); }),
        Stepped(24, "duration as a reliever", 0, 5, [](CPlayer& p) { return Ref(p.m_durationAsReliever); }),
        Stepped(25, "holding of runners", 0, 5, [](CPlayer& p) { return Ref(p.m_holdingRunners); }),
        Typed(26, "groundball percentage", E::Whole, "Enter groundball pct. :", "Example : 65", S::NotZero,
              [](CPlayer& p) { return Ref(p.m_groundballPct); }),
        Stepped(27, "speed", 1, 5, [](CPlayer& p) { return Ref(p.m_speed); }),
        Stepped(28, "stealing", 1, 5, [](CPlayer& p) { return Ref(p.m_stealing); }),
        Stepped(29, "sacrifice bunt", 1, 5, [](CPlayer& p) { return Ref(p.m_sacrificeBunt); }),
        Stepped(30, "bunt for a hit", 1, 5, [](CPlayer& p) { return Ref(p.m_buntForHit); }),
        Stepped(31, "injury rating", 0, 2, [](CPlayer& p) { return Ref(p.m_injuryProneness); }),
        Stepped(32, "desire to play for a winner", 0, 2, [](CPlayer& p) { return Ref(p.m_desireForWinner); }),
        Stepped(33, "loyalty", 0, 2, [](CPlayer& p) { return Ref(p.m_loyalty); }),
        Special(90, "status", StepHealth),
        Typed(
            91, "recovery time", E::Whole, "Enter injury length :", "(Number of days)", S::Always,
            [](CPlayer& p) { return Ref(p.m_injuryDays); }, AfterInjuryLength),
        Special(92, "effectiveness", EditEffectiveness),
        Typed(93, "DL time left", E::Whole, "Enter DL-days left :", "(Number of days)", S::Always,
              [](CPlayer& p) { return Ref(p.m_dlDaysLeft); }),
        Typed(94, "salary", E::Whole, "Enter Salary:", "Example: 1000000", S::Always,
              [](CPlayer& p) { return Ref(p.m_contract.m_salary); }),
        Typed(95, "contract years", E::Whole, "Enter Years Left:", "Example: 2", S::Always,
              [](CPlayer& p) { return Ref(p.m_contract.m_years); }),
        Stepped(
            96, "contract type", 0, 1, [](CPlayer& p) { return Ref(p.m_contract.m_isBigLeague); },
            AfterContractToggle),
    };
    AddRatingFields(table, 40, BATTING_STATISTICS, false);
    AddRatingFields(table, 60, PITCHING_STATISTICS, true);
    return table;
}

// The table is built on the first call and never changed after it, so the returned pointers stay
// valid for the rest of the program. An unknown number gives null, which both callers handle.
const CEditField* FindEditField(int field) {
    static const std::vector<CEditField> table = BuildEditFields();
    for (const CEditField& entry : table)
        if (entry.field == field)
            return &entry;
    return nullptr;
}

// With 0 typed, AboveZero and NotZero both keep the old value; with -5, NotZero stores it and
// AboveZero does not.
bool Stores(EStore rule, double value) {
    switch (rule) {
    case EStore::AboveZero:
        return value > 0;
    case EStore::NotZero:
        return value != 0;
    default:
        return true;
    }
}

void Apply(const CEditField& entry, CPlayer& player) {
    if (entry.kind == EKind::Special) {
        entry.action(player, 0);
        return;
    }
    const CFieldRef ref = entry.where(player);
    if (entry.kind == EKind::Step) {
        // After high the value returns to low: 10 becomes 1 for the position. A stored value
        // outside the range is brought back the same way, so 9 in a field of 1 to 5 becomes 10 and
        // then 1.
        long long value = ReadField(ref) + 1;
        if (value < entry.low || value > entry.high)
            value = entry.low;
        WriteField(ref, value);
        // The action runs after the write because actions such as AfterContractToggle read the new
        // value from the player, not from their argument.
        if (entry.action != nullptr)
            entry.action(player, value);
        return;
    }

    if (entry.kind == EKind::Text) {
        // A typed name can carry no link marker or line break into the logs that name him. A
        // blank name is a name; a cancel keeps his.
        if (const std::optional<std::string> name = PromptForText(entry.prompt, entry.hint))
            CopyToFixedField(SanitizeName(*name), static_cast<char*>(ref.address), CPlayerRecord::NAME_WIDTH);
        return;
    }
    // A number: a cancel, or a text that is no number (refused), keeps the field.
    const std::optional<std::string> answer = PromptForNumberText(entry.prompt, entry.hint);
    if (!answer)
        return;
    // The address is written as a double without looking at the tag, so a Decimal row must locate
    // a double. 345 is read as 0.345, while 0.345 and even 100 stay as typed. The store rule
    // judges the value after the division.
    if (entry.kind == EKind::Decimal) {
        double value = ParseDoubleLikeAtof(*answer);
        if (value > 100)
            value /= 1000;
        if (Stores(entry.store, value))
            *static_cast<double*>(ref.address) = value;
        return;
    }
    const long long value = ParseIntLikeAtoi(*answer);
    // The rule sees the number as typed, before WriteField fits it to the field. A refused number
    // also skips the row's action.
    if (!Stores(entry.store, static_cast<double>(value)))
        return;
    WriteField(ref, value);
    if (entry.action != nullptr)
        entry.action(player, value);
}

} // namespace

// EditFromCard builds its message about an undone change from this before the edit starts. The
// fallback keeps that sentence readable for an unknown number.
std::string CPlayerViewer::EditFieldName(int field) {
    const CEditField* entry = FindEditField(field);
    return entry != nullptr ? entry->what : "record";
}

// This changes only the player in memory. EditFromCard compares the record before and after, and
// passes it on for writing when the bytes differ.
void CPlayerViewer::EditField(int field, CPlayer& player) {
    if (const CEditField* entry = FindEditField(field)) {
        Apply(*entry, player);
        if (entry->recompute == ERecompute::Rating) {
            ComputeRatingGrades(player);
            ComputeGradesFromRatings(player);
        } else if (entry->recompute == ERecompute::Talent) {
            ComputeRatingGrades(player);
        }
    }
    // This runs after a cancelled prompt or an unknown field too. After a rating edit it must
    // follow ComputeGradesFromRatings, so that it works from the talent grades just set.
    ComputeRatingGrades(player);
    ComputeOverallValues(player);
}
