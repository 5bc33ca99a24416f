#pragma once

namespace engine {

/// Outcome of a load: None while it runs (or once it is released).
enum class AssetStatus { None = 0, Succeeded = 1, Failed = 2 };

} // namespace engine
