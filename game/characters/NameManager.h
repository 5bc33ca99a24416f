#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The nicknames of enemies and the player's label.
class NameManager {
public:
    static constexpr int NICKNAME_LENGTH_MAX = 12;
    static constexpr std::string_view NICKNAME_USER_DAFAULT = "you";
    /// The built-in list: names separated by commas.
    static const std::string_view LIST_NAME;

    /// "you" for an empty or blank nickname, else the nickname.
    static std::string GetPlayerName(const std::string& currentUserNickname);
    /// A name of the list, cut to maxLength characters (code points), that is not in ignoreNames; the
    /// names are compared as cut, so a name handed out once is never handed out again. When every name
    /// has been used, a used one with a number after it that is not used either.
    static std::string GetRandomName(int maxLength, const std::set<std::string>* ignoreNames,
                                     std::string_view list = LIST_NAME);
    /// The first count characters (code points) of UTF-8 text.
    static std::string FirstCharacters(std::string_view text, int count);
    /// The list's names, in order.
    static std::vector<std::string> Names(std::string_view list = LIST_NAME);
};

} // namespace game
