// The coach editor: a modal panel over the screen, every change made on the caller's coach
// and written in a step of its own as it is made.
#include "playercard/CoachEditor.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "common/helpers.h"
#include "league/Coach.h"
#include "league/LeagueStep.h"
#include "league/texttables.h"
#include "platform/window.h"
#include "playercard/TypedValues.h"
#include "ui/MessagePanel.h"
#include "ui/PanelLeagueUi.h"
#include "ui/commands.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {

constexpr int SKILL_TOP = 10;
constexpr int TYPE_TOP = 4;

// One field of the panel: its button, the row it stands in, what it shows and, for the
// values that cycle, the member and the top of its range (1..top); what its change's step is
// called.
struct CCoachField {
    int code;
    const char* caption;
    int top; // y of the row
    int32_t CCoachRecord::*member;
    int rangeTop;
    std::string (*word)(int value);
    const char* what;
};

std::string TypeWord(int type) { return CoachTypeName(type); }
std::string SkillWord(int skill) { return RatingWord10(skill); }
std::string PreferenceWord(int preference) { return CoachMotivationText(preference); }

constexpr std::array<CCoachField, 11> COACH_FIELDS = {{
    {COACH_EDIT_LAST_NAME, "Last Name:", 270, nullptr, 0, nullptr, "last name"},
    {COACH_EDIT_FIRST_NAME, "First Name:", 295, nullptr, 0, nullptr, "first name"},
    {COACH_EDIT_BIRTHDAY, "Birthday:", 320, nullptr, 0, nullptr, "birthday"},
    {COACH_EDIT_POSITION, "Position:", 345, &CCoachRecord::m_type, TYPE_TOP, TypeWord, "position"},
    {COACH_EDIT_HITTING_COACH, "Hitting Coach:", 375, &CCoachRecord::m_hittingCoach, SKILL_TOP, SkillWord,
     "hitting coaching"},
    {COACH_EDIT_PITCHING_COACH, "Pitching Coach:", 397, &CCoachRecord::m_pitchingCoach, SKILL_TOP, SkillWord,
     "pitching coaching"},
    {COACH_EDIT_SCOUT_HITTING, "Scout Hitting:", 419, &CCoachRecord::m_scoutHitting, SKILL_TOP, SkillWord,
     "hitting scouting"},
    {COACH_EDIT_SCOUT_PITCHING, "Scout Pitching:", 441, &CCoachRecord::m_scoutPitching, SKILL_TOP, SkillWord,
     "pitching scouting"},
    {COACH_EDIT_DEVELOP_HITTING, "Develop Hitting:", 463, &CCoachRecord::m_developHitting, SKILL_TOP,
     SkillWord, "hitting development"},
    {COACH_EDIT_DEVELOP_PITCHING, "Develop Pitching:", 485, &CCoachRecord::m_developPitching, SKILL_TOP,
     SkillWord, "pitching development"},
    {COACH_EDIT_WORK_PREFERENCE, "Work Preference:", 515, &CCoachRecord::m_workPreference, TYPE_TOP,
     PreferenceWord, "work preference"},
}};

std::string ShownValue(const CCoach& coach, const CCoachField& field) {
    switch (field.code) {
    case COACH_EDIT_LAST_NAME:
        return coach.LastName();
    case COACH_EDIT_FIRST_NAME:
        return coach.FirstName();
    case COACH_EDIT_BIRTHDAY:
        return IntToString(coach.m_birthMonth) + "/" + IntToString(coach.m_birthDay) + "/" +
               IntToString(coach.m_birthYear);
    default:
        return field.word(coach.*field.member);
    }
}

// The typed name, without link markers or control bytes, cut to the 15-byte field; a blank
// name is a name, a cancel keeps the one he has.
void StoreName(char* field, const std::string& prompt) {
    if (const std::optional<std::string> typed = PromptForText(prompt, ""))
        CopyToFixedField(SanitizeName(*typed), field, COACH_NAME_WIDTH);
}

} // namespace

CCoachEditor::CCoachEditor(CCoach& coach) : m_coach(&coach) { Draw(); }

CCoachEditor::~CCoachEditor() = default;

void CCoachEditor::Draw() {
    BeginScreenBatch();
    if (m_fadedIn == 0) {
        FadeInScreen();
        m_fadedIn = 1;
    }
    DrawFramedPanel(350, 200, 320, 400, 255);
    SelectPanelTile(1);
    DrawPanel(360, 210, 300, 50, 220);
    SelectFontIndex(2);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(6);
    DrawShadowedText(510, 220, "EDIT COACH/SCOUT");

    m_buttons.Clear();
    SelectFontIndex(5);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    SetTextColorIndex(100);
    for (const CCoachField& field : COACH_FIELDS) {
        m_buttons.Add(370, field.top, 490, field.top + 20, field.code, false, field.caption);
        DrawShadowedText(500, field.top + 3, ShownValue(*m_coach, field));
    }
    m_buttons.Add(460, 555, 560, 575, CMD_CLOSE, false, "OK");
    m_buttons.At(0)->Focus();
    m_buttons.m_focusedButton = 0;
    m_buttons.DrawAll();
    EndScreenBatch();
}

void CCoachEditor::Edit(int code) {
    CCoach& coach = *m_coach;
    if (code == COACH_EDIT_LAST_NAME) {
        StoreName(coach.m_lastName, "Enter Name:");
    } else if (code == COACH_EDIT_FIRST_NAME) {
        StoreName(coach.m_firstName, "Enter First Name:");
    } else if (code == COACH_EDIT_BIRTHDAY) {
        const std::optional<std::string> typed =
            PromptForNumberText("New birthday (MM,DD,YYYY):", "Example : 12,7,1965");
        if (!typed)
            return;
        const CTypedBirthday birthday = ReadTypedBirthday(*typed);
        coach.m_birthMonth = birthday.month;
        coach.m_birthDay = birthday.day;
        coach.m_birthYear = birthday.year;
        coach.m_age = birthday.age;
    } else {
        for (const CCoachField& field : COACH_FIELDS) {
            if (field.code != code || field.member == nullptr)
                continue;
            // A value outside 1..top (0, say) moves to the next one up, or to 1 past the top.
            int32_t& value = coach.*field.member;
            value = value >= 0 && value < field.rangeTop ? value + 1 : 1;
        }
    }
}

void CCoachEditor::EditInStep(int code) {
    const auto field = std::find_if(COACH_FIELDS.begin(), COACH_FIELDS.end(),
                                    [code](const CCoachField& candidate) { return candidate.code == code; });
    if (field == COACH_FIELDS.end())
        return;
    // Named as the folder knows him, before a change of his name.
    const std::string undone = "The change of " + m_coach->FullName() + "'s " + field->what +
                               " was interrupted and has been undone.";
    const CCoachRecord before = m_coach->Record();
    // The prompt is answered before the step opens; the overall the lists show follows at once.
    Edit(code);
    m_coach->ComputeOverallRating();
    const CCoachRecord edited = m_coach->Record();
    // Until its step takes it, the coach is as the folder holds him.
    m_coach->Record() = before;
    if (std::memcmp(&before, &edited, sizeof before) == 0)
        return;
    CLeagueStep step(undone);
    step.RedrawWhenUndone([this] {
        CCoach stored;
        if (stored.Load(m_coach->m_id))
            m_coach->Record() = stored.Record();
        Draw();
    });
    if (step.Failed())
        return;
    m_coach->Record() = edited;
    m_coach->Save(m_coach->m_id);
}

void CCoachEditor::Run() {
    for (;;) {
        m_buttons.TakeDialogTurn(EDialogMessage::Always);
        const int command = g_command;
        if (command >= COACH_EDIT_LEAVE_FROM)
            break;
        if (command >= COACH_EDIT_LAST_NAME && command <= COACH_EDIT_WORK_PREFERENCE) {
            EditInStep(command);
            // A window close during a prompt leaves the panel like one in its own loop.
            if (g_command >= COACH_EDIT_LEAVE_FROM)
                break;
            g_command = CMD_NONE;
            Draw();
        }
    }
}

void CCoachEditor::FocusNextButton() { m_buttons.FocusNext(); }

void CCoachEditor::FocusPreviousButton() { m_buttons.FocusPrevious(); }

void CCoachEditor::PressFocusedButton() { m_buttons.ActivateFocused(); }

void CCoachEditor::HitTestButtons() { m_buttons.HandleClick(); }

void EditCoach(CCoach& coach) {
    auto editor = std::make_unique<CCoachEditor>(coach);
    editor->Run();
}
