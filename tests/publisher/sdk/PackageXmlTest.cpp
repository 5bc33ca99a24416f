/*
 * Checks reading of packaged XML at three levels: parsing text into a document, finding a node by
 * file name and path, and fetching one value for the current channel. One small config text feeds
 * all three. The first test hands it straight to the parser, while the others plant it as a
 * package file in a PublisherTestWorld, so the runtime gets it through its platform side.
 */
#include "publisher/sdk/core/CoreManager.h"
#include "publisher/sdk/extend/XML.h"
#include "tests/support/publisher/PublisherTestWorld.h"

#include <gtest/gtest.h>

namespace {

using publisher::testing::PublisherTestWorld;
using publisher::testing::With;
using zx::extend::XML;

constexpr const char* kGameConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- per channel -->
<root>
  <vivo level="3" open="true"><appKey>v-key</appKey></vivo>
  <oppo><since>2024-05-01 08:30:00</since><appKey>o&amp;k &#x4E2D;</appKey><note><![CDATA[<raw>]]></note></oppo>
</root>)";

// Depth equals levels: Nested(2) gives <a><a></a></a>. The depth limit can thus be probed one
// level at a time.
std::string Nested(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) {
        text += "<a>";
    }
    for (int i = 0; i < levels; ++i) {
        text += "</a>";
    }
    return text;
}

std::string OwnText(pugi::xml_node element) {
    return XML::Node{element, {}}.asString();
}

TEST(PackageXmlTest, WellFormedTextParsesAndEverythingElseIsRefusedWithAWarning) {
    const std::unique_ptr<XML::Doc> doc = XML::Parse(kGameConfig, "test");
    ASSERT_NE(doc, nullptr);
    const pugi::xml_node root = doc->xmlDoc.document_element();
    EXPECT_STREQ(root.name(), "root");
    EXPECT_EQ(std::distance(root.begin(), root.end()), 2);
    EXPECT_STREQ(root.child("vivo").attribute("level").value(), "3");
    EXPECT_EQ(OwnText(root.child("oppo").child("appKey")), "o&k 中");
    EXPECT_EQ(OwnText(root.child("oppo").child("note")), "<raw>");
    // Own text joins the character data and CDATA directly under the element and leaves out child
    // elements: x, y and z stay, inner goes. The temporary document lives until the end of this
    // statement, long enough for the node to be read.
    EXPECT_EQ(OwnText(XML::Parse("<a>x<b>inner</b><![CDATA[y]]>z</a>", "test")->xmlDoc.child("a")), "xyz");
    // One level above MAX_DEPTH still parses, and the last entry of the list below, one deeper, is
    // refused. Together they pin the limit from both sides.
    EXPECT_NE(XML::Parse(Nested(XML::MAX_DEPTH + 1), "test"), nullptr);

    for (const std::string& bad :
         {std::string("<a><b></a>"), std::string("<a>"), std::string("<a x=1/>"),
          std::string("<a>&bogus;</a>"), std::string("<a x='&#x110000;'/>"), std::string("<a>a & b</a>"),
          std::string("<a/><b/>"), std::string("<a/>text"), std::string(""), Nested(XML::MAX_DEPTH + 2)}) {
        // A new capture for each text keeps an earlier warning from satisfying this check.
        engine::LogCapture log;
        EXPECT_EQ(XML::Parse(bad, "place"), nullptr) << bad;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "place: not well-formed XML")) << bad;
    }
}

TEST(PackageXmlTest, NodePathsReadElementsAndAttributesOfAFileReadOnce) {
    PublisherTestWorld world(With([](auto& s) { s.packageFiles["GameConfig.xml"] = kGameConfig; }));
    zx::extend::XML& xml = zx::PublisherRuntime::Current()->Xml();
    EXPECT_EQ(xml.Get("GameConfig.xml", "root/vivo/appKey")->asString(), "v-key");
    // Blanks around the file name and backslashes in the path are tolerated, and the last step may
    // name an attribute instead of a child element.
    EXPECT_EQ(xml.Get(" GameConfig.xml ", "root\\vivo\\level")->asInt(), 3);
    EXPECT_TRUE(xml.Get("GameConfig.xml", "root/vivo/open")->asBool());
    EXPECT_EQ(xml.Get("GameConfig.xml", "root/vivo/appKey")->asInt(-1), -1);
    const auto since = xml.Get("GameConfig.xml", "root/oppo/since")->asDateTime();
    ASSERT_TRUE(since.has_value());
    // The text is taken as UTC and counted in seconds: midnight of that day is 1714521600, plus
    // 30600 for 08:30.
    EXPECT_EQ(since->time_since_epoch().count(), 1714552200);
    EXPECT_FALSE(xml.Get("GameConfig.xml", "root/xiaomi/appKey").has_value());
    EXPECT_EQ(xml.GetDoc(""), nullptr);
    // The lookups above share a single fetch, even the one with the padded name, and an empty name
    // causes none.
    EXPECT_EQ(world.side->CallsOf("getAssetsFileData").size(), 1u);
}

TEST(PackageXmlTest, GameConfigValuesAreReadForTheCurrentChannel) {
    struct Case {
        std::string channel;
        std::string key;
        std::string file;
        std::string expected;
    };
    // A value needs the path root, channel, key. An unknown channel, a missing key, an empty file
    // and a wrong root element each end in an empty string.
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
