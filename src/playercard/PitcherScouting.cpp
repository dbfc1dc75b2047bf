// The pitcher's paragraph of the scouting report: a starter's or a reliever's opening
// sentence, his pitching qualities, and his holding runners, fielding and bunting.
#include <cstdint>

#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "playercard/ScoutingReport.h"

using namespace scouting;

namespace {

// The one role that gets the starter tables; WritePitcherScouting sends every other value down the
// reliever path.
constexpr int STARTER_ROLE = 1;
// Compared in PitcherMarkers and in ReliefScale. Both treat a role that is neither this nor a
// starter's as a closer's, so the wording and the limits agree.
constexpr int MIDDLE_RELIEVER_ROLE = 2;
// Lowers the relievers' limits, so a middle reliever reaches a given sentence with a smaller value
// than a closer: base 520 becomes 312 here and 364 with CLOSER_SCALE.
constexpr double MIDDLE_RELIEVER_SCALE = 0.6;
constexpr double CLOSER_SCALE = 0.7;
// Used as it stands, unlike the relievers' base below, which is scaled by role first.
constexpr int STARTER_RETIREMENT_POINT = 265;
// For a middle reliever 305 x 0.6 gives a retirement point of 183.
constexpr int RELIEVER_RETIREMENT_BASE = 305;
// Equals the lowest limit in PITCHER_READINESS, which has no catch-all row, so the two belong
// together: lowering only this value would look up a V that lies below the whole table.
constexpr int READINESS_VALUE = 330; // a young starter's V above it: ready, and his qualities
// Handed to PlatoonSentence ahead of the milder PLATOON, the same strong-then-mild order that each
// pair in PLATOON_SENTENCES has.
constexpr double STRONG_PLATOON = 1.15;
constexpr double PLATOON = 1.07;
// The test is strict: a sacrifice bunt rating of 3 adds nothing, 4 adds the sentence.
constexpr int BUNTING_ABOVE = 3;

// A reliever's row: its limit is the base scaled by his role.
struct CReliefRow {
    // Kept unscaled so that one table serves both relief roles. In the last row of a pool it holds
    // LAST_ROW, which ReliefSentence does not compare.
    int base;
    const char* sentence;
};

// Looked up with V for an established starter who is not past the retirement point. The limits run
// from high to low and LAST_ROW closes the list, so a new row has to go in at its place by value.
// The steps are uneven: after 400 comes 325, so 330 and 395 share one sentence. The row for 470
// needs the {AWARD} marker. No row may use {ROLE}, because PitcherMarkers has only relievers'
// words for it.
constexpr CBand ESTABLISHED_STARTER_POOL[] = {
    {490, "{NAME} is really in a class by himself. He put's his team in a position to win every time out. "
          "Truly a dominator!"},
    {470, "{NAME} has outstanding stuff! He dominates hitters and could really contend for the {AWARD} any "
          "given year."},
    {460, "{NAME} is a quality pitcher which any team would like to add to their staff."},
    {445, "{NAME} makes good pitches and gets hitters out! He could really anchor a pitching staff. A great "
          "competitor!"},
    {430, "In the market for a top-notch pitcher? Look no further than {NAME}, he uses his arm and his head "
          "and looks to be a big time winner."},
    {415, "{NAME} is an exceptional pitcher, often dominant. Really the kind off stuff you'll need for a no. "
          "1 Starter."},
    {400, "{NAME} does a pretty good job when on the mound. He is capable of putting together some good "
          "outings, but he needs to work more on his consistency."},
    {325, "{NAME} gives his best every time out. He probably won't be a 20 game winner, but he will make a "
          "good no. 2 or no. 3 starter."},
    {315, "{NAME} has average stuff, but isn't overpowering. He's good enough to make most big league "
          "rotations and get the job done, just not a stopper."},
    {305,
     "{NAME} is about in the middle of the pack when it comes to starting pitchers. Not the kind of material "
     "you'd like to build your staff around, but he will probably give you some decent outings."},
    {295, "{NAME} has trouble hitting his spots with certain pitches. With him having a good game is usually "
          "hit or miss, just not one to have at the top of your rotation."},
    {285, "{NAME} is probably best suited as a starter, but he will struggle at times. On days when it is "
          "his turn to pitch the manager is gonna have a rough time."},
    {275, "{NAME} is a marginal starter at best. He tends to pitch behind in the count and therefore gets "
          "into quite a few jams."},
    {265, "If {NAME} is on the mound, make sure the bullpen is rested, cause he's gonna need their help. "
          "Your best bet is to make him a spot starter or long reliever."},
    {255, "{NAME} will have a hard time being a consistent winner in the bigs. He'll regularly take his turn "
          "in the rotation, but there will be days when you'll wish he hadn't."},
    {245, "When {NAME} gets into the game he'll give you hard work, but he lacks in talent. He has trouble "
          "throwing strikes and opposing hitters will often tee off on him."},
    {235, "{NAME} will give it his all, but it usually isn't enough. If he wins the game you can mark it red "
          "in the calender. Not the caliber of starter you'd like in your rotation."},
    {225, "{NAME} may need more work at AAA. The jury is still out on whether or not he'll make it at the "
          "big league level ."},
    {215, "{NAME} is not ready to be in the big leagues.  He clearly needs more work on his control and "
          "finding the right location for his pitches"},
    {205, "{NAME} may never be ready for the Big show. He simply does not have the stuff to get big league "
          "hitters out. Put him in the minors or you'll be in trouble."},
    {LAST_ROW,
     "{NAME} is destined to be a career minor leaguers at best.  He just is not a big league pitcher"},
};

// Looked up with P, not V, so its limits are on a different footing from the established
// starters': the top row here asks for 380, there for 490. The steps are an even 10 down to 200,
// with LAST_ROW for whatever is lower.
constexpr CBand YOUNG_STARTER_POOL[] = {
    {380, "{NAME} has star written all over him. He will be a no. 1 starter in the future.  He has a great "
          "arm and an attitude to match, a real competitor"},
    {370, "{NAME} is a great talent, he'll be a top starter for many years. He has great instincts and "
          "determination."},
    {360, "{NAME} will be a great starter for many years to come. He has the stuff you expect from a true "
          "winner."},
    {350, "{NAME} is a tremendous talent, and he will probably be the ace of a staff in the future."},
    {340, "{NAME} has the makings of a front line starter, shows real composure on the mound no matter the "
          "situation."},
    {330, "{NAME} has good stuff, keeps the ball down and hitters guessing."},
    {320, "{NAME} has all the makings of a solid big league starter."},
    {310, "Looking to fill a hole in your rotation? {NAME} will do just that. He has good stuff and really "
          "puts the heat on batters."},
    {300, "If you need a consistent starter, go with {NAME}. He knows how to work the strike zone and will "
          "eat up some innings as well."},
    {290, "{NAME} has above average stuff and will do a good job in a big league rotation."},
    {280, "{NAME} has decent stuff. He will probably never be anything more than a .500 pitcher though."},
    {270, "{NAME} should be a better than average pitcher, but his inability to throw strikes has hindered "
          "him from moving upward."},
    {260, "{NAME} is still inconsistent and has trouble leaving too many balls out over the plate. He will "
          "have some good starts, but not enough to be an effective member of a rotation."},
    {250, "{NAME} doesn't have a big upside, but he's got enough to stick in the big leagues for awhile. He "
          "might even surprise and win a few ballgames"},
    {240, "{NAME} is only in the big leagues due to the fact that he has been in the right place at the "
          "right time.  He only has marginal stuff so don't expect him to be around long."},
    {230, "{NAME} has gotten as far as he has on heart, he doesn't have alot of ability.  He has managed "
          "some decent appearances though"},
    {220, "{NAME} won't be around for long, he could surprise you - but don't count on it."},
    {210, "{NAME} is not gonna pitch much at the big league level, he's probably better suited for a career "
          "in the minors."},
    {200, "{NAME} doesn't have the stuff or control to pitch in the bigs."},
    {LAST_ROW, "{NAME} should not be a big league pitcher. He simply does not have it."},
};

// A young starter's second sentence, picked by V after P has picked his opening one. A V of 420
// gets the row for 400. There is no LAST_ROW entry, because WriteStarterScouting comes here only
// with a V above 330.
constexpr CBand PITCHER_READINESS[] = {
    {450, "He could be a star in the big leagues now."},
    {400, "He could pitch well at the big league level."},
    {350, "He could fare pretty well against big league hitters right now."},
    {330, "He's already ready to face big league hitters."},
};

// Each base is scaled by role before V is compared with it, so the same V reads differently. With
// V 250 a middle reliever misses 420 (252) and gets the row for 405 (243), while a closer misses
// 365 (255) and gets the row for 355 (248). The word put in for {ROLE} must be a singular noun
// that fits after "a" and takes a plain "s", since one row writes {ROLE}s.
constexpr CReliefRow ESTABLISHED_RELIEVER_POOL[] = {
    {520, "{NAME} will shut opposing hitters down. Truly a dominating {ROLE}!"},
    {500, "{NAME} varies his pitches well and keeps hitters off-balance.  A great {ROLE}."},
    {480,
     "{NAME} is one of the top {ROLE} in the league.  Any manager would like him to be a part of his staff."},
    {465, "{NAME} has worked long and hard to be a good {ROLE} . A great addition to any bullpen. Truly a "
          "competitor!"},
    {450, "Need someone to stop a rally? Go with {NAME}! He is smart, spots his pitches well and gets out of "
          "jams."},
    {435, "{NAME} is a very reliable {ROLE} , someone you can count on with the game on the line. Really the "
          "kind off guy you'll need in your bullpen."},
    {420,
     "With {NAME} you have the makings of a good reliever. He is capable of dominating opposing hitters."},
    {405, "{NAME} is a very good {ROLE} . He will be the anchor in the bullpen of many teams and will give "
          "opposing hitters real trouble."},
    {395, "{NAME} does a good job as a  {ROLE} .  He will get plenty of opportunity and make good on many."},
    {385,
     "{NAME} has really outstanding stuff, but needs to work on his discipline and get the ball down more."},
    {375, "{NAME} is without a doubt a quality {ROLE} . He has the kind of intensity to work out of the  "
          "bullpen."},
    {365,
     "{NAME} is a good {ROLE}. He'll do a nice job and most of the time he'll be someone you can count on."},
    {355, "{NAME} is an above average {ROLE} . He is capable of putting together some good appearances, but "
          "he is not necessarily the guy you want out there when the game is on the line."},
    {345, "{NAME} will give his best every time out, but he just isn't a dominant pitcher."},
    {335, "{NAME} is an interesting character, as you are just never sure which guy will take the mound each "
          "appearance..the guy who can shut 'em down or the guy who gets slammed."},
    {325, "{NAME} usually just gets the job done. He's not spectacular but usually doesn't hurt you either."},
    {315, "{NAME} is pretty much average when it comes to {ROLE}s. He's a real battler, but often comes up "
          "on the losing side of the battle."},
    {305, "{NAME} will probably get the opportunity to pitch, he just needs to take advantage of it. Prepare "
          "for some nail biting when he is on the mound."},
    {295, "{NAME} is a mediocre {ROLE} at best. He is not overpowering and will have to get out of alot of "
          "jams in order to be effective."},
    {285, "If {NAME} is on the mound, you could be in trouble. His pitches are only average and he doesn't "
          "fool anyone when he is out there."},
    {275, "{NAME} will be able to get some work for a big league club, but won't be getting many hitters "
          "out. He's probably better suited for mopup roles."},
    {265, "When {NAME} gets the call in the bullpen, don't expect too much. Ocassionally he'll have a good "
          "outing, but he tends to allow too many base-runners to be effective."},
    {255, "{NAME} is tough. Tough on his own team, as they usually have to sweat out each of his trips to "
          "the mound."},
    {245, "{NAME} is a marginal big leaguer at best. Perhaps he can get into a few games, but none that are "
          "close or on the line."},
    {235, "{NAME} needs alot more seasoning in the minors before he will be a big league {ROLE}. I would "
          "advise to use him only in extreme cases."},
    {225, "{NAME} would be better used as a minor league {ROLE}.  Send him down so that maybe he can get "
          "some work and develop."},
    {LAST_ROW, "{NAME} should not be pitching in the big leagues. He doesn't have the stuff or the focus to "
               "compete on this level. Period."},
};

// Compared with P, against the unrounded product. A middle reliever with P 217 misses 370 (222)
// and gets the row for 360 (216); with P 216 he drops to the row for 350, since equal is not
// enough. No readiness sentence follows, unlike for a young starter.
constexpr CReliefRow YOUNG_RELIEVER_POOL[] = {
    {380, "{NAME} has a really live arm and hits his spots well. He will be a great {ROLE} in the future. "
          "Has the perfect makeup to be dominant out of the pen."},
    {370, "{NAME} has an outstanding outlook and really goes after hitters . Good thing is that he has the "
          "stuff to back it up."},
    {360, "{NAME} will be a great {ROLE} for many years to come. He has the mentality and drive of a true "
          "winner."},
    {350, "{NAME} has tremendous talent.  He could dominate out of the bullpen for years to come."},
    {340, "{NAME} has great talent. Look for him to be an all-star {ROLE} for years to come."},
    {330, "{NAME} has a good assortment of pitches already. He should be a quality {ROLE}."},
    {320, "{NAME} has developed nicely to this point, he will be a very solid {ROLE} in the big leagues."},
    {310, "Looking for a good young arm? {NAME} is just that. He has good stuff and will give hitters fits "
          "for years to come."},
    {300, "If you need a good prospect, go with {NAME}. He's not quite ready yet, but when he is he will be "
          "a quality {ROLE}."},
    {290, "{NAME} has above average stuff and will be probably eat up some innings."},
    {280, "{NAME} has about an average arm. Depending on how he uses it will determine whether or not he is "
          "a winner or not."},
    {270, "{NAME} should be an average {ROLE}, but don't expect too much. He'll do ok, but the downs will "
          "probably out number the ups."},
    {260, "{NAME} has average stuff at best, he won't be the ace of the staff. But he should still be a "
          "solid {ROLE}."},
    {250, "{NAME} is not a blue chip prospect, but may surprise and become a part of the bullpen."},
    {240, "{NAME} just doesn't seem to have the stuff that it takes to be a full time big leaguer. Probably "
          "will end up in the minors or in long relief for some club."},
    {230, "{NAME} has an outside shot at making a big league club, but he will probably not play on a "
          "regular basis."},
    {220, "{NAME} needs quite a bit more work if he ever expects to be a big leaguer."},
    {210, "{NAME} is destined for a life in the minors. Unless he dramatically improves his pitch selection "
          "and location he'll never make a big league roster."},
    {200, "{NAME} will not make the roster on most teams. It just doesn't look like he has the ability."},
    {LAST_ROW, "{NAME} should not be a big league pitcher. His stuff is simply not good enough."},
};

// Eleven sentences from worst to best, picked by the average grade. Unlike the tables for holding
// runners and fielding, the first position holds a sentence and not nullptr. The order carries the
// meaning, so a sentence inserted in the middle would shift all the later ones to another grade.
constexpr const char* HITS_SENTENCES[] = {
    "{FIRST} has a hard time putting pitches where he wants them and often struggles to get batters out. He "
    "gives up a HUGE number hits.",
    "{FIRST} doesn't fool alot of hitters and it shows by the number of hits he gives up.",
    "His stuff is inconsistent and in turn he gives up a fair number of hits.",
    "{FIRST} has a live arm and a good assortment of pitches but his lack of consistency is shown by the "
    "number of runners he allows to reach base.",
    "He has pretty good stuff, it just seems like hitters know what is coming.  He needs to catch a few "
    "breaks and he could make a big impact.",
    "{FIRST} is just a pitch away from going over the top.  He needs more work on his OUT pitch.",
    "Getting hitters out is no problem for {FIRST}. He knows the stike zone and how to use it.",
    "Keeps hitters off balance and guessing.",
    "He mixes his pitches and changes speed often. Hitters beware!!",
    "He baffles hitters, they can't ever seem to get a good look at his pitches.",
    "He just takes control and dominates batters, his pitches have such good location and movement that he "
    "is nearly unhitable",
};

// A high grade means few homers allowed, so the praise stands at the top. The walk and strikeout
// pools use the same limits: a grade of 7 misses 8 and gets the second row in each of the three.
constexpr CBand HOME_RUN_POOL[] = {
    {8,
     "You'd be lucky if you see a homer hit against this guy. He excels in keeping the ball from going out."},
    {6, "He generally keeps the ball in the park. Does a good job of keeping the ball down, making it harder "
        "to hit out of the yard."},
    {4, "He is pretty good at avoiding homers. He gives up his share but it could be worse."},
    {2, "He gives up more than his share of homers."},
    {LAST_ROW, "The longball is really a problem for him."},
};

// High is good here as well: the top row is for the pitcher who walks few, not for many walks.
constexpr CBand WALK_POOL[] = {
    {8, "He has pinpoint control and can seemingly throw strikes at will."},
    {6, "He is a master of hitting the strike zone with his pitches. He will not walk many."},
    {4, "He has good control, although it's not great."},
    {2, "His control is shaky at times. The free passes tend to come back to haunt him."},
    {LAST_ROW,
     "Control is a BIG problem for {FIRST}. He struggles to find the plate when he is on the mound."},
};

// Here a high grade goes with many strikeouts, so unlike the two pools above the count rises with
// the grade.
constexpr CBand STRIKEOUT_POOL[] = {
    {8, "He is a strike out pitcher from the start. {FIRST} can just flat out throw it by anyone."},
    {6, "{FIRST} will pile up the strike outs. With his stuff he can blow hitters away."},
    {4, "He gets his share of K's, he doesn't rely on them though."},
    {2, "Strikeouts are not a big part of his game."},
    {LAST_ROW, "He's not a strike out pitcher. Batters generally get the wood on the ball against {FIRST}."},
};

// Two pairs: the first two are for a pitcher who does better against lefties, the last two for one
// who does better against righties, with the strong wording first in each. The entries carry no
// key, so their order is what ties a text to its case.
constexpr const char* PLATOON_SENTENCES[] = {
    "He is much more effective against lefties than righties.",
    "Righties give him more trouble than lefties.",
    "He is much more effective against righties than lefties.",
    "Lefties give him more trouble than righties.",
};

// The first position is empty and the rest go from worst to best. This grade and the fielding
// grade are read separately, so each of the five openings can meet each of the five endings; new
// text has to read well with all of them.
constexpr const char* HOLDING_RUNNER_SENTENCES[] = {
    nullptr,
    "He apparently forgets all about batters once they reach base, as often they run at will, ",
    "He really needs to work on holding runners on base morely closely, ",
    "His move to first is deceptively good, he does tend to loose focus from time to time and it is then "
    "when guys run on him, ",
    "He has a pretty good move to first, something he has worked hard on - there are a few runners who will "
    "test him though, ",
    "He tends to keep runners close, they have a hard time getting a jump on him, ",
};

// Laid out like the table above, with an empty first position. Each entry finishes the sentence
// begun there, so it starts in lower case and brings the full stop.
constexpr const char* FIELDING_SENTENCES[] = {
    nullptr,
    "and his defense is a real liability when he is on the mound.",
    "and he also struggles fielding his position as well.",
    "and his defense doesn't normally hurt his game, but neither does it help as he does an adequate job "
    "with the glove.",
    "and his ability to field only enhances his game.",
    "and he really makes a difference in the game by fielding his position well. He keeps his team in the "
    "game at times with his defense.",
};

// A complete sentence of its own, so the paragraph still reads well when it is left out.
constexpr const char* BUNTING_SENTENCE = "Bunting is no problem for {FIRST} as he often moves runners into "
                                         "scoring position and sacrifices himself.";
// Starts from the name markers and adds the role and the award. Each function that appends pitcher
// sentences builds its own set, so none of them depends on another having run first.
CMarkers PitcherMarkers(const CPlayer& player) {
    CMarkers markers = NameMarkers(player);
    // A starter gets "closer" too, but it does not show: neither the starter pools nor the tables
    // shared with relievers contain {ROLE}.
    markers.role = player.m_pitcherRole == MIDDLE_RELIEVER_ROLE ? "reliever" : "closer";
    // The award name comes from the league, so with no league the marker is an empty string
    // instead of a call through a null pointer.
    markers.award = g_league ? g_league->GetPitcherAwardName() : std::string();
    return markers;
}

// The factor for every relief limit, the retirement point included. It tests the same role as
// PitcherMarkers, so a pitcher called a closer is also measured as one.
double ReliefScale(const CPlayer& player) {
    return player.m_pitcherRole == MIDDLE_RELIEVER_ROLE ? MIDDLE_RELIEVER_SCALE : CLOSER_SCALE;
}

// The first row whose test holds, else the last row.
template <std::size_t N, typename Test>
const char* ReliefSentence(const CReliefRow (&pool)[N], Test exceeds) {
    // Stops one short of the end, so LAST_ROW is neither scaled nor compared. The first hit wins,
    // which is why the bases must descend: a low base placed near the top would hide the rows
    // below it. The caller's test decides how a base is scaled and rounded.
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (exceeds(pool[i].base))
            return pool[i].sentence;
    // Reached when no test held, so a value below all the limits still gets a sentence and the
    // result does not depend on a null check.
    return pool[N - 1].sentence;
}

// Gives the start of the overall block within the player's display grades, from which the GRADE_
// indexes count. The grades are not copied, so the pointer must not outlive the player.
const uint8_t* OverallPitchingGrades(const CPlayer& player) {
    return player.m_pitchingDisplayGrades + PITCHING_DISPLAY_OVERALL;
}

} // namespace

// Both branches append in reading order: an opening sentence on his level, then his pitching
// qualities if he qualifies for them, then runners, fielding and bunting. Changing the order of
// the calls changes the order of the text.
void WritePitcherScouting(CScoutingText& text, const CPlayer& player) {
    if (player.m_pitcherRole == STARTER_ROLE)
        WriteStarterScouting(text, player);
    else
        WriteRelieverScouting(text, player);
}

void WriteStarterScouting(CScoutingText& text, const CPlayer& player) {
    const CValues values = ReadValues(player);
    const CMarkers markers = PitcherMarkers(player);
    // Decides which value picks the opening sentence: V for an established pitcher, P for a young
    // one. The two pools are built for different values and cannot be swapped.
    if (IsEstablished(player)) {
        // The retirement sentence takes the place of the pool's sentence and is not added to it.
        // It is built from the player directly, so no markers are passed. The qualities below
        // follow in either case.
        if (IsPastRetirementPoint(player, values.v, STARTER_RETIREMENT_POINT))
            AppendScoutingSentence(text, RetirementSentence(player));
        else
            Append(text, BandSentence(ESTABLISHED_STARTER_POOL, values.v), markers);
        WritePitchingQualities(text, player);
    } else {
        Append(text, BandSentence(YOUNG_STARTER_POOL, values.p), markers);
        // With V 330 a young starter's pitching part ends after the opening sentence; with 331 he
        // gets the readiness sentence and the same qualities as an established one.
        if (values.v > READINESS_VALUE) {
            Append(text, BandSentence(PITCHER_READINESS, values.v), markers);
            WritePitchingQualities(text, player);
        }
    }
    // Outside both branches, so even a young starter who got no qualities has his fielding
    // described.
    WritePitcherRunnersAndFielding(text, player);
}

// Follows the starter's path with two differences: the limits depend on the role, and a young
// reliever gets neither a readiness sentence nor qualities, whatever his V is.
void WriteRelieverScouting(CScoutingText& text, const CPlayer& player) {
    const CValues values = ReadValues(player);
    const CMarkers markers = PitcherMarkers(player);
    const double scale = ReliefScale(player);
    if (IsEstablished(player)) {
        // Rounded limits, the product formed in double: 0.7 x 365 falls just short of 255.5.
        const auto limit = [scale](int base) { return RoundToInt(base * scale); };
        // Takes the scaled point, 183 for a middle reliever, where a starter's is a fixed 265.
        if (IsPastRetirementPoint(player, values.v, limit(RELIEVER_RETIREMENT_BASE)))
            AppendScoutingSentence(text, RetirementSentence(player));
        else
            Append(
                text,
                ReliefSentence(ESTABLISHED_RELIEVER_POOL, [&](int base) { return values.v > limit(base); }),
                markers);
        // Inside this branch on purpose of the text's order: it follows the retirement sentence as
        // well as the pool's.
        WritePitchingQualities(text, player);
    } else {
        // Compared unrounded: 0.7 x 360 falls just short of 252, so a P of 252 exceeds it.
        Append(text, ReliefSentence(YOUNG_RELIEVER_POOL, [&](int base) { return values.p > base * scale; }),
               markers);
    }
    WritePitcherRunnersAndFielding(text, player);
}

// Four sentences from the overall grades, then one on left- and right-handed batters. It serves
// starters and relievers alike, so its tables must not mention a role.
void WritePitchingQualities(CScoutingText& text, const CPlayer& player) {
    const CMarkers markers = PitcherMarkers(player);
    const uint8_t* grades = OverallPitchingGrades(player);
    // Taken from a plain list by grade, while the next three go through tables with limits. That
    // gives hits eleven shades and the others five each.
    Append(text, GradeSentence(HITS_SENTENCES, grades[GRADE_AVERAGE]), markers);
    Append(text, BandSentence(HOME_RUN_POOL, grades[GRADE_HOME_RUNS]), markers);
    Append(text, BandSentence(WALK_POOL, grades[GRADE_WALKS]), markers);
    Append(text, BandSentence(STRIKEOUT_POOL, grades[GRADE_STRIKEOUTS]), markers);

    // Works from the player's values and not from the display grades, so they are read again here;
    // the callers pass only the player.
    Append(text, PlatoonSentence(ReadValues(player), STRONG_PLATOON, PLATOON, PLATOON_SENTENCES), markers);
}

// The closing part for starters and relievers, established or young. It takes its ratings straight
// from the player, without V, P or the role's scale.
void WritePitcherRunnersAndFielding(CScoutingText& text, const CPlayer& player) {
    const CMarkers markers = PitcherMarkers(player);
    // The holding-runners sentence ends in a comma and the fielding one starts with "and".
    Append(text, GradeSentence(HOLDING_RUNNER_SENTENCES, player.m_holdingRunners), markers);
    // Must come right after the holding-runners sentence, with nothing appended in between, since
    // it completes it. Element 1 of m_defense is read whatever the pitcher's role.
    Append(text, GradeSentence(FIELDING_SENTENCES, player.m_defense[1]), markers);
    // Low ratings are passed over in silence: there is no sentence for a poor bunter, so the
    // paragraph then ends with his fielding.
    if (player.m_sacrificeBunt > BUNTING_ABOVE)
        Append(text, BUNTING_SENTENCE, markers);
}
