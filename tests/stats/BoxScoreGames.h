// Finished games for the box score: two sides of eleven players each (nine batting slots,
// a substitute, three pitchers) with every figure of the box score set by hand. The games
// match the golden files in tests/stats/golden/. The fixture owns g_league and g_allPlayers
// while it lives and puts back what was there. Header-only on purpose: the statistics
// benchmark builds the same game.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/GameState.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/Team.h"

// Puts a finished game together by writing its fields directly; no inning is played. The
// constructor makes the league, teams, park and players, one Build method then fills in the line
// score, lineups, batting and pitching, and Game and Player give access to the result. The game
// refers to its players by plain pointers into g_allPlayers, so it is of use only while the
// fixture lives. Call one Build method per fixture: runs are added up and lineups, pitchers and
// notes appended, so a second call would mix two games.
class CBoxScoreGame {
public:
    // Player ids. John Smith's 123 leaves empty slots in g_allPlayers before him.
    enum {
        // An id is the player's place in g_allPlayers counted from 1, so Grant is at index 0. Ids
        // missing here, such as 2, 3 and 10, stay in the list as empty slots.
        GRANT = 1,
        DUNN = 4,
        EVANS = 5,
        FISHER = 6,
        ABBOTT = 7,
        HALE = 8,
        IRWIN = 9,
        BAKER = 11,
        VANCE = 12,
        COLE = 15,
        LANCASTER = 21,
        MORRISON = 22,
        NAKAMURA = 23,
        OLDENBURG = 24,
        PEMBERTON = 25,
        QUINTERO = 26,
        RASMUSSEN = 27,
        SANDOVAL = 28,
        JENSEN = 29,
        KRAMER = 30,
        ULRICH = 31,
        SMITH = 123
    };

    CBoxScoreGame() : m_savedLeague(std::move(g_league)), m_savedPlayers(std::move(g_allPlayers)) {
        g_league = std::make_unique<CLeague>();
        g_league->m_month = 6;
        g_league->m_day = 15;
        g_league->m_year = 2001;
        // AddPlayer works out ids from the size of the list, so it must start empty for the first
        // slot to get id 1.
        g_allPlayers.clear();
        const char* names[2] = {"Bayside Gulls", "Millbrook Miners"};
        // The side is also the index into the names and the game's arrays; the two teams get the
        // numbers 1 and 2.
        for (int side : {VISITORS, HOME}) {
            m_game.m_teams[side] = std::make_unique<CTeam>();
            m_game.m_teams[side]->SetName(names[side]);
            m_game.m_teams[side]->m_number = static_cast<uint8_t>(side + 1);
        }
        m_game.m_park = std::make_unique<CPark>();
        m_game.m_park->m_capacity = 42000;
        m_game.m_quickSim = true;
        // The player list of each side in roster order; the errors list follows it.
        const struct {
            // The ids need not rise: AddPlayer makes whatever slots are missing, and once Smith is
            // in as the fifth entry all later ids find their slot waiting.
            int side, id;
            const char *first, *last;
        } roster[] = {
            {VISITORS, BAKER, "Lefty", "Baker"},    {VISITORS, VANCE, "Otis", "Vance"},
            {VISITORS, GRANT, "Ed", "Grant"},       {VISITORS, DUNN, "Sam", "Dunn"},
            {VISITORS, SMITH, "John", "Smith"},     {VISITORS, EVANS, "Carl", "Evans"},
            {VISITORS, ABBOTT, "Walt", "Abbott"},   {VISITORS, COLE, "Ben", "Cole"},
            {VISITORS, HALE, "Frank", "Hale"},      {VISITORS, FISHER, "Dave", "Fisher"},
            {VISITORS, IRWIN, "Gus", "Irwin"},      {HOME, JENSEN, "Roy", "Jensen"},
            {HOME, KRAMER, "Mitch", "Kramer"},      {HOME, ULRICH, "Pete", "Ulrich"},
            {HOME, SANDOVAL, "Otto", "Sandoval"},   {HOME, OLDENBURG, "Kurt", "Oldenburg"},
            {HOME, MORRISON, "Ike", "Morrison"},    {HOME, RASMUSSEN, "Ned", "Rasmussen"},
            {HOME, LANCASTER, "Hank", "Lancaster"}, {HOME, PEMBERTON, "Lou", "Pemberton"},
            {HOME, NAKAMURA, "Jack", "Nakamura"},   {HOME, QUINTERO, "Max", "Quintero"},
        };
        // The list holds each player through a pointer of its own, so the addresses given to the
        // teams stay valid while the list grows.
        for (const auto& entry : roster) {
            CPlayer& player = AddPlayer(entry.id);
            player.SetFirstName(entry.first);
            player.SetLastName(entry.last);
            m_game.m_teams[entry.side]->m_players.push_back(&player);
        }
    }
    // The assignments also free the fixture's own league and players, so no pointer or reference
    // taken from them may be used after this.
    ~CBoxScoreGame() {
        g_league = std::move(m_savedLeague);
        g_allPlayers = std::move(m_savedPlayers);
    }
    CBoxScoreGame(const CBoxScoreGame&) = delete;
    CBoxScoreGame& operator=(const CBoxScoreGame&) = delete;

    CGameState& Game() { return m_game; }
    // The id is not checked: it must lie between 1 and the size of the list. An id that falls in a
    // gap gives the empty slot's player, not an error.
    CPlayer& Player(int id) { return *g_allPlayers[static_cast<std::size_t>(id) - 1]; }

    // Game (a): nine innings of the regular season, the home side winning without batting in
    // the ninth; W, L, S and H; the player of the game and three notes.
    void BuildRegularSeasonGame() {
        m_game.m_gameNumber = 123;
        m_game.m_attendance = 31245;
        // The home side wins 2 + 1 + 1 = 4 to 1 + 1 = 2. These totals are not worked out from the
        // players' lines below, so a change to a batter's runs or hits has to be made here too,
        // and in the opposing pitchers' figures.
        LineScore({0, 1, 0, 0, 0, 0, 1, 0, 0}, {0, 0, 2, 0, 1, 0, 0, 1, 0}, {7, 9}, {1, 2});

        StartingLineups({7, 8}, {8});
        // Slots count from 0, so 7 is the eighth place in the order, where Hale started. The
        // at-bats are shared between them: two for Hale and one for Irwin.
        Substitute(VISITORS, 7, IRWIN, {11});
        Batting(ABBOTT, {4, 0, 1, 0, 1, 0}, .265);
        Batting(SMITH, {4, 1, 2, 0, 0, 1}, .312);
        Batting(COLE, {4, 0, 1, 1, 0, 1}, .277);
        Batting(DUNN, {3, 1, 1, 1, 1, 0}, .301);
        Batting(EVANS, {4, 0, 1, 0, 0, 2}, .240);
        Batting(FISHER, {4, 0, 0, 0, 0, 1}, .199);
        Batting(GRANT, {3, 0, 1, 0, 1, 0}, .254);
        Batting(HALE, {2, 0, 0, 0, 0, 1}, .221);
        Batting(IRWIN, {1, 0, 0, 0, 0, 0}, .189);
        Batting(BAKER, {2, 0, 0, 0, 0, 1}, .105);
        // Two details make two doubles in this game, while 14 is the season's total. The first
        // came with one out and nobody on in the 1st inning, the second with two out and one on in
        // the 7th.
        Doubles(SMITH, 14, {{JENSEN, 1, 0, 1}, {JENSEN, 2, 1, 7}});
        Triples(EVANS, 3, {{JENSEN, 2, 0, 4}});
        HomeRuns(DUNN, 12, {{JENSEN, 0, 0, 2}});
        Rbi(COLE, 41);
        Rbi(DUNN, 55);
        StolenBases(GRANT, 1, 2);
        CaughtStealing(ABBOTT, 1, 3);
        SacHits(BAKER, 1, 4);
        // One error in this game; over the season five at position 5 and one at position 6.
        Errors(EVANS, 1, {{5, 5}, {6, 1}});

        Batting(LANCASTER, {4, 1, 2, 1, 0, 0}, .301);
        Batting(MORRISON, {4, 1, 1, 2, 0, 1}, .276);
        Batting(NAKAMURA, {4, 1, 2, 0, 0, 1}, .318);
        Batting(OLDENBURG, {3, 0, 1, 1, 0, 0}, .262);
        Batting(PEMBERTON, {3, 0, 1, 0, 1, 0}, .248);
        Batting(QUINTERO, {4, 0, 1, 0, 0, 1}, .233);
        Batting(RASMUSSEN, {3, 0, 0, 0, 1, 2}, .210);
        Batting(SANDOVAL, {3, 1, 1, 0, 0, 0}, .227);
        Batting(JENSEN, {3, 0, 0, 0, 0, 2}, .143);
        Doubles(LANCASTER, 20, {{BAKER, 2, 1, 5}});
        Triples(NAKAMURA, 5, {{VANCE, 1, 0, 8}});
        HomeRuns(MORRISON, 9, {{BAKER, 0, 1, 3}});
        Rbi(LANCASTER, 37);
        Rbi(MORRISON, 50);
        Rbi(OLDENBURG, 44);
        StolenBases(LANCASTER, 2, 30);
        StolenBases(NAKAMURA, 1, 18);
        StolenBases(PEMBERTON, 1, 7);
        StolenBases(QUINTERO, 1, 4);
        StolenBases(SANDOVAL, 1, 1);
        SacFlies(OLDENBURG, 1, 6);
        Errors(MORRISON, 2, {{4, 7}, {6, 2}});

        // The braces read innings, thirds, hits, runs, earned runs, walks, strikeouts; pitches,
        // strikes and the season's earned run average follow. The visitors' 7 + 1 innings make
        // only eight, as the home side did not bat in the ninth.
        Pitching(VISITORS, BAKER, {7, 0, 8, 3, 2, 2, 6}, 78, 52, 3.12);
        Pitching(VISITORS, VANCE, {1, 0, 1, 1, 1, 0, 1}, 11, 8, 0.87);
        // 6 2/3, 1 1/3 and 1 innings add up to the nine the visitors batted, and the 5 + 1 + 1
        // hits to the 7 in the line score.
        Pitching(HOME, JENSEN, {6, 2, 5, 2, 2, 3, 4}, 62, 41, 2.75);
        Pitching(HOME, KRAMER, {1, 1, 1, 0, 0, 0, 2}, 14, 9, 3.40);
        Pitching(HOME, ULRICH, {1, 0, 1, 0, 0, 0, 1}, 12, 8, 1.93);
        Record(BAKER, 5, 7, 0);
        Record(JENSEN, 9, 3, 0);
        Record(ULRICH, 2, 1, 21);
        m_game.m_winningPitcher = &Player(JENSEN);
        m_game.m_losingPitcher = &Player(BAKER);
        m_game.m_savePitcher = &Player(ULRICH);
        Player(KRAMER).m_inHoldSituation = 1;
        // The visitors never led: his mark shows nothing.
        Player(VANCE).m_inHoldSituation = 1;
        m_game.m_playerOfTheGame = &Player(MORRISON);

        m_game.AddGameNote("Jack Nakamura has hit safely in 12 consecutive games.");
        m_game.AddGameNote("Ike Morrison tied his career high with 2 RBI in a game.");
        m_game.AddGameNote("Ned Rasmussen left the game in the 8th inning with a sore hamstring.");
    }

    // Game (b): eleven innings won in the home side's last at-bat. The visitors have neither
    // a double nor a triple, the home side no home run; a hit detail names no loaded pitcher;
    // a substitute has no position and a position code is out of range.
    void BuildExtraInningGame() {
        m_game.m_gameNumber = 457;
        m_game.m_attendance = 18990;
        // Both lists have eleven entries, and the home side's last run, in the 11th, makes it 3 to
        // 2.
        LineScore({0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1}, {6, 8}, {0, 1});

        // Cole keeps one position in this game. Hale's second code, 13, is the one out of range.
        StartingLineups({7}, {8, 13});
        // Irwin takes the ninth place, which was Baker's. The empty list leaves his positions as
        // they were when the player was made.
        Substitute(VISITORS, 8, IRWIN, {});
        Batting(ABBOTT, {5, 0, 1, 0, 0, 1}, .266);
        Batting(SMITH, {5, 1, 2, 0, 0, 0}, .315);
        Batting(COLE, {5, 0, 1, 1, 0, 2}, .276);
        Batting(DUNN, {4, 1, 1, 1, 1, 0}, .300);
        Batting(EVANS, {4, 0, 0, 0, 0, 1}, .238);
        Batting(FISHER, {4, 0, 1, 0, 0, 1}, .200);
        Batting(GRANT, {4, 0, 0, 0, 0, 0}, .251);
        Batting(HALE, {4, 0, 0, 0, 0, 2}, .219);
        Batting(BAKER, {3, 0, 0, 0, 0, 1}, .100);
        Batting(IRWIN, {1, 0, 0, 0, 0, 0}, .186);
        HomeRuns(DUNN, 13, {{JENSEN, 1, 0, 2}});
        Rbi(COLE, 42);
        Rbi(DUNN, 56);

        Batting(LANCASTER, {5, 1, 2, 0, 0, 1}, .302);
        Batting(MORRISON, {5, 0, 1, 1, 0, 1}, .275);
        Batting(NAKAMURA, {5, 1, 2, 1, 0, 0}, .320);
        Batting(OLDENBURG, {4, 0, 1, 1, 1, 1}, .263);
        Batting(PEMBERTON, {4, 0, 0, 0, 0, 2}, .244);
        Batting(QUINTERO, {4, 1, 1, 0, 0, 1}, .234);
        Batting(RASMUSSEN, {4, 0, 1, 0, 0, 1}, .211);
        Batting(SANDOVAL, {4, 0, 0, 0, 0, 0}, .223);
        Batting(JENSEN, {3, 0, 0, 0, 0, 2}, .133);
        // The two doubles came off different pitchers, each named by the id in its own detail.
        Doubles(LANCASTER, 21, {{BAKER, 0, 0, 5}, {VANCE, 1, 1, 11}});
        // A detail whose pitcher id names nobody loaded.
        Triples(NAKAMURA, 6, {{9999, 2, 0, 8}});
        Rbi(MORRISON, 51);
        Rbi(NAKAMURA, 63);
        Rbi(OLDENBURG, 45);
        Errors(MORRISON, 1, {{4, 8}});

        Pitching(VISITORS, BAKER, {8, 0, 6, 2, 2, 1, 5}, 101, 66, 3.10);
        // Vance's 2 1/3 innings after Baker's 8 make 10 1/3: the winning run scored with one out
        // in the 11th.
        Pitching(VISITORS, VANCE, {2, 1, 2, 1, 1, 0, 4}, 30, 21, 1.20);
        Pitching(HOME, JENSEN, {9, 0, 5, 2, 2, 1, 6}, 118, 77, 2.74);
        Pitching(HOME, KRAMER, {2, 0, 1, 0, 0, 0, 2}, 21, 14, 3.25);
        Record(VANCE, 1, 2, 0);
        Record(KRAMER, 4, 1, 0);
        m_game.m_winningPitcher = &Player(KRAMER);
        m_game.m_losingPitcher = &Player(VANCE);
        m_game.m_playerOfTheGame = &Player(NAKAMURA);
        m_game.AddGameNote("Jack Nakamura drove in the winning run in the 11th inning.");
    }

    // Game (c): game (a) played in the postseason; the postseason lines carry other figures,
    // there is no player of the game and no note.
    void BuildPostseasonGame() {
        // This has to come first. The averages below are derived from the season averages it sets,
        // and the player of the game and the notes it adds are taken away again afterwards.
        BuildRegularSeasonGame();
        g_league->m_isPostseason = 1;
        m_game.m_gameNumber = 4;
        m_game.m_playerOfTheGame = nullptr;
        // The list of notes and the current note are separate members, so both are emptied;
        // nothing of game (a)'s three notes is to remain.
        m_game.m_gameNotes.clear();
        m_game.m_currentNote.reset();
        // The loop runs over the empty slots too, which is fine because AddPlayer puts a real
        // player object in each gap. Smith's .312 becomes .362, so a box score that took the wrong
        // line would show it.
        for (const auto& player : g_allPlayers)
            player->m_battingPostseason.m_avg = player->m_seasonBatting.m_avg + 0.050;
        // Only the first entry spells out the pair and the others take their type from it, so
        // whichever entry stands first must name it.
        for (const auto& [id, era] :
             {std::pair{BAKER, 2.45}, {VANCE, 0.0}, {JENSEN, 1.50}, {KRAMER, 4.50}, {ULRICH, 0.50}}) {
            // Earlier postseason innings give the rate its value.
            Player(id).m_pitchingPostseason.m_era = era;
            Player(id).m_pitchingPostseason.m_innings = 9;
        }
        // Count and Rbi write the regular-season totals, so the postseason totals are set here
        // directly. The counts of the game itself stay as game (a) left them: Smith still has two
        // doubles today, but 3 in the postseason instead of 14 in the season.
        CBattingLine& smith = Player(SMITH).m_battingPostseason;
        smith.m_doubles = 3;
        Player(EVANS).m_battingPostseason.m_triples = 1;
        Player(DUNN).m_battingPostseason.m_homeRuns = 2;
        Player(COLE).m_battingPostseason.m_rbi = 4;
        Player(DUNN).m_battingPostseason.m_rbi = 6;
        Player(GRANT).m_battingPostseason.m_stolenBases = 1;
        Player(ABBOTT).m_battingPostseason.m_caughtStealing = 1;
        Player(BAKER).m_battingPostseason.m_sacHits = 1;
        Player(LANCASTER).m_battingPostseason.m_doubles = 2;
        Player(NAKAMURA).m_battingPostseason.m_triples = 1;
        Player(MORRISON).m_battingPostseason.m_homeRuns = 1;
        Player(LANCASTER).m_battingPostseason.m_rbi = 3;
        Player(MORRISON).m_battingPostseason.m_rbi = 5;
        Player(OLDENBURG).m_battingPostseason.m_rbi = 2;
        Player(LANCASTER).m_battingPostseason.m_stolenBases = 3;
        Player(NAKAMURA).m_battingPostseason.m_stolenBases = 1;
        Player(PEMBERTON).m_battingPostseason.m_stolenBases = 2;
        Player(QUINTERO).m_battingPostseason.m_stolenBases = 1;
        Player(SANDOVAL).m_battingPostseason.m_stolenBases = 1;
        Player(OLDENBURG).m_battingPostseason.m_sacFlies = 1;
        // The regular-season records from game (a) stay in place beside these: Baker is 5-7 there
        // and 1-1 here.
        PostseasonRecord(BAKER, 1, 1, 0);
        PostseasonRecord(JENSEN, 2, 0, 0);
        PostseasonRecord(ULRICH, 0, 0, 3);
    }

private:
    // The calls fill this by position, so the order of the fields is the order of the numbers in
    // each Batting call; swapping two fields would change every batter's line without a compile
    // error.
    struct CBattingCounts {
        int atBats, runs, hits, rbi, walks, strikeouts;
    };
    struct CPitchingCounts {
        // The thirds are the outs beyond the full innings: {6, 2, ...} stands for 6 2/3 innings.
        int innings, thirds, hits, runs, earnedRuns, walks, strikeouts;
    };

    // Makes the list long enough for the id, then marks that one slot as taken. Baker, the first
    // to be added, creates slots 1 to 11, and ten of them stay empty until their own ids come up,
    // if they ever do.
    CPlayer& AddPlayer(int id) {
        while (g_allPlayers.size() < static_cast<std::size_t>(id)) {
            auto slot = std::make_unique<CPlayer>();
            // The id comes from the size before the slot is appended, so the slot at index n
            // always carries the id n + 1 that Player relies on.
            slot->m_id = static_cast<int16_t>(g_allPlayers.size() + 1);
            slot->m_isEmptySlot = 1;
            g_allPlayers.push_back(std::move(slot));
        }
        CPlayer& player = Player(id);
        player.m_isEmptySlot = 0;
        return player;
    }

    // The runs by inning are stored and also added to the side's total, which is never reset here;
    // that is why a fixture can take only one line score. Hits and errors are simply set, visitors
    // first.
    void LineScore(std::initializer_list<int> visitors, std::initializer_list<int> home,
                   std::pair<int, int> hits, std::pair<int, int> errors) {
        int inning = 0;
        for (int runs : visitors) {
            m_game.m_runsByInning[inning++][VISITORS] = runs;
            m_game.m_runs[VISITORS] += runs;
        }
        // The number of innings is the length of the visitors' list and has to be taken before the
        // counter starts again for the home side. The home list should be as long, with a 0 for an
        // inning not batted.
        m_game.m_inningsPlayed = inning;
        inning = 0;
        for (int runs : home) {
            m_game.m_runsByInning[inning++][HOME] = runs;
            m_game.m_runs[HOME] += runs;
        }
        m_game.m_hits[VISITORS] = hits.first;
        m_game.m_hits[HOME] = hits.second;
        m_game.m_errors[VISITORS] = errors.first;
        m_game.m_errors[HOME] = errors.second;
    }

    // The list of positions only refers to the braces written in the call, so an entry may be used
    // while Lineup runs but must not be stored.
    struct CSlotEntry {
        int id;
        std::initializer_list<int> positions;
    };
    // Fills the entries from the first one on and leaves the rest untouched, so a shorter list
    // given later would not clear the earlier positions beyond its end.
    void SetPositions(CPlayer& player, std::initializer_list<int> positions) {
        int entry = 0;
        for (int position : positions)
            player.m_gamePositions[entry++] = static_cast<int16_t>(position);
    }
    // The place of an entry in the list is its batting slot, from 0. Each slot is itself a list
    // that gets the starter here and any substitutes later.
    void Lineup(int side, std::initializer_list<CSlotEntry> slots) {
        int slot = 0;
        for (const CSlotEntry& entry : slots) {
            SetPositions(Player(entry.id), entry.positions);
            m_game.m_slotPlayers[side][slot++].push_back(&Player(entry.id));
        }
    }
    // Both sides' batting orders; Cole and Hale play other positions in the two games.
    void StartingLineups(std::initializer_list<int> colePositions, std::initializer_list<int> halePositions) {
        Lineup(VISITORS, {{ABBOTT, {6}},
                          {SMITH, {4}},
                          {COLE, colePositions},
                          {DUNN, {3}},
                          {EVANS, {5}},
                          {FISHER, {9}},
                          {GRANT, {2}},
                          {HALE, halePositions},
                          {BAKER, {1}}});
        Lineup(HOME, {{LANCASTER, {6}},
                      {MORRISON, {4}},
                      {NAKAMURA, {8}},
                      {OLDENBURG, {3}},
                      {PEMBERTON, {7}},
                      {QUINTERO, {9}},
                      {RASMUSSEN, {5}},
                      {SANDOVAL, {2}},
                      {JENSEN, {1}}});
    }
    // Call it after StartingLineups: the player goes to the end of the slot's list, so calling it
    // earlier would put him ahead of the starter.
    void Substitute(int side, int slot, int id, std::initializer_list<int> positions) {
        SetPositions(Player(id), positions);
        m_game.m_slotPlayers[side][slot].push_back(&Player(id));
    }

    // Sets the game's counts and the season average, which is taken as given and not computed from
    // the hits. Doubles, steals and the like have their own methods, and their hits must already
    // be included in the count here.
    void Batting(int id, CBattingCounts counts, double average) {
        CBattingLine& line = Player(id).m_gameBatting;
        line.m_atBats = static_cast<uint16_t>(counts.atBats);
        line.m_runs = static_cast<uint8_t>(counts.runs);
        line.m_hits = static_cast<uint16_t>(counts.hits);
        line.m_rbi = static_cast<uint8_t>(counts.rbi);
        line.m_walks = static_cast<uint8_t>(counts.walks);
        line.m_strikeouts = static_cast<uint16_t>(counts.strikeouts);
        Player(id).m_seasonBatting.m_avg = average;
    }

    // Hits of one kind: the season total and one detail {pitcher id, outs, runners on, inning}
    // per hit of this game.
    using CGameCount = uint8_t CBattingLine::*;
    using CSeasonCount = uint8_t CSeasonBattingLine::*;
    using CHitDetails = CHitDetail (CGameDayState::*)[5];
    // The three member pointers choose the game count, the season total and the detail array, so
    // doubles, triples and home runs share this code. A player has room for five details of each
    // kind; a longer list would write past the array.
    void Hits(int id, CGameCount game, CSeasonCount season, CHitDetails details, int inSeason,
              std::initializer_list<CHitDetail> hits) {
        CPlayer& player = Player(id);
        int count = 0;
        for (const CHitDetail& hit : hits)
            (player.*details)[count++] = hit;
        // The game count is the number of details given, so the two cannot disagree: Lancaster's
        // two details in game (b) store 2 beside the season's 21.
        Count(id, game, season, count, inSeason);
    }
    void Doubles(int id, int season, std::initializer_list<CHitDetail> hits) {
        Hits(id, &CBattingLine::m_doubles, &CSeasonBattingLine::m_doubles, &CGameDayState::m_gameDoubles,
             season, hits);
    }
    void Triples(int id, int season, std::initializer_list<CHitDetail> hits) {
        Hits(id, &CBattingLine::m_triples, &CSeasonBattingLine::m_triples, &CGameDayState::m_gameTriples,
             season, hits);
    }
    void HomeRuns(int id, int season, std::initializer_list<CHitDetail> hits) {
        Hits(id, &CBattingLine::m_homeRuns, &CSeasonBattingLine::m_homeRuns, &CGameDayState::m_gameHomeRuns,
             season, hits);
    }

    // A count of this game and its season total.
    void Count(int id, CGameCount game, CSeasonCount season, int inGame, int inSeason) {
        // Both fields are eight bits wide, so a total above 255 would be cut down by the cast
        // without a warning.
        Player(id).m_gameBatting.*game = static_cast<uint8_t>(inGame);
        Player(id).m_seasonBatting.*season = static_cast<uint8_t>(inSeason);
    }
    // The game's runs batted in come with Batting; this is the season total.
    void Rbi(int id, int season) { Player(id).m_seasonBatting.m_rbi = static_cast<uint8_t>(season); }
    void StolenBases(int id, int game, int season) {
        Count(id, &CBattingLine::m_stolenBases, &CSeasonBattingLine::m_stolenBases, game, season);
    }
    void CaughtStealing(int id, int game, int season) {
        Count(id, &CBattingLine::m_caughtStealing, &CSeasonBattingLine::m_caughtStealing, game, season);
    }
    void SacHits(int id, int game, int season) {
        Count(id, &CBattingLine::m_sacHits, &CSeasonBattingLine::m_sacHits, game, season);
    }
    void SacFlies(int id, int game, int season) {
        Count(id, &CBattingLine::m_sacFlies, &CSeasonBattingLine::m_sacFlies, game, season);
    }
    // Errors of this game, and the season's errors by position {position, errors}.
    void Errors(int id, int game, std::initializer_list<std::pair<int, int>> season) {
        // The game's errors and the season's by position are set independently; nothing adds
        // today's errors to the season, so the season figures must already include them.
        CPlayer& player = Player(id);
        player.m_gameErrors = static_cast<int16_t>(game);
        for (const auto& [position, errors] : season)
            player.m_fielding[position].m_errors = static_cast<uint8_t>(errors);
    }

    // Call it once for each pitcher, in the order they appeared: the last step appends him to his
    // side's list of pitchers used, so the first call for a side names its starter.
    void Pitching(int side, int id, CPitchingCounts counts, int pitches, int strikes, double era) {
        CPlayer& player = Player(id);
        CPitchingLine& line = player.m_gamePitching;
        line.m_innings = static_cast<uint16_t>(counts.innings);
        line.m_thirds = static_cast<uint8_t>(counts.thirds);
        line.m_hits = static_cast<uint16_t>(counts.hits);
        line.m_runs = static_cast<uint8_t>(counts.runs);
        line.m_earnedRuns = static_cast<uint8_t>(counts.earnedRuns);
        line.m_walks = static_cast<uint8_t>(counts.walks);
        line.m_strikeouts = static_cast<uint16_t>(counts.strikeouts);
        player.m_gamePitches = static_cast<uint16_t>(pitches);
        player.m_gameStrikes = static_cast<uint16_t>(strikes);
        // The season's line holds this game and earlier work, which gives the rate its value.
        player.m_seasonPitching.m_era = era;
        // Baker's 7 innings give 27 for the season and Vance's 1 gives 21, so the total is above
        // zero for each pitcher.
        player.m_seasonPitching.m_innings = static_cast<uint16_t>(counts.innings + 20);
        m_game.m_pitchersUsed[side].push_back(&player);
    }
    // Sets the season's wins, losses and saves and no more. Who won, lost or saved this game is
    // told by the pointers in the game state, which each Build method sets itself.
    void Record(int id, int wins, int losses, int saves) {
        CSeasonPitchingLine& line = Player(id).m_seasonPitching;
        line.m_wins = static_cast<uint8_t>(wins);
        line.m_losses = static_cast<uint8_t>(losses);
        line.m_saves = static_cast<uint8_t>(saves);
    }
    void PostseasonRecord(int id, int wins, int losses, int saves) {
        CPitchingLine& line = Player(id).m_pitchingPostseason;
        line.m_wins = static_cast<uint8_t>(wins);
        line.m_losses = static_cast<uint8_t>(losses);
        line.m_saves = static_cast<uint8_t>(saves);
    }

    // Members are initialised in the order declared here, so the old league and players are moved
    // to safety before the game state is made and before the constructor's body fills the globals
    // anew.
    std::unique_ptr<CLeague> m_savedLeague;
    CPlayerList m_savedPlayers;
    CGameState m_game;
};
