#pragma once

#include "engine/core/Event.h"
#include "engine/di/DiContainer.h"
#include "framework/data/IPersistence.h"
#include "framework/data/LoadDataCommand.h"
#include "framework/data/SaveDataCommand.h"

#include <memory>

namespace framework {

/// Base of every saved data model: a service of the application-wide container that holds one saved
/// object and saves and loads it through storage under the model's full type name.
class DataModel : public IPersistence, public std::enable_shared_from_this<DataModel> {
public:
    using InjectDeps =
        engine::Deps<engine::Dep<SaveDataCommand::Factory>, engine::Dep<LoadDataCommand::Factory>>;

    void Inject(std::shared_ptr<SaveDataCommand::Factory> saveDataCommandFactory,
                std::shared_ptr<LoadDataCommand::Factory> loadDataCommandFactory);

    bool JustCreate() const override { return m_justCreate; }
    void SetJustCreate(bool justCreate) override { m_justCreate = justCreate; }

    /// Writes the saved object now; the command tells whether the store took it. Null (logged) when the
    /// model was never injected.
    virtual std::shared_ptr<SaveDataCommand> Save();
    /// Reads the saved object now (storage answers at once, so JustCreate is set on return).
    virtual std::shared_ptr<LoadDataCommand> Load();
    /// The load command, not yet executed.
    std::shared_ptr<LoadDataCommand> GetLoader();

    /// True once a load has ended (read, or failed and kept the defaults): until then the saved object
    /// holds constructor defaults, and saving it would overwrite what the player saved.
    bool IsLoaded() const { return m_loaded; }
    /// Raised when a load ends, every time.
    engine::Event<> Loaded;

    /// Makes one T, binds it as the single T and as a DataModel, and queues it for injection.
    template <typename T>
    static std::shared_ptr<T> BindData(engine::DiContainer& container) {
        static_assert(std::is_base_of_v<DataModel, T> && !std::is_abstract_v<T>);
        auto model = std::make_shared<T>();
        container.Bind<T, DataModel>().FromInstance(model).AsSingle();
        container.QueueForInject(model);
        return model;
    }

private:
    std::shared_ptr<SaveDataCommand::Factory> _saveDataCommandFactory;
    std::shared_ptr<LoadDataCommand::Factory> _loadDataCommandFactory;
    bool m_justCreate = false;
    bool m_loaded = false;
};

} // namespace framework
