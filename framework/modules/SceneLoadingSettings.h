#pragma once

#include <cstdint>
#include <string>

namespace framework {

/// How a module scene joins the loaded ones.
enum class SceneLoadMode : std::int32_t {
    Single = 0,
    Additive = 1,
};

/// One scene of a module: its name and how it is loaded.
struct SceneLoadingSettings {
    SceneLoadMode m_mode = SceneLoadMode::Additive;
    std::string m_name;
};

} // namespace framework
