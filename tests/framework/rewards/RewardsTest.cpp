/*
 * Tests how reward configs, icons and models are found by id, and how a coins reward reaches the
 * player's balance. The fixture writes a small content folder with a catalog, opens a database on
 * it and gives the manager two resource assets, A before B. Lookups go through these assets in
 * that order, which the shared id coins_100 makes visible by its different amounts. The last test
 * leaves the manager aside and applies a config to a freshly loaded user.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/assets/AssetsProvider.h"
#include "framework/rewards/CoinsRewardConfig.h"
#include "framework/rewards/GetReward.h"
#include "framework/rewards/RewardsResourcesManager.h"
#include "tests/engine/assets/ContentFixture.h"
#include "tests/support/framework/DataContainer.h"

#include <gtest/gtest.h>

namespace framework::testing {
namespace {

using engine::testing::ContentFixture;

// Builds the JSON form in which one asset refers to another by its catalog key.
nlohmann::json Ref(const std::string& key) {
    return {{"$asset", key}};
}

// Without a small icon the field is left out altogether, which is how the fallback to the big icon
// is put to the test.
nlohmann::json Entry(const std::string& config, const std::string& icon, const std::string& smallIcon = {}) {
    nlohmann::json entry{{"m_rewardConfig", Ref(config)}, {"m_rewardIconSprite", Ref(icon)}};
    if (!smallIcon.empty()) {
        entry["m_rewardSmallIconSprite"] = Ref(smallIcon);
    }
    return entry;
}

/// Two resource assets: A holds coins_100 (with a small icon) and gem; B holds its own coins_100.
class RewardsTest : public ::testing::Test {
protected:
    RewardsTest() {
        engine::Log::SetConsoleEnabled(false);
        // Each entry ties a key to a type and a file. Only what is listed here can be loaded by
        // key.
        m_content.Catalog({ContentFixture::Entry("Rewards/coins_100", "Config", "rewards/coins_100.json"),
                           ContentFixture::Entry("Rewards/gem", "Config", "rewards/gem.json"),
                           ContentFixture::Entry("Rewards/other_coins", "Config", "rewards/other_coins.json"),
                           ContentFixture::Entry("Resources/A", "Config", "resources/a.json"),
                           ContentFixture::Entry("Resources/B", "Config", "resources/b.json"),
                           ContentFixture::Entry("Icons/big", "Text", "icons/big.txt"),
                           ContentFixture::Entry("Icons/small", "Text", "icons/small.txt"),
                           ContentFixture::Entry("Models/coins_100", "Text", "models/coins.txt")});
        Config("rewards/coins_100.json", {{"Id", "coins_100"}, {"m_value", 100.0}});
        Config("rewards/gem.json", {{"Id", "gem"}, {"m_value", 1.0}});
        // Has the id of the first config but the amount 7 instead of 100, so the amount tells
        // which asset answered.
        Config("rewards/other_coins.json", {{"Id", "coins_100"}, {"m_value", 7.0}});
        m_content.WriteJson("resources/a.json",
                            {{"type", "RewardsResources"},
                             {"fields",
                              {{"m_rewardsResourcesGroups",
                                {{{"m_rewardResourcesDatas",
                                   {Entry("Rewards/coins_100", "Icons/big", "Icons/small"),
                                    Entry("Rewards/gem", "Icons/big")}}}}}}}});
        m_content.WriteJson(
            "resources/b.json",
            {{"type", "RewardsResources"},
             {"fields",
              {{"m_rewardsResourcesGroups",
                {{{"m_rewardResourcesDatas", {Entry("Rewards/other_coins", "Icons/small")}}}}}}}});
        m_content.Write("icons/big.txt", "big");
        m_content.Write("icons/small.txt", "small");
        m_content.Write("models/coins.txt", "model");
        // The file exists on disk but has no catalog entry. A failed load of it is thus due to the
        // catalog and not to a missing file.
        m_content.Write("secret.txt", "outside the catalog");
        // The folder must be complete before this point, as the catalog and the files are read
        // from it.
        m_database = std::make_shared<engine::AssetDatabase>(m_content.Dir());
        m_provider = std::make_shared<AssetsProvider>(m_database);
        // The order of these two calls decides which asset wins for an id they share.
        m_manager.AddRewardsResources("Resources/A", Load<RewardsResources>("Resources/A"));
        m_manager.AddRewardsResources("Resources/B", Load<RewardsResources>("Resources/B"));
        m_manager.Initialize(m_provider);
    }

    void Config(const std::string& file, const nlohmann::json& fields) const {
        m_content.WriteJson(file, {{"type", "CoinsRewardConfig"}, {"fields", fields}});
    }
    template <typename T>
    std::shared_ptr<T> Load(const std::string& key) {
        // The request is finished by Poll, so the result is read only after it.
        auto handle = m_database->LoadAssetAsync<T>(key);
        m_database->Poll();
        return handle.Result();
    }
    // Returns "none" for anything that is not a text asset, including the empty result of a failed
    // lookup.
    static std::string TextOf(const engine::AssetObject& object) {
        auto text = object.As<engine::TextAsset>();
        return text != nullptr ? text->Text() : "none";
    }

    // Declared first and so destroyed last: the content folder outlasts the database, the provider
    // and the manager that use it.
    ContentFixture m_content;
    std::shared_ptr<engine::AssetDatabase> m_database;
    std::shared_ptr<AssetsProvider> m_provider;
    RewardsResourcesManager m_manager;
};

TEST(RewardAddressTest, ModelAddressesAreBuiltFromTheId) {
    // Addresses are worked out from the id alone, so the manager needs neither resources nor
    // Initialize here.
    const RewardsResourcesManager manager;
    // Ids that begin with "coin", in either case, share one coins model. "gold_coin" only ends
    // with it and keeps an address of its own, and blank ids have none.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"coins_100", "Gifts/ui_Coins"},     {"coin", "Gifts/ui_Coins"}, {"Coins", "Gifts/ui_Coins"},
        {"gold_coin", "Gifts/ui_gold_coin"}, {"", std::nullopt},         {" \t", std::nullopt}};
    for (const auto& [id, address] : cases) {
        EXPECT_EQ(manager.GetItemModelForUITemplatePath(id), address) << id;
    }
    EXPECT_EQ(manager.GetItemModelTemplatePath("axe"), "Models/axe");
    EXPECT_EQ(manager.GetItemModelTemplatePath(""), std::nullopt);
    EXPECT_EQ(RewardsResources().GetItemModelForUITemplatePath("coin_5"), "Gifts/ui_Coins");
}

TEST_F(RewardsTest, ConfigsAndIconsAreFoundByIdInListOrder) {
    // Both assets hold this id; A was added first, so its 100 is returned and not the 7 from B.
    const auto coins = m_manager.GetGiftConfig<CoinsRewardConfig>("coins_100");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->m_value, 100.0);
    EXPECT_EQ(coins->ToString(), R"([CoinsRewardConfig: {"Id":"coins_100","m_value":100.0}])");
    // The full list keeps both configs with the id coins_100: two from A and one from B.
    EXPECT_EQ(m_manager.GetGiftConfigs<CoinsRewardConfig>().size(), 3u);
    EXPECT_EQ(m_manager.GetGiftConfig("nothing"), nullptr);
    EXPECT_EQ(TextOf(m_manager.GetItemSmallIconSprite("coins_100")), "small");
    // The gem has no small icon, so its big one is given instead.
    EXPECT_EQ(TextOf(m_manager.GetItemSmallIconSprite("gem")), "big");
    EXPECT_EQ(TextOf(m_manager.GetItemIconSprite("coins_100")), "big");
    EXPECT_EQ(TextOf(m_manager.GetItemIconSprite(" ")), "none");
    EXPECT_EQ(coins->GetAnalyticsParams(),
              (std::vector<RewardAnalyticsParam>{{"gift_id", std::string("coins_100")}}));
}

TEST_F(RewardsTest, PathsAreAddedOnceAndRemovedOnlyWhenListed) {
    // The path is already listed, so the call changes nothing and the null does not replace the
    // asset held for it.
    m_manager.AddRewardsResources("Resources/A", nullptr);
    EXPECT_EQ(m_manager.RewardsResourcesPathes().size(), 2u);
    EXPECT_FALSE(m_manager.RemoveRewardsResources("Resources/C"));
    EXPECT_EQ(m_manager.RewardsResourcesConfigs().size(), 2u);
    EXPECT_TRUE(m_manager.RemoveRewardsResources("Resources/A"));
    EXPECT_EQ(m_manager.RewardsResourcesPathes(), std::vector<std::string>{"Resources/B"});
    // With A gone, the same id is now answered by B.
    EXPECT_EQ(m_manager.GetGiftConfig<CoinsRewardConfig>("coins_100")->m_value, 7.0);
}

TEST_F(RewardsTest, ModelsLoadThroughTheCatalogOnlyNeverAsPaths) {
    engine::AssetOperationHandle model = m_manager.GetItemModelTemplate("coins_100");
    // An id is appended to "Models/", so this one would lead to the existing secret.txt if it were
    // followed as a path. It is only looked up as a key, and no such key is listed.
    engine::AssetOperationHandle escape = m_manager.GetItemModelTemplate("../secret.txt");
    engine::AssetOperationHandle absolute =
        m_manager.GetItemModelTemplate(m_content.Dir().string() + "/secret.txt");
    m_database->Poll();
    EXPECT_EQ(TextOf(model.Result()), "model");
    EXPECT_EQ(escape.Status(), engine::AssetStatus::Failed);
    EXPECT_EQ(absolute.Status(), engine::AssetStatus::Failed);
    // A blank id starts no load, which gives an invalid handle rather than a failed one. The same
    // holds below for a RewardsResources that was not initialised.
    EXPECT_FALSE(m_manager.GetItemModelForUITemplate("").IsValid());
    EXPECT_FALSE(RewardsResources().GetItemModelTemplate("coins_100").IsValid());
}

TEST_F(RewardsTest, ApplyingACoinsRewardRaisesTheBalanceAndSaves) {
    // Creating the reward's game object needs a running engine, which the fixture does not
    // provide.
    engine::Engine engine;
    auto store = std::make_shared<engine::MemoryKeyValueStore>();
    DataStart start(store);
    start.LoadAll();
    start.GetUser()->SetCoinsCount(10);
    auto* reward = engine::GameObject::Create("Reward")->AddComponent<GetReward>();
    // Injection has to come before Apply, since the component gets at the user through the
    // container.
    start.Container().Inject(*reward);
    CoinsRewardConfig config;
    config.Id = "coins_25";
    // The amount is taken from m_value: 10 + 25 = 35. The test does not save by itself, so finding
    // 35.0 in the store shows that Apply did.
    config.m_value = 25;
    reward->Apply(config, "result_screen");
    EXPECT_EQ(start.GetUser()->CoinsCount(), 35.0);
    EXPECT_NE(store->GetString(UserKey).find("\"Value\": 35.0"), std::string::npos);
}

} // namespace
} // namespace framework::testing
