/*
 * Picks display names from a comma-separated list and supplies the fallback label for the player.
 * GetRandomName splits the list with Names, cuts each entry with FirstCharacters and draws one the
 * ignore set lacks. It only reads that set, so the caller must insert the returned name to keep it
 * from coming up again.
 */
#include "game/characters/NameManager.h"

#include <algorithm>

#include "engine/random/Random.h"

namespace game {

// Only spaces and the control characters from tab to carriage return count as blank; an empty
// string passes all_of too and gets the default.
std::string NameManager::GetPlayerName(const std::string& currentUserNickname) {
    const bool blank = std::all_of(currentUserNickname.begin(), currentUserNickname.end(),
                                   [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    return blank ? std::string(NICKNAME_USER_DAFAULT) : currentUserNickname;
}

std::string NameManager::FirstCharacters(std::string_view text, int count) {
    // The cut falls only between characters: a count of 1 on two three-byte characters stops at
    // byte 3.
    std::size_t end = 0;
    for (int taken = 0; end < text.size() && taken < count; ++taken) {
        // Skip the continuation bytes (10xxxxxx) of the character that starts here.
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            ++end;
        }
    }
    return std::string(text.substr(0, end));
}

std::vector<std::string> NameManager::Names(std::string_view list) {
    std::vector<std::string> names;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        // Skips the gaps that doubled commas leave: "A,,B" gives A and B.
        if (!name.empty()) {
            names.emplace_back(name);
        }
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return names;
}

std::string NameManager::GetRandomName(int maxLength, const std::set<std::string>* ignoreNames,
                                       std::string_view list) {
    std::vector<std::string> names;
    for (const std::string& name : Names(list)) {
        std::string cut = FirstCharacters(name, maxLength);
        // Duplicates are dropped after cutting, so Ada and Adam cut to 3 count as one Ada.
        if (std::find(names.begin(), names.end(), cut) == names.end()) {
            names.push_back(std::move(cut));
        }
    }
    if (names.empty()) {
        return std::string(NICKNAME_USER_DAFAULT);
    }
    const auto used = [ignoreNames](const std::string& name) {
        return ignoreNames != nullptr && ignoreNames->contains(name);
    };
    std::vector<std::string> free;
    std::copy_if(names.begin(), names.end(), std::back_inserter(free),
                 [&](const std::string& n) { return !used(n); });
    if (!free.empty()) {
        return free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    }
    // Every name is taken: a taken one with the first number after it that is free, still within the length.
    const std::string& base =
        names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
    for (int number = 2;; ++number) {
        const std::string suffix = std::to_string(number);
        // Leaves room for the suffix: with a limit of 12, Christopher and 2 give Christopher2, but
        // Christopher and 10 give Christophe10.
        const int room = std::max(maxLength - static_cast<int>(suffix.size()), 1);
        std::string candidate = FirstCharacters(base, room) + suffix;
        if (!used(candidate)) {
            return candidate;
        }
    }
}

} // namespace game
