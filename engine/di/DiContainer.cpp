/*
 * Resolves services by contract and id: the search climbs from the asking container through its
 * parents, and the container holding the binding makes the object, casts it to the contract and
 * decorates it. GroupInstance is where bound objects are made and kept, whether a resolve, the end
 * of installing or a loaded source asks for them. Injections queue up until FinishInstall and run
 * at once afterwards. Making an object can re-enter the container and add bindings, so lists are
 * copied or walked by index while objects are made.
 */
#include "engine/di/DiContainer.h"

#include <algorithm>
#include <unordered_set>

namespace engine {
namespace {

// An exact match needs no registry, while a deriving consumer matches only when both types are
// registered. Without a consumer the answer is false, so a conditional binding stays out of
// resolves that name nobody.
bool ConsumerMatches(const std::type_info& wanted, const std::type_info* consumer) {
    if (consumer == nullptr) {
        return false;
    }
    if (*consumer == wanted) {
        return true;
    }
    const TypeInfo* consumerInfo = TypeRegistry::Instance().Find(std::type_index(*consumer));
    const TypeInfo* wantedInfo = TypeRegistry::Instance().Find(std::type_index(wanted));
    return consumerInfo != nullptr && wantedInfo != nullptr && consumerInfo->IsA(*wantedInfo);
}

} // namespace

DiContainer::DiContainer(PrivateTag, std::string name, std::shared_ptr<DiContainer> parent)
    : m_name(std::move(name)), m_parent(std::move(parent)), m_kernel(*this) {}

DiContainer::~DiContainer() {
    Dispose();
}

std::shared_ptr<DiContainer> DiContainer::Create(std::string name) {
    return std::make_shared<DiContainer>(PrivateTag{}, std::move(name), nullptr);
}

std::shared_ptr<DiContainer> DiContainer::CreateSubContainer(std::string name) {
    // The child holds its parent strongly and the parent holds the child weakly. A parent
    // therefore outlives its children, and the two form no ownership cycle.
    auto child = std::make_shared<DiContainer>(PrivateTag{}, std::move(name), shared_from_this());
    // Expired entries are dropped here, so the list does not keep growing when many short-lived
    // children are made.
    std::erase_if(m_children, [](const std::weak_ptr<DiContainer>& weak) { return weak.expired(); });
    m_children.push_back(child);
    return child;
}

std::shared_ptr<BindingGroup> DiContainer::AddGroup(std::vector<ContractCast> contracts,
                                                    std::type_index concrete) {
    auto group = std::make_shared<BindingGroup>();
    group->contracts = std::move(contracts);
    group->concrete = concrete;
    group->decorated.resize(group->contracts.size());
    group->boundContracts = group->contracts.size();
    for (std::size_t i = 0; i < group->contracts.size(); ++i) {
        // Each index entry is the group plus the contract's position in it. A group with two
        // contracts is listed under two types, as {group, 0} and {group, 1}; the position later
        // picks the matching cast and decorated slot, so the order of contracts must stay as it
        // is.
        m_bindings[group->contracts[i].contract].push_back({group, i});
    }
    m_groups.push_back(group);
    return group;
}

DiContainer& DiContainer::Root() {
    DiContainer* root = this;
    while (root->m_parent) {
        root = root->m_parent.get();
    }
    return *root;
}

std::shared_ptr<void> DiContainer::GroupInstance(BindingGroup& group, const InjectContext& context) {
    if (group.instance) {
        return group.instance;
    }
    // Groups of the same concrete type share one object: the second group takes the first one's
    // object from m_singles, and its own create never runs.
    if (group.scope == BindingScope::Single) {
        const auto single = m_singles.find(group.concrete);
        if (single != m_singles.end()) {
            group.instance = single->second;
            return group.instance;
        }
    }
    // The stack lives in the root, so a cycle running through parent and child containers is
    // reported as one chain. If A's constructor needs B and B's needs A, the second entry into A's
    // group finds building set, logs "A -> B -> A" and returns null.
    auto& stack = Root().m_buildStack;
    if (group.building) {
        std::string chain;
        for (const std::string& name : stack) {
            chain += name + " -> ";
        }
        Log::Error("DiContainer '" + m_name + "': circular dependency: " + chain + TypeName(group.concrete));
        return nullptr;
    }
    if (!group.create) {
        Log::Error("DiContainer '" + m_name + "': binding of '" + TypeName(group.concrete) +
                   "' has no source");
        return nullptr;
    }
    group.building = true;
    stack.push_back(TypeName(group.concrete));
    std::shared_ptr<void> made = group.create(*this, context);
    // Runs twice for a kept object. The check on building makes the second run do nothing; without
    // it, that run would pop the stack entry of an outer build.
    const auto finishBuilding = [&] {
        if (group.building) {
            group.building = false;
            stack.pop_back();
        }
    };
    // A null result is not kept, so the next resolve tries create again.
    if (made && group.scope != BindingScope::Transient) {
        group.instance = made;
        if (group.scope == BindingScope::Single) {
            m_singles[group.concrete] = made;
        }
        // Kept before its inject step, so what it injects may resolve it back.
        finishBuilding();
    }
    // For a transient object building is still set here, so one that injects its own binding is
    // reported as a cycle instead of recursing forever.
    if (made && group.inject) {
        group.inject(*this, made.get());
    }
    finishBuilding();
    return made;
}

void DiContainer::ShareSingleInstance(const BindingGroup& group) {
    if (group.fromInstance && group.scope == BindingScope::Single) {
        // Called after both the instance and the scope are set, in whichever order they are
        // chained, and acts once both are there. The first object registered for a type stays; a
        // later one does not replace it for the other bindings.
        m_singles.try_emplace(group.concrete, group.instance);
    }
}

bool DiContainer::Matches(const BindingGroup& group, std::string_view id, const InjectContext& context) {
    return group.id == id &&
           (group.whenInjectedInto == nullptr || ConsumerMatches(*group.whenInjectedInto, context.consumer));
}

// A matching conditional binding beats plain ones, and within each kind the first bound wins. Two
// plain matches alone log an error and give the first; with a conditional match beside them, that
// one is chosen silently.
bool DiContainer::FindBinding(std::type_index type, std::string_view id, const InjectContext& context,
                              Binding& found) {
    const auto it = m_bindings.find(type);
    if (it == m_bindings.end()) {
        return false;
    }
    const Binding* conditional = nullptr;
    const Binding* plain = nullptr;
    int plainCount = 0;
    for (const Binding& binding : it->second) {
        if (!Matches(*binding.group, id, context)) {
            continue;
        }
        if (binding.group->whenInjectedInto != nullptr) {
            conditional = conditional != nullptr ? conditional : &binding;
        } else {
            plain = plain != nullptr ? plain : &binding;
            ++plainCount;
        }
    }
    if (conditional == nullptr && plainCount > 1) {
        Log::Error("DiContainer '" + m_name + "': " + std::to_string(plainCount) + " bindings match " +
                   DescribeType(type, id) + "; using the first");
    }
    const Binding* chosen = conditional != nullptr ? conditional : plain;
    if (chosen == nullptr) {
        return false;
    }
    // Copied out, because making the object may add bindings and move the elements the pointers
    // refer to.
    found = *chosen;
    return true;
}

std::shared_ptr<void> DiContainer::Produce(const Binding& binding, const InjectContext& context) {
    BindingGroup& group = *binding.group;
    std::shared_ptr<void> object = GroupInstance(group, context);
    if (!object) {
        return nullptr;
    }
    const ContractCast& cast = group.contracts[binding.contract];
    // With several bases the contract's address can differ from the object's, so the pointer is
    // converted instead of reused. Null means the concrete type does not have this contract.
    void* view = cast.Apply(object.get());
    if (view == nullptr) {
        Log::Error("DiContainer '" + m_name + "': '" + TypeName(group.concrete) + "' is not a '" +
                   TypeName(cast.contract) + "'");
        return nullptr;
    }
    // The result points at the contract view but shares ownership of the whole object, so it is
    // destroyed as its concrete type.
    return ApplyDecorators(group, binding.contract, std::shared_ptr<void>(object, view));
}

std::shared_ptr<void> DiContainer::ApplyDecorators(BindingGroup& group, std::size_t contract,
                                                   std::shared_ptr<void> view) {
    const auto it = m_decorators.find(group.contracts[contract].contract);
    if (it == m_decorators.end()) {
        return view;
    }
    // Kept objects reuse the view decorated first, so a decorator added after that does not reach
    // them. Transient objects are decorated anew on each resolve.
    if (group.KeepsInstance() && group.decorated[contract]) {
        return group.decorated[contract];
    }
    // A copy, since building a decorator may register another one.
    const auto decorators = it->second;
    for (const auto& decorate : decorators) {
        // Each decorator receives the previous result: adding D1 and then D2 gives D2(D1(object)).
        // If one fails, the resolve gives null and nothing is kept.
        view = decorate(*this, view);
        if (!view) {
            return nullptr;
        }
    }
    if (group.KeepsInstance()) {
        group.decorated[contract] = view;
    }
    return view;
}

std::shared_ptr<void> DiContainer::ResolveErased(std::type_index type, std::string_view id,
                                                 const InjectContext& context, bool required) {
    for (DiContainer* container = this; container != nullptr; container = container->m_parent.get()) {
        Binding binding;
        if (container->FindBinding(type, id, context, binding)) {
            // The owning container makes the object, so its dependencies are looked up from there
            // and not from the child that asked. The nearest match ends the search even when
            // making it fails; parents are not tried then.
            return container->Produce(binding, context);
        }
    }
    if (required) {
        std::string message = "DiContainer '" + m_name + "': no binding for " + DescribeType(type, id);
        if (context.consumer != nullptr) {
            message += ", needed by '" + TypeName(std::type_index(*context.consumer)) + "'";
        }
        if (m_disposed) {
            message += " (the container is disposed)";
        }
        Log::Error(message);
    }
    return nullptr;
}

// Collects from this container first and then from each parent. Conditional and plain matches both
// count, and objects that could not be made are left out.
std::vector<std::shared_ptr<void>> DiContainer::ResolveAllErased(std::type_index type, std::string_view id,
                                                                 const InjectContext& context) {
    std::vector<std::shared_ptr<void>> result;
    for (DiContainer* container = this; container != nullptr; container = container->m_parent.get()) {
        const auto it = container->m_bindings.find(type);
        if (it == container->m_bindings.end()) {
            continue;
        }
        // A copy: making one object may add bindings to this very list.
        const std::vector<Binding> bindings = it->second;
        for (const Binding& binding : bindings) {
            if (Matches(*binding.group, id, context)) {
                if (auto object = container->Produce(binding, context)) {
                    result.push_back(std::move(object));
                }
            }
        }
    }
    return result;
}

// Looks in this container only and checks neither ids nor conditions. The concrete type is
// returned alongside, since the erased pointer no longer tells it.
std::vector<std::pair<std::shared_ptr<void>, std::type_index>>
DiContainer::ResolveLocal(std::type_index contract) {
    std::vector<std::pair<std::shared_ptr<void>, std::type_index>> result;
    const auto it = m_bindings.find(contract);
    if (it == m_bindings.end()) {
        return result;
    }
    const std::vector<Binding> bindings = it->second;
    for (const Binding& binding : bindings) {
        if (auto object = Produce(binding, {})) {
            result.emplace_back(std::move(object), binding.group->concrete);
        }
    }
    return result;
}

void DiContainer::BindInterfacesAndSelfToInstance(const TypeInfo& type, std::shared_ptr<void> instance,
                                                  std::string_view id) {
    std::vector<const TypeInfo*> contracts = type.AllInterfaces();
    contracts.push_back(&type);
    BindInstance(type, std::move(instance), contracts, id);
}

void DiContainer::BindInstance(const TypeInfo& type, std::shared_ptr<void> instance,
                               const std::vector<const TypeInfo*>& contracts, std::string_view id) {
    if (!instance) {
        Log::Error("DiContainer '" + m_name + "': BindInstance of a null '" + type.Name() + "'");
        return;
    }
    std::vector<ContractCast> casts;
    for (const TypeInfo* contract : contracts) {
        if (contract == nullptr || !type.IsA(*contract)) {
            Log::Error("DiContainer '" + m_name + "': '" + type.Name() + "' is not a '" +
                       (contract != nullptr ? contract->Name() : std::string("(null)")) +
                       "'; contract skipped");
            continue;
        }
        // Without a cast function, Apply converts through the type registry.
        casts.push_back({contract->Index(), nullptr, &type, contract});
    }
    auto group = AddGroup(std::move(casts), type.Index());
    group->id = std::string(id);
    group->instance = std::move(instance);
    // The scope stays transient, so this flag is what makes KeepsInstance true and lets decorated
    // views be kept.
    group->fromInstance = true;
}

bool DiContainer::UnbindErased(std::type_index type, std::string_view id) {
    const auto it = m_bindings.find(type);
    if (it == m_bindings.end()) {
        return false;
    }
    return std::erase_if(it->second, [id](const Binding& binding) {
               if (binding.group->id != id) {
                   return false;
               }
               // Only this contract's entry goes; the group stays reachable through its others.
               // Once the count reaches 0, a non-lazy group is no longer made.
               --binding.group->boundContracts;
               return true;
           }) > 0;
}

// Conditions are not checked, so a binding meant for one consumer type counts for everyone.
bool DiContainer::HasBindingErased(std::type_index type, std::string_view id) const {
    for (const DiContainer* container = this; container != nullptr; container = container->m_parent.get()) {
        const auto it = container->m_bindings.find(type);
        if (it != container->m_bindings.end() &&
            std::any_of(it->second.begin(), it->second.end(),
                        [id](const Binding& binding) { return binding.group->id == id; })) {
            return true;
        }
    }
    return false;
}

void DiContainer::AddDecorator(std::type_index contract, Decorator decorate) {
    m_decorators[contract].push_back(std::move(decorate));
}

// The nearest container with an entry decides: with 5 in the parent and -1 in the child, the child
// sees -1 and the parent 5. Types without an entry get 0.
int DiContainer::ExecutionOrderOf(std::type_index concrete) const {
    for (const DiContainer* container = this; container != nullptr; container = container->m_parent.get()) {
        const auto it = container->m_executionOrders.find(concrete);
        if (it != container->m_executionOrders.end()) {
            return it->second;
        }
    }
    return 0;
}

const TemplateInstantiator* DiContainer::FindTemplateInstantiator() const {
    for (const DiContainer* container = this; container != nullptr; container = container->m_parent.get()) {
        if (container->m_templateInstantiator) {
            return &container->m_templateInstantiator;
        }
    }
    return nullptr;
}

void DiContainer::QueueInjection(const void* identity, std::function<void(DiContainer&)> inject) {
    // Before installing ends, bindings the object needs may not exist yet, so the injection waits.
    // The identity matters only for the queue, where it prevents injecting an object twice.
    if (m_installed) {
        inject(*this);
        return;
    }
    m_injectQueue.push_back({identity, std::move(inject)});
}

void DiContainer::FinishInstall() {
    if (m_installed) {
        Log::Warning("DiContainer '" + m_name + "': FinishInstall called twice");
        return;
    }
    // Injecting may queue more objects; they are injected in the same pass.
    std::unordered_set<const void*> injected;
    for (std::size_t i = 0; i < m_injectQueue.size(); ++i) {
        if (injected.insert(m_injectQueue[i].object).second) {
            // Copied before the call, because injecting may queue more and reallocate the vector.
            auto inject = m_injectQueue[i].inject;
            inject(*this);
        }
    }
    m_injectQueue.clear();
    // Set after the queue has drained, so late additions join it, and before non-lazy objects are
    // made, so injections they request run at once.
    m_installed = true;
    const auto groups = m_groups;
    for (const auto& group : groups) {
        if (group->nonLazy && group->boundContracts > 0 && !group->waitsForSource) {
            GroupInstance(*group, {});
        }
    }
}

// Whichever comes last makes the object: if the source is ready first, clearing the flag leaves it
// to FinishInstall; if installing ended first, it is made here.
void DiContainer::SourceReady(BindingGroup& group) {
    group.waitsForSource = false;
    if (m_installed && !m_disposed && group.nonLazy && group.boundContracts > 0) {
        GroupInstance(group, {});
    }
}

void DiContainer::Dispose() {
    if (m_disposed) {
        return;
    }
    // Set first, so a call coming back from a child or the kernel returns at once.
    m_disposed = true;
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        if (auto child = it->lock()) {
            child->Dispose();
        }
    }
    m_children.clear();
    // The bindings are still in place here, so disposables can resolve services while they shut
    // down.
    m_kernel.Dispose();
    // Services may hold this container; dropping them here breaks those cycles.
    auto groups = std::move(m_groups);
    auto bindings = std::move(m_bindings);
    auto singles = std::move(m_singles);
    auto decorators = std::move(m_decorators);
    m_injectQueue.clear();
    m_templateInstantiator = nullptr;
}

} // namespace engine
