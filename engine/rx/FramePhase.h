#pragma once

namespace engine {

/// The phases of a frame in which a scheduled reactive step can run.
enum class FramePhase { FixedUpdate, Update, LateUpdate, EndOfFrame };

} // namespace engine
