#pragma once

#include "engine/rx/ReactiveProperty.h"

#include <optional>
#include <string>

namespace framework {

/// An inventory entry: an id and an amount whose changes can be watched.
class IItem {
public:
    virtual ~IItem() = default;

    virtual engine::ReactiveProperty<double>& ReactiveValue() = 0;
    /// None until set.
    virtual const std::optional<std::string>& Id() const = 0;
    virtual void SetId(std::optional<std::string> id) = 0;
    virtual double Value() const = 0;
    virtual void SetValue(double value) = 0;
    virtual bool IsEquipable() const = 0;
};

} // namespace framework
