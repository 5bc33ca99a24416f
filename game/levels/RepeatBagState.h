#pragma once

#include "engine/store/KeyValueStore.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// The saved state of a shuffled bag of level positions under one key prefix ("rrulc", "rrhlc"): the
/// positions still in the bag, the last pick, the level it was drawn for, and the pick before it.
class RepeatBagState {
public:
    RepeatBagState(std::shared_ptr<engine::KeyValueStore> store, std::string prefix);

    /// The stored bag; text that does not parse as positions is dropped, as are positions not below limit.
    std::vector<int> Bag(int limit) const;
    void SetBag(const std::vector<int>& bag);
    int LastIndex() const;
    int LastLevel() const;
    int PreviousIndex() const;
    /// Stores a new pick: the last one becomes the previous one.
    void StorePick(int index, int level, const std::vector<int>& rest);

    /// Positions joined by ","; parsed without throwing.
    static std::string Join(const std::vector<int>& positions);
    static std::vector<int> Parse(const std::string& text);

private:
    std::string Key(const char* suffix) const { return m_prefix + suffix; }

    std::shared_ptr<engine::KeyValueStore> m_store;
    std::string m_prefix;
};

} // namespace game
