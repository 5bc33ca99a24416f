#include "engine/assets/ContentChecker.h"

#include <gtest/gtest.h>

namespace {

// Every file under content/ parses and every asset reference in it resolves, so a broken reference fails CI
// with the file and the field named.
TEST(Content, EveryFileParsesAndEveryReferenceResolves) {
    const std::vector<engine::ContentProblem> problems =
        engine::ContentChecker(BLOCKBOUT_CONTENT_DIR).Check();
    std::string report;
    for (const engine::ContentProblem& problem : problems) {
        report += problem.ToString() + "\n";
    }
    EXPECT_TRUE(problems.empty()) << report;
}

} // namespace
