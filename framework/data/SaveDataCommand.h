#pragma once

#include "engine/di/Dependencies.h"
#include "engine/di/PlaceholderFactory.h"
#include "framework/commands/AbstractCommand.h"
#include "framework/data/IPersistence.h"
#include "framework/data/IStorage.h"

#include <memory>

namespace framework {

/// Writes one persistence holder's saved text under its default key; fails when the store refused it.
class SaveDataCommand : public AbstractCommand {
public:
    using ConstructorDeps = engine::Deps<engine::Dep<IStorage>>;
    class Factory : public engine::PlaceholderFactory<SaveDataCommand, std::shared_ptr<IPersistence>> {};

    SaveDataCommand(std::shared_ptr<IPersistence> data, std::shared_ptr<IStorage> storage)
        : _storage(std::move(storage)), _data(std::move(data)) {}

    void Execute() override;

private:
    std::shared_ptr<IStorage> _storage;
    std::shared_ptr<IPersistence> _data;
};

} // namespace framework
