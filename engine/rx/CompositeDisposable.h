#pragma once

#include "engine/rx/Disposable.h"

#include <vector>

namespace engine {

/// A group of subscriptions ended together; it also ends them when it is destroyed, so an
/// owner's member composite never outlives the owner's callbacks.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    ~CompositeDisposable();
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    /// Keeps the handle; after Dispose() a new handle is disposed at once.
    void Add(Disposable disposable);
    /// Disposes every handle in the order added; the composite stays closed.
    void Dispose();
    /// Disposes every handle in the order added; the composite stays usable.
    void Clear();
    bool IsDisposed() const { return m_disposed; }
    std::size_t Count() const { return m_items.size(); }

private:
    std::vector<Disposable> m_items;
    bool m_disposed = false;
};

} // namespace engine
