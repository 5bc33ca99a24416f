#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/assets/InstantiateParameters.h"

#include <string>

namespace engine {

class AssetReadContext;

/// Reads one kind of asset, named by the catalog's "type". Runs on the main thread when a load is polled.
/// Kinds that are templates also instantiate them; the others keep the refusing defaults.
class AssetLoader {
public:
    virtual ~AssetLoader() = default;

    /// Creates the asset of context.Entry(). On failure it calls context.Fail and returns an invalid object.
    virtual AssetObject Load(AssetReadContext& context) = 0;
    /// The last reference to a loaded asset was released.
    virtual void Unload(const AssetObject&) {}

    /// An instance of a loaded template; an invalid object and the reason in error when it cannot.
    virtual AssetObject Instantiate(const AssetObject&, const InstantiateParameters&, std::string& error) {
        error = "assets of this type cannot be instantiated";
        return {};
    }
    /// Destroys an instance made by Instantiate.
    virtual void ReleaseInstance(const AssetObject&) {}
    /// The component of the given type on the root of a template or an instance; invalid when there is none.
    virtual AssetObject FindComponent(const AssetObject&, const TypeInfo&) const { return {}; }
};

} // namespace engine
