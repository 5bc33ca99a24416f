/*
 * Runs the player's inventory on top of a replaceable UserModel: items are found by id or exact
 * class, merged when their ids match, and equipped by entering them in a second list. The balance
 * lives in a coins item, and a subscription mirrors it into a reactive property. Inject must
 * supply the store before a loaded model arrives, because SetPersistence hands that store on to
 * the new model.
 */
#include "framework/profile/User.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cctype>

namespace framework {
namespace {

const auto regUser = engine::TypeRegistration<User>("User")
                         .FullName("Modules.Core.Modules.Scripts.Model.User.User", "Quarn.Core.Modules")
                         .Base<DataModel>();

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// An item without an id matches nothing, not even an empty itemId.
bool HasId(const std::shared_ptr<IItem>& item, std::string_view itemId) {
    return item != nullptr && item->Id().has_value() && *item->Id() == itemId;
}

} // namespace

void User::Inject(std::shared_ptr<SaveDataCommand::Factory> saveDataCommandFactory,
                  std::shared_ptr<LoadDataCommand::Factory> loadDataCommandFactory,
                  std::shared_ptr<engine::KeyValueStore> store) {
    DataModel::Inject(std::move(saveDataCommandFactory), std::move(loadDataCommandFactory));
    m_store = std::move(store);
    // The current model gets the store here; later ones get it in SetPersistence.
    Data().SetStore(m_store);
}

void User::SetPersistence(std::shared_ptr<UserModel> data) {
    // Stops the old coins item from writing into the balance while the model is being replaced.
    m_coinsSubscriber.Dispose();
    data->SetStore(m_store);
    DataModelOf<UserModel>::SetPersistence(std::move(data));
    // Has to follow the base call, since the coins item is looked up through Data().
    FollowCoins();
    Data().AfterLoad();
}

void User::FollowCoins() {
    m_coinsSubscriber.Dispose();
    // Creating the item at 0 when the profile has none guarantees something to subscribe to.
    std::shared_ptr<CoinsCurrency> coins = GetOrCreateItem<CoinsCurrency>();
    m_coinsSubscriber = coins->ReactiveValue().Subscribe(
        [this](const double& value) { m_coinsCountReactive.SetValue(value); });
}

double User::CoinsCount() const {
    if (std::shared_ptr<CoinsCurrency> coins = GetItem<CoinsCurrency>()) {
        return coins->Value();
    }
    engine::Log::Error("User: CoinsCount: the profile holds no coins item");
    return 0;
}

void User::SetCoinsCount(double coins) {
    if (std::shared_ptr<CoinsCurrency> held = GetItem<CoinsCurrency>()) {
        // Going through the item also updates CoinsCountReactive, which follows it.
        held->SetValue(coins);
        return;
    }
    engine::Log::Error("User: SetCoinsCount: the profile holds no coins item");
}

User::ItemPtr User::GetItem(std::string_view itemId) const {
    for (const ItemPtr& item : Data().Items()) {
        if (HasId(item, itemId)) {
            return item;
        }
    }
    return nullptr;
}

void User::AddItem(const ItemPtr& addItem, bool autoEquip, bool autoUnequip) {
    if (addItem == nullptr) {
        engine::Log::Error("User: AddItem: no item");
        return;
    }
    ItemPtr held;
    for (const ItemPtr& item : Data().Items()) {
        // Two items without ids compare equal here, so they merge as well.
        if (item != nullptr && item->Id() == addItem->Id()) {
            held = item;
            break;
        }
    }
    if (held != nullptr) {
        // Holding 5 and adding 3 leaves 8 in the held object; addItem itself is not stored.
        held->SetValue(held->Value() + addItem->Value());
    } else {
        Data().Items().push_back(addItem);
        held = addItem;
    }
    if (autoEquip && held->IsEquipable()) {
        EquipItem(held, autoUnequip);
    }
}

void User::DecreaseItemOfClass(const IItem& item, const std::type_info& type) {
    for (const ItemPtr& held : Data().Items()) {
        // Class and id must both match. Only the first match is charged, and it stays in the list
        // even at 0.
        if (held != nullptr && typeid(*held) == type && held->Id() == item.Id()) {
            held->SetValue(held->Value() - item.Value());
            return;
        }
    }
}

bool User::IsEquippedItem(const ItemPtr& item) const {
    if (item == nullptr) {
        return false;
    }
    const auto& equipped = Data().EquippedItems();
    return std::any_of(equipped.begin(), equipped.end(), [&item](const ItemPtr& entry) {
        return entry != nullptr && entry->Id() == item->Id();
    });
}

User::ItemPtr User::GetEquippedItem(const std::type_info& type) const {
    for (const ItemPtr& entry : Data().EquippedItems()) {
        if (entry != nullptr && typeid(*entry) == type) {
            return entry;
        }
    }
    return nullptr;
}

void User::EquipItem(std::string_view itemId, bool unequipSameType) {
    if (IsBlank(itemId)) {
        return;
    }
    EquipItem(GetItem(itemId), unequipSameType);
}

void User::EquipItem(const ItemPtr& item, bool unequipSameType) {
    if (item == nullptr) {
        return;
    }
    ItemPtr old;
    if (unequipSameType) {
        // Only the first entry of the same class is looked up. The copy in old keeps that item
        // alive for the change event after its entry is erased.
        old = GetEquippedItem(typeid(*item));
        if (old != nullptr) {
            UnequipItem(old);
        }
    }
    // In a replacement, listeners hear unequipped, then equipped, then changed; the new entry is
    // in the list before the last two.
    Data().EquippedItems().push_back(item);
    EventItemEquiped(item);
    if (old != nullptr) {
        EventEquipedItemChanged(old, item);
    }
}

void User::UnequipItem(const ItemPtr& item) {
    if (item == nullptr) {
        return;
    }
    UnequipById(item->Id());
}

void User::UnequipItem(std::string_view itemId) {
    UnequipById(std::string(itemId));
}

void User::UnequipById(const std::optional<std::string>& itemId) {
    std::erase_if(Data().EquippedItems(),
                  [&itemId](const ItemPtr& entry) { return entry != nullptr && entry->Id() == itemId; });
    if (EventItemUnequiped.Empty()) {
        return;
    }
    const auto& items = Data().Items();
    const auto held = std::find_if(items.begin(), items.end(), [&itemId](const ItemPtr& item) {
        return item != nullptr && item->Id() == itemId;
    });
    // Reports the inventory's object with that id, so listeners must accept null when the
    // inventory has none.
    EventItemUnequiped(held != items.end() ? *held : nullptr);
}

void User::IncAttemptsCount() {
    UserModel& model = Data();
    // Three tries at index 4 count 1, 2, 3; the first at index 5 starts again at 1.
    if (model.AttemptsLevel == model.CurrentLevelIndex.Value()) {
        ++model.AttemptsCount;
    } else {
        model.AttemptsLevel = model.CurrentLevelIndex.Value();
        model.AttemptsCount = 1;
    }
    Save();
}

} // namespace framework
