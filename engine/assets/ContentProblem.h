#pragma once

#include <string>

namespace engine {

/// One fault found in content: the file (relative to the content directory), the JSON path of the
/// field (a JSON pointer, empty for the whole file) and what is wrong.
struct ContentProblem {
    std::string file;
    std::string field;
    std::string message;

    /// "file: field: message", or "file: message" without a field.
    std::string ToString() const;
};

} // namespace engine
