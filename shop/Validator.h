#pragma once

#include "framework/modules/ModuleShowValidator.h"

namespace shop {

/// The shop may always be shown.
class Validator : public framework::ModuleShowValidator {
public:
    bool CanShow(const framework::BaseModule::ArgsPtr&) override { return true; }
};

} // namespace shop
