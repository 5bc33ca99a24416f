/*
 * Checks both directions of the core manager's traffic. Requests store callbacks, and Answer plays
 * the platform: it sends text to a named method and runs one frame, after which the matching
 * callback has been called or the text has been dropped. Other tests call operations and compare
 * the recorded platform calls by name and argument order. Some replace the platform object to
 * control what it returns. Callbacks here capture local variables by reference, so the answers are
 * sent while those are still in scope.
 */
#include "publisher/sdk/core/CoreManager.h"
#include "tests/support/publisher/PublisherTestWorld.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using publisher::testing::PublisherTestWorld;

/// Sends an answer the way the platform side does and lets the bridge deliver it.
void Answer(PublisherTestWorld& world, const std::string& method, const std::string& text) {
    world.engine.System<engine::PlatformBridge>().SendMessage("CoreManager", method, text);
    world.engine.Step();
}

TEST(CoreAnswersTest, UserDataAnswersReachTheirRequestsInOrder) {
    PublisherTestWorld world;
    zx::CoreManager* core = zx::CoreManager::Instance();
    std::vector<std::pair<bool, std::string>> got;
    core->ReportUserData("id", R"({"coins":1})", [&](bool ret, const std::string& result) {
        got.push_back({ret, "first " + result});
    });
    core->ReportUserData("id", R"({"coins":2})", [&](bool ret, const std::string& result) {
        got.push_back({ret, "second " + result});
    });
    core->GetMailConfig("id", [&](bool ret, const std::string& result) {
        got.push_back({ret, "mail " + result});
    });
    // The first part of an answer names the kind of request, so the mail answer finds its callback
    // although mail was asked for last. The two update answers then go to the two reports in the
    // order they were made.
    Answer(world, "ReportUserDataCallBack", "mail#true#m");
    Answer(world, "ReportUserDataCallBack", "update#true#a");
    // Only the first two marks separate parts; the rest, "b#c", is passed on whole.
    Answer(world, "ReportUserDataCallBack", "update#false#b#c");
    Answer(world, "ReportUserDataCallBack", "update#true"); // malformed: not delivered
    Answer(world, "ReportUserDataCallBack", "unknown#true#x");
    // Three of the five answers arrive. The one with a missing part and the one of unknown kind
    // reach no callback.
    EXPECT_EQ(got, (std::vector<std::pair<bool, std::string>>{
                       {true, "mail m"}, {true, "first a"}, {false, "second b#c"}}));
    // The reported user data must stay out of the log.
    EXPECT_FALSE(world.log.Contains("coins"));
}

TEST(CoreAnswersTest, QuestionnaireCloseFailsOnlyOnZero) {
    struct Case {
        std::string answer;
        bool success;
    };
    // "close#0" fails and "close#1" succeeds. "queryPopList" without any data goes to the other
    // callback and is reported as a failure.
    for (const Case& c : {Case{"close#0", false}, Case{"close#1", true}, Case{"queryPopList", false}}) {
        PublisherTestWorld world;
        zx::CoreManager* core = zx::CoreManager::Instance();
        // Starts empty, so a callback that was not called can be told from one that reported
        // false.
        std::optional<bool> got;
        core->openQuestionH5("w", [&](bool isSuc, const std::string&) { got = isSuc; });
        core->getQuestionWinConfig([&](bool isSuc, const std::string&) { got = isSuc; });
        Answer(world, "GetQuestionDataCallBack", c.answer);
        ASSERT_TRUE(got.has_value()) << c.answer;
        EXPECT_EQ(*got, c.success) << c.answer;
    }
}

TEST(CoreAnswersTest, SingleAnswersReachTheirStoredCallbacks) {
    PublisherTestWorld world;
    zx::CoreManager* core = zx::CoreManager::Instance();
    std::vector<std::string> got;
    core->AuthCertify("name", "card", [&](int a, const std::string& b, int c) {
        got.push_back("auth " + std::to_string(a) + " " + b + " " + std::to_string(c));
    });
    core->RequestPermission({"cam", "mic"}, [&](bool granted, const zx::Permission& permission) {
        got.push_back("permission " + std::to_string(granted) + " " + std::to_string(permission.requestCode));
    });
    core->GetAccountLevel(
        [&](bool ok, const std::string& level) { got.push_back("level " + std::to_string(ok) + level); });
    core->openSurveyH5(
        "w", [&](bool ok, const std::string& info) { got.push_back("survey " + std::to_string(ok) + info); });

    // "x" is not a number, so the answer is dropped, and the stored callback stays in place for
    // the well-formed answer that follows.
    Answer(world, "AuthCertifyCallBack", "x#bad#1"); // malformed: not delivered
    Answer(world, "AuthCertifyCallBack", "2#ok#3");
    // The record has no status, which counts as not granted: the line reads 0 for the permission
    // and 5 for the request code.
    Answer(world, "RequestPermissionsCallBack", R"({"requestCode":5})");
    // An empty level is reported as a failure with the text "-1", which gives "level 0-1" below.
    Answer(world, "AccountLevelCallBack", "");
    Answer(world, "GetSurveyDataCallBack", "close#1");
    EXPECT_EQ(got, (std::vector<std::string>{"auth 2 ok 3", "permission 0 5", "level 0-1", "survey 11"}));
    // Several permissions travel as one text joined by '#'.
    EXPECT_EQ(world.side->CallsOf("requestPermissions").at(0).Text(0), "cam#mic");
    EXPECT_FALSE(world.log.Contains("card"));
}

TEST(CoreAnswersTest, LaunchOptionsAreReadAsJson) {
    // Returns whatever text the test sets, so each launch option can be tried without the
    // simulated side.
    struct Stub final : zx::CoreBase {
        std::string text;
        std::string GetLaunchOption() override { return text; }
    };
    PublisherTestWorld world;
    zx::CoreManager* core = zx::CoreManager::Instance();
    auto stub = std::make_unique<Stub>();
    // The raw pointer is taken before ownership moves to the manager. It may be used only as long
    // as the manager keeps this platform object.
    Stub* platform = stub.get();
    core->SetPlatform(std::move(stub));
    // The number 2 is turned into the text "2", and a URL with colons and commas stays whole. Text
    // that only looks like pairs, or no text at all, gives an empty map.
    const std::vector<std::pair<std::string, std::map<std::string, std::string>>> cases = {
        {R"({"a":"1","b":2})", {{"a", "1"}, {"b", "2"}}},
        {R"({"url":"http://x/y?a=1,b:2"})", {{"url", "http://x/y?a=1,b:2"}}},
        {"a:1,b:2", {}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        platform->text = text;
        EXPECT_EQ(core->GetLaunchOption(), expected) << text;
    }
}

TEST(CoreAnswersTest, HeartbeatRunsTheTimedTasksOncePerSecond) {
    PublisherTestWorld world;
    zx::CoreManager::Instance();
    int fired = 0;
    zx::PublisherRuntime::Current()->Tasks().AddTask(
        2, [&](int) { ++fired; }, "t", -1);
    // With an interval of 2 seconds the task has fired once after 3.9 seconds and twice after 4.1,
    // so it also goes on after its first run.
    world.Seconds(3.9f);
    EXPECT_EQ(fired, 1);
    world.Seconds(0.2f);
    EXPECT_EQ(fired, 2);
}

TEST(CoreAnswersTest, GameSystemUrlGetsOneTrailingSlash) {
    PublisherTestWorld world;
    zx::CoreManager* core = zx::CoreManager::Instance();
    core->setGameSystemUrl("https://a/b", "1");
    core->setGameSystemUrl("https://a/b/", "1");
    const auto calls = world.side->CallsOf("setGameSystemUrl");
    ASSERT_EQ(calls.size(), 2u);
    // The missing slash is added in the first call and not doubled in the second, so both send the
    // same address.
    EXPECT_EQ(calls[0].Text(0), "https://a/b/");
    EXPECT_EQ(calls[1].Text(0), "https://a/b/");
}

TEST(CoreAnswersTest, WithoutThePlatformSideTheDefaultsHold) {
    PublisherTestWorld world;
    zx::CoreManager* core = zx::CoreManager::Instance();
    // The plain base class stands in for a missing platform: the net state is -1, the audit switch
    // is on and the channel is empty.
    core->SetPlatform(std::make_unique<zx::CoreBase>());
    EXPECT_EQ(core->GetNetState(), -1);
    EXPECT_TRUE(core->GetAuditSwitch());
    EXPECT_EQ(core->GetChannel(), "");
}

/// The texts of a recorded call's arguments, joined by '|'.
std::string Arguments(const publisher::SimulatedCall& call) {
    std::string joined;
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        // Empty texts keep their place, so a run of bars in an expected value stands for empty
        // arguments; "items||" ends in two of them.
        joined += (i == 0 ? "" : "|") + call.Text(i);
    }
    return joined;
}

TEST(CoreAnswersTest, OperationsReachThePlatformUnderTheirBridgeNames) {
    struct Case {
        std::function<void(zx::CoreManager&)> call;
        std::string method;
        std::string arguments;
    };
    const auto none = [](bool, const std::string&) {};
    // Each row gives an operation, the method name the platform must see and its arguments in
    // order. Some names are spelled oddly or differ from the manager's own method, and they have
    // to match exactly because the call is made by name. The order may differ as well:
    // gameSystemLogin is called with open, name and head first but sends them last.
    const std::vector<Case> cases = {
        {[](zx::CoreManager& c) { c.GetAuthSwith(); }, "authState", ""},
        {[](zx::CoreManager& c) { c.GetTasksActivities(); }, "getTasksActvitys", ""},
        {[](zx::CoreManager& c) { c.setIsShowLog(true); }, "setLogFlag", "true"},
        {[](zx::CoreManager& c) { c.SetLoginId("acc"); }, "setAccountId", "acc"},
        {[](zx::CoreManager& c) { c.OpenFeedback("id", "title"); }, "openFeedback", "id|title"},
        {[](zx::CoreManager& c) { c.SumbitRankData("u", 3, 90, 5, 7); }, "sumbitRankData", "u|3|90|5|7"},
        {[](zx::CoreManager& c) {
             c.NotifyNotification("n1", "body", "08:00", 86400, {{"k", "v"}});
         },
         "notifyNotification", R"(n1|body|08:00|86400|{"k":"v"})"},
        {[&](zx::CoreManager& c) {
             c.gameSystemLogin("open", "name", "head", zx::AccountType::WeChat, 2, 9, 50, "items", true,
                               none);
         },
         "gameSystemLogin", "|||2|9|50|1|items|open|name|head"},
        {[&](zx::CoreManager& c) {
             c.gameSystemQuery("login", {{"sword", "1"}}, none);
         },
         "gameSystemQuery", R"(login||||0|0|0|0|{"sword":"1"}|||)"},
        {[&](zx::CoreManager& c) { c.gameSystemReport("login", 1, 2, 3, "items", none); }, "gameSystemReport",
         "login|1|2|3|items||"},
        {[&](zx::CoreManager& c) {
             // The account type is sent as its number, 4 for Phone.
             c.gameSystemBind("login", "acc", "code", "head", "name", zx::AccountType::Phone, none);
         },
         "gameSystemBind", "login|acc|code|head|name|4"},
    };
    for (const Case& c : cases) {
        PublisherTestWorld world;
        zx::CoreManager* core = zx::CoreManager::Instance();
        // Drops the calls made while the manager was being set up, so that exactly one remains to
        // compare.
        world.side->ClearCalls();
        c.call(*core);
        ASSERT_EQ(world.side->Calls().size(), 1u) << c.method;
        EXPECT_EQ(world.side->Calls()[0].method, c.method);
        EXPECT_EQ(Arguments(world.side->Calls()[0]), c.arguments) << c.method;
    }
}

TEST(CoreAnswersTest, AccountRequestsWithoutAPlatformCallStillWaitForTheirAnswer) {
    PublisherTestWorld world;
    zx::CoreManager* core = zx::CoreManager::Instance();
    world.side->ClearCalls();
    std::vector<std::string> got;
    core->gameSystemGetRankList(
        "{}", [&](bool ret, const std::string& result) { got.push_back((ret ? "ok " : "no ") + result); });
    core->gameSystemExchangeData(
        "new", 1, 2, 3, "items", "open", "name", "head",
        [&](bool ret, const std::string& result) { got.push_back((ret ? "ok " : "no ") + result); });
    // Neither request makes a platform call, yet both callbacks are stored and wait for an answer.
    EXPECT_TRUE(world.side->Calls().empty());
    EXPECT_FALSE(core->IsNewUser());
    // The answers come in the opposite order to the requests. The kind at the front picks the
    // callback, so the exchange gets "x" and the rank list gets "r".
    Answer(world, "ReportUserDataCallBack", "exchange#false#x");
    Answer(world, "ReportUserDataCallBack", "rankList#true#r");
    EXPECT_EQ(got, (std::vector<std::string>{"no x", "ok r"}));
}

TEST(CoreAnswersTest, ServerTimeIsAnsweredOnceAndTheSceneNameGoesBack) {
    PublisherTestWorld world;
    zx::CoreManager* core = zx::CoreManager::Instance();
    std::vector<std::string> times;
    core->GetServerTime([&](const std::string& time) { times.push_back(time); });
    Answer(world, "DataCallBack", "1700000000");
    // The callback is used up by the first answer, so the second time value goes nowhere.
    Answer(world, "DataCallBack", "1700000001");
    EXPECT_EQ(times, std::vector<std::string>{"1700000000"});
    // Here the platform is the one asking: the message carries no data, and the manager replies
    // with one setSceneName call.
    Answer(world, "GetSceneNameCallBack", "");
    EXPECT_EQ(world.side->CallsOf("setSceneName").size(), 1u);
}

} // namespace
