#pragma once

#include <memory>
#include <string_view>

namespace game {

class PersonBase;
class WeaponSetItem;
class DummyController;

/// The gameplay signals' ids and payloads. A signal with an id is declared, fired and subscribed with
/// that id and its payload type, for example
///   signalBus.Fire<PushSignal>(GameSignals::OnPush, 0);
///   signalBus.Subscribe<PersonKilledSignal>(GameSignals::PersonKilled, handler);
struct GameSignals {
    /// The run starts (always 0).
    static constexpr std::string_view OnPush = "OnPush";
    static constexpr std::string_view OnProjectionPromptLook = "OnProjectionPromptLook";
    static constexpr std::string_view OnReview = "OnReview";
    /// The player reaches (true) or leaves (false) a wall of a bonus level.
    static constexpr std::string_view OnNearWall = "OnNearWall";
    /// A person died.
    static constexpr std::string_view PersonKilled = "PersonKilled";
    /// A weapon set was equipped.
    static constexpr std::string_view OnSelected = "OnSelected";
    /// The catapult's power ratio, 1 - |clamp(v, 0, 1) - 0.5| * 2 of the bar's value v.
    static constexpr std::string_view CatapultPower = "CatapultPower";
};

using PushSignal = int;
using ProjectionPromptLookSignal = int;
using ReviewSignal = int;
using NearWallSignal = bool;
/// The person that died; valid while the signal is delivered.
using PersonKilledSignal = PersonBase*;
using SelectedSignal = std::shared_ptr<WeaponSetItem>;
using CatapultPowerSignal = float;

/// The pose handles' selection signal (no id): which handle, and whether it was picked up or let go.
struct DummySignalData {
    DummyController* dummyController = nullptr;
    bool isSelect = false;
};

} // namespace game
