/*
 * Tests the start-up gate that holds loading until the geo lookup has answered. The fixture binds
 * a real web client and a scripted loopback server's address through the installer, then each test
 * resolves the gate, executes its command and steps the engine until it completes. One test takes
 * the network away, the other serves a reply and reads it back from the service.
 */
#include "ScriptedHttpServer.h"

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/web/WebClient.h"
#include "framework/bootstrap/CoreInstaller.h"
#include "framework/geo/IpApiInstaller.h"
#include "framework/geo/IpApiService.h"
#include "framework/loading/IWaiter.h"

#include <gtest/gtest.h>

namespace {

/// The geo gate bound by its installer into a container, as start-up binds it.
class IpApiWaiterTest : public testing::Test {
protected:
    // The command factories and the web client are bound alongside the installer's own bindings,
    // all before FinishInstall; the tests resolve only afterwards.
    IpApiWaiterTest() {
        engine.AddSystem(web);
        config->m_url = server.Url();
        framework::CoreInstaller::BindCommandFactories(*container);
        container->Bind<engine::WebClient>().FromInstance(web);
        framework::IpApiInstaller installer;
        installer.m_ipApiConfig = config;
        installer.InstallBindings(*container);
        container->FinishInstall();
    }

    engine::Engine engine;
    std::shared_ptr<engine::WebClient> web = std::make_shared<engine::WebClient>();
    std::shared_ptr<framework::IpApiConfig> config = std::make_shared<framework::IpApiConfig>();
    std::shared_ptr<engine::DiContainer> container = engine::DiContainer::Create("ProjectContext");
    ScriptedHttpServer server;
};

TEST_F(IpApiWaiterTest, WithoutANetworkTheGatePassesOnTheNextFrameWithoutARequest) {
    web->SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    auto gate = container->Resolve<framework::IWaiter>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->Order(), -100);
    auto command = gate->GetWaiter();
    command->Execute();
    // Even with nothing to wait for, the command does not complete inside Execute; it takes one
    // engine step.
    EXPECT_FALSE(command->IsCompleted());
    engine.Step();
    EXPECT_TRUE(command->IsCompleted());
    EXPECT_EQ(server.Requests(), 0);
}

TEST_F(IpApiWaiterTest, WithANetworkTheGateWaitsForTheAnswerAndKeepsIt) {
    server.Script({{200, R"({"Country":"CN","MinAge":14})"}});
    auto command = container->Resolve<framework::IWaiter>()->GetWaiter();
    command->Execute();
    // The frame limit makes a gate that never opens fail the check below instead of hanging the
    // test.
    for (int frame = 0; frame < 200 && !command->IsCompleted(); ++frame) {
        web->WaitUntilFinished(2.0);
        engine.Step();
    }
    EXPECT_TRUE(command->IsCompleted());
    // The service is resolved from the same container as the gate, so it holds the answer the gate
    // waited for.
    const auto& answer = container->Resolve<framework::IpApiService>()->GeoData();
    EXPECT_TRUE(answer.InCn());
    EXPECT_EQ(answer.MinAge, 14);
}

} // namespace
