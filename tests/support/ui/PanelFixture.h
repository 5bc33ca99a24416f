#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/TemplateAssetLoader.h"
#include "engine/signals/SignalBus.h"
#include "engine/signals/SignalBusInstaller.h"
#include "tests/engine/assets/ContentFixture.h"
#include "ui/manager/Installer.h"
#include "ui/manager/UIManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace ui::testing {

/// An animator graph that follows the panel contract: "play_show" and "play_hide" lead to the rest states
/// after a clip of the given length.
inline nlohmann::json PanelGraph(float seconds) {
    const auto clip = [&](const char* name) { return nlohmann::json{{"name", name}, {"length", seconds}}; };
    const auto to = [](const char* state, const char* trigger) {
        return nlohmann::json{{"to", state}, {"duration", 0.0}, {"conditions", {{{"parameter", trigger}}}}};
    };
    const auto after = [](const char* state) {
        return nlohmann::json{{"to", state}, {"duration", 0.0}, {"exitTime", 1.0}};
    };
    return {{"parameters",
             {{{"name", "play_show"}, {"type", "Trigger"}},
              {{"name", "play_hide"}, {"type", "Trigger"}},
              {{"name", "use_instance"}, {"type", "Bool"}},
              {{"name", "use_scale"}, {"type", "Bool"}},
              {{"name", "horizontal_align"}, {"type", "Int"}},
              {{"name", "vertical_align"}, {"type", "Int"}}}},
            {"clips", {clip("show"), clip("hide")}},
            {"layers",
             {{{"states",
                {{{"name", "ui_panel_anim_hide"}, {"transitions", {to("showing", "play_show")}}},
                 {{"name", "showing"}, {"clip", "show"}, {"transitions", {after("ui_panel_anim_show")}}},
                 {{"name", "ui_panel_anim_show"}, {"transitions", {to("hiding", "play_hide")}}},
                 {{"name", "hiding"}, {"clip", "hide"}, {"transitions", {after("ui_panel_anim_hide")}}}}}}}}};
}

/// A content folder of panel templates, an engine on the manual clock (1/60 s frames), an asset database
/// and a container with the UI framework installed.
class PanelFixture : public ::testing::Test {
protected:
    PanelFixture() { engine::Log::SetConsoleEnabled(false); }
    ~PanelFixture() override {
        if (m_database) {
            m_engine.RemoveSystem(*m_database);
        }
    }

    /// A template entry with the 32-hex id; root is the template's root object.
    void AddTemplate(const std::string& id, const nlohmann::json& root) {
        nlohmann::json entry =
            engine::testing::ContentFixture::Entry("Panels/" + id, "Template", "ui/" + id + ".json");
        entry["id"] = id;
        m_entries.push_back(entry);
        m_content.WriteJson("ui/" + id + ".json", {{"root", root}});
    }
    /// A root with one panel component of the type, its fields and the children.
    static nlohmann::json PanelRoot(const std::string& type, nlohmann::json fields = nlohmann::json::object(),
                                    nlohmann::json children = nlohmann::json::array(),
                                    nlohmann::json moreComponents = nlohmann::json::array()) {
        nlohmann::json components = nlohmann::json::array({{{"type", type}, {"fields", fields}}});
        for (const auto& component : moreComponents) {
            components.push_back(component);
        }
        return {{"name", type}, {"id", "root"}, {"components", components}, {"children", children}};
    }

    /// Call after the templates are added.
    void Install() {
        m_content.Catalog(m_entries);
        m_database = std::make_shared<engine::AssetDatabase>(m_content.Dir());
        m_database->RegisterLoader(std::string(engine::TemplateAssetLoader::Type),
                                   std::make_shared<engine::TemplateAssetLoader>());
        m_engine.AddSystem(*m_database);
        m_container = engine::DiContainer::Create("ui test");
        engine::SignalBusInstaller::Install(*m_container);
        m_container->Bind<engine::AssetDatabase>().FromInstance(m_database);
        BindMore(*m_container);
        ui::Installer(nullptr, nullptr).InstallBindings(*m_container);
        m_container->FinishInstall();
        m_manager = m_container->Resolve<UIManager>().get();
        m_signalBus = m_container->Resolve<engine::SignalBus>();
    }
    /// Extra bindings a test needs before installing ends.
    virtual void BindMore(engine::DiContainer&) {}

    void Frames(int count) { m_engine.Run(count); }

    engine::testing::ContentFixture m_content;
    std::vector<nlohmann::json> m_entries;
    engine::Engine m_engine;
    std::shared_ptr<engine::AssetDatabase> m_database;
    std::shared_ptr<engine::DiContainer> m_container;
    std::shared_ptr<engine::SignalBus> m_signalBus;
    UIManager* m_manager = nullptr;
};

} // namespace ui::testing
