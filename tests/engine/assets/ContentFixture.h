/*
 * Gives a test a temporary directory tree and the means to fill it with text, JSON and a catalog.
 * Files go below "content" unless their path is absolute, which lets a test also place files
 * beside it. The whole tree is deleted with the fixture.
 */
#pragma once

#include "engine/assets/ContentProblem.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace engine::testing {

/// A content directory of its own for one test, removed afterwards.
class ContentFixture {
public:
    // Must be constructed while a test is running, since the name comes from the current test.
    // Parameterized tests have slashes in their names, which would create nested folders, so they
    // become dashes. The process id keeps parallel runs apart, and clearing first removes what an
    // earlier run with the same id left behind.
    ContentFixture() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '-');
        m_root = std::filesystem::temp_directory_path() /
                 ("blockbout-assets-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_root);
        m_dir = m_root / "content";
        std::filesystem::create_directories(m_dir);
    }
    ~ContentFixture() { std::filesystem::remove_all(m_root); }
    // A copy would delete the same directory a second time, possibly while the other fixture is
    // still using it.
    ContentFixture(const ContentFixture&) = delete;
    ContentFixture& operator=(const ContentFixture&) = delete;

    /// The content directory; its parent holds files that must stay out of reach.
    const std::filesystem::path& Dir() const { return m_dir; }
    const std::filesystem::path& Outside() const { return m_root; }

    // Missing folders are created and an existing file is replaced. The temporary stream closes at
    // the end of its statement, so the content is on disk for readers once this returns.
    void Write(const std::filesystem::path& path, const std::string& text) const {
        const std::filesystem::path full = path.is_absolute() ? path : m_dir / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << text;
    }
    void WriteJson(const std::filesystem::path& path, const nlohmann::json& value) const {
        Write(path, value.dump(2));
    }
    void Catalog(const std::vector<nlohmann::json>& entries) const {
        WriteJson("catalog.json", nlohmann::json{{"entries", nlohmann::json(entries)}});
    }

    static nlohmann::json Entry(const std::string& address, const std::string& type, const std::string& file,
                                const std::vector<std::string>& labels = {}) {
        nlohmann::json entry{{"address", address}, {"type", type}, {"file", file}};
        if (!labels.empty()) {
            entry["labels"] = labels;
        }
        return entry;
    }

private:
    std::filesystem::path m_root;
    std::filesystem::path m_dir;
};

/// One problem a line, for failure messages.
inline std::string Describe(const std::vector<ContentProblem>& problems) {
    std::string text;
    for (const ContentProblem& problem : problems) {
        text += problem.ToString() + "\n";
    }
    return text;
}

} // namespace engine::testing
