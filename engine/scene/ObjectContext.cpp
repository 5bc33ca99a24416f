/*
 * Runs a context for as long as its component lives. Run takes ownership, directs the context's
 * templates under this object's transform before Install, and registers the kernel once the
 * installation is done. Dispose works backwards from there; it may be called repeatedly, as
 * OnDestroy and the destructor do, because an empty m_context makes it return.
 */
#include "engine/scene/ObjectContext.h"

#include "engine/core/Engine.h"
#include "engine/di/Context.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/TemplateInjection.h"

namespace engine {
namespace {

const auto objectContextType =
    TypeRegistration<ObjectContext>("ObjectContext").FullName("Engine.ObjectContext").Base<Behaviour>();

} // namespace

ObjectContext::~ObjectContext() {
    Dispose();
}

void ObjectContext::Run(std::unique_ptr<Context> context) {
    if (m_context != nullptr || context == nullptr) {
        Log::Error("ObjectContext on '" + Name() +
                   "': " + (context == nullptr ? "no context to run" : "already runs a context"));
        return;
    }
    m_context = std::move(context);
    m_container = m_context->ContainerPtr();
    UseTemplatesUnder(*m_context, GetTransform());
    m_context->Install();
    // Component installers are held without ownership; they are not needed once installed.
    m_context->ComponentInstallers().clear();
    m_engine = Engine::Current();
    if (m_engine != nullptr) {
        m_engine->AddSystem(m_container->Kernel());
    }
}

void ObjectContext::Dispose() {
    if (m_context == nullptr) {
        return;
    }
    if (m_engine != nullptr) {
        m_engine->RemoveSystem(m_container->Kernel());
        m_engine = nullptr;
    }
    // Emptying the member first makes a nested Dispose return at once, while m_container stays set
    // until the context has finished disposing.
    const std::unique_ptr<Context> context = std::move(m_context);
    context->Dispose();
    m_container.reset();
}

} // namespace engine
