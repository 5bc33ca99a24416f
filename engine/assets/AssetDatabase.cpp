/*
 * Runs asset loads as queued operations and shares one operation per referenced catalog entry. A
 * request puts work into m_pending; Poll runs what is ready, Succeed or Fail records the outcome
 * and fills m_due, and DeliverCompletions calls the waiting handlers. LoadResource and
 * LoadDependency skip the queue and run the work at once. Label groups, instances and components
 * are operations that wait for others and hold references to them. When an operation's count
 * reaches zero, Unload frees its result and gives back what it held, which can cascade.
 */
#include "engine/assets/AssetDatabase.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/assets/ConfigAssetLoader.h"
#include "engine/assets/TextAssetLoader.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <utility>

namespace engine {

// m_self points at this object but shares the control block of m_lifetime, so weak pointers made
// from it can tell whether the database still exists, although no shared_ptr owns it. m_lifetime
// has to be declared before m_self for this.
AssetDatabase::AssetDatabase(std::filesystem::path contentDir, std::string catalogFile)
    : m_lifetime(std::make_shared<int>(0)), m_self(m_lifetime, this) {
    SetExceptionHandler(nullptr);
    m_catalog = AssetCatalog::Load(contentDir, std::move(catalogFile), m_catalogProblems);
    for (const ContentProblem& problem : m_catalogProblems) {
        Log::Error("AssetDatabase: " + problem.ToString());
    }
    RegisterLoader(std::string(ConfigType), std::make_shared<ConfigAssetLoader>());
    RegisterLoader(std::string(TextType), std::make_shared<TextAssetLoader>());
}

AssetDatabase::~AssetDatabase() {
    // Handles that outlive the database read as invalid from here on.
    m_self.reset();
    m_lifetime.reset();
}

void AssetDatabase::RegisterLoader(std::string type, std::shared_ptr<AssetLoader> loader) {
    if (type.empty() || loader == nullptr) {
        Log::Error("AssetDatabase::RegisterLoader: needs a type name and a loader");
        return;
    }
    // A replaced loader lives on while a running load, an unloader or an instance still holds its
    // shared_ptr.
    m_loaders[std::move(type)] = std::move(loader);
}

AssetLoader* AssetDatabase::FindLoader(std::string_view type) const {
    const auto it = m_loaders.find(std::string(type));
    return it != m_loaders.end() ? it->second.get() : nullptr;
}

AssetOperationHandle AssetDatabase::LoadAssetAsync(std::string_view key, const TypeInfo* expected) {
    std::shared_ptr<AssetOperation> operation = AcquireKey(key);
    RequestType(*operation, expected);
    // When the caller joins a load that has already succeeded, Succeed will not run again, so the
    // requested type is checked here.
    if (operation->Status() == AssetStatus::Succeeded) {
        ReportRequestedTypes(*operation);
    }
    return AssetOperationHandle(operation);
}

AssetHandle<AssetDownloadSize> AssetDatabase::GetDownloadSizeAsync(std::string_view key) {
    std::shared_ptr<AssetOperation> operation = NewOperation(std::string(key));
    operation->m_work = [this](AssetOperation& self) {
        if (m_catalog.Find(self.Key()) == nullptr) {
            Fail(self, "no asset at '" + self.Key() + "' in " + m_catalog.CatalogFile() +
                           ", so it has no download size");
            return;
        }
        Succeed(self, AssetObject::From(std::make_shared<AssetDownloadSize>()));
    };
    m_pending.push_back(operation);
    return AssetHandle<AssetDownloadSize>(AssetOperationHandle(operation));
}

void AssetDatabase::SetExceptionHandler(ExceptionHandler handler) {
    if (!handler) {
        handler = [](const AssetOperationHandle&, const std::string& reason) {
            Log::Error("AssetDatabase: " + reason);
        };
    }
    m_exceptionHandler = std::move(handler);
}

AssetOperationHandle AssetDatabase::LoadAssetsAsync(std::string_view label) {
    const std::vector<const CatalogEntry*> entries = m_catalog.WithLabel(label);
    if (entries.empty()) {
        return AssetOperationHandle(
            Failing(std::string(label),
                    "no asset has the label '" + std::string(label) + "' in " + m_catalog.CatalogFile()));
    }
    std::shared_ptr<AssetOperation> group = NewOperation(std::string(label));
    // The parts enter m_pending before the group, so one Poll can load them all and then finish
    // the group. m_held keeps a reference to each part until the group is unloaded; m_waitFor only
    // delays the group's work.
    for (const CatalogEntry* entry : entries) {
        std::shared_ptr<AssetOperation> part = AcquireEntry(*entry);
        group->m_held.push_back(part);
        group->m_waitFor.push_back(std::move(part));
    }
    group->m_work = [this](AssetOperation& operation) { FinishLabel(operation); };
    m_pending.push_back(group);
    return AssetOperationHandle(group);
}

AssetOperationHandle AssetDatabase::InstantiateAsync(std::string_view key, InstantiateParameters parameters) {
    return AssetOperationHandle(Instantiation(key, std::move(parameters)));
}

AssetOperationHandle AssetDatabase::LoadComponentAsync(std::string_view key, const TypeInfo& component) {
    return AssetOperationHandle(Chain(AcquireKey(key), ComponentStep(LoaderOf(key), component, "template")));
}

// Builds two links: the component operation holds the instance, and the instance holds the
// template. Releasing the component's last reference therefore destroys the instance first and
// gives back the template after it.
AssetOperationHandle AssetDatabase::InstantiateComponentAsync(std::string_view key, const TypeInfo& component,
                                                              InstantiateParameters parameters) {
    std::shared_ptr<AssetOperation> instance = Instantiation(key, std::move(parameters));
    return AssetOperationHandle(
        Chain(std::move(instance), ComponentStep(LoaderOf(key), component, "instance")));
}

AssetDatabase::Step AssetDatabase::ComponentStep(std::shared_ptr<AssetLoader> loader,
                                                 const TypeInfo& component, std::string_view holder) {
    // The component is captured by reference, so its TypeInfo must stay alive until the step has
    // run in a Poll. The holder text is copied because a view may not last that long.
    return [loader = std::move(loader), &component, holder = std::string(holder)](const AssetObject& source,
                                                                                  std::string& error) {
        AssetObject found = loader != nullptr ? loader->FindComponent(source, component) : AssetObject{};
        if (!found.IsValid()) {
            error = "the " + holder + " has no " + component.Name() + " component";
        }
        return found;
    };
}

AssetObject AssetDatabase::FindComponent(std::string_view key, const AssetObject& object,
                                         const TypeInfo& component) const {
    const std::shared_ptr<AssetLoader> loader = LoaderOf(key);
    return loader != nullptr && object.IsValid() ? loader->FindComponent(object, component) : AssetObject{};
}

void AssetDatabase::Release(const AssetOperationHandle& handle) {
    const std::shared_ptr<AssetOperation>& operation = handle.Operation();
    if (operation == nullptr || operation->IsReleased() || operation->Owner() != this) {
        Log::Error("AssetDatabase::Release: the handle is not valid (never loaded, already released or from "
                   "another database)");
        return;
    }
    ReleaseOperation(operation);
}

AssetObject AssetDatabase::LoadResource(std::string_view name, const TypeInfo* expected) {
    const CatalogEntry* entry = m_catalog.FindResource(name);
    if (entry == nullptr) {
        return {};
    }
    std::shared_ptr<AssetOperation> operation;
    // m_resources holds one reference per entry, however often the resource is asked for. A failed
    // load stays there too, so later calls return empty without trying again.
    const auto kept = std::find_if(m_resources.begin(), m_resources.end(),
                                   [entry](const auto& resource) { return resource->m_entry == entry; });
    if (kept != m_resources.end()) {
        operation = *kept;
    } else {
        operation = AcquireEntry(*entry);
        m_resources.push_back(operation);
    }
    // Runs the load without waiting for Poll. The operation may still sit in m_pending, where Poll
    // skips it as done.
    RunNow(*operation);
    if (operation->Status() != AssetStatus::Succeeded) {
        return {};
    }
    if (expected != nullptr && !operation->Result().IsA(*expected)) {
        Log::Error("AssetDatabase::LoadResource: the resource '" + std::string(name) + "' (" +
                   Describe(*entry) + ") is a " + operation->Result().type->Name() + ", not a " +
                   expected->Name());
        return {};
    }
    return operation->Result();
}

void AssetDatabase::Poll() {
    // Taking the whole queue first means that requests made by the work below land in a fresh
    // m_pending and wait for the next Poll. The local vector also keeps each operation alive if it
    // is released meanwhile.
    const std::vector<std::shared_ptr<AssetOperation>> started = std::exchange(m_pending, {});
    for (const std::shared_ptr<AssetOperation>& operation : started) {
        if (operation->IsReleased() || operation->IsDone()) {
            continue;
        }
        // all_of is true for an empty m_waitFor, so plain loads are ready at once. Failed parts
        // count as done as well; the waiting work checks their status itself.
        const bool ready = std::all_of(operation->m_waitFor.begin(), operation->m_waitFor.end(),
                                       [](const auto& part) { return part->IsDone(); });
        if (ready) {
            RunNow(*operation);
        } else {
            m_pending.push_back(operation);
        }
    }
    DeliverCompletions();
}

std::shared_ptr<AssetOperation> AssetDatabase::NewOperation(std::string key) {
    auto operation = std::make_shared<AssetOperation>(std::move(key), m_self);
    operation->m_referenceCount = 1;
    return operation;
}

std::shared_ptr<AssetOperation> AssetDatabase::AcquireEntry(const CatalogEntry& entry) {
    // The first request creates an empty slot and fills it below. Two requests for Configs/Game
    // give one operation with a count of 2, and its load runs once. Entry pointers are stable keys
    // because m_catalog is not changed after the constructor.
    std::shared_ptr<AssetOperation>& slot = m_loaded[&entry];
    if (slot != nullptr) {
        ++slot->m_referenceCount;
        return slot;
    }
    slot = NewOperation(entry.Key());
    slot->m_entry = &entry;
    slot->m_work = [this, &entry](AssetOperation& operation) { LoadEntry(operation, entry); };
    m_pending.push_back(slot);
    return slot;
}

std::shared_ptr<AssetOperation> AssetDatabase::AcquireKey(std::string_view key) {
    if (const CatalogEntry* entry = m_catalog.Find(key)) {
        return AcquireEntry(*entry);
    }
    return Failing(std::string(key), "no asset at '" + std::string(key) + "' in " + m_catalog.CatalogFile());
}

// An unknown key or label still gives an operation, so the caller sees the failure through the
// same status, exception handler and completion as a failed load.
std::shared_ptr<AssetOperation> AssetDatabase::Failing(std::string key, std::string reason) {
    std::shared_ptr<AssetOperation> operation = NewOperation(std::move(key));
    operation->m_work = [this, reason = std::move(reason)](AssetOperation& self) { Fail(self, reason); };
    m_pending.push_back(operation);
    return operation;
}

std::shared_ptr<AssetOperation> AssetDatabase::Instantiation(std::string_view key,
                                                             InstantiateParameters parameters) {
    // The loader is picked when the request is made and shared by both closures, so an instance is
    // destroyed by the loader that made it even if another is registered in between.
    std::shared_ptr<AssetLoader> loader = LoaderOf(key);
    Step instantiate = [loader, parameters = std::move(parameters)](const AssetObject& source,
                                                                    std::string& error) {
        return loader != nullptr ? loader->Instantiate(source, parameters, error) : AssetObject{};
    };
    AssetOperation::Unloader destroy = [loader](const AssetOperation& operation) {
        if (loader != nullptr) {
            loader->ReleaseInstance(operation.Result());
        }
    };
    return Chain(AcquireKey(key), std::move(instantiate), std::move(destroy));
}

// Takes over the caller's reference to source by putting it into m_held, so the caller must not
// release it separately. Unloading the new operation gives it back.
std::shared_ptr<AssetOperation> AssetDatabase::Chain(std::shared_ptr<AssetOperation> source, Step step,
                                                     AssetOperation::Unloader unload) {
    std::shared_ptr<AssetOperation> operation = NewOperation(source->Key());
    operation->m_held.push_back(source);
    operation->m_waitFor.push_back(source);
    operation->m_unload = std::move(unload);
    operation->m_work = [this, source, step = std::move(step)](AssetOperation& self) {
        if (source->Status() != AssetStatus::Succeeded) {
            Fail(self, source->Error(), false); // the source has reported it already
            return;
        }
        std::string error;
        AssetObject result = step(source->Result(), error);
        if (result.IsValid()) {
            Succeed(self, std::move(result));
        } else {
            Fail(self, "'" + self.Key() + "': " + (error.empty() ? "the step gave no object" : error));
        }
    };
    m_pending.push_back(operation);
    return operation;
}

std::shared_ptr<AssetLoader> AssetDatabase::LoaderOf(std::string_view key) const {
    const CatalogEntry* entry = m_catalog.Find(key);
    const auto it = entry != nullptr ? m_loaders.find(entry->type) : m_loaders.end();
    return it != m_loaders.end() ? it->second : nullptr;
}

void AssetDatabase::LoadEntry(AssetOperation& operation, const CatalogEntry& entry) {
    if (!entry.fault.empty()) {
        Fail(operation, "cannot load " + Describe(entry) + ": " + entry.fault);
        return;
    }
    const auto loader = m_loaders.find(entry.type);
    if (loader == m_loaders.end()) {
        Fail(operation, "cannot load " + Describe(entry) + ": no loader for the type '" + entry.type + "'");
        return;
    }
    // The local shared_ptr keeps the loader alive if another is registered during Load. The
    // unloader below keeps it too, so the result goes back to the loader that made it.
    const std::shared_ptr<AssetLoader> reader = loader->second;
    m_reading.insert(&entry);
    AssetReadContext context(*this, operation, entry);
    AssetObject result = reader->Load(context);
    m_reading.erase(&entry);
    operation.m_unload = [reader](const AssetOperation& loaded) { reader->Unload(loaded.Result()); };
    if (context.Failed()) {
        Fail(operation, "cannot load " + Describe(entry) + ": " + context.Failure());
    } else if (!result.IsValid()) {
        Fail(operation,
             "cannot load " + Describe(entry) + ": the loader gave no object of a registered type");
    } else {
        Succeed(operation, std::move(result));
    }
}

// Runs once all parts are done and collects the good results in catalog order, even when the group
// fails. With three parts of which the second failed, m_results has two objects and the reason
// begins with "1 of 3 assets".
void AssetDatabase::FinishLabel(AssetOperation& operation) {
    std::size_t failed = 0;
    std::string firstError;
    for (const std::shared_ptr<AssetOperation>& part : operation.m_waitFor) {
        if (part->Status() == AssetStatus::Succeeded) {
            operation.m_results.push_back(part->Result());
        } else if (failed++ == 0) {
            firstError = part->Error();
        }
    }
    if (failed == 0) {
        Succeed(operation, {});
        return;
    }
    Fail(operation, std::to_string(failed) + " of " + std::to_string(operation.m_waitFor.size()) +
                        " assets with the label '" + operation.Key() + "' failed; the first: " + firstError);
}

AssetObject AssetDatabase::LoadDependency(AssetOperation& dependent, std::string_view key,
                                          const TypeInfo* expected, std::string& error) {
    const CatalogEntry* entry = m_catalog.Find(key);
    if (entry == nullptr) {
        error = "no asset at '" + std::string(key) + "' in " + m_catalog.CatalogFile();
        return {};
    }
    // Suppose A refers to B and B back to A: while B is read, both are in m_reading, so the
    // request for A is refused. Otherwise A and B would hold references to each other and neither
    // count could reach zero.
    if (m_reading.contains(entry)) {
        error = "the reference to '" + std::string(key) + "' closes a cycle";
        return {};
    }
    std::shared_ptr<AssetOperation> operation = AcquireEntry(*entry);
    // Held before it runs, so a dependency that fails or has the wrong type is still given back
    // when the dependent is unloaded.
    dependent.m_held.push_back(operation);
    RunNow(*operation);
    if (operation->Status() != AssetStatus::Succeeded) {
        error = operation->Error();
        return {};
    }
    if (expected != nullptr && !operation->Result().IsA(*expected)) {
        error = "'" + std::string(key) + "' is a " + operation->Result().type->Name() + ", not a " +
                expected->Name();
        return {};
    }
    return operation->Result();
}

void AssetDatabase::RunNow(AssetOperation& operation) {
    if (operation.IsDone() || operation.IsReleased() || !operation.m_work) {
        return;
    }
    // The work is moved out first, so a nested call for the same operation finds none and returns
    // instead of loading twice. The local copy keeps the closure alive until it has finished.
    const AssetOperation::Work work = std::exchange(operation.m_work, nullptr);
    work(operation);
}

void AssetDatabase::Succeed(AssetOperation& operation, AssetObject result) {
    operation.m_status = AssetStatus::Succeeded;
    operation.m_result = std::move(result);
    ReportRequestedTypes(operation);
    ScheduleCompletion(operation.shared_from_this());
}

// Status and error are set before the handler runs, so it is given an operation that already reads
// as failed. Chain passes false for report when its source failed, which keeps one fault from
// being reported twice.
void AssetDatabase::Fail(AssetOperation& operation, std::string reason, bool report) {
    operation.m_status = AssetStatus::Failed;
    operation.m_error = std::move(reason);
    operation.m_requestedTypes.clear();
    if (report && m_exceptionHandler) {
        m_exceptionHandler(AssetOperationHandle(operation.shared_from_this()), operation.m_error);
    }
    ScheduleCompletion(operation.shared_from_this());
}

void AssetDatabase::RequestType(AssetOperation& operation, const TypeInfo* expected) {
    if (expected != nullptr) {
        operation.m_requestedTypes.push_back(expected);
    }
}

void AssetDatabase::ReportRequestedTypes(AssetOperation& operation) {
    if (operation.m_result.IsValid()) {
        for (const TypeInfo* expected : operation.m_requestedTypes) {
            if (!operation.m_result.IsA(*expected)) {
                Log::Error("AssetDatabase: '" + operation.Key() + "' is a " +
                           operation.m_result.type->Name() + ", not a " + expected->Name());
            }
        }
    }
    operation.m_requestedTypes.clear();
}

void AssetDatabase::ReleaseOperation(const std::shared_ptr<AssetOperation>& operation) {
    if (--operation->m_referenceCount <= 0) {
        Unload(*operation);
    }
}

void AssetDatabase::Unload(AssetOperation& operation) {
    operation.m_released = true;
    if (operation.m_entry != nullptr) {
        const auto it = m_loaded.find(operation.m_entry);
        if (it != m_loaded.end() && it->second.get() == &operation) {
            // This can drop the table's shared_ptr, so callers must hold their own while Unload
            // uses the reference. With the slot gone, a request made by the unloader starts a
            // fresh load.
            m_loaded.erase(it);
        }
    }
    // Only a successful operation has a result to hand to the unloader; one released while still
    // pending just loses its work.
    if (operation.Status() == AssetStatus::Succeeded && operation.m_unload) {
        operation.m_unload(operation);
    }
    operation.m_completed.Clear();
    operation.m_waitingHandlers.clear();
    operation.m_work = nullptr;
    operation.m_unload = nullptr;
    operation.m_waitFor.clear();
    operation.m_result = {};
    operation.m_results.clear();
    // Held operations go back after the unloader has run, because the result may depend on them
    // until then. An instance, for example, is destroyed before its template is given back.
    for (const std::shared_ptr<AssetOperation>& held : std::exchange(operation.m_held, {})) {
        ReleaseOperation(held);
    }
}

void AssetDatabase::ScheduleCompletion(const std::shared_ptr<AssetOperation>& operation) {
    if (!operation->m_completionScheduled) {
        operation->m_completionScheduled = true;
        m_due.push_back(operation);
    }
}

void AssetDatabase::DeliverCompletions() {
    for (const std::shared_ptr<AssetOperation>& operation : std::exchange(m_due, {})) {
        operation->m_completionScheduled = false;
        if (operation->IsReleased() || operation->m_waitingHandlers.empty()) {
            continue;
        }
        // The ids are taken before Invoke. A handler added by a running one goes into the new
        // m_waitingHandlers, so the loop below does not detach it and it keeps its turn in the
        // next delivery.
        const std::vector<EventHandlerId> handlers = std::exchange(operation->m_waitingHandlers, {});
        operation->m_completed.Invoke(AssetOperationHandle(operation));
        for (const EventHandlerId id : handlers) {
            operation->m_completed.Remove(id);
        }
    }
}

std::string AssetDatabase::Describe(const CatalogEntry& entry) const {
    // Names the catalog file when the entry has no file of its own, for example "'Configs/Game'
    // from catalog.json".
    return "'" + entry.Key() + "' from " + (entry.file.empty() ? m_catalog.CatalogFile() : entry.file);
}

} // namespace engine
