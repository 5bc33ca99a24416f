/*
 * Joins file, optional field and message with colons for display.
 */
#include "engine/assets/ContentProblem.h"

namespace engine {

std::string ContentProblem::ToString() const {
    return field.empty() ? file + ": " + message : file + ": " + field + ": " + message;
}

} // namespace engine
