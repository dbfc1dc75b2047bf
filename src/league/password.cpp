// Scrambled passwords: each character shifted by its own random amount 1..20, the
// shifts stored in the second half of the field. The format is that of the stored team
// and league records and of team exchange files, so it must not change.
#include "league/password.h"

#include <algorithm>
#include <cstddef>

#include "common/helpers.h"

void ScramblePassword(const std::string& password, uint8_t* field) {
    if (field == nullptr)
        return;
    std::fill_n(field, PASSWORD_FIELD_SIZE, uint8_t{0});
    const std::size_t length = std::min<std::size_t>(password.size(), PASSWORD_MAX_LENGTH);
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned shift = static_cast<unsigned>(RandomInt(20));
        const unsigned character = static_cast<unsigned char>(password[i]);
        field[i + PASSWORD_MAX_LENGTH] = static_cast<uint8_t>(shift);
        field[i] = static_cast<uint8_t>(i % 2 == 0 ? character - shift : character + shift);
    }
}

std::string UnscramblePassword(const uint8_t* field) {
    std::string password;
    if (field == nullptr)
        return password;
    for (std::size_t i = 0; i < PASSWORD_MAX_LENGTH; ++i) {
        const unsigned stored = field[i];
        const unsigned shift = field[i + PASSWORD_MAX_LENGTH];
        const auto character = static_cast<uint8_t>(i % 2 == 0 ? stored + shift : stored - shift);
        // Positions past the end of a password decode to 0, which ends it.
        if (character == 0)
            break;
        password += static_cast<char>(character);
    }
    return password;
}
