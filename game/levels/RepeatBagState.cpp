/*
 * Keeps a bag of positions and its latest picks in a key-value store; the object caches none of
 * them, so each read goes to the store. The bag is saved as comma-separated text by Join and read
 * back by Parse. StorePick records a pick and the remaining bag in one call.
 */
#include "game/levels/RepeatBagState.h"

#include <charconv>

namespace game {

RepeatBagState::RepeatBagState(std::shared_ptr<engine::KeyValueStore> store, std::string prefix)
    : m_store(std::move(store)), m_prefix(std::move(prefix)) {}

std::vector<int> RepeatBagState::Bag(int limit) const {
    std::vector<int> bag;
    for (const int position : Parse(m_store->GetString(Key(".rlik")))) {
        if (position >= 0 && position < limit) {
            bag.push_back(position);
        }
    }
    return bag;
}

void RepeatBagState::SetBag(const std::vector<int>& bag) {
    m_store->SetString(Key(".rlik"), Join(bag));
}

int RepeatBagState::LastIndex() const {
    return m_store->GetInt(Key(".rlli"), 0);
}

int RepeatBagState::LastLevel() const {
    // The default of -1 lies below level index 0, so with nothing stored even index 0 counts as
    // new.
    return m_store->GetInt(Key(".rlll"), -1);
}

int RepeatBagState::PreviousIndex() const {
    return m_store->GetInt(Key(".rlpi"), 0);
}

void RepeatBagState::StorePick(int index, int level, const std::vector<int>& rest) {
    // Must come first, since LastIndex reads the key that the next line overwrites. With pick 2
    // stored, StorePick(5, 11, {0, 3}) leaves 2 as previous, 5 as last and "0,3" as the bag.
    m_store->SetInt(Key(".rlpi"), LastIndex());
    m_store->SetInt(Key(".rlli"), index);
    m_store->SetInt(Key(".rlll"), level);
    SetBag(rest);
}

std::string RepeatBagState::Join(const std::vector<int>& positions) {
    std::string text;
    for (const int position : positions) {
        text += (text.empty() ? "" : ",") + std::to_string(position);
    }
    return text;
}

std::vector<int> RepeatBagState::Parse(const std::string& text) {
    std::vector<int> positions;
    std::size_t start = 0;
    // With <=, empty text or a trailing comma gives one last empty piece, which is dropped;
    // "3,,x,5" gives 3 and 5.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        int value = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        const auto [ptr, error] = std::from_chars(first, last, value);
        // A piece that is not a whole number is dropped, not guessed at.
        if (error == std::errc() && ptr == last && first != last) {
            positions.push_back(value);
        }
        start = end + 1;
    }
    return positions;
}

} // namespace game
