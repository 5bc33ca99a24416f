#pragma once

namespace framework {

/// Marks a data model that the framework binds by itself (see AutoBindDataModels).
class IAutoBindDataModel {
public:
    virtual ~IAutoBindDataModel() = default;
};

} // namespace framework
