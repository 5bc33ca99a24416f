/*
 * Drives the iPhone tracking consent gate: it is resolved as IWaiter from a container, its command
 * is executed, and the engine is stepped until the prompt's answer has been taken in. ConsentSetup
 * keeps its own pointers to the prompt, the analytics recorder and the store, so a test can answer
 * the question and then read what was reported and saved. The stored IDFA_REQUEST_SHOWED flag
 * links one run to the next, since a set flag skips the prompt.
 */
#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "framework/bootstrap/CoreInstaller.h"
#include "framework/consent/IdfaController.h"
#include "framework/consent/IdfaInstaller.h"
#include "framework/consent/StandInTrackingConsentPrompt.h"
#include "framework/loading/IWaiter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// Notes the analytics events it is sent, with their popup type and destinations.
struct RecordingAnalytics : framework::IAnalytics {
    std::vector<ParametersFillerFunction>& ParametersFiller() override { return fillers; }
    void CustomEvent(const std::string& eventName, std::optional<framework::AnalyticsParameters> parameters,
                     framework::AnalyticsType type, bool trackDefaultParams) override {
        // Missing parameters and a missing popup_type both end up as an empty value in the
        // recorded line.
        const auto* popup = parameters ? parameters->Find("popup_type") : nullptr;
        // Flattens a call into one comparable line, such as "popup_idfa_allow popup_type=native
        // type=19 +defaults".
        events.push_back(
            eventName +
            " popup_type=" + (popup != nullptr ? framework::AnalyticsParameters::ValueText(*popup) : "") +
            " type=" + std::to_string(static_cast<int>(type)) + (trackDefaultParams ? " +defaults" : ""));
    }
    void CustomEvent(const framework::AnalyticsEvent&, framework::AnalyticsType, bool) override {}
    void OnShareAnalyticsDataValueSet(framework::AnalyticsStatus) override {}
    std::vector<ParametersFillerFunction> fillers;
    std::vector<std::string> events;
};

struct ConsentSetup {
    explicit ConsentSetup(engine::DeviceKind kind) {
        engine::PlatformSettings settings;
        settings.deviceKind = kind;
        framework::CoreInstaller::BindCommandFactories(*container);
        // Bound before the IDFA installer runs, because the device kind decides whether IWaiter
        // gets a binding.
        container->Bind<engine::Platform>().FromInstance(std::make_shared<engine::Platform>(settings));
        container->Bind<framework::ITrackingConsentPrompt>().FromInstance(prompt);
        container->Bind<framework::IAnalytics>().FromInstance(reporter);
        container->Bind<engine::KeyValueStore>().FromInstance(store);
        framework::IdfaInstaller().InstallBindings(*container);
        container->FinishInstall();
    }
    // Declared first, so the engine is built before the container and destroyed after it.
    engine::Engine engine;
    std::shared_ptr<engine::DiContainer> container = engine::DiContainer::Create("ProjectContext");
    std::shared_ptr<framework::StandInTrackingConsentPrompt> prompt =
        std::make_shared<framework::StandInTrackingConsentPrompt>();
    std::shared_ptr<RecordingAnalytics> reporter = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<engine::MemoryKeyValueStore> store = std::make_shared<engine::MemoryKeyValueStore>();
};

TEST(TrackingConsentTest, OnlyAnIPhoneHasTheGate) {
    EXPECT_FALSE(ConsentSetup(engine::DeviceKind::Android).container->HasBinding<framework::IWaiter>());
    ConsentSetup iphone(engine::DeviceKind::IPhone);
    auto gate = iphone.container->Resolve<framework::IWaiter>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->Order(), -90);
}

TEST(TrackingConsentTest, TheGateWaitsForTheAnswerAndReportsIt) {
    struct Case {
        framework::AuthorizationStatus status;
        const char* logged;
        std::vector<std::string> events;
    };
    // Allowing and denying each send one event; the other two answers are logged but send none.
    for (const Case& c :
         {Case{framework::AuthorizationStatus::Authorized,
               "IDFA AuthorizationStatus: AUTHORIZED",
               {"popup_idfa_allow popup_type=native type=19 +defaults"}},
          Case{framework::AuthorizationStatus::Denied,
               "IDFA AuthorizationStatus: DENIED",
               {"popup_idfa_deny popup_type=native type=19 +defaults"}},
          Case{framework::AuthorizationStatus::Restricted, "IDFA AuthorizationStatus: RESTRICTED", {}},
          Case{framework::AuthorizationStatus::NotDetermined,
               "IDFA AuthorizationStatus: NOT_DETERMINED",
               {}}}) {
        engine::LogCapture log;
        // A fresh setup for each case, since the flag stored by one answer would keep the next
        // from asking.
        ConsentSetup iphone(engine::DeviceKind::IPhone);
        auto command = iphone.container->Resolve<framework::IWaiter>()->GetWaiter();
        command->Execute();
        // Three steps without an answer must leave the prompt open and the command pending; after
        // Answer one more step is run before completion is expected.
        iphone.engine.Run(3);
        EXPECT_TRUE(iphone.prompt->IsAsking());
        EXPECT_FALSE(command->IsCompleted());
        iphone.prompt->Answer(c.status);
        iphone.engine.Step();
        EXPECT_TRUE(command->IsCompleted()) << c.logged;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, c.logged));
        EXPECT_EQ(iphone.reporter->events, c.events);
        // Set for all four answers, NOT_DETERMINED included, so asking counts whatever comes back.
        EXPECT_EQ(iphone.store->GetInt("IDFA_REQUEST_SHOWED"), 1);
    }
}

TEST(TrackingConsentTest, ADeviceAskedBeforeIsNotAskedAgain) {
    ConsentSetup iphone(engine::DeviceKind::IPhone);
    // Must be set before the command runs; the gate then completes without opening the prompt.
    iphone.store->SetInt("IDFA_REQUEST_SHOWED", 1);
    auto command = iphone.container->Resolve<framework::IWaiter>()->GetWaiter();
    command->Execute();
    iphone.engine.Step();
    EXPECT_TRUE(command->IsCompleted());
    EXPECT_FALSE(iphone.prompt->IsAsking());
}

} // namespace
