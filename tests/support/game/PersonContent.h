/*
 * Two independent helpers give a test what it needs before it builds a person. One returns a new
 * asset database over the content directory with a loader registered for each needed asset kind,
 * and the other declares signals on a bus that the caller owns. They share no state, so either can
 * be called first or used alone.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimatorControllerAssetLoader.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/render/SkinnedMeshAssetLoader.h"
#include "engine/render/SpriteAssetLoader.h"
#include "engine/render/VoxelFigureAssetLoader.h"
#include "engine/scene/TemplateAssetLoader.h"
#include "engine/signals/SignalBus.h"
#include "game/characters/handles/DummyController.h"
#include "game/loop/GameSignals.h"

namespace testsupport {

/// The game's content with the loaders persons need: templates, sprites, animator graphs, skinned meshes
/// and voxel figures.
inline std::shared_ptr<engine::AssetDatabase> PersonContent() {
    // BLOCKBOUT_CONTENT_DIR has to be defined wherever this header is compiled.
    auto assets = std::make_shared<engine::AssetDatabase>(BLOCKBOUT_CONTENT_DIR);
    // Each loader goes in under its own type constant. A test that needs another kind of asset can
    // register its loader on the returned database.
    assets->RegisterLoader(std::string(engine::TemplateAssetLoader::Type),
                           std::make_shared<engine::TemplateAssetLoader>());
    assets->RegisterLoader(std::string(engine::SpriteAssetLoader::kType),
                           std::make_shared<engine::SpriteAssetLoader>());
    assets->RegisterLoader(std::string(engine::AnimatorControllerAssetLoader::kType),
                           std::make_shared<engine::AnimatorControllerAssetLoader>());
    assets->RegisterLoader(std::string(engine::SkinnedMeshAssetLoader::kType),
                           std::make_shared<engine::SkinnedMeshAssetLoader>());
    assets->RegisterLoader(std::string(engine::VoxelFigureAssetLoader::kType),
                           std::make_shared<engine::VoxelFigureAssetLoader>());
    return assets;
}

/// The signals a person's handles, weapons and death use, each optional to hear.
inline void DeclarePersonSignals(engine::SignalBus& bus) {
    // Told apart by its type alone, while the four signals below also carry an id from
    // GameSignals.
    bus.DeclareSignal<game::DummySignalData>().OptionalSubscriber();
    bus.DeclareSignal<game::PushSignal>().WithId(game::GameSignals::OnPush).OptionalSubscriber();
    bus.DeclareSignal<game::NearWallSignal>().WithId(game::GameSignals::OnNearWall).OptionalSubscriber();
    bus.DeclareSignal<game::SelectedSignal>().WithId(game::GameSignals::OnSelected).OptionalSubscriber();
    bus.DeclareSignal<game::PersonKilledSignal>()
        .WithId(game::GameSignals::PersonKilled)
        .OptionalSubscriber();
}

} // namespace testsupport
