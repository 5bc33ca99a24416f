#include "framework/debug/ModuleDebugShow.h"

#include "engine/debug/DebugConsole.h"
#include "engine/log/Log.h"

namespace framework {

void ModuleDebugShow::Init(engine::DebugConsole& console) {
    auto self = weak_from_this().lock();
    if (!self) {
        engine::Log::Error("ModuleDebugShow: Init: the group is not owned by a std::shared_ptr; not listed");
        return;
    }
    console.AddContainer(self);
}

} // namespace framework
