#pragma once

#include "app/CommandLine.h"
#include "tests/support/TempDirectory.h"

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

/// Gives each test a fresh data folder of its own, removed afterwards.
class DataDirTest : public ::testing::Test {
protected:
    TempDirectory m_directory;
    const std::filesystem::path& m_dataDir = m_directory.Path();
};

} // namespace app::testing
