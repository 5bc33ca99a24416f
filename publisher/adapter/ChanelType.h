#pragma once

#include <string_view>

namespace publisher {

/// The distribution channels with rules of their own, compared by name with the channel the
/// platform side reports.
enum class ChanelType { sucai = 0, common = 1, vivo = 2, oppo = 3, xiaomi = 4 };

/// The member's name as the platform side reports it ("sucai", "common", ...).
constexpr std::string_view ChanelName(ChanelType channel) {
    switch (channel) {
    case ChanelType::sucai:
        return "sucai";
    case ChanelType::common:
        return "common";
    case ChanelType::vivo:
        return "vivo";
    case ChanelType::oppo:
        return "oppo";
    case ChanelType::xiaomi:
        return "xiaomi";
    }
    return "";
}

} // namespace publisher
