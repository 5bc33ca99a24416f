#pragma once

#include "engine/debug/DebugOption.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A group of console entries that one owner adds and keeps alive; the console lists
/// them only while the owner holds the container.
class DebugOptionContainer {
public:
    DebugOptionContainer() = default;
    DebugOptionContainer(const DebugOptionContainer&) = delete;
    DebugOptionContainer& operator=(const DebugOptionContainer&) = delete;

    /// Each Add returns the new option; an empty setter makes the property read-only.
    DebugOption& AddBool(std::string category, std::string name, std::function<bool()> get,
                         std::function<void(bool)> set = {});
    DebugOption& AddInt(std::string category, std::string name, std::function<int()> get,
                        std::function<void(int)> set = {});
    DebugOption& AddFloat(std::string category, std::string name, std::function<float()> get,
                          std::function<void(float)> set = {});
    DebugOption& AddString(std::string category, std::string name, std::function<std::string()> get,
                           std::function<void(const std::string&)> set = {});
    /// An enum shown by name and stored as its int value 0..names.size()-1.
    DebugOption& AddEnum(std::string category, std::string name, std::vector<std::string> names,
                         std::function<int()> get, std::function<void(int)> set = {});
    DebugOption& AddButton(std::string category, std::string name, std::function<void()> action);

    const std::vector<std::unique_ptr<DebugOption>>& Options() const { return m_options; }
    /// nullptr when no option has that name.
    DebugOption* Find(const std::string& name) const;

private:
    template <typename T, typename Set>
    DebugOption& AddProperty(std::string category, std::string name, DebugOptionKind kind,
                             std::function<T()> get, Set set, std::vector<std::string> enumNames = {});

    std::vector<std::unique_ptr<DebugOption>> m_options;
};

} // namespace engine
