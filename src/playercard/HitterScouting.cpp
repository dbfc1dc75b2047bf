// The hitter's paragraph of the scouting report, for every player who is not a pitcher: his
// opening sentence, his batting qualities, his running and his fielding or throwing arm.
#include <cstdint>

#include "league/League.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "playercard/ScoutingReport.h"

using namespace scouting;

namespace {

// Applies to established hitters only. It is handed to IsPastRetirementPoint together with V, and
// a yes replaces the pool sentence by the retirement sentence.
constexpr int HITTER_RETIREMENT_POINT = 275;
constexpr int READINESS_VALUE = 330; // a young hitter's V above it: ready, and his qualities
// The two limits PlatoonSentence gets for judging the gap between a hitter's sides, the stronger
// first. They choose between the two wordings in each pair of PLATOON_SENTENCES.
constexpr double STRONG_PLATOON = 1.2;
constexpr double PLATOON = 1.1;
// The arm sentence goes to codes up to this one, the fielding sentence to the codes between it and
// DESIGNATED_HITTER.
constexpr int CATCHER = 2;
// The designated hitter's defence entry holds a catcher's passed-ball figure, not a rating:
// he gets no fielding sentence.
constexpr int DESIGNATED_HITTER = 10;

// By position code; codes 0 and 1 name no hitter's position.
constexpr const char* POSITION_NOUNS[] = {
    "",
    "",
    "catcher",
    "first baseman",
    "second baseman",
    "third baseman",
    "shortstop",
    "left fielder",
    "center fielder",
    "right fielder",
    "designated hitter",
};

// Chosen by V. Rows must stay in falling order with LAST_ROW at the end to take everything below
// 195. A V of 400 is past 390 but short of 405, so it gets the "quality player in the lineup" row.
// Neighbouring string pieces join without a blank, so the space at each break has to stay inside
// the quotes.
constexpr CBand ESTABLISHED_HITTER_POOL[] = {
    {490, "{NAME} is a bright star! You can't ask for more than he does at the plate! {AWARD} every year. He "
          "has the tools legends are made of."},
    {470, "{NAME} is a great talent. His offense is really amazing. He is the kind of {POS} you build your "
          "team around."},
    {450, "{NAME} is really a star caliber player. He's just brilliant and can really make a difference in a "
          "team."},
    {435, "{NAME} is the kind of guy you'd put in the middle of the order! He's solid and will do the job "
          "for you."},
    {420,
     "Need an allstar caliber player? {NAME} fits the bill! He'll drive in the runs when you need them."},
    {405, "{NAME} is an outstanding talent, will probably develop into a star. He will deliver."},
    {390, "With {NAME} you'll have a quality player in the lineup. He is capable of hitting any pitcher with "
          "authority!"},
    {375, "{NAME} is a player with superior talent, no doubt about that. He will be one of the best on some "
          "teams and will give opposing pitchers real trouble."},
    {365, "{NAME} is a pretty good player, he will do everything asked of him and more for the team."},
    {355, "{NAME} will be one of the best on some teams. He can do a lot at the plate and will definitely "
          "contribute."},
    {345, "Put 8 players like {NAME} in your lineup, and you are sure to have a winner."},
    {335,
     "{NAME} has all the basic skills. He isn't destined for stardom, but he certainly will give you 110%."},
    {325, "{NAME} contributes a lot to your team. He's got a great stoke and some nice pop in his bat."},
    {315, "{NAME} is a slightly above average player. He can hit, but will struggle against some pitchers."},
    {305, "{NAME} has alot of ability, but will never be a star."},
    {295, "{NAME} is really an average all-around player. It could be worse, but it also could be better."},
    {285, "{NAME} is not the greatest of all players. He'll have some great games and then go cold for "
          "several games before producing again."},
    {275,
     "{NAME} will probably get a starting opportunity on most teams, but he will not be the best {POS}."},
    {265, "{NAME} will probably not rank too high on the depth charts of your team. He  might contribute at "
          "times but is best suited as a journeyman."},
    {255, "If {NAME} is in the game too often don't expect too much as he is very inconsistent."},
    {245, "{NAME} is not extremely gifted. He should be in the minors, with a September callup if needed."},
    {235, "Should {NAME} be pressed into your starting lineup, it is time to look for another {POS}. He is "
          "really not the everyday player you want."},
    {225, "{NAME} is clearly not a big league player. He won't make it as a {POS} up here."},
    {215, "{NAME} clearly belongs in the minors. He is destined for a career there right now."},
    {205, "{NAME} is not a big league caliber player. He has some serious problems to work through in his "
          "game before he gets a look up here."},
    {195, "{NAME} will never be a big league {POS}. He is better suited for the minors."},
    {LAST_ROW, "{NAME} will not be in a big league park, at least not as a {POS}. He is clearly lacking the "
               "ability and drive to improve himself."},
};

// Chosen by P instead of V, and on a lower scale: the top row starts at 380, not 490, and the
// steps are 10 throughout. A P of 365 gets the 360 row. The two pools are not interchangeable,
// since the same number stands for different praise in each.
constexpr CBand YOUNG_HITTER_POOL[] = {
    {380, "{NAME} is really a big prospect. He will be a star in the future. This is a young man who has a "
          "shot at winning many awards!"},
    {370, "{NAME} will be a great {POS}. Possibly a middle of the lineup hitter on most teams, he will "
          "dominate pitchers!"},
    {360, "{NAME} may be one of the top {POS} for many years to come. He has the tools you expect from a "
          "true star."},
    {350, "{NAME} has tremendous talent, and he will probably be a very good {POS} in the future."},
    {340, "{NAME} has great talent. He will be a very good {POS} for years to come. An excellent player, "
          "great outlook...what more could you want in a player."},
    {330, "{NAME} has very good skills already. He should be a quality {POS}."},
    {320, "{NAME} is a blue chip prospect, he will be a very solid {POS} in the big leagues."},
    {310, "Need a quality prospect? {NAME} is just that. He has all the tools and will give pitchers a hard "
          "time."},
    {300, "If you need a good prospect, go with {NAME}. He is a good prospect and will be a quality {POS}."},
    {290, "{NAME} has above average talent and will be able to start on a regular basis."},
    {280, "{NAME} is an average talent. Probably he will make the starting lineup, but he may fall short in "
          "some areas."},
    {270, "{NAME} should be an average {POS}, but don't expect too much. He will get the job done on some "
          "days, but not on others."},
    {260, "{NAME} has average tools at best, and he won't be a star, but should be a consistent {POS}. But "
          "he should be a solid player."},
    {250, "{NAME} is not a big prospect, but perhaps he will become a starting {POS}. Some clubs will give "
          "him a shot in the starting lineup."},
    {240, "{NAME} has some ability, but not enough to make him into an outstanding {POS}. Probably better to "
          "have him come off the bench and fill in."},
    {230,
     "{NAME} has a shot to play on the big league level, but he will probably not be an everyday player."},
    {220,
     "{NAME} doesn't have alot of talent, but has enough to offer that he may play some in the big leagues."},
    {210, "{NAME} is destined for a life in the minors. Unless he dramatically improves his skills, he won't "
          "make it to the big leagues."},
    {200, "{NAME} will not make the roster on most teams. He may have a shot at a cup of coffee somewhere."},
    {LAST_ROW, "{NAME} should not be a big league {POS}. He just doesn't have what it takes.  He should stay "
               "in the minors."},
};

// Has no LAST_ROW because WriteHitterScouting looks here only for a V above READINESS_VALUE, which
// the 330 row covers. Lowering that constant needs a new lowest row here as well.
constexpr CBand HITTER_READINESS[] = {
    {450, "He could already be a star in the big leagues."},
    {400, "He could already do well at the big league level."},
    {350, "He could already hold his own against big league pitchers."},
    {330, "He is probably ready now to take the big league challenge."},
};

// Indexed directly by the grade, from 0 to 10, so unlike the fielding and arm tables it has a real
// sentence at 0. The order is the meaning: a comma added or lost between string pieces would shift
// the sentence of every later grade.
constexpr const char* AVERAGE_SENTENCES[] = {
    "{FIRST} is not able to hit big league pitching. He may get better with time but will have to make "
    "significant adjustments.",
    "{FIRST} has a difficult time at the plate, really seems to struggle.",
    "He has difficulty making contact consistently.",
    "{FIRST} doesn't hit for much average, although this could change.",
    "He will collect a few hits. But in order to contribute consistently he will need to improve in this "
    "area.",
    "{FIRST} appears to be an average hitter, he'll get his share of base hits - he just won't be "
    "outstanding.",
    "Getting base hits seems natural for {FIRST}. He has good bat speed and control which makes hitting alot "
    "easier.",
    "He makes good contact and should have no problem hitting for average, he has a good shot at cracking "
    ".300!",
    "This guy can really swing the bat. He may be a top 10 hitter.",
    "He is a tremendous hitter, a pitcher's nightmare.",
    "He has an outstanding stroke, smooth swing, a natural hitter.",
};

// Grades 5 and 6 have a sentence of their own in the manner of the rows around it.
constexpr CBand POWER_POOL[] = {
    {11, "He is an amazing slugger! He hits them long, hard and often. He is fun to watch."},
    {8, "He doesn't treat baseballs well. He punishes them! He will probably be in the top 10 in homers!"},
    {6, "He is really a longball threat. Look for him to go deep often."},
    {4, "He has good pop in his bat. He will hit quite a few balls over the fence."},
    {2, "He will leave the yard on some occasions. But don't expect more than 15 a year."},
    {1, "The longball is really not his best weapon . Every once in awhile he'll hit one out, but not too "
        "often."},
    {LAST_ROW, "He is no threat to go deep, zero power."},
};

// Read by bands of two grades, so 4 and 5 share a sentence. The last row takes grades 0 and 1.
constexpr CBand WALK_POOL[] = {
    {8, "Has a great eye and great patience. 100 walks a year are no problem for him."},
    {6, "He will pile up a lot of walks and give his team more base runners this way."},
    {4, "He has a pretty good eye, although it's not great. He will draw his share of free passes."},
    {2, "He often swings at bad pitches and needs to go deeper in the count, he looks very impatient at the "
        "plate."},
    {LAST_ROW, "Patience is really not a strength of {FIRST}. He won't draw many walks."},
};

// A high grade means few strikeouts: 8 and up is "nearly impossible to strikeout", and 0 or 1 is
// the free swinger. The table thus runs from best to worst like the power and walk tables.
constexpr CBand STRIKEOUT_POOL[] = {
    {8, "{FIRST} has a good eye and bat control, he is nearly impossible to strikeout!"},
    {6, "{FIRST} is tough to fan. He get's the bat on the ball most of the time."},
    {4, "{FIRST} does a decent job in protecting the plate, he will strike out at times though."},
    {2, "{FIRST} has some skills in avoiding the K, although they're not great."},
    {LAST_ROW, "{FIRST} will swing at alot of pitches out of the strike zone."},
};

// Two pairs, the first for a hitter who is better against lefties, the second for one who is
// better against righties. In each pair the stronger wording comes first. PlatoonSentence picks by
// place, so the order must stay.
constexpr const char* PLATOON_SENTENCES[] = {
    "He much more effective against lefties than righties.",
    "Righties give him more trouble than lefties.",
    "He much more effective against righties than lefties.",
    "Lefties give him more trouble than righties.",
};

// By speed from 5 down, then by stealing from 1 up.
constexpr const char* RUNNING_SENTENCES[5][5] = {
    {
        "He has amazing speed, he just hasn't gotten his timing down as far as being a base stealer.",
        "He burns the basepaths, but he isn't a great stealing threat.",
        "He is a burner, and also steals a few bases along the way.",
        "He has lightning speed home to first and will able to steal 50+ bases.",
        "He is one of the best baserunners in the league, can pretty much run on his own and rarely gets "
        "caught.",
    },
    {
        "He is pretty fast, but has not figured out how to steal bases.",
        "He is speedy on the basepaths, but he isn't a great stealing threat.",
        "He is pretty fast, and also should steal a fair number of bases.",
        "He is a real blazer and is able to steal 30 bases a season and is rarely thrown out.",
        "He is a very good baserunner and is able to steal bases at will.",
    },
    {
        "He is an average runner and not much of a threat to steal.",
        "He is pretty much harmless when he gets on the bases, no threat to run.",
        "He has average speed, but can steal a few bases.",
        "His running speed is average, but he knows when to run on pitchers and when not.",
        "He might not be a fast runner, but he shows an uncanny ability to steal bases.",
    },
    {
        "His speed is below average, if he gets on base he's going nowhere.",
        "He is not even an average baserunner, so no worries when he gets on.",
        "He is less than an average runner, but can steal a few bases successfully.",
        "He is a rather slow runner, but he can read the pitchers well, so gets a good jump and is usually "
        "sucessful.",
        "He might be a slow runner, but if he takes off it's difficult to throw him out. Good for 5-7 steals "
        "a year.",
    },
    {
        "He is very slow on the basepaths, so it is strictly station-to-station when he gets on.",
        "He is one of the slower runners, and is no threat to run.",
        "He is very slow, but can steal a base or two.",
        "He has almost no speed at all, but he can steal a base successfully if pitchers ignore him. Seems "
        "like he picks the right spots for him.",
        "He might be slower than slow, but if he takes off, it's quite hard to throw him out. This won't "
        "happen often, though.",
    },
};

// Ratings run from 1 to 5 and index the table directly; the null at 0 keeps them in step and
// stands for a position without a rating. {POS} becomes the noun of the player's main position,
// the same one whose rating is looked up.
constexpr const char* FIELDING_SENTENCES[] = {
    nullptr,
    "{FIRST} is pretty weak at {POS}. He has very little range and will miss even routine balls.",
    "{FIRST} is not a very good defensive {POS}. He doesn't have much range.",
    "{FIRST} is an average {POS} defensively. He has pretty good range and will make most of the routine "
    "plays.",
    "{FIRST} is a very good {POS} defensively. He will get to alot of balls and will make some nice plays.",
    "{FIRST} is a spectacular {POS}. He has amazing range and will make plays that few can make and take "
    "away quite a few hits.",
};

// Same layout as the fielding table, with nothing at 0, but indexed by m_catcherArm. The wording
// is about base stealers, so it suits catchers only and does not fit the outfield arm.
constexpr const char* ARM_SENTENCES[] = {
    nullptr,
    "{FIRST} has a very weak throwing arm and opposing runners will not have a difficult time stealing bases "
    "against him.",
    "{FIRST} doesn't have a strong arm, so he won't throw out many base stealers.",
    "{FIRST} has an average arm, and he will throw out his share of base runners.",
    "{FIRST} has a good arm ,and will throw out a lot of baserunners.",
    "{FIRST} has some kind of a gun, and I mean a GUN! He is capable of throwing out anybody and helps his "
    "defense a lot by doing it frequently!",
};

// Adds the two markers that hitters' sentences need to the name markers. Each writing function
// builds its own set, because they receive only the player and not one another's markers.
CMarkers HitterMarkers(const CPlayer& player) {
    CMarkers markers = NameMarkers(player);
    markers.pos = ScoutingPositionNoun(player);
    // {AWARD} occurs only in the top row of the established pool. Without a league the name is
    // empty, which avoids following a null g_league.
    markers.award = g_league ? g_league->GetBatterAwardName() : std::string();
    return markers;
}

} // namespace

std::string ScoutingPositionNoun(const CPlayer& player) {
    // GradeSentence serves here as a plain table lookup with the position code as the grade. Its
    // result is checked because building a std::string from a null pointer is undefined. Codes 0
    // and 1 find an empty noun in the table itself.
    const char* noun = GradeSentence(POSITION_NOUNS, player.m_position);
    return noun != nullptr ? noun : "";
}

// The order of the calls is the order of the paragraph: opening, batting qualities, then running
// and fielding. Established hitters are judged by V; the others are opened by P, with V deciding
// whether more is said about their bat.
void WriteHitterScouting(CScoutingText& text, const CPlayer& player) {
    const CValues values = ReadValues(player);
    const CMarkers markers = HitterMarkers(player);
    if (IsEstablished(player)) {
        // The retirement sentence takes the place of the pool sentence, never joins it. The
        // batting qualities follow in both cases.
        if (IsPastRetirementPoint(player, values.v, HITTER_RETIREMENT_POINT))
            AppendScoutingSentence(text, RetirementSentence(player));
        else
            Append(text, BandSentence(ESTABLISHED_HITTER_POOL, values.v), markers);
        WriteHittingQualities(text, player);
    } else {
        Append(text, BandSentence(YOUNG_HITTER_POOL, values.p), markers);
        // The test is strict. A young hitter with V 340 gets a readiness sentence and his batting
        // qualities; with exactly 330 he gets neither and goes straight from the opening to his
        // running.
        if (values.v > READINESS_VALUE) {
            Append(text, BandSentence(HITTER_READINESS, values.v), markers);
            WriteHittingQualities(text, player);
        }
    }
    // Outside both branches, so a young hitter who is not ready still gets his running and
    // fielding described.
    WriteRunningAndFielding(text, player);
}

// Adds up to five sentences in a fixed order: average, power, walks, strikeouts, platoon. The
// first four come from display grades, the last from the player's values.
void WriteHittingQualities(CScoutingText& text, const CPlayer& player) {
    const CMarkers markers = HitterMarkers(player);
    // The display grades lie in one array, block after block. The pointer is moved to the start of
    // the overall block, so the GRADE_ constants count from there and not from the start of the
    // array.
    const uint8_t* grades = player.m_battingDisplayGrades + BATTING_DISPLAY_OVERALL;
    Append(text, GradeSentence(AVERAGE_SENTENCES, grades[GRADE_AVERAGE]), markers);
    Append(text, BandSentence(POWER_POOL, grades[GRADE_HOME_RUNS]), markers);
    Append(text, BandSentence(WALK_POOL, grades[GRADE_WALKS]), markers);
    Append(text, BandSentence(STRIKEOUT_POOL, grades[GRADE_STRIKEOUTS]), markers);
    // Works on the values and not on the grades, because the overall block does not tell left from
    // right. They are read again here since only the player is passed in.
    Append(text, PlatoonSentence(ReadValues(player), STRONG_PLATOON, PLATOON, PLATOON_SENTENCES), markers);
}

void WriteRunningAndFielding(CScoutingText& text, const CPlayer& player) {
    const CMarkers markers = HitterMarkers(player);
    const int speed = player.m_speed;
    const int stealing = player.m_stealing;
    // Both ratings must be 1..5 before they become indexes; otherwise the sentence is left out.
    // Speed is counted down and stealing up: speed 4 with stealing 3 gives row 1, column 2, "He is
    // pretty fast, and also should steal a fair number of bases."
    if (speed >= 1 && speed <= 5 && stealing >= 1 && stealing <= 5)
        Append(text, RUNNING_SENTENCES[5 - speed][stealing - 1], markers);

    const int position = player.m_position;
    // Exactly one branch applies, or none for code 10 and above. A shortstop, code 6, with 5 in
    // m_defense[6] is called "a spectacular shortstop". The upper limit matters because
    // m_defense[10] is a passed-ball figure and would be read as a rating.
    if (position <= CATCHER)
        Append(text, GradeSentence(ARM_SENTENCES, player.m_catcherArm), markers);
    else if (position < DESIGNATED_HITTER)
        Append(text, GradeSentence(FIELDING_SENTENCES, player.m_defense[position]), markers);
}
