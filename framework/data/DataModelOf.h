#pragma once

#include "engine/json/SavedJson.h"
#include "framework/data/DataModel.h"

#include <memory>
#include <string>

namespace framework {

/// A data model whose saved object is a T (made with T's parameterless constructor); a load replaces
/// the whole object, so holders read Data() afresh instead of keeping parts of it.
template <typename T>
class DataModelOf : public DataModel {
public:
    T& Data() { return *m_data; }
    const T& Data() const { return *m_data; }

    std::string WritePersistence() const override { return engine::SavedJson::Write(*m_data); }

    bool ReadPersistence(std::string_view text, std::string_view place, std::string& error,
                         std::size_t& rejected) override {
        std::shared_ptr<T> fresh = engine::SavedJson::ReadNew<T>(text, place, &error, &rejected);
        if (fresh == nullptr) {
            return false;
        }
        SetPersistence(std::move(fresh));
        return true;
    }

protected:
    /// Makes the object the saved one; subclasses run their after-load steps here.
    virtual void SetPersistence(std::shared_ptr<T> data) { m_data = std::move(data); }

private:
    std::shared_ptr<T> m_data = std::make_shared<T>();
};

} // namespace framework
