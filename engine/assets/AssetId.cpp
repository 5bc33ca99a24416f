/*
 * Checks only an id's form: upper-case digits, dashes or another length make it invalid.
 */
#include "engine/assets/AssetId.h"

#include <algorithm>

namespace engine {

bool AssetId::IsValid(std::string_view text) {
    return text.size() == Length && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

} // namespace engine
