// The description of the template league in data/create/: the league record (league.txt), the
// teams (teams.csv), the parks (parks.csv) and the field-picture points every park shares
// (parkconfig.txt), read and checked before anything is built.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct CTemplateDivision {
    std::string m_name;
    int m_teams = 0;
};

struct CTemplateConference {
    std::string m_name;
    std::string m_abbreviation;
    bool m_designatedHitter = false;
    std::vector<CTemplateDivision> m_divisions;
};

struct CTemplateRound {
    std::string m_name;
    int m_bestOf = 0;
};

struct CTemplateLeague {
    std::string m_name;
    int m_year = 0;
    int m_firstWeekday = 1; // of day 1
    int m_openingDay = 0;
    int m_currentDay = 0;
    bool m_isReplay = false;
    int m_rosterLimit = 0;
    bool m_financialSystem = false;
    bool m_coachesAndScouts = false;
    bool m_injuries = false;
    int m_injuryFrequency = 0;
    bool m_computerTrades = false;
    int m_tradeFrequency = 0;
    bool m_simulateMinors = false;
    bool m_gameLogs = false;
    bool m_noticeInjuries = false;
    bool m_noticeTradeOffers = false;
    int m_playByPlaySpeed = 0;
    int m_era = 0;
    int m_cashMaximum = 0;
    std::vector<CTemplateConference> m_conferences;
    std::vector<CTemplateRound> m_rounds;
    std::string m_pitcherAward;
    std::string m_batterAward;
    std::string m_rookieAward;
    // Batter hits, home runs, hits of the average route; pitcher wins, saves, wins of the ERA
    // route.
    std::array<int, 6> m_hallOfFame{};
    double m_hallOfFameAverage = 0;
    double m_hallOfFameEra = 0;

    int TeamCount() const;
};

struct CTemplateTeam {
    std::string m_city;
    std::string m_nickname;
    std::string m_abbreviation;
    std::string m_affiliates[3]; // AAA, AA, A
    uint32_t m_colors[2] = {};   // 0xFFRRGGBB
    int m_attendance = 0;
    int m_fanLoyalty = 0;
};

struct CTemplatePark {
    std::string m_name;
    std::string m_picture;
    std::string m_fieldPicture;
    int m_fences[7] = {};
    int m_walls[7] = {};
    // Average and home runs vs right-handed batters, doubles, triples, average and home runs vs
    // left-handed batters, in the order of the record's handed factors.
    int m_averageRight = 0, m_doubles = 0, m_triples = 0, m_homeRunsRight = 0, m_averageLeft = 0,
        m_homeRunsLeft = 0;
    int m_roof = 0;    // 0 open, 1 dome, 2 retractable
    int m_surface = 0; // 0 grass, 1 turf
    int m_capacity = 0;
};

struct CTemplateDescription {
    CTemplateLeague m_league;
    std::vector<CTemplateTeam> m_teams; // team n at n - 1
    std::vector<CTemplatePark> m_parks; // park n at n - 1
    // Parkconfig points: [0] x, [1] y by point number; unused points 0.
    int16_t m_screenPoints[2][20] = {};
};

// Reads league.txt, teams.csv, parks.csv and parkconfig.txt of the folder (ending in "/").
// Throws CBuildError naming the file and line of the first fault: a malformed line, a value out
// of range, a missing or repeated key, teams that do not match the divisions, fewer than 31
// parks, or field-picture panels that leave the picture's place or cover one another or the
// game screen's boxes.
CTemplateDescription ReadTemplateDescription(const std::string& folder);
