/*
 * Tests geo data parsing and the lookup that fetches it over HTTP. The parser is fed bodies
 * directly, while the fixture points a real web client at a scripted loopback server and steps the
 * engine until the service calls back. Together the tests fix the retry limit at four attempts,
 * the default answer after the last failure, and the refusal of an unencrypted remote address.
 */
#include "ScriptedHttpServer.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/web/WebClient.h"
#include "framework/geo/GeoData.h"
#include "framework/geo/IpApiService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using framework::GeoData;

TEST(GeoDataTest, RealWorldBodies) {
    struct Case {
        const char* body;
        bool parsed;
        bool inEu;
        bool inCalifornia;
        const char* dialogType;
        int minAge;
    };
    // Keys match in any letter case, unknown keys are skipped, and absent or mistyped values keep
    // their defaults: "eighteen" as MinAge still parses and leaves 16. A body that is not a JSON
    // object fails. For the "ccpa" row, country US with that dialog type counts as California.
    for (const Case c : {
             Case{R"({"Country":"FR"})", true, true, false, "gdpr", 16},
             Case{R"({"dialogtype":"ccpa","country":"US"})", true, false, true, "ccpa", 16},
             Case{R"({"DialogType":"lgpd","MinAge":18,"Country":"BR","extra":[1,2]})", true, false, false,
                  "lgpd", 18},
             Case{R"({"MinAge":"eighteen","Country":"DE"})", true, true, false, "gdpr", 16},
             Case{"<html><body>Sign in to the hotel Wi-Fi</body></html>", false, false, false, "", 0},
             Case{"[1,2,3]", false, false, false, "", 0},
             Case{"", false, false, false, "", 0},
         }) {
        std::string error;
        const std::optional<GeoData> data = GeoData::Parse(c.body, error);
        ASSERT_EQ(data.has_value(), c.parsed) << c.body;
        // A rejected body must come with an error text, and there is no data left to compare.
        if (!data) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(data->InEu(), c.inEu) << c.body;
        EXPECT_EQ(data->InCalifornia(), c.inCalifornia) << c.body;
        EXPECT_EQ(data->DialogType, c.dialogType) << c.body;
        EXPECT_EQ(data->MinAge, c.minAge) << c.body;
    }
}

TEST(GeoDataTest, TextFormOfTheDefaults) {
    // A lookup that gives up hands out these same defaults, so IsInited=False is what tells them
    // from a real answer.
    EXPECT_EQ(GeoData().ToString(), "[PrivacyPoliceGeoData IsInited=False InEu=False InCn=False Country=none "
                                    "InCalifornia=False DialogType=gdpr MinAge=16]");
}

class GeoLookupTest : public testing::Test {
protected:
    GeoLookupTest() {
        // The web client has to be an engine system before the first Step, because the replies are
        // delivered through the frames.
        engine.AddSystem(web);
        config->m_url = server.Url();
        config->m_requestTimeout = 2;
        service.Inject(config, web);
    }

    /// Runs frames until the lookup answers (the worker's replies arrive between frames).
    std::optional<GeoData> Lookup() {
        std::optional<GeoData> answer;
        service.GeoDataRequest([&answer](const GeoData& data) { answer = data; });
        // Each pass waits for the worker first and then steps, so a finished reply is handed over
        // in that frame. The limit of 2000 frames turns a lookup that never answers into an empty
        // result, which the callers' ASSERT_TRUE reports.
        for (int frame = 0; frame < 2000 && !answer; ++frame) {
            web->WaitUntilFinished(2.0);
            engine.Step();
        }
        return answer;
    }

    // Members are destroyed in reverse order, so the service and the server go before the engine.
    engine::Engine engine;
    std::shared_ptr<engine::WebClient> web = std::make_shared<engine::WebClient>();
    std::shared_ptr<framework::IpApiConfig> config = std::make_shared<framework::IpApiConfig>();
    ScriptedHttpServer server;
    framework::IpApiService service;
};

TEST_F(GeoLookupTest, FourFailuresGiveTheDefaultAnswer) {
    engine::LogCapture log;
    // Status 200 with an unparsable body counts as a failure just like an error status. The fifth
    // reply would succeed, so a fifth attempt would show up as Country "FR" and a request count of
    // 5.
    server.Script({{500, "oops"},
                   {200, "<html>captive portal</html>"},
                   {404, "{}"},
                   {503, ""},
                   {200, R"({"Country":"FR"})"}});
    const auto answer = Lookup();
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->IsInited);
    EXPECT_EQ(answer->Country, "none");
    EXPECT_EQ(server.Requests(), 4);
    EXPECT_FALSE(service.GeoData().IsInited);
}

TEST_F(GeoLookupTest, ASuccessOnTheFourthAttemptIsParsedAndItsBodyLoggedShort) {
    engine::LogCapture log;
    // The padding goes before the closing brace, where JSON allows white space, so the body stays
    // valid while growing past 1000 characters.
    const std::string longCountryPadding(1000, ' ');
    server.Script({{500, ""},
                   {500, ""},
                   {500, ""},
                   {200, R"({"Country":"FR","DialogType":"gdpr")" + longCountryPadding + "}"}});
    const auto answer = Lookup();
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->IsInited);
    EXPECT_TRUE(answer->InEu());
    EXPECT_TRUE(service.GeoData().IsInited);
    const auto received = std::find_if(log.Entries().begin(), log.Entries().end(), [](const auto& entry) {
        return entry.message.starts_with("Received: ");
    });
    ASSERT_NE(received, log.Entries().end());
    EXPECT_LE(received->message.size(),
              std::string("Received: ").size() + framework::GeoRequest::kLoggedBodyLength);
}

TEST_F(GeoLookupTest, AnUnencryptedRemoteUrlIsNeverAsked) {
    engine::LogCapture log;
    // The fixture's own server is also reached over plain http, so it is the remote host that
    // makes this address unacceptable. The lookup still answers, with the defaults.
    config->m_url = "http://geo.example.com/";
    const auto answer = Lookup();
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->IsInited);
    EXPECT_TRUE(log.Contains("is not an https:// address"));
    EXPECT_EQ(server.Requests(), 0);
}

} // namespace
