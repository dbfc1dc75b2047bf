// Small helpers the commentary routines share to pick their texts and name players. A
// cascade takes the first text whose coin comes up true, with a coin before each text but
// the last, so a list of one text costs no draw.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "common/helpers.h"
#include "league/Player.h"

namespace phrases {

// The text at a one-based draw.
template <std::size_t N> const char* Pick(const std::array<const char*, N>& texts, int oneBased) {
    return texts[static_cast<std::size_t>(oneBased - 1)];
}

inline const char* Cascade(std::span<const char* const> texts) {
    if (texts.empty())
        return "";
    for (std::size_t i = 0; i + 1 < texts.size(); ++i)
        if (CoinFlip())
            return texts[i];
    return texts.back();
}

// Up to five texts chosen by a cascade; count 0 is the empty text.
struct CPhraseList {
    std::array<const char*, 5> texts{};
    std::size_t count = 0;
    const char* Choose() const { return Cascade({texts.data(), count}); }
};

// The word between "to" and a fly ball's field by its depth (0 normal .. 3 deep); the log and
// the commentary differ only for a depth outside the table.
inline const char* FlyDepthWord(int depth, const char* otherwise) {
    constexpr std::array<const char*, 4> words = {" ", " short ", " shallow ", " deep "};
    return depth >= 0 && depth < static_cast<int>(words.size()) ? words[static_cast<std::size_t>(depth)]
                                                                : otherwise;
}

inline std::string Last(const CPlayer& player) { return SanitizeName(player.LastName()); }
inline std::string First(const CPlayer& player) { return SanitizeName(player.FirstName()); }
// Nobody (a position nobody plays) has empty name pieces.
inline std::string Last(const CPlayer* player) { return player != nullptr ? Last(*player) : ""; }
inline std::string Full(const CPlayer* player) {
    return (player != nullptr ? First(*player) : "") + " " + Last(player);
}

// The calls of a tag play at a base that the runner plays and the steals share: the catch,
// the slide, the tag and the call.
namespace tagplay {
constexpr std::array<const char*, 2> TAKES = {" takes it...", " has it..."};
constexpr const char* THE_SLIDE = "the slide...";
constexpr const char* SLIDES = " slides...";
constexpr const char* THE_TAG = "the tag...";
constexpr std::array<const char*, 2> SAFE = {"SAFE!!!", "he is SAFE!!!"};
constexpr std::array<const char*, 2> OUT = {"OUT!!!", "he is OUT!!!"};
} // namespace tagplay

// The calls of a ball hit down a line or past the outfielders that the doubles, the triples
// and the runner thrown out stretching share.
namespace deephit {
constexpr std::array<const char*, 2> DROPS_IN = {"it drops in...", "it falls in..."};
constexpr std::array<const char*, 2> DOWN_THE_LINE = {"down the third-base line...",
                                                      "down the first-base line..."};
constexpr const char* CANNOT_REACH = " cannot reach it...";
constexpr const char* OUT_OF_THE_REACH_OF = "it is out of the reach of ";
constexpr std::array<const char*, 2> INTO_THE_CORNER = {"it is down into the corner...",
                                                        "it rolls all the way into the corner..."};
constexpr std::array<const char*, 2> HEADING_FOR_SECOND = {" is heading for second...",
                                                           " is going for two..."};
constexpr std::array<const char*, 2> NO_PLAY = {"but he has no play...", "he does not get it..."};
constexpr std::array<const char*, 2> ROLLS_TO_THE_WALL = {"it rolls to the wall...",
                                                          "it bounces to the wall..."};
constexpr std::array<const char*, 3> AT_THE_TRACK = {" is at the track...", " is near the wall...",
                                                     " is at the warning track..."};
constexpr const char* HE_LEAPS = "he leaps...";
constexpr std::array<const char*, 2> TRIPLE_OFF_THE_WALL = {"it is off the wall...",
                                                            "man, it hits the wall..."};
constexpr const char* OVER_HIS_HEAD = "it is over his head...";
constexpr std::array<const char*, 2> GETS_BY_HIM = {"he cannot reach it...", "it gets by him..."};
constexpr std::array<const char*, 2> AROUND_SECOND = {" is around second...", " is rounding second..."};
constexpr std::array<const char*, 2> GOING_FOR_THREE = {"he is going for three...",
                                                        "he is heading for third..."};
constexpr std::array<const char*, 2> THROWS_TO_THIRD = {" throws it to third...",
                                                        " gets it and throws it in..."};
constexpr const char* WITH_THE_RELAY = " with the relay...";
} // namespace deephit

} // namespace phrases
