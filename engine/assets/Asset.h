#pragma once

#include <string>

namespace engine {

/// Base of the assets the engine's own loaders create (configuration and text assets).
class Asset {
public:
    virtual ~Asset() = default;

    /// The asset's name: its file name without extension, as designers see it.
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    std::string m_name;
};

} // namespace engine
