#pragma once

#include "app/CommandLine.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace app::testing {

/// A headless, offline run of the shipped content on a fixed 0.02 s step, saving into dataDir.
inline Options HeadlessOptions(const std::filesystem::path& dataDir) {
    Options options;
    options.headless = true;
    options.fixedDt = 0.02f;
    options.contentDir = BLOCKBOUT_CONTENT_DIR;
    options.dataDir = dataDir.string();
    options.offline = true;
    return options;
}

/// Gives each test a data folder of its own (tests run in their own processes under ctest -j) and
/// removes it afterwards.
class DataDirTest : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(m_dataDir); }

    std::filesystem::path m_dataDir =
        std::filesystem::temp_directory_path() /
        ("blockbout-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

} // namespace app::testing
