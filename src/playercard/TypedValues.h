// What the editors read from typed answers: a birthday with the age it gives against the
// league's date, and whole numbers kept to the width of the field they go into.
#pragma once

#include <algorithm>
#include <limits>
#include <string>

struct CTypedBirthday {
    int month = 0;
    int day = 0;
    int year = 0;
    int age = 0;
};

// The answer "MM,DD,YYYY": fields 0..2, each 0 when missing or without leading digits; a
// year below 1800 other than 0 is of the 1900s (65 is 1965). The age is the league's year
// minus the birth year, one less while the birthday is still to come this year.
CTypedBirthday ReadTypedBirthday(const std::string& answer);

// A typed number kept to the limits of its field, never wrapped to an unrelated value.
template <typename T> T KeepInField(long long value) {
    const long long low = static_cast<long long>(std::numeric_limits<T>::min());
    const long long high = static_cast<long long>(std::numeric_limits<T>::max());
    return static_cast<T>(std::clamp(value, low, high));
}
