#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/ConfigAsset.h"

namespace game {

/// A stored pose: the local position of each pose handle, by the handle object's name.
class DummyPositionConfig : public engine::ConfigAsset {
public:
    struct DummyControllerPositionItem {
        std::string DummyControllerName;
        glm::vec3 Position{0.0f};
    };

    const std::vector<DummyControllerPositionItem>& DummyControllerPositions() const {
        return m_dummyControllerPositions;
    }
    void SetDummyControllerPositions(std::vector<DummyControllerPositionItem> positions) {
        m_dummyControllerPositions = std::move(positions);
    }
    /// The first item of the handle name, or null.
    const DummyControllerPositionItem*
    GetDummyControllerPosition(const std::string& dummyControllerName) const;

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

private:
    std::vector<DummyControllerPositionItem> m_dummyControllerPositions;
};

} // namespace game
