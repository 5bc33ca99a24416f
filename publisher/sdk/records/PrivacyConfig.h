#pragma once

#include <string>

namespace zx {

/// How the privacy page is shown.
struct PrivacyConfig {
    std::string company;
    std::string title = "隐私政策";
    std::string headerBgColor = "#1E90FF";
    bool isShowHeader = true;
};

} // namespace zx
