/*
 * Checks that a decorated binding hands out the wrapper instead of the plain service, and that
 * wrappers nest in the order they were added. Each Describe puts its own name around the text of
 * its inner service, so the resulting string shows the whole chain from the outside in. The base
 * binding comes before the Decorate calls that wrap it.
 */
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Dep;
using engine::Deps;
using engine::DiContainer;

struct IAds {
    virtual ~IAds() = default;
    virtual std::string Describe() const = 0;
};
struct AdsSimulator : IAds {
    std::string Describe() const override { return "simulator"; }
};
struct IAnalytics {
    virtual ~IAnalytics() = default;
};
struct Analytics : IAnalytics {};

/// Receives the inner service first, then its own dependencies.
struct AdsProxy : IAds {
    using ConstructorDeps = Deps<Dep<IAnalytics>>;
    // The inner service is not listed in ConstructorDeps: the container passes it ahead of the
    // listed dependencies, so it must stay the first parameter.
    AdsProxy(std::shared_ptr<IAds> inner, std::shared_ptr<IAnalytics> analytics)
        : inner(std::move(inner)), analytics(std::move(analytics)) {}
    std::string Describe() const override { return "proxy(" + inner->Describe() + ")"; }
    std::shared_ptr<IAds> inner;
    std::shared_ptr<IAnalytics> analytics;
};
struct AdsLogger : IAds {
    explicit AdsLogger(std::shared_ptr<IAds> inner) : inner(std::move(inner)) {}
    std::string Describe() const override { return "logger(" + inner->Describe() + ")"; }
    std::shared_ptr<IAds> inner;
};
struct AdsConsumer {
    using ConstructorDeps = Deps<Dep<IAds>>;
    explicit AdsConsumer(std::shared_ptr<IAds> ads) : ads(std::move(ads)) {}
    std::shared_ptr<IAds> ads;
};

TEST(DecoratorTest, EveryConsumerReceivesTheSameDecoratorAroundTheEarlierBinding) {
    auto project = DiContainer::Create("Project");
    project->Bind<IAnalytics>().To<Analytics>().AsCached();
    project->Bind<IAds>().To<AdsSimulator>().AsCached();
    project->Decorate<IAds>().With<AdsProxy>();
    auto scene = project->CreateSubContainer("Scene");

    auto direct = project->Resolve<IAds>();
    EXPECT_EQ(direct->Describe(), "proxy(simulator)");
    EXPECT_EQ(dynamic_cast<AdsProxy&>(*direct).analytics, project->Resolve<IAnalytics>());
    EXPECT_EQ(scene->Resolve<IAds>(), direct);
    // The consumer is built in the child container but gets the parent's decorated object, so the
    // wrapper is shared across the hierarchy.
    EXPECT_EQ(scene->Instantiate<AdsConsumer>()->ads, direct);
    EXPECT_EQ(project->ResolveAll<IAds>().front(), direct);
}

TEST(DecoratorTest, LaterDecoratorsWrapEarlierOnesAndTransientInnersGetTheirOwn) {
    auto container = DiContainer::Create("Project");
    container->Bind<IAnalytics>().To<Analytics>().AsCached();
    container->Bind<IAds>().To<AdsSimulator>().AsTransient();
    container->Decorate<IAds>().With<AdsProxy>();
    // Added second, so it goes outermost: the simulator is wrapped by the proxy, and that result
    // by the logger.
    container->Decorate<IAds>().With<AdsLogger>();
    auto first = container->Resolve<IAds>();
    EXPECT_EQ(first->Describe(), "logger(proxy(simulator))");
    // The inner binding is transient, so a second resolve must build a new chain instead of
    // reusing the first wrapper.
    EXPECT_NE(container->Resolve<IAds>(), first);
}

} // namespace
