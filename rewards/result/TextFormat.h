#pragma once

#include "engine/text/TextFormat.h"

namespace rewards {

/// The result screen fills its designers' text formats with the engine's composite format.
using engine::FormatArgument;
using engine::FormatText;

} // namespace rewards
