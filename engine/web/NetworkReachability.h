#pragma once

namespace engine {

/// Whether the device reports a network, as the game asks before going online.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

} // namespace engine
