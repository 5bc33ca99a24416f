#pragma once

namespace framework {

/// Marks a data model that the framework binds by itself at start-up (listed in AutoBindDataModels).
class IAutoBindDataModel {
public:
    virtual ~IAutoBindDataModel() = default;
};

} // namespace framework
