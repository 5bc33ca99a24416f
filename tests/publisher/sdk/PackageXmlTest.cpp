#include "publisher/sdk/core/CoreManager.h"
#include "publisher/sdk/extend/XML.h"
#include "publisher/sdk/extend/XmlElement.h"
#include "tests/support/publisher/PublisherTestWorld.h"

#include <gtest/gtest.h>

namespace {

using publisher::testing::PublisherTestWorld;
using publisher::testing::With;
using zx::extend::XmlElement;

constexpr const char* kGameConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- per channel -->
<root>
  <vivo level="3" open="true"><appKey>v-key</appKey></vivo>
  <oppo><since>2024-05-01 08:30:00</since><appKey>o&amp;k &#x4E2D;</appKey><note><![CDATA[<raw>]]></note></oppo>
</root>)";

TEST(PackageXmlTest, WellFormedTextParsesAndEverythingElseIsRefusedWithAWarning) {
    const std::optional<XmlElement> root = XmlElement::Parse(kGameConfig, "test");
    ASSERT_TRUE(root.has_value());
    EXPECT_EQ(root->name, "root");
    ASSERT_EQ(root->children.size(), 2u);
    EXPECT_EQ(root->children[0].attributes.at("level"), "3");
    EXPECT_EQ(root->Child("oppo")->Child("appKey")->text, "o&k 中");
    EXPECT_EQ(root->Child("oppo")->Child("note")->text, "<raw>");

    std::string deep;
    for (int i = 0; i < 100; ++i) {
        deep += "<a>";
    }
    for (const std::string& bad :
         {std::string("<a><b></a>"), std::string("<a>"), std::string("<a x=1/>"),
          std::string("<a>&bogus;</a>"), std::string("<a/><b/>"), std::string(""), deep}) {
        engine::LogCapture log;
        EXPECT_FALSE(XmlElement::Parse(bad, "place").has_value()) << bad;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "place")) << bad;
    }
}

TEST(PackageXmlTest, NodePathsReadElementsAndAttributesOfAFileReadOnce) {
    PublisherTestWorld world(With([](auto& s) { s.packageFiles["GameConfig.xml"] = kGameConfig; }));
    zx::extend::XML& xml = zx::PublisherRuntime::Current()->Xml();
    EXPECT_EQ(xml.Get("GameConfig.xml", "root/vivo/appKey")->asString(), "v-key");
    EXPECT_EQ(xml.Get(" GameConfig.xml ", "root\\vivo\\level")->asInt(), 3);
    EXPECT_TRUE(xml.Get("GameConfig.xml", "root/vivo/open")->asBool());
    EXPECT_EQ(xml.Get("GameConfig.xml", "root/vivo/appKey")->asInt(-1), -1);
    const auto since = xml.Get("GameConfig.xml", "root/oppo/since")->asDateTime();
    ASSERT_TRUE(since.has_value());
    EXPECT_EQ(since->time_since_epoch().count(), 1714552200);
    EXPECT_FALSE(xml.Get("GameConfig.xml", "root/xiaomi/appKey").has_value());
    EXPECT_EQ(xml.GetDoc(""), nullptr);
    EXPECT_EQ(world.side->CallsOf("getAssetsFileData").size(), 1u);
}

TEST(PackageXmlTest, GameConfigValuesAreReadForTheCurrentChannel) {
    struct Case {
        std::string channel;
        std::string key;
        std::string file;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"vivo", "appKey", kGameConfig, "v-key"},
        {"oppo", "appKey", kGameConfig, "o&k 中"},
        {"xiaomi", "appKey", kGameConfig, ""},
        {"vivo", "missing", kGameConfig, ""},
        {"vivo", "appKey", "", ""},
        {"vivo", "appKey", "<other><vivo><appKey>x</appKey></vivo></other>", ""},
    };
    for (const Case& c : cases) {
        PublisherTestWorld world(With([&](auto& s) {
            s.channel = c.channel;
            s.packageFiles["GameConfig.xml"] = c.file;
        }));
        EXPECT_EQ(zx::CoreManager::Instance()->getGameConfigXmlByKey(c.key), c.expected)
            << c.channel << " " << c.key;
    }
}

} // namespace
