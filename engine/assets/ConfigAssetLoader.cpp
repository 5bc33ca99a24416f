/*
 * Builds a config asset from a JSON file in stages: read, find the named type, create an instance,
 * let it fill itself. A stage that fails returns an empty object, so a half-read asset is not
 * handed out. The type lookup needs no context, which lets content checks apply the same rules
 * without loading.
 */
#include "engine/assets/ConfigAssetLoader.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/assets/CatalogEntry.h"
#include "engine/assets/ConfigAsset.h"

namespace engine {

AssetObject ConfigAssetLoader::Load(AssetReadContext& context) {
    const std::optional<nlohmann::json> file = context.ReadJson();
    if (!file) {
        return {};
    }
    // A document that is not an object takes end() too, so one test covers it and a missing
    // "type".
    const auto type = file->is_object() ? file->find("type") : file->end();
    if (type == file->end() || !type->is_string()) {
        context.Fail("a config asset is written {\"type\": \"Name\", \"fields\": {...}}");
        return {};
    }
    std::string error;
    const TypeInfo* info = FindConfigType(type->get<std::string>(), error);
    if (info == nullptr) {
        context.Fail(error);
        return {};
    }
    // "fields" may be absent, and Read then gets an empty object; a present array or null is
    // refused.
    const auto fields = file->find("fields");
    if (fields != file->end() && !fields->is_object()) {
        context.Fail("/fields must be an object");
        return {};
    }
    // The void pointer addresses the concrete type, so Upcast must adjust it before the static
    // cast to ConfigAsset.
    std::shared_ptr<void> instance = info->Create();
    const auto config = std::static_pointer_cast<ConfigAsset>(
        info->Upcast(instance, *TypeRegistry::Instance().Find<ConfigAsset>()));
    config->SetName(std::filesystem::path(context.Entry().file).stem().string());
    context.SetFieldRoot("/fields");
    try {
        config->Read(fields != file->end() ? *fields : nlohmann::json::object(), context);
    } catch (const nlohmann::json::exception& error) {
        // A Read that converts fields itself meets nlohmann-json's exceptions here rather than in the frame
        // loop.
        context.Fail(std::string("a field cannot be read: ") + error.what());
        return {};
    }
    // Hands out the original pointer, not the upcast one, because it has to match info.
    return AssetObject{std::move(instance), info};
}

const TypeInfo* ConfigAssetLoader::FindConfigType(std::string_view name, std::string& error) {
    const TypeInfo* info = TypeRegistry::Instance().Find(name);
    if (info == nullptr) {
        error = "no config asset type is registered as '" + std::string(name) + "'";
        return nullptr;
    }
    if (!info->IsA<ConfigAsset>()) {
        error = "the type '" + std::string(name) + "' is not a config asset";
        return nullptr;
    }
    if (!info->CanCreate()) {
        error = "the type '" + std::string(name) +
                "' cannot be created (abstract or without default constructor)";
        return nullptr;
    }
    return info;
}

} // namespace engine
