// CPark: one ballpark, the 140-byte record of Park.dat (slot 0 holds the count) followed
// by the 80-byte record of Parkconfig.dat (slot 0 unused), both at the park number's
// position.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

constexpr int PARK_RECORD_SIZE = 140;
constexpr int PARK_CONFIG_RECORD_SIZE = 80;
// Teams name their park in one byte.
constexpr int PARK_MAX_NUMBER = 255;

// Indices of CPark::m_parkFactors (100 = average).
enum : int {
    PARK_FACTOR_AVG = 0,       // derived from the handed factors
    PARK_FACTOR_HOME_RUNS = 1, // derived from the handed factors
    PARK_FACTOR_AVG_RIGHT = 2,
    PARK_FACTOR_DOUBLES = 3,
    PARK_FACTOR_TRIPLES = 4,
    PARK_FACTOR_HOME_RUNS_RIGHT = 5,
    PARK_FACTOR_AVG_LEFT = 6,
    PARK_FACTOR_HOME_RUNS_LEFT = 7,
    PARK_FACTOR_COUNT = 8
};

// Entries of the screen-point tables: 1..9 fielders by position, then these.
enum : int {
    PARK_POINT_RUNNER_FIRST = 11,
    PARK_POINT_RUNNER_SECOND = 12,
    PARK_POINT_RUNNER_THIRD = 13,
    PARK_POINT_RIGHT_BATTER = 14,
    PARK_POINT_LEFT_BATTER = 15,
    PARK_POINT_FIELD_CORNER = 16, // top-left corner of the field picture
    PARK_POINT_FIELD_SIZE = 17,   // width (x table) and height (y table) of the field picture
    PARK_POINT_COUNT = 20
};

struct CPark {
    // Both records all zero.
    CPark();

    // Reads park i (1..255) from Park.dat when it exists and then from Parkconfig.dat when
    // that exists. Missing files, short records and other numbers leave the fields that
    // were not read as they were.
    void Load(int number);
    // Writes both records in place (files created when missing); the count is not
    // changed. False after "Could not save file :" when a write failed or the number is
    // outside 1..255.
    bool Save(int number) const;

    // The picture file names, to be looked up in the Graphics folder; empty (no picture)
    // when the stored name is empty or could reach outside that folder.
    std::string GetPictureFile() const;
    std::string GetFieldPictureFile() const;
    std::string GetName() const;
    void SetName(const std::string& name);
    void SetPictureFile(const std::string& name);
    void SetFieldPictureFile(const std::string& name);

    // The overall batting-average and home-run factors from the handed ones: two thirds
    // right-handed, one third left-handed, rounded.
    void ComputeOverallFactors();
    // The field picture's size (point 17) kept to 1..1024 x 1..768: a typed 0 would make no
    // picture and a huge one would ask for gigabytes.
    void GetFieldPictureSize(int& width, int& height) const;

    // Park.dat record.
    char m_name[40];
    char m_pictureFile[20];
    char m_fieldPictureFile[20];
    // Left-field line, left, left-centre, centre, right-centre, right, right-field line.
    int16_t m_fenceDistances[7]; // feet
    int16_t m_wallHeights[7];
    int16_t m_parkFactors[PARK_FACTOR_COUNT];
    int16_t m_roofType; // 0 open, 1 dome, 2 retractable
    uint8_t m_unused126[4];
    int16_t m_surface; // 0 grass, 1 artificial turf
    uint8_t m_unused132[4];
    int32_t m_capacity;

    // Parkconfig.dat record: [0] x coordinates (or widths), [1] y coordinates (or heights)
    // in pixels of the 1024 x 768 screen, by PARK_POINT_ entry.
    int16_t m_screenPoints[2][PARK_POINT_COUNT];
};

static_assert(std::endian::native == std::endian::little, "Park.dat is a little-endian image");
static_assert(sizeof(CPark) == PARK_RECORD_SIZE + PARK_CONFIG_RECORD_SIZE);
static_assert(std::is_standard_layout_v<CPark> && std::is_trivially_copyable_v<CPark>);
static_assert(offsetof(CPark, m_pictureFile) == 40);
static_assert(offsetof(CPark, m_fieldPictureFile) == 60);
static_assert(offsetof(CPark, m_fenceDistances) == 80);
static_assert(offsetof(CPark, m_wallHeights) == 94);
static_assert(offsetof(CPark, m_parkFactors) == 108);
static_assert(offsetof(CPark, m_roofType) == 124);
static_assert(offsetof(CPark, m_unused126) == 126);
static_assert(offsetof(CPark, m_surface) == 130);
static_assert(offsetof(CPark, m_unused132) == 132);
static_assert(offsetof(CPark, m_capacity) == 136);
static_assert(offsetof(CPark, m_screenPoints) == PARK_RECORD_SIZE);
static_assert(offsetof(CPark, m_screenPoints[1]) == PARK_RECORD_SIZE + 40);

// The count at offset 0 of Park.dat, kept to the records the file holds and to 0..255;
// 0 when the file is missing.
int ReadParkCount();
// Writes the count in place (bytes 0..3 only). False after the message on failure.
bool WriteParkCount(int count);
