// Scrambled passwords: the 20-byte field stored in team and league records and in
// team exchange files. The clear text is never logged, shown or stored.
#pragma once

#include <cstdint>
#include <string>

constexpr int PASSWORD_FIELD_SIZE = 20;
constexpr int PASSWORD_MAX_LENGTH = 10;

// Fills the field from a password of at most 10 characters (longer ones are cut);
// the empty password leaves 20 zero bytes.
void ScramblePassword(const std::string& password, uint8_t* field);
// The password a field holds; decoding stops at the first zero or after 10 characters.
std::string UnscramblePassword(const uint8_t* field);
