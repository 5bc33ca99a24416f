#pragma once

#include <string_view>

#include "engine/assets/AssetLoader.h"

namespace engine {

/// Reads catalog entries of type "Template" into ObjectTemplates and makes their instances for the
/// asset database. Instances are TemplateInstance objects; the parent of InstantiateParameters may
/// be a Transform*, a GameObject* or a Handle of either (empty: a root of the active scene).
/// Components found on a template are its root prototypes; on an instance, the live root components.
///   database.RegisterLoader(std::string(TemplateAssetLoader::Type),
///   std::make_shared<TemplateAssetLoader>());
class TemplateAssetLoader : public AssetLoader {
public:
    static constexpr std::string_view Type = "Template";

    AssetObject Load(AssetReadContext& context) override;
    AssetObject Instantiate(const AssetObject& templateAsset, const InstantiateParameters& parameters,
                            std::string& error) override;
    void ReleaseInstance(const AssetObject& instance) override;
    AssetObject FindComponent(const AssetObject& object, const TypeInfo& component) const override;
};

} // namespace engine
