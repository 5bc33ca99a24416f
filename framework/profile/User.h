#pragma once

#include "engine/core/Event.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"
#include "framework/data/DataModelOf.h"
#include "framework/profile/CoinsCurrency.h"
#include "framework/profile/UserModel.h"

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace framework {

/// The player profile: items merged by id, equipped items with their events, the coin balance, progress
/// and attempts. Only IncAttemptsCount saves; after any other change the caller calls Save().
class User : public DataModelOf<UserModel> {
public:
    using ItemPtr = std::shared_ptr<IItem>;
    using InjectDeps =
        engine::Deps<engine::Dep<SaveDataCommand::Factory>, engine::Dep<LoadDataCommand::Factory>,
                     engine::OptionalDep<engine::KeyValueStore>>;

    void Inject(std::shared_ptr<SaveDataCommand::Factory> saveDataCommandFactory,
                std::shared_ptr<LoadDataCommand::Factory> loadDataCommandFactory,
                std::shared_ptr<engine::KeyValueStore> store);

    engine::Event<const ItemPtr&> EventItemEquiped;
    engine::Event<const ItemPtr&> EventItemUnequiped;
    engine::Event<const ItemPtr&, const ItemPtr&> EventEquipedItemChanged;

    /// The coins item's amount; 0 (logged) when there is no coins item.
    double CoinsCount() const;
    /// Sets the coins item's amount; logged and ignored when there is none.
    void SetCoinsCount(double coins);
    /// Follows the coins item's amount.
    const engine::ReadOnlyReactiveProperty<double>& CoinsCountReactive() const { return m_coinsCountView; }

    /// The first inventory item whose class is exactly T.
    template <typename T>
    std::shared_ptr<T> GetItem() const {
        for (const ItemPtr& item : Data().Items()) {
            if (item != nullptr && typeid(*item) == typeid(T)) {
                return std::static_pointer_cast<T>(item);
            }
        }
        return nullptr;
    }
    /// The first inventory item with the id.
    ItemPtr GetItem(std::string_view itemId) const;
    /// Every inventory item whose class is exactly T, in inventory order.
    template <typename T>
    std::vector<std::shared_ptr<T>> GetItems() const {
        std::vector<std::shared_ptr<T>> items;
        for (const ItemPtr& item : Data().Items()) {
            if (item != nullptr && typeid(*item) == typeid(T)) {
                items.push_back(std::static_pointer_cast<T>(item));
            }
        }
        return items;
    }
    /// The T of the inventory, added (amount 0) when there is none.
    template <typename T>
    std::shared_ptr<T> GetOrCreateItem() {
        if (std::shared_ptr<T> held = GetItem<T>()) {
            return held;
        }
        auto created = std::make_shared<T>();
        created->SetValue(0);
        AddItem(created, true, true);
        return created;
    }

    /// Adds the amount to the held item of the same id, or appends the item; then equips it when it is
    /// equipable and autoEquip is set.
    void AddItem(const ItemPtr& addItem, bool autoEquip = true, bool autoUnequip = true);
    /// Takes the amount from the held item of exactly T with the same id; no lower bound.
    template <typename T>
    void DecreaseItem(const std::shared_ptr<T>& item) {
        if (item != nullptr) {
            DecreaseItemOfClass(*item, typeid(T));
        }
    }

    bool IsEquippedItem(const ItemPtr& item) const;
    /// The first equipped entry whose class is exactly the type.
    ItemPtr GetEquippedItem(const std::type_info& type) const;
    void EquipItem(std::string_view itemId, bool unequipSameType = false);
    void EquipItem(const ItemPtr& item, bool unequipSameType = true);
    void UnequipItem(const ItemPtr& item);
    void UnequipItem(std::string_view itemId);

    /// Counts a try of the current level and saves.
    void IncAttemptsCount();

protected:
    void SetPersistence(std::shared_ptr<UserModel> data) override;

private:
    /// Removes every equipped entry with the id (none matches entries without one) and tells listeners.
    void UnequipById(const std::optional<std::string>& itemId);
    void DecreaseItemOfClass(const IItem& item, const std::type_info& type);
    void FollowCoins();

    std::shared_ptr<engine::KeyValueStore> m_store;
    engine::Disposable m_coinsSubscriber;
    engine::ReactiveProperty<double> m_coinsCountReactive{0.0};
    engine::ReadOnlyReactiveProperty<double> m_coinsCountView{m_coinsCountReactive};
};

} // namespace framework
