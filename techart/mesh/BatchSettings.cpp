/*
 * Registers the merge settings' fields by name and tests whether the texture channels they ask for
 * can be created in order.
 */
#include "techart/mesh/BatchSettings.h"

#include "engine/scene/FieldRegistration.h"

namespace techart {
namespace {

const auto s_pivotsFields = engine::FieldRegistration<PivotsSettings>("PivotsSettings")
                                .Field("Write", &PivotsSettings::Write)
                                .Field("UVIndex", &PivotsSettings::UVIndex);

const auto s_settingsFields = engine::FieldRegistration<BatchSettings>("BatchSettings")
                                  .Field("Colors", &BatchSettings::Colors)
                                  .Field("UV0", &BatchSettings::UV0)
                                  .Field("UV1", &BatchSettings::UV1)
                                  .Field("Pivots", &BatchSettings::Pivots);

} // namespace

// Stops at the first problem and leaves error untouched on success.
bool BatchSettings::Valid(std::string& error) const {
    if (UV1 && !UV0) {
        error = "texture set 1 is asked for without set 0";
        return false;
    }
    // The index is checked only when pivots are written. With UV0 alone the next free channel is
    // 1, with both sets 2, with neither 0.
    if (Pivots.Write && Pivots.UVIndex != NextChannel()) {
        error = "pivots go to channel " + std::to_string(Pivots.UVIndex) + ", but the next free channel is " +
                std::to_string(NextChannel());
        return false;
    }
    return true;
}

} // namespace techart
