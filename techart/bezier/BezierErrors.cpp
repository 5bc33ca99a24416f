#include "techart/bezier/BezierErrors.h"

#include <charconv>
#include <string>

#include "engine/log/Log.h"

namespace techart {
namespace {

/// The shortest text that reads back to the same float ("1.5", "0", "-2").
std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

} // namespace

void BezierErrors::StepOutOfRange(float step) {
    engine::Log::Error("Step is out of it's range (0, 1): " + FloatText(step) + "!");
}

void BezierErrors::NegativeDistance(float distance) {
    engine::Log::Error("Distance (dP.z = " + FloatText(distance) + ") can't be negative!");
}

} // namespace techart
