#pragma once

#include "engine/di/Dependencies.h"
#include "engine/di/PlaceholderFactory.h"
#include "framework/commands/AbstractCommand.h"
#include "framework/data/IPersistence.h"
#include "framework/data/IStorage.h"
#include "framework/data/SaveDataCommand.h"

#include <memory>
#include <string>

namespace framework {

/// Reads one persistence holder from its default key; a missing text is first written with the holder's
/// defaults, which then are read back and JustCreate is set.
class LoadDataCommand : public AbstractCommand {
public:
    using ConstructorDeps = engine::Deps<engine::Dep<IStorage>, engine::Dep<SaveDataCommand::Factory>>;
    class Factory : public engine::PlaceholderFactory<LoadDataCommand, std::shared_ptr<IPersistence>> {};

    LoadDataCommand(std::shared_ptr<IPersistence> data, std::shared_ptr<IStorage> storage,
                    std::shared_ptr<SaveDataCommand::Factory> saveDataFactory)
        : _storage(std::move(storage)), _data(std::move(data)), _saveDataFactory(std::move(saveDataFactory)) {
    }

    void Execute() override;
    std::string ToString() const override;

private:
    void LoadStored(const std::string& key, bool justCreated);

    std::shared_ptr<IStorage> _storage;
    std::shared_ptr<IPersistence> _data;
    std::shared_ptr<SaveDataCommand::Factory> _saveDataFactory;
    /// The save of the defaults that a missing text starts.
    std::shared_ptr<SaveDataCommand> m_pendingSave;
};

} // namespace framework
