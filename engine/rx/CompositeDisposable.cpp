#include "engine/rx/CompositeDisposable.h"

namespace engine {

CompositeDisposable::~CompositeDisposable() {
    Clear();
}

void CompositeDisposable::Add(Disposable disposable) {
    if (m_disposed) {
        disposable.Dispose();
        return;
    }
    m_items.push_back(std::move(disposable));
}

void CompositeDisposable::Dispose() {
    m_disposed = true;
    Clear();
}

void CompositeDisposable::Clear() {
    // Swapped out first: a disposed subscription may add to or clear this composite.
    std::vector<Disposable> items;
    items.swap(m_items);
    for (auto& item : items) {
        item.Dispose();
    }
}

} // namespace engine
