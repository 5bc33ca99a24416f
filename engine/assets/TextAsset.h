#pragma once

#include "engine/assets/Asset.h"

#include <string>

namespace engine {

/// A file's text, loaded as it is.
class TextAsset : public Asset {
public:
    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

private:
    std::string m_text;
};

} // namespace engine
