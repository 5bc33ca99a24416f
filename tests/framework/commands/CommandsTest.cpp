/*
 * Checks how commands report their end: sequence and parallel macros over small test commands,
 * action commands, and the container's macro factory. ManualCommand leaves its end to the test
 * body and InstantCommand ends inside Execute, so a macro is seen both waiting and finishing while
 * it still starts its children. A CompletionProbe must be attached before Execute, because several
 * of these commands complete before Execute returns.
 */
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "framework/bootstrap/CoreInstaller.h"
#include "framework/commands/ActionCommand.h"
#include "framework/commands/MacroCommandsFactory.h"
#include "framework/commands/ParallelCommand.h"
#include "framework/commands/SequenceCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using framework::AbstractCommand;
using framework::ICommand;
using framework::MacroCommand;
using framework::MacroCommandType;

/// A command that ends when the test says so; notes when it starts.
class ManualCommand : public AbstractCommand {
public:
    // The list of started names is borrowed, not owned, and must outlive the command; null means
    // that starts go unrecorded.
    explicit ManualCommand(std::string name, std::vector<std::string>* started = nullptr)
        : m_name(std::move(name)), m_started(started) {}
    // Returns without completing, so the command stays pending until Finish is called and a test
    // can look at the macro in between.
    void Execute() override {
        if (m_started != nullptr) {
            m_started->push_back(m_name);
        }
    }
    std::string ToString() const override { return m_name; }
    void Finish(bool success) { OnCompleted(success); }

private:
    std::string m_name;
    std::vector<std::string>* m_started;
};

/// A command that ends inside its own Execute.
class InstantCommand : public ManualCommand {
public:
    InstantCommand(std::string name, bool success, std::vector<std::string>* started = nullptr)
        : ManualCommand(std::move(name), started), m_success(success) {}
    // The name is noted before the command ends, so a failing child still shows up among the
    // started ones. Completion reaches the parent while the parent is still inside its own call to
    // this Execute.
    void Execute() override {
        ManualCommand::Execute();
        Finish(m_success);
    }

private:
    bool m_success;
};

/// Counts the completions of a command and keeps the last flag.
struct CompletionProbe {
    // The handler captures this and is not removed again, so the probe must stay at its address
    // and outlive the last completion of the command.
    explicit CompletionProbe(ICommand& command) {
        command.Completed.Add([this](ICommand&, bool success) {
            ++count;
            lastSuccess = success;
        });
    }
    int count = 0;
    // False also before the first completion, so a check for failure needs the check of count
    // beside it.
    bool lastSuccess = false;
};

std::shared_ptr<MacroCommand> MakeMacro(MacroCommandType type) {
    if (type == MacroCommandType::Sequence) {
        return std::make_shared<framework::SequenceCommand>();
    }
    return std::make_shared<framework::ParallelCommand>();
}

class MacroKindTest : public testing::TestWithParam<MacroCommandType> {};

TEST_P(MacroKindTest, EmptyCompletesWithSuccessWithinExecute) {
    auto macro = MakeMacro(GetParam());
    CompletionProbe probe(*macro);
    macro->Execute();
    EXPECT_EQ(probe.count, 1);
    EXPECT_TRUE(probe.lastSuccess);
    EXPECT_TRUE(macro->IsCompleted());
}

// Each child ends inside its own Execute. A macro that started the next child from the previous
// one's completion handler would nest ten thousand calls deep here, so the large count brings out
// recursion that a few children would hide.
TEST_P(MacroKindTest, TenThousandInstantChildrenComplete) {
    auto macro = MakeMacro(GetParam());
    for (int i = 0; i < 10000; ++i) {
        macro->Add(std::make_shared<InstantCommand>("instant", true));
    }
    CompletionProbe probe(*macro);
    macro->Execute();
    EXPECT_EQ(probe.count, 1);
    EXPECT_TRUE(probe.lastSuccess);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MacroKindTest,
                         testing::Values(MacroCommandType::Sequence, MacroCommandType::Parallel));

// Trace: first stays pending after Execute, Finish(true) lets the sequence go on to second, second
// fails inside its own Execute, and third is not started. The sequence ends once, with false, and
// the error names second.
TEST(SequenceCommandTest, StopsAtTheFirstFailureAndNamesIt) {
    engine::LogCapture log;
    std::vector<std::string> started;
    auto sequence = std::make_shared<framework::SequenceCommand>();
    auto first = std::make_shared<ManualCommand>("first", &started);
    sequence->Add(first);
    sequence->Add(std::make_shared<InstantCommand>("second", false, &started));
    sequence->Add(std::make_shared<InstantCommand>("third", true, &started));
    CompletionProbe probe(*sequence);

    sequence->Execute();
    EXPECT_EQ(started, std::vector<std::string>{"first"});
    EXPECT_FALSE(sequence->IsCompleted());
    first->Finish(true);

    EXPECT_EQ(started, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(probe.count, 1);
    EXPECT_FALSE(probe.lastSuccess);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Error on execute command second. Sequence command failed."));
}

TEST(SequenceCommandTest, ChildrenDroppedByTheirOwnerStillRun) {
    auto sequence = std::make_shared<framework::SequenceCommand>();
    std::weak_ptr<ManualCommand> weakChild;
    {
        auto child = std::make_shared<ManualCommand>("held by the sequence");
        weakChild = child;
        sequence->Add(child);
    }
    CompletionProbe probe(*sequence);
    sequence->Execute();
    ASSERT_FALSE(weakChild.expired());
    // lock() gives a temporary owner that lasts to the end of this statement, so the child
    // survives its own Finish even if the sequence lets go of it meanwhile. Afterwards the child
    // must be expired although the sequence still exists.
    weakChild.lock()->Finish(true);
    EXPECT_EQ(probe.count, 1);
    EXPECT_TRUE(weakChild.expired());
}

TEST(ParallelCommandTest, CompletesAfterItsLastChildSucceeds) {
    auto parallel = std::make_shared<framework::ParallelCommand>();
    auto later = std::make_shared<ManualCommand>("later");
    parallel->Add(std::make_shared<InstantCommand>("at once", true));
    parallel->Add(later);
    CompletionProbe probe(*parallel);

    parallel->Execute();
    // One of two children has already succeeded inside Execute, which must not be enough.
    EXPECT_EQ(probe.count, 0);
    later->Finish(true);
    EXPECT_EQ(probe.count, 1);
    EXPECT_TRUE(probe.lastSuccess);
}

TEST(ParallelCommandTest, FailsOnceInsideExecuteAndStillStartsTheOthers) {
    engine::LogCapture log;
    std::vector<std::string> started;
    auto parallel = std::make_shared<framework::ParallelCommand>();
    auto second = std::make_shared<ManualCommand>("second", &started);
    parallel->Add(std::make_shared<InstantCommand>("first", false, &started));
    parallel->Add(second);
    CompletionProbe probe(*parallel);

    parallel->Execute();
    EXPECT_EQ(probe.count, 1);
    EXPECT_FALSE(probe.lastSuccess);
    EXPECT_EQ(started, (std::vector<std::string>{"first", "second"}));

    // A failure after the macro has ended adds its own error line but no second completion: count
    // stays 1.
    second->Finish(false);
    EXPECT_EQ(probe.count, 1);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Error on execute command second. Parallel command failed."));
}

TEST(ActionCommandTest, CompletesEachTimeItsActionCallsBack) {
    struct Case {
        int calls;
        int expectedCompletions;
    };
    // Completions follow the number of callbacks: none leaves the command pending, and two calls
    // raise Completed twice, not once.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}}) {
        auto command = std::make_shared<framework::ActionCommand>([&c](auto done) {
            for (int i = 0; i < c.calls; ++i) {
                done(true);
            }
        });
        CompletionProbe probe(*command);
        command->Execute();
        EXPECT_EQ(probe.count, c.expectedCompletions) << c.calls << " calls";
        EXPECT_EQ(command->IsCompleted(), c.calls > 0);
    }
}

TEST(ActionCommandTest, ACallbackAfterTheCommandIsGoneDoesNothing) {
    framework::ActionCommand::CompletionCallback kept;
    auto command = std::make_shared<framework::ActionCommand>([&kept](auto done) { kept = done; });
    CompletionProbe probe(*command);
    command->Execute();
    const std::weak_ptr<framework::ActionCommand> weak = command;
    // Drops the last strong reference while a copy of the callback lives on in kept. The callback
    // therefore must not own the command, and calling it later must do without it.
    command.reset();
    ASSERT_TRUE(weak.expired()) << "the kept callback holds the command alive";
    kept(true);
    EXPECT_EQ(probe.count, 0);
}

TEST(MacroCommandsFactoryTest, TheContainerMakesEachKindAndNoneForOthers) {
    auto container = engine::DiContainer::Create("test");
    framework::CoreInstaller::BindCommandFactories(*container);
    auto factory = container->Resolve<framework::MacroCommandsFactory>();
    ASSERT_NE(factory, nullptr);

    EXPECT_NE(
        std::dynamic_pointer_cast<framework::SequenceCommand>(factory->Create(MacroCommandType::Sequence)),
        nullptr);
    EXPECT_NE(
        std::dynamic_pointer_cast<framework::ParallelCommand>(factory->Create(MacroCommandType::Parallel)),
        nullptr);
    engine::LogCapture log;
    // The cast makes a value that names neither kind; the factory must answer null and not fall
    // back to one of them.
    EXPECT_EQ(factory->Create(static_cast<MacroCommandType>(2)), nullptr);
}

} // namespace
