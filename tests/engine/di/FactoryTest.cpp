/*
 * Checks factories that combine arguments given at the call with dependencies taken from the
 * container. A product declares a nested factory type, BindFactory registers it, and Create on the
 * resolved factory builds the product directly or through whatever To, FromFactory or FromMethod
 * selected. Ids let several factories of one type live in the same container. The last tests cover
 * factories that cannot deliver, because a dependency is missing, no container was ever attached
 * or the container is gone: these give null and log an error.
 */
#include "engine/di/DiContainer.h"
#include "engine/di/PlaceholderFactory.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Dep;
using engine::Deps;
using engine::DiContainer;

struct IStorage {
    virtual ~IStorage() = default;
};
struct Storage : IStorage {};

/// A product with runtime arguments first and container dependencies after them.
struct ShowCommand {
    using ConstructorDeps = Deps<Dep<IStorage>>;
    ShowCommand(std::string panel, int layer, std::shared_ptr<IStorage> storage)
        : panel(std::move(panel)), layer(layer), storage(std::move(storage)) {}
    // The types after the product are the parameters of Create. They must match the leading
    // constructor parameters in order, with ConstructorDeps supplying the rest.
    class Factory : public engine::PlaceholderFactory<ShowCommand, std::string, int> {};
    std::string panel;
    int layer;
    std::shared_ptr<IStorage> storage;
};

struct Empty {
    class Factory : public engine::PlaceholderFactory<Empty> {};
};

// Six arguments of mixed types check that longer lists arrive complete and in order.
struct Wide {
    Wide(int a, int b, int c, int d, int e, std::string f) : sum(a + b + c + d + e), text(std::move(f)) {}
    class Factory : public engine::PlaceholderFactory<Wide, int, int, int, int, int, std::string> {};
    int sum;
    std::string text;
};

enum class CommandKind { Sequence, Parallel };

// Abstract, so its factory cannot build it directly and needs a binding that says what to make.
struct MacroCommand {
    virtual ~MacroCommand() = default;
    virtual CommandKind Kind() const = 0;
    class Factory : public engine::PlaceholderFactory<MacroCommand, CommandKind> {};
};
// Has no constructor taking a kind, so it is made by the custom factory or a method, not by
// passing the factory's argument on.
struct SequenceCommand : MacroCommand {
    CommandKind Kind() const override { return CommandKind::Sequence; }
};
struct ParallelCommand : MacroCommand {
    // Accepts the kind so that To<ParallelCommand> can forward the argument of Create; the value
    // itself is ignored.
    explicit ParallelCommand(CommandKind) {}
    CommandKind Kind() const override { return CommandKind::Parallel; }
};

/// A custom factory picking the subclass from the argument; made through the container.
struct CustomMacroCommandsFactory : engine::IFactory<MacroCommand, CommandKind> {
    using ConstructorDeps = Deps<Dep<IStorage>>;
    explicit CustomMacroCommandsFactory(std::shared_ptr<IStorage> storage) : storage(std::move(storage)) {}
    std::shared_ptr<MacroCommand> Create(CommandKind kind) override {
        if (kind == CommandKind::Sequence) {
            return std::make_shared<SequenceCommand>();
        }
        return std::make_shared<ParallelCommand>(kind);
    }
    std::shared_ptr<IStorage> storage;
};

TEST(FactoryTest, ProductsGetRuntimeArgumentsAndContainerDependencies) {
    auto container = DiContainer::Create("Project");
    container->Bind<IStorage>().To<Storage>().AsSingle();
    container->BindFactory<ShowCommand::Factory>();
    container->BindFactory<Empty::Factory>();
    container->BindFactory<Wide::Factory>();
    auto factory = container->Resolve<ShowCommand::Factory>();
    ASSERT_NE(factory, nullptr);
    // The factory is shared between resolves, while each Create call gives a new product.
    EXPECT_EQ(factory, container->Resolve<ShowCommand::Factory>());
    auto first = factory->Create("home", 3);
    auto second = factory->Create("shop", 1);
    EXPECT_EQ(first->panel, "home");
    EXPECT_EQ(first->layer, 3);
    EXPECT_EQ(first->storage, container->Resolve<IStorage>());
    EXPECT_NE(first, second);
    EXPECT_NE(container->Resolve<Empty::Factory>()->Create(), nullptr);
    auto wide = container->Resolve<Wide::Factory>()->Create(1, 2, 3, 4, 5, "six");
    // 1 + 2 + 3 + 4 + 5 gives 15, and the string arrives separately as the sixth argument.
    EXPECT_EQ(wide->sum, 15);
    EXPECT_EQ(wide->text, "six");
}

TEST(FactoryTest, ToAFromFactoryAndFromMethodChooseWhatIsMade) {
    auto container = DiContainer::Create("Project");
    // Needed by the custom factory, whose own constructor takes an IStorage from the container.
    container->Bind<IStorage>().To<Storage>().AsSingle();
    container->BindFactory<MacroCommand::Factory>().FromFactory<CustomMacroCommandsFactory>();
    container->BindFactory<MacroCommand::Factory>().WithId("parallel").To<ParallelCommand>();
    container->BindFactory<MacroCommand::Factory>().WithId("method").FromMethod(
        [](DiContainer& c, CommandKind) {
            return std::static_pointer_cast<MacroCommand>(c.Instantiate<SequenceCommand>());
        });
    container->BindFactory<MacroCommand::Factory>().WithId("unset");
    auto custom = container->Resolve<MacroCommand::Factory>();
    EXPECT_EQ(custom->Create(CommandKind::Sequence)->Kind(), CommandKind::Sequence);
    EXPECT_EQ(custom->Create(CommandKind::Parallel)->Kind(), CommandKind::Parallel);
    // To fixes the product type, so asking for Sequence still gives a ParallelCommand. The method
    // binding below likewise ignores Parallel and makes a sequence.
    EXPECT_EQ(container->Resolve<MacroCommand::Factory>("parallel")->Create(CommandKind::Sequence)->Kind(),
              CommandKind::Parallel);
    EXPECT_EQ(container->Resolve<MacroCommand::Factory>("method")->Create(CommandKind::Parallel)->Kind(),
              CommandKind::Sequence);
    engine::LogCapture log;
    // The factory itself resolves without trouble; the missing choice of a concrete type shows up
    // when Create is called.
    EXPECT_EQ(container->Resolve<MacroCommand::Factory>("unset")->Create(CommandKind::Parallel), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the product is abstract"));
}

TEST(FactoryTest, ProductWithAMissingDependencyIsNullAndUnboundFactoryLogs) {
    engine::LogCapture log;
    auto container = DiContainer::Create("Project");
    container->BindFactory<ShowCommand::Factory>();
    // IStorage was never bound. Resolving the factory still succeeds, and the product's
    // dependencies are looked up at Create.
    EXPECT_EQ(container->Resolve<ShowCommand::Factory>()->Create("home", 0), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no binding for"));
    // Built by hand, so no container has been attached to it.
    ShowCommand::Factory loose;
    EXPECT_EQ(loose.Create("home", 0), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not bound in a container"));
}

TEST(FactoryTest, FactoryOutlivingItsContainerMakesNothing) {
    engine::LogCapture log;
    // Declared outside the block so that it outlives the container, whose last owner goes at the
    // closing brace. The factory must not keep the container alive itself.
    std::shared_ptr<Empty::Factory> factory;
    {
        auto container = DiContainer::Create("Scene");
        container->BindFactory<Empty::Factory>();
        factory = container->Resolve<Empty::Factory>();
    }
    EXPECT_EQ(factory->Create(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "its container is gone"));
}

} // namespace
