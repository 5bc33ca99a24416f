/*
 * Provides the object model that the saved JSON tests write and read. A Profile owns a nested
 * Bonus, reactive values and a list of IThing pointers, whose concrete classes share the Thing
 * base. Each described class has a static Describe that passes its members to JsonMembers, and the
 * order of those calls is the order in the written text. Fields are bound directly, properties
 * through a getter and setter, and computed members through a getter alone.
 */
#pragma once

#include "engine/json/JsonMembers.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testmodels {

/// Stands in for a reactive property: counts how often it is set.
template <typename T>
class StandInReactive {
public:
    explicit StandInReactive(T value = T()) : m_value(value) {}
    const T& Value() const { return m_value; }
    // Counts each call, even when the new value equals the old one, so a test can tell a repeated
    // set from a single one. The constructor's value is not counted.
    void SetValue(T value) {
        m_value = value;
        ++m_sets;
    }
    // Constant, which is why the written form of a reactive value shows "HasValue": true even for
    // a default value.
    bool HasValue() const { return true; }
    int Sets() const { return m_sets; }

private:
    T m_value;
    int m_sets = 0;
};

struct IThing {
    virtual ~IThing() = default;
    virtual bool IsEquipable() const = 0;
};

/// The shared base of the things; abstract.
class Thing : public IThing {
public:
    // Left out of the text while unset, unlike an empty string.
    std::optional<std::string> Id;
    StandInReactive<double> ReactiveValue;

    double Value() const { return m_value; }
    // Keeps the plain value and the reactive copy equal; writing to ReactiveValue directly would
    // leave m_value behind.
    void SetValue(double value) {
        m_value = value;
        ReactiveValue.SetValue(value);
    }

    // Value is bound through its accessors rather than as a field, so that setting it also goes
    // through SetValue and updates ReactiveValue.
    static void Describe(engine::JsonMembers<Thing>& m) {
        m.Field("Id", &Thing::Id)
            .Field("ReactiveValue", &Thing::ReactiveValue)
            .Property("Value", &Thing::Value, &Thing::SetValue);
    }

private:
    double m_value = 0;
};

class Coin final : public Thing {
public:
    Coin() { Id = "Coins"; }
    bool IsEquipable() const override { return m_equipable; }
    void SetEquipable(bool equipable) { m_equipable = equipable; }

    // Calling Base last puts the derived members ahead of those of Thing in the text.
    static void Describe(engine::JsonMembers<Coin>& m) {
        m.Property("IsEquipable", &Coin::IsEquipable, &Coin::SetEquipable).Base<Thing>();
    }

private:
    bool m_equipable = false;
};

/// Nested in a config class in its full name ("Config+Slotted").
class Slotted final : public Thing {
public:
    // Stays -1 until a slot is assigned.
    int SlotIndex = -1;
    bool IsEquipable() const override { return true; }

    // IsEquipable is fixed to true by the class and has no setter, so it is described as computed.
    static void Describe(engine::JsonMembers<Slotted>& m) {
        m.Field("SlotIndex", &Slotted::SlotIndex)
            .Computed("IsEquipable", &Slotted::IsEquipable)
            .Base<Thing>();
    }
};

/// Known to the type registry but not marked as a saved class: a tag naming it must not create it.
class Unsaved final : public Thing {
public:
    // Counts constructions across the whole program in a static, so a test should compare against
    // the value before its own action rather than assume zero.
    Unsaved() { ++constructed; }
    bool IsEquipable() const override { return false; }
    static void Describe(engine::JsonMembers<Unsaved>& m) { m.Base<Thing>(); }
    static inline int constructed = 0;
};

struct Bonus {
    float AddPercentes = 0;
    std::int64_t EndTime = 0;

    static void Describe(engine::JsonMembers<Bonus>& m) {
        m.Field("AddPercentes", &Bonus::AddPercentes).Field("EndTime", &Bonus::EndTime);
    }
};

/// Shaped like a player profile: nested object, reactive values, none values, lists of things.
class Profile {
public:
    Bonus CurrentTimeBonus;
    StandInReactive<bool> IsBonusTimeActive;
    int CurrentLevelNumber = 1;
    StandInReactive<int> CurrentLevelIndex;
    std::optional<std::string> Id;
    std::string Notification;
    float PlayTime = 0;
    bool SoundEnabled = true;
    engine::DateTime LastGameTime;
    engine::TimeSpan LastCurrentTime;
    std::vector<std::string> PassedIds;

    // Returns the list itself by reference, so callers can fill or replace the elements in place.
    std::vector<std::shared_ptr<IThing>>& Items() { return m_items; }
    int FailsCount() const { return m_failsCount; }

    // Binds m_items directly although it is private, which works because Describe is a member of
    // the class. Adding, removing or moving a call here changes the text that the write tests
    // expect.
    static void Describe(engine::JsonMembers<Profile>& m) {
        m.Field("CurrentTimeBonus", &Profile::CurrentTimeBonus)
            .Field("IsBonusTimeActive", &Profile::IsBonusTimeActive)
            .Field("CurrentLevelNumber", &Profile::CurrentLevelNumber)
            .Field("CurrentLevelIndex", &Profile::CurrentLevelIndex)
            .Field("Id", &Profile::Id)
            .Field("Notification", &Profile::Notification)
            .Field("PlayTime", &Profile::PlayTime)
            .Field("SoundEnabled", &Profile::SoundEnabled)
            .Field("LastGameTime", &Profile::LastGameTime)
            .Field("LastCurrentTime", &Profile::LastCurrentTime)
            .Field("PassedIds", &Profile::PassedIds)
            .Field("Items", &Profile::m_items)
            .Computed("FailsCount", &Profile::FailsCount);
    }

private:
    std::vector<std::shared_ptr<IThing>> m_items;
    // No setter exists, so the computed FailsCount is 4 for a Profile in these tests.
    int m_failsCount = 4;
};

} // namespace testmodels
