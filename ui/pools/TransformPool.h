#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <functional>
#include <vector>

namespace ui {

/// Flying items made after a prototype under the prototype's parent: renting reuses a returned item or
/// makes one, returning deactivates it for reuse.
class TransformPool {
public:
    /// Makes a new item; the default copies the prototype's image and rect.
    using Factory = std::function<engine::Transform*(engine::Transform& prototype)>;

    engine::Transform* Rent();
    void Return(engine::Transform* item);
    void SetFactory(Factory factory) { m_factory = std::move(factory); }
    std::size_t CreatedCount() const { return m_items.size(); }

    engine::Handle<engine::Transform> m_proto;

private:
    static engine::Transform* CopyOf(engine::Transform& prototype);

    Factory m_factory;
    std::vector<engine::Handle<engine::Transform>> m_items;
    std::vector<engine::Handle<engine::Transform>> m_free;
};

} // namespace ui
