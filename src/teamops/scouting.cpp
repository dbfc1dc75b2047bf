// Scouted ratings: the player's grades as a scout reports them. The error is no random
// draw: it follows from the scout's skill and the birth dates of scout and player, so one
// scout always sees one player the same way.
#include "teamops/scouting.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "common/helpers.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/Ratings.h"
#include "league/StoredPlayers.h"
#include "league/Team.h"
#include "teamops/RosterLevels.h"

namespace {

scoutingtest::Observer g_observer = nullptr;

// Scout skills outside 1..10 (a damaged Coaches.dat) would make a modulus zero.
constexpr int SKILL_MIN = 1;
constexpr int SKILL_MAX = 10;
int Skill(int stored) { return std::clamp(stored, SKILL_MIN, SKILL_MAX); }

constexpr int ERROR_COUNT = 6;
constexpr int NOT_DISTURBED = -1;
// The error index e0..e5 that disturbs each stored grade kind (order of GRADE_*). The errors
// are drawn in the order average, doubles, triples, home runs, walks, strikeouts; a
// pitcher's e0 is his ERA grade's, and his triples allowed are never disturbed.
constexpr int BATTER_ERROR_OF_KIND[GRADE_KINDS] = {0, 1, 2, 3, 5, 4};
constexpr int PITCHER_ERROR_OF_KIND[GRADE_KINDS] = {1, 2, NOT_DISTURBED, 3, 5, 4};
constexpr int PITCHER_ERA_ERROR = 0;

constexpr int BATTING_DISPLAY_GROUPS[] = {BATTING_DISPLAY_VS_RIGHT, BATTING_DISPLAY_OVERALL,
                                          BATTING_DISPLAY_VS_LEFT};
constexpr int PITCHING_DISPLAY_GROUPS[] = {PITCHING_DISPLAY_OVERALL, PITCHING_DISPLAY_VS_RIGHT,
                                           PITCHING_DISPLAY_VS_LEFT};

// The grade value's entry of m_overallValues.
constexpr int GRADE_VALUE_ENTRY = 7;
constexpr int ERA_GRADE_MAX = 10;
constexpr int TALENT_MIN = 1;
constexpr int TALENT_MAX = 5;
// From this experience a player is easier to judge.
constexpr int SEASONED_EXPERIENCE = 5;
constexpr int SEASONED_BONUS = 5;

uint8_t Shifted(uint8_t grade, int error, int lo, int hi) {
    return static_cast<uint8_t>(std::clamp(grade + error, lo, hi));
}

// What a team without a scouting director sees: nothing that scouting can disturb.
void HideDisturbableGrades(CPlayer& player) {
    std::fill(std::begin(player.m_battingDisplayGrades), std::end(player.m_battingDisplayGrades), 0);
    std::fill(std::begin(player.m_battingTalent), std::end(player.m_battingTalent), 0);
    player.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA] = 0;
    for (int kind = 0; kind < GRADE_KINDS; ++kind) {
        if (PITCHER_ERROR_OF_KIND[kind] == NOT_DISTURBED)
            continue;
        for (int group : PITCHING_DISPLAY_GROUPS)
            player.m_pitchingDisplayGrades[group + kind] = 0;
        player.m_pitchingTalent[kind] = 0;
    }
}

// ---- Remembered views ------------------------------------------------------------------------
// Every roster move of every day looks at whole organisations through their scouts, so each
// player's view is kept with what it was worked out from. The view depends only on the bytes
// that VisitViewInputs names (with the scout's and the league's), and the work below writes
// no byte outside those that VisitViewOutputs names; a byte written on one path only is an
// input as well, so giving back the outputs is the same as working them out again.
//
// Some inputs are outputs too (the rating lines, the values, a pitcher's ERA grade). The work
// never reads such a byte before it has written it, except the rating lines, whose written
// bytes follow from bytes it never writes. So the work done again on its own result reads
// what it read the first time and writes the same bytes: the view is kept under both keys,
// the player as he came and as the work left him. Without the second key the next look at
// him (as the work left him) would work the view out once more.

// The bytes the truth (the grades and values as the ratings give them, before any scout's
// errors) is worked out from, but for a batter's ERA grade; the view reads these and the few
// below. See "The truth".
template <class Player, class Visit>
[[gnu::always_inline]] inline void VisitTruthInputs(Player& player, Visit&& visit) {
    visit(player.m_battingRatings);
    visit(player.m_pitchingRatings);
    visit(player.m_battingGrades);
    visit(player.m_pitchingGrades);
    visit(player.m_pitchingTalent[GRADE_TRIPLES]);
    visit(player.m_pitchingDisplayGrades[PITCHING_DISPLAY_VS_LEFT - 1]); // between two groups
    for (int entry = 0; entry < static_cast<int>(std::size(player.m_overallValues)); ++entry)
        if (entry != GRADE_VALUE_ENTRY)
            visit(player.m_overallValues[entry]);
    visit(player.m_previousSeasonPitching.m_gamesStarted);
    visit(player.m_previousSeasonPitching.m_innings);
    visit(player.m_defense);
    visit(player.m_speed);
    visit(player.m_stealing);
    visit(player.m_position);
    visit(player.m_pitcherRole);
    visit(player.m_isPitcher);
    visit(player.m_isGeneratedProspect);
    visit(player.m_throws);
    visit(player.m_age);
}

template <class Player, class Visit>
[[gnu::always_inline]] inline void VisitViewInputs(Player& player, Visit&& visit) {
    VisitTruthInputs(player, visit);
    visit(player.m_overallValues[GRADE_VALUE_ENTRY]);
    visit(player.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA]);
    visit(player.m_experience);
    visit(player.m_birthYear);
    visit(player.m_birthMonth);
    visit(player.m_birthDay);
}

// Who looks: the scout's birth date and skills, and whether the league plays with scouts.
struct CViewer {
    int32_t birthYear = 0;
    int32_t birthMonth = 0;
    int32_t birthDay = 0;
    int32_t scoutHitting = 0;
    int32_t scoutPitching = 0;
    uint8_t hasLeague = 0;
    uint8_t systemOn = 0;
    uint8_t hasScout = 0;
    uint8_t unused = 0;
};
static_assert(sizeof(CViewer) == 24, "no padding: the viewer is compared byte for byte");

CViewer Viewer(const CCoach* scout) {
    CViewer viewer;
    viewer.hasLeague = g_league != nullptr ? 1 : 0;
    viewer.systemOn = g_league != nullptr && g_league->m_isCoachSystemOn != 0 ? 1 : 0;
    if (scout != nullptr) {
        viewer.hasScout = 1;
        viewer.birthYear = scout->m_birthYear;
        viewer.birthMonth = scout->m_birthMonth;
        viewer.birthDay = scout->m_birthDay;
        viewer.scoutHitting = scout->m_scoutHitting;
        viewer.scoutPitching = scout->m_scoutPitching;
    }
    return viewer;
}

// The viewer first: a player whom another coach looked at last fails the compare at once.
template <class Player, class Visit>
[[gnu::always_inline]] inline void VisitViewKey(Player& player, const CViewer& viewer, Visit&& visit) {
    visit(viewer);
    VisitViewInputs(player, visit);
}

template <class Visit> size_t BytesVisited(Visit&& visitFields) {
    size_t size = 0;
    visitFields([&size](const auto& field) { size += sizeof field; });
    return size;
}

// One kept piece of work: the key's bytes as the player came, the key's bytes as the work
// left him, then the outputs' bytes.
struct CKeptWork {
    std::vector<unsigned char> bytes;
};

// One kind of work kept by player id. Two objects of one id (a copy, a player freed and
// another made) share a place: the key tells them apart, so one only works out what the
// other left there.
struct CKeptWorks {
    std::vector<CKeptWork> places;
    std::vector<unsigned char> key; // the key gathered for the call at hand
    size_t keySize = 0;             // of every place's keys, once one has been kept
};

// The outputs kept for the player's key bytes as they are (either kept key), or null; the key
// is gathered into kept.key either way. For a player with an id.
template <class VisitKey>
const unsigned char* FindKept(CKeptWorks& kept, CPlayer& player, VisitKey&& visitKey, size_t outputSize) {
    const size_t keySize = BytesVisited(visitKey);
    const size_t place = static_cast<size_t>(player.m_id);
    if (place >= kept.places.size())
        kept.places.resize(place + 1);
    // The key's bytes gathered once, then compared whole with both kept keys.
    kept.key.resize(keySize);
    unsigned char* next = kept.key.data();
    visitKey([&next](const auto& field) {
        std::memcpy(next, &field, sizeof field);
        next += sizeof field;
    });
    const CKeptWork& entry = kept.places[place];
    if (entry.bytes.size() == 2 * keySize + outputSize &&
        (std::memcmp(kept.key.data(), entry.bytes.data() + keySize, keySize) == 0 ||
         std::memcmp(kept.key.data(), entry.bytes.data(), keySize) == 0))
        return entry.bytes.data() + 2 * keySize;
    return nullptr;
}

// The work of KeptOrWorkedOut when nothing is kept for the player's key, which kept.key holds
// (FindKept gathered it): runs it, keeps its key and outputs, and marks him if it changed him.
template <class VisitKey, class VisitOutputs, class Work>
void WorkOutAndKeep(CKeptWorks& kept, CPlayer& player, VisitKey&& visitKey, VisitOutputs&& visitOutputs,
                    Work&& work) {
    const size_t keySize = BytesVisited(visitKey);
    const size_t outputSize = BytesVisited(visitOutputs);
    CKeptWork& entry = kept.places[static_cast<size_t>(player.m_id)];
    kept.keySize = keySize;
    entry.bytes.resize(2 * keySize + outputSize);
    std::memcpy(entry.bytes.data(), kept.key.data(), keySize);
    // The outputs as they were go where the work's will be kept, to tell whether it changed him.
    unsigned char* next = entry.bytes.data() + 2 * keySize;
    const auto store = [&next](const auto& field) {
        std::memcpy(next, &field, sizeof field);
        next += sizeof field;
    };
    visitOutputs(store);
    work();
    const unsigned char* before = entry.bytes.data() + 2 * keySize;
    bool changed = false;
    visitOutputs([&before, &changed](const auto& field) {
        changed = changed || std::memcmp(&field, before, sizeof field) != 0;
        before += sizeof field;
    });
    if (changed)
        MarkPlayerChanged(player);
    next = entry.bytes.data() + keySize;
    visitKey(store);
    visitOutputs(store);
}

#ifndef NDEBUG
[[noreturn, gnu::cold, gnu::noinline]] void StopForKeyMissingAnInput(int playerId) {
    std::fprintf(stderr,
                 "The result kept for player %d under his key is not what his bytes give: the key misses a "
                 "byte its work reads.\n",
                 playerId);
    std::abort();
}

// What FindKept found for the player must be what the work gives his bytes as they are: it is
// worked out again on a copy (nothing kept, marked or drawn), so that a key missing one of the
// work's inputs stops the program at once.
template <class OutputsOf, class WorkOf>
void CheckFoundKept(const CPlayer& player, const unsigned char* found, OutputsOf&& outputsOf,
                    WorkOf&& workOf) {
    const auto copy = std::make_unique<CPlayer>(player);
    copy->m_id = 0; // nothing kept or marked by id
    const auto work = workOf(*copy);
    work();
    const auto visitOutputs = outputsOf(*copy);
    bool same = true;
    visitOutputs([&found, &same](const auto& field) {
        same = same && std::memcmp(&field, found, sizeof field) == 0;
        found += sizeof field;
    });
    if (!same)
        StopForKeyMissingAnInput(player.m_id);
}
#endif

// Gives back the kept outputs when the player's key bytes equal either kept key; otherwise
// runs the work and keeps its key and outputs. The work must depend on no byte outside the
// key (the player's own outputs included, unless it writes them before it reads them) and
// write no byte of the player outside the outputs. A player whose bytes this changes is
// marked (league/PlayerMarks.h); one given back, or worked out to, what he already holds is
// not. The key, the outputs and the work are given for any player (keyOf(player) visits his
// key), so that a debug build works a found result out again on a copy.
template <class KeyOf, class OutputsOf, class WorkOf>
void KeptOrWorkedOut(CKeptWorks& kept, CPlayer& player, KeyOf&& keyOf, OutputsOf&& outputsOf,
                     WorkOf&& workOf) {
    const auto visitKey = keyOf(player);
    const auto visitOutputs = outputsOf(player);
    const auto work = workOf(player);
    if (player.m_id <= 0) {
        work();
        return;
    }
    if (const unsigned char* from = FindKept(kept, player, visitKey, BytesVisited(visitOutputs))) {
#ifndef NDEBUG
        CheckFoundKept(player, from, outputsOf, workOf);
#endif
        bool changed = false;
        visitOutputs([&from, &changed](auto& field) {
            if (std::memcmp(&field, from, sizeof field) != 0) {
                std::memcpy(&field, from, sizeof field);
                changed = true;
            }
            from += sizeof field;
        });
        if (changed)
            MarkPlayerChanged(player);
        return;
    }

    WorkOutAndKeep(kept, player, visitKey, visitOutputs, work);
}

CKeptWorks g_views;

// ---- Views that still stand ------------------------------------------------------------------
// Most of an organisation is untouched from one day to the next. Once a player of the store
// holds his scouting director's view, the view is stamped with the mark of that moment; while
// his change mark (league/PlayerMarks.h) stays at or below the stamp, nothing has written him
// since, and he still holds that view: the next look by the same scout needs no byte of him.
//
// A game, a day's countdowns and a batting order's build mark only the player's play state.
// Of the view's bytes they write nothing but the work lines (an output the view writes from
// inputs they do not touch), so a player whose marks beyond his play state stay at or below
// the stamp holds the view but for his work lines: the view's work lines are kept with the
// stamp and given back, and the look needs no other byte of him.

struct CViewStamp {
    PlayerMark mark = 0;
    CViewer viewer;
    bool valid = false;
};

// The work lines as the stamped view left them.
struct CViewWorkLines {
    CBattingLine batting{};
    CPitchingLine pitching{};
};

// By player id.
std::vector<CViewStamp> g_viewStamps;
std::vector<CViewWorkLines> g_viewWorkLines;

// The store's player of the id (the trusted marks are by id, a copy has none of its own).
bool IsStoredPlayer(const CPlayer& player, int id) { return StoredPlayerObject(id) == &player; }

enum class EViewHeld {
    NO,                     // a look works it out (or finds it kept)
    WHOLE,                  // nothing of the player needs writing
    BUT_FOR_THE_WORK_LINES, // the view's work lines are given back
};

// The marks are asked through a view of them taken for the walk over the list.
EViewHeld ViewHeld(int id, const CViewer& viewer, const CPlayerMarksView& marks) {
    if (static_cast<std::size_t>(id) >= g_viewStamps.size())
        return EViewHeld::NO;
    const CViewStamp& stamp = g_viewStamps[static_cast<std::size_t>(id)];
    if (!stamp.valid || std::memcmp(&stamp.viewer, &viewer, sizeof viewer) != 0)
        return EViewHeld::NO;
    switch (marks.ChangeSince(id, stamp.mark)) {
    case EPlayerChange::NONE:
        return EViewHeld::WHOLE;
    case EPlayerChange::PLAY_STATE:
        return EViewHeld::BUT_FOR_THE_WORK_LINES;
    default:
        return EViewHeld::NO;
    }
}

void StampView(const CPlayer& player, int id, const CViewer& viewer) {
    if (id < 1 || player.m_id != id || !IsStoredPlayer(player, id) || !ArePlayerMarksTrusted())
        return;
    const auto place = static_cast<std::size_t>(id);
    if (place >= g_viewStamps.size()) {
        g_viewStamps.resize(place + 1);
        g_viewWorkLines.resize(place + 1);
    }
    g_viewStamps[place] = CViewStamp{CurrentPlayerMark(), viewer, true};
    g_viewWorkLines[place] = CViewWorkLines{player.m_recentBatting, player.m_recentPitching};
}

// Asks the memory early for what ViewHeld reads for the id: his stamp and marks, none of
// his record.
void PrefetchViewHeld(int id, const CPlayerMarksView& marks) {
    const auto place = static_cast<std::size_t>(id);
    if (id < 1 || place >= g_viewStamps.size())
        return;
    PrefetchBytes(&g_viewStamps[place], sizeof(CViewStamp));
    marks.Prefetch(id);
}

// Asks the memory early for what PutBackViewWorkLines reads of the player of the id: his
// kept work lines and his own.
void PrefetchViewWorkLines(const CPlayer* player, int id) {
    const auto place = static_cast<std::size_t>(id);
    if (player == nullptr || id < 1 || place >= g_viewWorkLines.size())
        return;
    PrefetchBytes(&g_viewWorkLines[place], sizeof(CViewWorkLines));
    const char* lines = reinterpret_cast<const char*>(&player->m_recentBatting);
    PrefetchBytes(lines, static_cast<std::size_t>(
                             reinterpret_cast<const char*>(&player->m_recentPitching + 1) - lines));
}

// Gives the player the work lines of the view he holds otherwise. Marked as a change of his
// play state when they differ; the view is stamped again.
void PutBackViewWorkLines(CPlayer& player, int id) {
    const CViewWorkLines& lines = g_viewWorkLines[static_cast<std::size_t>(id)];
    if (std::memcmp(&player.m_recentBatting, &lines.batting, sizeof lines.batting) != 0 ||
        std::memcmp(&player.m_recentPitching, &lines.pitching, sizeof lines.pitching) != 0) {
        player.m_recentBatting = lines.batting;
        player.m_recentPitching = lines.pitching;
        MarkPlayerPlayStateChanged(player);
    }
    g_viewStamps[static_cast<std::size_t>(id)].mark = CurrentPlayerMark();
}

// ---- Organisations listed as before ------------------------------------------------------------
// An organisation's list follows from its slots and from which of their ids name a stored player
// that is not an empty slot. With trusted marks, a list made from every filled slot still stands
// while the slots are the same and each id names the same object: a player emptied since was
// changed, so his view is not held and he is looked at, and the look first asks whether he is
// still listed.

struct CListedOrganization {
    uint16_t slots[ORGANIZATION_SLOTS.count] = {};
    std::vector<CPlayer*> players;
    std::vector<int> ids;
    bool valid = false;
};

// By team number.
std::vector<CListedOrganization> g_listedOrganizations;

CListedOrganization* ListedOrganizationOf(const CTeam& team) {
    if (team.m_number == 0 || !ArePlayerMarksTrusted())
        return nullptr;
    if (g_listedOrganizations.size() <= team.m_number)
        g_listedOrganizations.resize(team.m_number + 1u);
    return &g_listedOrganizations[team.m_number];
}

const uint16_t* OrganizationSlots(const CTeam& team) { return team.m_playerSlots + ORGANIZATION_SLOTS.first; }

// The kept list when it still stands, into the team's list and the ids.
bool ListAsBefore(CTeam& team, const CListedOrganization* listed, std::vector<int>& ids) {
    if (listed == nullptr || !listed->valid ||
        std::memcmp(listed->slots, OrganizationSlots(team), sizeof listed->slots) != 0)
        return false;
    for (std::size_t i = 0; i < listed->ids.size(); ++i)
        if (StoredPlayerObject(listed->ids[i]) != listed->players[i])
            return false;
    team.m_players.assign(listed->players.begin(), listed->players.end());
    ids.assign(listed->ids.begin(), listed->ids.end());
    return true;
}

// Kept when the list holds a player for every filled slot.
void KeepListed(const CTeam& team, CListedOrganization* listed, const std::vector<int>& ids) {
    if (listed == nullptr)
        return;
    listed->valid = static_cast<int>(ids.size()) == team.CountFilledSlots(ORGANIZATION_SLOTS);
    if (!listed->valid)
        return;
    std::memcpy(listed->slots, OrganizationSlots(team), sizeof listed->slots);
    listed->players.assign(team.m_players.begin(), team.m_players.end());
    listed->ids.assign(ids.begin(), ids.end());
}

// ---- The truth, kept apart from any scout's view --------------------------------------------
// Every view starts from the truth (the grades and values as the ratings give them), and a
// player is looked at by more than one coach: after a week's development his development
// coach sees him first, his scouting director next. The truth is kept on its own so that the
// second look only adds the scout's errors.
//
// Every look keeps it: after a week's development the organisation list's look at a changed
// player works his truth out, and his next game puts him in it (engine/TrueRatingsInPlay.h),
// which then finds it kept.
//
// The truth's key leaves out, of the view's inputs, what only the scout's errors read (the
// player's experience and birth date) and the bytes that only a scout's view changes: the
// grade value, which the truth writes before anything reads it, and a pitcher's ERA grade,
// which his truth writes as well (a batter's truth never touches it, so his stays in the
// key). A view writes no other byte of this key, so the truth is found again under the
// player as any view left him. Its outputs are the view's: every output byte the truth does
// not write is a key byte.

CKeptWorks g_truths;

#ifndef NDEBUG
// scoutingtest::LeaveSpeedOutOfTruthKey.
bool g_speedLeftOutOfTruthKey = false;
#endif

// The key's last byte: a batter's ERA grade (a pitcher's is written by his truth).
uint8_t TruthKeyEraGrade(const CPlayer& player) {
    return player.m_isPitcher != 0 ? uint8_t{0} : player.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA];
}

constexpr auto TruthKeyOf = [](CPlayer& player) {
    return [&player](auto&& visit) {
#ifndef NDEBUG
        if (g_speedLeftOutOfTruthKey) {
            VisitTruthInputs(player, [&player, &visit](const auto& field) {
                if (static_cast<const void*>(&field) != &player.m_speed)
                    visit(field);
            });
            visit(TruthKeyEraGrade(player));
            return;
        }
#endif
        VisitTruthInputs(player, visit);
        visit(TruthKeyEraGrade(player));
    };
};

constexpr auto ViewOutputsOf = [](CPlayer& player) {
    return [&player](auto&& visit) { VisitViewOutputs(player, visit); };
};

constexpr auto TruthWorkOf = [](CPlayer& player) {
    return [&player] {
        ComputeRatingGrades(player);
        ComputeOverallValues(player);
    };
};

void WorkOutTruth(CPlayer& player) {
    KeptOrWorkedOut(g_truths, player, TruthKeyOf, ViewOutputsOf, TruthWorkOf);
}

void WorkOutScoutedRatings(CPlayer& player, const CCoach* scout);

// Asks the memory early for the player's fields that a view compares and gives back: an
// organisation's players are looked at one after the other, each of them in a cold record.
// Each ends with KeepPrefetches, or the compiler would drop the calls.
void PrefetchViewFields(const CPlayer& player) {
    const auto fetch = [](const auto& field) {
        const char* bytes = reinterpret_cast<const char*>(&field);
        for (std::size_t offset = 0; offset < sizeof field; offset += 64)
            __builtin_prefetch(bytes + offset);
    };
    fetch(player.m_id);
    VisitViewInputs(player, fetch);
    VisitViewOutputs(player, fetch);
    KeepPrefetches(&player);
}

// The kept view's place, once the player's id has arrived; then its bytes, once the place
// has arrived.
void PrefetchKeptView(const CPlayer& player) {
    if (player.m_id > 0 && static_cast<std::size_t>(player.m_id) < g_views.places.size())
        __builtin_prefetch(&g_views.places[static_cast<std::size_t>(player.m_id)]);
    KeepPrefetches(&player);
}

void PrefetchKeptViewBytes(const CPlayer& player) {
    if (player.m_id <= 0 || static_cast<std::size_t>(player.m_id) >= g_views.places.size())
        return;
    // A view found again is found under the player as the work left him: the key as he came
    // is read only when that one differs, so the asking starts at the second key.
    const std::vector<unsigned char>& bytes = g_views.places[static_cast<std::size_t>(player.m_id)].bytes;
    for (std::size_t offset = g_views.keySize; offset < bytes.size(); offset += 64)
        __builtin_prefetch(bytes.data() + offset);
    KeepPrefetches(bytes.data());
}

} // namespace

void ComputeScoutedRatingsOnce(CPlayer& player, const CCoach* scout) {
    if (g_observer != nullptr)
        g_observer(player, scout);
    WorkOutScoutedRatings(player, scout);
    MarkPlayerChanged(player);
}

namespace {
void LookAt(CPlayer& player, const CCoach* scout) {
    const CViewer viewer = Viewer(scout);
    const auto keyOf = [&viewer](CPlayer& of) {
        return [&of, &viewer](auto&& visit) { VisitViewKey(of, viewer, visit); };
    };
    const auto workOf = [scout](CPlayer& of) { return [&of, scout] { WorkOutScoutedRatings(of, scout); }; };
    KeptOrWorkedOut(g_views, player, keyOf, ViewOutputsOf, workOf);
}

void Look(CPlayer& player, const CCoach* scout) {
    if (g_observer != nullptr)
        g_observer(player, scout);
    LookAt(player, scout);
}

#ifndef NDEBUG
// A player whose mark says he still holds the view must be left byte for byte as he is by
// looking at him again: otherwise a routine changed him without marking him.
void CheckViewStillHeld(CPlayer& player, const CCoach* scout) {
    const CPlayerRecord record = player.Record();
    const CBattingLine recentBatting = player.m_recentBatting;
    const CPitchingLine recentPitching = player.m_recentPitching;
    LookAt(player, scout);
    if (std::memcmp(&record, &player.Record(), sizeof record) != 0 ||
        std::memcmp(&recentBatting, &player.m_recentBatting, sizeof recentBatting) != 0 ||
        std::memcmp(&recentPitching, &player.m_recentPitching, sizeof recentPitching) != 0)
        StopForUnmarkedChange(player.m_id);
}
#endif

} // namespace

void ComputeScoutedRatings(CPlayer& player, const CCoach* scout) { Look(player, scout); }

namespace {
// A player in the view of the scout this viewer is.
void ShowInViewOf(CPlayer& player, const CCoach* scout, const CViewer& viewer) {
    const int id = player.m_id;
    if (id > 0 && IsStoredPlayer(player, id)) {
        const EViewHeld held = ViewHeld(id, viewer, CPlayerMarksView());
        if (held != EViewHeld::NO) {
            if (held == EViewHeld::BUT_FOR_THE_WORK_LINES)
                PutBackViewWorkLines(player, id);
#ifndef NDEBUG
            CheckViewStillHeld(player, scout);
#endif
            return;
        }
    }
    Look(player, scout);
    StampView(player, id, viewer);
}
} // namespace

void ComputeScoutedRatingsOfStored(const std::vector<CPlayer*>& players, const CCoach* scout) {
    const CViewer viewer = Viewer(scout);
    for (CPlayer* player : players)
        if (player != nullptr)
            ShowInViewOf(*player, scout, viewer);
}

void ComputeTrueRatings(CPlayer& player) { WorkOutTruth(player); }

const unsigned char* KeptTruthOrWorkedOut(CPlayer& player) {
    if (player.m_id <= 0) {
        TruthWorkOf(player)();
        return nullptr;
    }
    if (const unsigned char* kept =
            FindKept(g_truths, player, TruthKeyOf(player), BytesVisited(ViewOutputsOf(player)))) {
#ifndef NDEBUG
        CheckFoundKept(player, kept, ViewOutputsOf, TruthWorkOf);
#endif
        return kept;
    }
    WorkOutAndKeep(g_truths, player, TruthKeyOf(player), ViewOutputsOf(player), TruthWorkOf(player));
    return nullptr;
}

bool LookLeavesNothingForNextLook(const CCoach* scout) {
    // Every look writes the truth's outputs again from its inputs and puts the scout's errors
    // on them; the only output byte that is neither a truth output nor written by every look
    // is a batter's ERA grade, which the look without a scout hides.
    return g_league == nullptr || g_league->m_isCoachSystemOn == 0 || scout != nullptr;
}

void LeaveLookForNextLook(CPlayer& player, const CCoach* scout) {
    if (!LookLeavesNothingForNextLook(scout) && player.m_isPitcher == 0 &&
        player.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA] != 0) {
        player.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA] = 0;
        MarkPlayerChanged(player);
    }
}

#ifndef NDEBUG
void scoutingtest::LeaveSpeedOutOfTruthKey(bool leaveOut) { g_speedLeftOutOfTruthKey = leaveOut; }
#endif

void scoutingtest::ForgetViews() {
    g_views.places.clear();
    g_truths.places.clear();
    g_viewStamps.clear();
    g_viewWorkLines.clear();
    g_listedOrganizations.clear();
}

namespace {

void WorkOutScoutedRatings(CPlayer& player, const CCoach* scout) {
    // The truth first, so that every call starts from the same picture.
    WorkOutTruth(player);
    if (!g_league || g_league->m_isCoachSystemOn == 0)
        return;
    if (scout == nullptr) {
        HideDisturbableGrades(player); // the grade value keeps its true figure
        return;
    }

    int64_t q = int64_t{scout->m_birthYear} + scout->m_birthDay - scout->m_birthMonth + player.m_birthYear -
                player.m_birthMonth - player.m_birthDay;
    // The best pitching scouts see half the players exactly, batters and pitchers alike.
    if (Skill(scout->m_scoutPitching) == SKILL_MAX && Mod(q, 2) == 0)
        return;

    const bool pitcher = player.m_isPitcher != 0;
    const int x = player.m_experience >= SEASONED_EXPERIENCE ? SEASONED_BONUS : 0;
    const int s = Skill(pitcher ? scout->m_scoutPitching : scout->m_scoutHitting);
    if (pitcher) {
        DeriveRatingLines(player, true, true, nullptr);
        GradeFromEra(player);
    }

    // A better scout errs less often (larger moduli), and by less.
    int errors[ERROR_COUNT] = {};
    for (int i = pitcher ? 1 : 0; i < ERROR_COUNT; ++i) {
        q -= i;
        int e = 0;
        if (Mod(q, x + s + 6) < 3)
            e = 1;
        else if (Mod(q, x + 2 * s + 10) < 3)
            e = 2;
        errors[i] = Mod(q, 2) == 1 ? -e : e;
    }
    if (pitcher)
        errors[PITCHER_ERA_ERROR] = errors[1] + errors[3] + errors[4];
    errors[0] = std::clamp(errors[0], -1, 1);

    // Display grades: the full error (a doubles grade may be 2 off), never below 0.
    const int* errorOfKind = pitcher ? PITCHER_ERROR_OF_KIND : BATTER_ERROR_OF_KIND;
    uint8_t* display = pitcher ? player.m_pitchingDisplayGrades : player.m_battingDisplayGrades;
    const int* groups = pitcher ? PITCHING_DISPLAY_GROUPS : BATTING_DISPLAY_GROUPS;
    for (int kind = 0; kind < GRADE_KINDS; ++kind) {
        if (errorOfKind[kind] == NOT_DISTURBED)
            continue;
        for (int g = 0; g < 3; ++g)
            display[groups[g] + kind] =
                Shifted(display[groups[g] + kind], errors[errorOfKind[kind]], 0, UINT8_MAX);
    }
    if (pitcher) {
        uint8_t& era = player.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA];
        era = Shifted(era, errors[PITCHER_ERA_ERROR], 0, ERA_GRADE_MAX);
    }

    // The 1..5 grades are at most one off.
    for (int& e : errors)
        e = std::clamp(e, -1, 1);
    if (!pitcher)
        std::copy(std::begin(player.m_battingGrades), std::end(player.m_battingGrades),
                  player.m_battingTalent);
    uint8_t* talent = pitcher ? player.m_pitchingTalent : player.m_battingTalent;
    for (int kind = 0; kind < GRADE_KINDS; ++kind)
        if (errorOfKind[kind] != NOT_DISTURBED)
            talent[kind] = Shifted(talent[kind], errors[errorOfKind[kind]], TALENT_MIN, TALENT_MAX);

    uint8_t reported[GRADE_KINDS];
    std::copy(talent, talent + GRADE_KINDS, reported);
    player.m_overallValues[GRADE_VALUE_ENTRY] =
        static_cast<int16_t>(std::clamp<int>(ComputeGradeValue(player, reported), INT16_MIN, INT16_MAX));
}

} // namespace

void scoutingtest::SetObserver(Observer observer) { g_observer = observer; }

// The organisation as the team sees it: through its scouting director's eyes when the league
// plays with coaches and scouts.
void CTeam::BuildOrganizationList(bool wholeStaff) {
    // The ids from the slots, in the list's order: a player's own id is in a cold line.
    static std::vector<int> ids;
    // Without the coaches and scouts system every team sees the truth as stored.
    if (!g_league || !g_league->m_isCoachSystemOn) {
        BuildList(ORGANIZATION_SLOTS);
        return;
    }
    CListedOrganization* listed = ListedOrganizationOf(*this);
    bool asBefore = ListAsBefore(*this, listed, ids);
    if (!asBefore) {
        BuildList(ORGANIZATION_SLOTS, &ids);
        KeepListed(*this, listed, ids);
    }
    LoadCoaches(wholeStaff ? 0 : COACH_JOB_SCOUTING_DIRECTOR);
    const CCoach* scout = GetCoach(COACH_JOB_SCOUTING_DIRECTOR);
    const CViewer viewer = Viewer(scout);
    // Who holds the view, told by the stamps and marks alone: those who hold it whole need no
    // byte of their records. Those who hold it but for the work lines get them back, and those
    // who may not hold it any more are looked at, each in the list's order.
    static std::vector<std::size_t> toPutBack;
    static std::vector<std::size_t> toLook;
#ifndef NDEBUG
    static std::vector<std::size_t> heldWhole;
#endif
    const auto sortByView = [&] {
        toPutBack.clear();
        toLook.clear();
#ifndef NDEBUG
        heldWhole.clear();
#endif
        const std::size_t count = m_players.size();
        constexpr std::size_t AHEAD = 4;
        // Nobody is marked during the walk.
        const CPlayerMarksView marks;
        for (std::size_t i = 0; i < count; ++i) {
            if (i + AHEAD < count)
                PrefetchViewHeld(ids[i + AHEAD], marks);
            // The list's object of each slot id is the store's player of that id.
            const int id = ids[i];
            const EViewHeld held = id != 0 ? ViewHeld(id, viewer, marks) : EViewHeld::NO;
            if (held == EViewHeld::NO)
                toLook.push_back(i);
            else if (held == EViewHeld::BUT_FOR_THE_WORK_LINES)
                toPutBack.push_back(i);
#ifndef NDEBUG
            else
                heldWhole.push_back(i);
#endif
        }
    };
    sortByView();
    // A list kept from before lists nobody emptied since, or it is made afresh.
    if (asBefore && std::any_of(toLook.begin(), toLook.end(),
                                [this](std::size_t i) { return m_players[i]->m_isEmptySlot != 0; })) {
        asBefore = false;
        BuildList(ORGANIZATION_SLOTS, &ids);
        KeepListed(*this, listed, ids);
        sortByView();
    }
#ifndef NDEBUG
    if (asBefore) {
        const std::vector<CPlayer*> kept = m_players;
        const std::vector<int> keptIds = ids;
        BuildList(ORGANIZATION_SLOTS, &ids);
        if (m_players != kept || ids != keptIds) {
            std::fprintf(
                stderr,
                "The organisation of team %d was listed as before though its slots list it otherwise.\n",
                static_cast<int>(m_number));
            std::abort();
        }
    }
#endif
    // A player listed twice is put back twice: the second finds his lines as the first left them.
    VisitPrefetchingAhead(
        toPutBack.size(), [&](std::size_t k) { PrefetchViewWorkLines(m_players[toPutBack[k]], ids[toPutBack[k]]); },
        [&](std::size_t k) {
            PutBackViewWorkLines(*m_players[toPutBack[k]], ids[toPutBack[k]]);
            return true;
        });
#ifndef NDEBUG
    for (const std::vector<std::size_t>* held : {&heldWhole, &toPutBack})
        for (std::size_t i : *held)
            CheckViewStillHeld(*m_players[i], scout);
#endif
    const std::size_t looks = toLook.size();
    for (std::size_t k = 0; k < looks; ++k) {
        if (k + 3 < looks)
            PrefetchViewFields(*m_players[toLook[k + 3]]);
        if (k + 2 < looks)
            PrefetchKeptView(*m_players[toLook[k + 2]]);
        if (k + 1 < looks)
            PrefetchKeptViewBytes(*m_players[toLook[k + 1]]);
        CPlayer& player = *m_players[toLook[k]];
        Look(player, scout);
        StampView(player, ids[toLook[k]], viewer);
    }
}

