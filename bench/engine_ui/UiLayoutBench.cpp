/*
 * Times three jobs on one and the same UI screen: rebuilding its layout, raycasting a point and
 * building its draw list. Each benchmark constructs the screen first, and that constructor runs
 * one engine step, so the work of the first frame falls outside the timed loop. The raycast and
 * the draw list are not handed the screen; they reach it through the engine's own state, so the
 * fixture must stay alive while they run.
 */
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

constexpr int kRows = 20;
constexpr int kCellsPerRow = 24;

RectTransform& NewRect(const std::string& name, Transform& parent) {
    // The cast holds because the object was created with RectTransform as its transform type.
    return static_cast<RectTransform&>(GameObject::Create<RectTransform>(name, &parent)->GetTransform());
}

/// A screen of 500 elements: a column of 20 rows (nested layout groups), each row holding 24 cells
/// that alternate between sprites and labels.
class FiveHundredElements {
public:
    FiveHundredElements() {
        Log::SetConsoleEnabled(false);
        m_engine.AddSystem(m_ui);
        GameObject* canvasObject = GameObject::Create<RectTransform>("Canvas");
        canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<CanvasScaler>();
        canvasObject->AddComponent<GraphicRaycaster>();
        m_canvas = static_cast<RectTransform*>(&canvasObject->GetTransform());
        RectTransform& column = NewRect("Column", *m_canvas);
        column.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        column.SetSizeDelta(glm::vec2(0.0f));
        m_column = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
        m_column->SetChildControlWidth(true);
        m_column->SetChildControlHeight(true);
        for (int row = 0; row < kRows; ++row) {
            RectTransform& rowRect = NewRect("Row", column);
            auto* group = rowRect.GetGameObject().AddComponent<HorizontalLayoutGroup>();
            group->SetChildControlWidth(true);
            group->SetChildControlHeight(true);
            group->SetSpacing(4.0f);
            for (int cell = 0; cell < kCellsPerRow; ++cell) {
                RectTransform& cellRect = NewRect("Cell", rowRect);
                // Even cells become images and odd ones texts, 12 of each per row and 240 of each
                // in all. Cell 3 reads "30 coins".
                if (cell % 2 == 0) {
                    cellRect.GetGameObject().AddComponent<Image>()->SetSprite("icon", glm::vec2(32.0f));
                } else {
                    cellRect.GetGameObject().AddComponent<Text>()->SetText(std::to_string(cell * 10) +
                                                                           " coins");
                }
            }
        }
        m_engine.Step();
    }
    // Runs before any member is destroyed, so both the engine and the UI system still exist when
    // they are parted.
    ~FiveHundredElements() { m_engine.RemoveSystem(*m_ui); }

    RectTransform& CanvasRect() { return *m_canvas; }
    VerticalLayoutGroup& Column() { return *m_column; }

private:
    // Declared before m_ui, so it is built first and destroyed last.
    Engine m_engine;
    std::shared_ptr<UiSystem> m_ui = std::make_shared<UiSystem>();
    // Not owned here; both point at objects created in the constructor.
    RectTransform* m_canvas = nullptr;
    VerticalLayoutGroup* m_column = nullptr;
};

void LayoutOfFiveHundredElements(benchmark::State& state) {
    FiveHundredElements screen;
    float spacing = 0.0f;
    for (auto _ : state) {
        // A real change each time, so every rect moves and resizes.
        spacing = spacing == 0.0f ? 2.0f : 0.0f;
        // Only the gap between rows switches between 0 and 2; the spacing of 4 inside each row
        // stays.
        screen.Column().SetSpacing(spacing);
        // Rebuilds within the call instead of leaving the change to a later engine step, so the
        // loop times layout without the rest of a frame.
        LayoutRebuilder::ForceRebuildLayoutImmediate(screen.CanvasRect());
    }
    // 20 rows and 480 cells make the 500; the canvas and the column are not counted.
    state.SetItemsProcessed(state.iterations() * (kRows + kRows * kCellsPerRow));
}
BENCHMARK(LayoutOfFiveHundredElements)->Unit(benchmark::kMicrosecond);

void RaycastOverFiveHundredElements(benchmark::State& state) {
    FiveHundredElements screen;
    EventSystem events;
    for (auto _ : state) {
        // The same point every time, so the iterations repeat one query on an unchanged screen.
        benchmark::DoNotOptimize(events.RaycastAll(glm::vec2(540.0f, 960.0f)));
    }
}
BENCHMARK(RaycastOverFiveHundredElements)->Unit(benchmark::kMicrosecond);

void DrawListOfFiveHundredElements(benchmark::State& state) {
    // Never used by name below, but without it there would be no elements for Build to find.
    FiveHundredElements screen;
    for (auto _ : state) {
        benchmark::DoNotOptimize(UiDrawList::Build());
    }
}
BENCHMARK(DrawListOfFiveHundredElements)->Unit(benchmark::kMicrosecond);

} // namespace
