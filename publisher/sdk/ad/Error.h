#pragma once

#include "engine/json/JsonMembers.h"

#include <string>

namespace zx {

/// The error detail inside an ad result, as the platform sends it.
struct Error {
    std::string errMsg;
    std::string errCode;
    std::string err_code;

    const std::string& GetErrMsg() const { return errMsg; }
    /// err_code when set, else errCode.
    const std::string& GetErrCode() const { return err_code.empty() ? errCode : err_code; }
    std::string ToString() const;

    static void Describe(engine::JsonMembers<Error>& m) {
        m.Field("errMsg", &Error::errMsg)
            .Field("errCode", &Error::errCode)
            .Field("err_code", &Error::err_code);
    }
};

} // namespace zx
