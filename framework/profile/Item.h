/*
 * Holds an item's id and its amount, the amount both as a plain number and as a watchable
 * property. SetValue is the path that keeps the two equal.
 */
#pragma once

#include "engine/json/JsonMembers.h"
#include "framework/profile/IItem.h"

namespace framework {

/// Base of every item: writing Value also sets ReactiveValue, so watchers see every change.
class Item : public IItem {
public:
    // Setting the returned property directly leaves _value as it was; change amounts through
    // SetValue.
    engine::ReactiveProperty<double>& ReactiveValue() override { return m_reactiveValue; }
    const std::optional<std::string>& Id() const override { return m_id; }
    void SetId(std::optional<std::string> id) override { m_id = std::move(id); }
    double Value() const override { return _value; }
    void SetValue(double value) override {
        // Stored first: after SetValue(5), a watcher called by the next line already reads 5 from
        // Value().
        _value = value;
        m_reactiveValue.SetValue(value);
    }
    virtual void SetIsEquipable(bool isEquipable) = 0;

    static void Describe(engine::JsonMembers<Item>& m) {
        m.Property("Id", &Item::Id, &Item::SetId)
            .Field("ReactiveValue", &Item::m_reactiveValue)
            .Property("Value", &Item::Value, &Item::SetValue);
    }

private:
    std::optional<std::string> m_id;
    engine::ReactiveProperty<double> m_reactiveValue{0.0};
    double _value = 0;
};

} // namespace framework
