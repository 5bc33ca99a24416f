// The file form of the UI components, so panels and HUDs are authored as templates. Files set a
// component's fields in name order (JSON objects are read sorted), so every setter here keeps what the
// others set; values the components would refuse fail the file with its place instead.

#include <string>

#include "engine/json/JsonText.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialDescription.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/FieldReadContext.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

/// A setter-backed field whose value must pass a check first; a failing value fails the file, naming
/// the place, and the component keeps its value.
template <typename T, typename V, typename Check, typename Set>
void CheckedProperty(const std::string& name, Check check, Set set) {
    // Adds a reader to T's entry in the registry, with check and set copied into it because it can
    // run after this call has returned. The reader goes in the order read, check, set, so the
    // setter only sees accepted values. The owner must be the address of the T itself, since a
    // cast from void* makes no adjustment for base classes.
    FieldRegistry::Instance().Add(typeid(T)).Add(
        {name, [check, set](void* owner, const nlohmann::json& json, FieldReadContext& context) {
             V value{};
             // JSON that cannot be read as a V ends here, before the check or the setter is
             // called.
             if (!ReadFieldValue(json, value, context)) {
                 return false;
             }
             // A null answer means the value passes. Otherwise the answer opens the message: a
             // refused font size reads "must be positive, not " followed by an excerpt of the
             // JSON.
             if (const char* problem = check(value)) {
                 return context.Fail(std::string(problem) + ", not " + JsonExcerpt(json));
             }
             set(*static_cast<T*>(owner), value);
             return true;
         }});
}

// Answers null for a good value and otherwise the phrase that CheckedProperty puts in front of the
// JSON excerpt. The phrase is a string literal, so the pointer stays valid and nobody frees it.
// Zero is refused along with the negatives: 0.01 passes and 0 does not.
const char* Positive(float value) {
    return value > 0.0f ? nullptr : "must be positive";
}

// One bad side refuses the whole pair: 1920 by 0 fails although the width is fine, and neither
// side is stored.
const char* BothPositive(const glm::vec2& value) {
    return value.x > 0.0f && value.y > 0.0f ? nullptr : "both sides must be positive";
}

// The quoted names are what files contain, which makes them part of the file format. An enumerator
// can be renamed in C++ while its string stays, but changing a string breaks the files that use
// it. Objects in one source file are initialised from top to bottom, so these tables are in place
// before the field registrations below them run.
const EnumRegistration<RenderMode> s_renderModes({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                  {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}});
// Names for the scaler's "scaleMode" field. A new enumerator needs a pair here before a file can
// name it.
const EnumRegistration<ScaleMode> s_scaleModes({{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                                                {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
const EnumRegistration<ImageType> s_imageTypes({{"Simple", ImageType::Simple},
                                                {"Filled", ImageType::Filled},
                                                {"Sliced", ImageType::Sliced}});
// Names for the image's "fillMethod" field. The "fillOrigin" that goes with it is a plain integer,
// so files give it as a number.
const EnumRegistration<FillMethod> s_fillMethods({{"Horizontal", FillMethod::Horizontal},
                                                  {"Vertical", FillMethod::Vertical},
                                                  {"Radial90", FillMethod::Radial90},
                                                  {"Radial180", FillMethod::Radial180},
                                                  {"Radial360", FillMethod::Radial360}});
// Two fields share these names: the text's "alignment" and the layout group's "childAlignment".
// Files depend on the strings and not on the numbers, but AnchorFraction does depend on the
// numbers: MiddleRight is 5, so 5 % 3 = 2 gives 1.0 along x and 5 / 3 = 1 gives 0.5 along y.
const EnumRegistration<TextAnchor> s_textAnchors({{"UpperLeft", TextAnchor::UpperLeft},
                                                  {"UpperCenter", TextAnchor::UpperCenter},
                                                  {"UpperRight", TextAnchor::UpperRight},
                                                  {"MiddleLeft", TextAnchor::MiddleLeft},
                                                  {"MiddleCenter", TextAnchor::MiddleCenter},
                                                  {"MiddleRight", TextAnchor::MiddleRight},
                                                  {"LowerLeft", TextAnchor::LowerLeft},
                                                  {"LowerCenter", TextAnchor::LowerCenter},
                                                  {"LowerRight", TextAnchor::LowerRight}});
// "Overflow" is also a name in the vertical table below. Each table belongs to its own enum type,
// so the type of the field decides which one is meant.
const EnumRegistration<HorizontalWrapMode> s_horizontalWraps({{"Wrap", HorizontalWrapMode::Wrap},
                                                              {"Overflow", HorizontalWrapMode::Overflow}});
const EnumRegistration<VerticalWrapMode> s_verticalWraps({{"Truncate", VerticalWrapMode::Truncate},
                                                          {"Overflow", VerticalWrapMode::Overflow}});
const EnumRegistration<SelectableTransition> s_transitions({{"None", SelectableTransition::None},
                                                            {"ColorTint", SelectableTransition::ColorTint}});
// The first two directions run along x and the last two along y. RightToLeft and TopToBottom are
// the ones that Slider::Reversed() mirrors.
const EnumRegistration<Slider::Direction>
    s_sliderDirections({{"LeftToRight", Slider::Direction::LeftToRight},
                        {"RightToLeft", Slider::Direction::RightToLeft},
                        {"BottomToTop", Slider::Direction::BottomToTop},
                        {"TopToBottom", Slider::Direction::TopToBottom}});
const EnumRegistration<ScrollRect::MovementType>
    s_movementTypes({{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                     {"Elastic", ScrollRect::MovementType::Elastic},
                     {"Clamped", ScrollRect::MovementType::Clamped}});
const EnumRegistration<GridLayoutGroup::Corner>
    s_corners({{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
               {"UpperRight", GridLayoutGroup::Corner::UpperRight},
               {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
               {"LowerRight", GridLayoutGroup::Corner::LowerRight}});
// This axis is an enum of the grid, named by word in files. It is separate from the integer axis,
// 0 for x and 1 for y, that Slider::Axis() and the layout sizes use.
const EnumRegistration<GridLayoutGroup::Axis> s_axes({{"Horizontal", GridLayoutGroup::Axis::Horizontal},
                                                      {"Vertical", GridLayoutGroup::Axis::Vertical}});
// Names the kind of limit only; the number of columns or rows comes from the separate
// "constraintCount" field.
const EnumRegistration<GridLayoutGroup::Constraint>
    s_constraints({{"Flexible", GridLayoutGroup::Constraint::Flexible},
                   {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                   {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});

// Records set as one value.
const auto s_rectOffsetFields = FieldRegistration<RectOffset>("RectOffset")
                                    .Field("left", &RectOffset::left)
                                    .Field("right", &RectOffset::right)
                                    .Field("top", &RectOffset::top)
                                    .Field("bottom", &RectOffset::bottom);
// The selectable's "colors" field takes this record as a whole and hands it to SetColors in one
// call, so the tints and the multiplier change together.
const auto s_colorBlockFields = FieldRegistration<ColorBlock>("ColorBlock")
                                    .Field("normalColor", &ColorBlock::normalColor)
                                    .Field("highlightedColor", &ColorBlock::highlightedColor)
                                    .Field("pressedColor", &ColorBlock::pressedColor)
                                    .Field("disabledColor", &ColorBlock::disabledColor)
                                    .Field("colorMultiplier", &ColorBlock::colorMultiplier);

// Anchors, pivot and size keep the anchored position, so any order of these lands in the same rect.
// Offsets are left out: they are derived from the others, and a pivot read after them would move them.
const auto s_rectTransformFields =
    FieldRegistration<RectTransform>("RectTransform")
        .Property<glm::vec2>("anchorMin",
                             [](RectTransform& rect, const glm::vec2& v) { rect.SetAnchorMin(v); })
        .Property<glm::vec2>("anchorMax",
                             [](RectTransform& rect, const glm::vec2& v) { rect.SetAnchorMax(v); })
        .Property<glm::vec2>("pivot", [](RectTransform& rect, const glm::vec2& v) { rect.SetPivot(v); })
        .Property<glm::vec2>("anchoredPosition",
                             [](RectTransform& rect, const glm::vec2& v) { rect.SetAnchoredPosition(v); })
        .Property<glm::vec2>("sizeDelta",
                             [](RectTransform& rect, const glm::vec2& v) { rect.SetSizeDelta(v); });

// Files apply these in name order, whatever the order here: overrideSorting, planeDistance,
// renderMode, sortingOrder, worldCamera. UiDrawList::Build takes the render mode, camera and plane
// distance from the root canvas, so on a nested canvas those three do not reach its batch, while
// its sorting order does.
const auto s_canvasFields =
    FieldRegistration<Canvas>("Canvas")
        .Property<RenderMode>("renderMode",
                              [](Canvas& canvas, const RenderMode& v) { canvas.SetRenderMode(v); })
        .Property<int>("sortingOrder", [](Canvas& canvas, const int& v) { canvas.SetSortingOrder(v); })
        .Property<bool>("overrideSorting",
                        [](Canvas& canvas, const bool& v) { canvas.SetOverrideSorting(v); })
        .Property<float>("planeDistance", [](Canvas& canvas, const float& v) { canvas.SetPlaneDistance(v); })
        .Property<Handle<Camera>>(
            "worldCamera", [](Canvas& canvas, const Handle<Camera>& v) { canvas.SetWorldCamera(v.Get()); });

// These two are handed to the scaler as read, with no check of the match value here. The two
// settings that must be positive are added to the same type just below.
const auto s_canvasScalerFields =
    FieldRegistration<CanvasScaler>("CanvasScaler")
        .Property<ScaleMode>("scaleMode",
                             [](CanvasScaler& scaler, const ScaleMode& v) { scaler.SetScaleMode(v); })
        .Property<float>("matchWidthOrHeight",
                         [](CanvasScaler& scaler, const float& v) { scaler.SetMatchWidthOrHeight(v); });
// CheckedProperty is a free function and not a link in the FieldRegistration chain, so a lambda
// called on the spot runs it during static initialisation. The bool only gives that call a place
// to stand; its value means nothing.
const bool s_canvasScalerChecked = [] {
    // Both types are spelled out because neither T nor V appears in the function's parameters, so
    // the compiler cannot deduce them.
    CheckedProperty<CanvasScaler, glm::vec2>(
        "referenceResolution", BothPositive,
        [](CanvasScaler& scaler, const glm::vec2& v) { scaler.SetReferenceResolution(v); });
    // Files say "scaleFactor" where the setter says constant scale factor. The check comes first,
    // so a factor of 0 does not reach the setter.
    CheckedProperty<CanvasScaler, float>("scaleFactor", Positive, [](CanvasScaler& scaler, const float& v) {
        scaler.SetConstantScaleFactor(v);
    });
    return true;
}();

// Registered once on Graphic; the image, raw image and text entries below do not repeat them. The
// colour set here is the graphic's own. Tint and group alpha are multiplied in when the draw list
// is built, so they do not alter what the file set.
const auto s_graphicFields =
    FieldRegistration<Graphic>("Graphic")
        .Property<Color>("color", [](Graphic& graphic, const Color& v) { graphic.SetColor(v); })
        .Property<bool>("raycastTarget", [](Graphic& graphic, const bool& v) { graphic.SetRaycastTarget(v); })
        .Property<MaterialDescription>("material", [](Graphic& graphic, const MaterialDescription& v) {
            // The file holds a description, and Make() turns it into a material when the field is
            // read. Draw items carry only a raw pointer to that material, so it has to stay alive
            // through the graphic that holds it.
            graphic.SetSharedMaterial(v.Make());
        });

// SetSprite takes the key and the size together, so each of the two fields passes back the current
// value of the other. With "sprite" as "icon" and "spriteSize" as 64 by 64, the first call sets
// "icon" with the old size and the second sets "icon" with 64 by 64. Without reading the other
// value back, the second call would wipe the key.
const auto s_imageFields =
    FieldRegistration<Image>("Image")
        .Property<std::string>(
            "sprite", [](Image& image, const std::string& v) { image.SetSprite(v, image.SpriteSize()); })
        .Property<glm::vec2>("spriteSize",
                             [](Image& image, const glm::vec2& v) { image.SetSprite(image.Sprite(), v); })
        .Property<ImageType>("type", [](Image& image, const ImageType& v) { image.SetType(v); })
        .Property<FillMethod>("fillMethod", [](Image& image, const FillMethod& v) { image.SetFillMethod(v); })
        .Property<int>("fillOrigin", [](Image& image, const int& v) { image.SetFillOrigin(v); })
        .Property<float>("fillAmount", [](Image& image, const float& v) { image.SetFillAmount(v); })
        .Property<bool>("fillClockwise", [](Image& image, const bool& v) { image.SetFillClockwise(v); })
        .Property<bool>("preserveAspect", [](Image& image, const bool& v) { image.SetPreserveAspect(v); });

// The "texture" field sets a key, and there is no field for the opaque texture pointer, which only
// code can supply. The four numbers of "uvRect" go to the Rect constructor in the order they are
// written.
const auto s_rawImageFields =
    FieldRegistration<RawImage>("RawImage")
        .Property<std::string>("texture",
                               [](RawImage& image, const std::string& v) { image.SetTextureKey(v); })
        .Property<glm::vec4>(
            "uvRect", [](RawImage& image, const glm::vec4& v) { image.SetUvRect(Rect(v.x, v.y, v.z, v.w)); });

// The text, font and rich-text setters each empty the label's cached sizes and report a layout
// change, so a file that sets several does so several times. Measuring waits until a size is asked
// for, so these repeats cause no extra measurements. Alignment and vertical overflow are just
// stored.
const auto s_textFields =
    FieldRegistration<Text>("Text")
        .Property<std::string>("text", [](Text& text, const std::string& v) { text.SetText(v); })
        .Property<std::string>("font", [](Text& text, const std::string& v) { text.SetFontKey(v); })
        .Property<TextAnchor>("alignment", [](Text& text, const TextAnchor& v) { text.SetAlignment(v); })
        .Property<bool>("richText", [](Text& text, const bool& v) { text.SetRichText(v); })
        .Property<HorizontalWrapMode>(
            "horizontalOverflow",
            [](Text& text, const HorizontalWrapMode& v) { text.SetHorizontalOverflow(v); })
        .Property<VerticalWrapMode>(
            "verticalOverflow", [](Text& text, const VerticalWrapMode& v) { text.SetVerticalOverflow(v); });
// For a size of zero or less, SetFontSize alone would write a log line and keep the old size.
// Checking against the same limit first makes the file fail at that place instead. The two limits
// have to stay in step: if the setter grew stricter than Positive, a bad file would load with only
// a log line.
const bool s_textChecked = [] {
    CheckedProperty<Text, float>("fontSize", Positive,
                                 [](Text& text, const float& v) { text.SetFontSize(v); });
    return true;
}();

// The "interactable" field sets the control's own flag, and canvas groups above can still block a
// control whose file says true. The tint is applied again in each LateUpdate, so it catches up
// with these settings whatever order they arrive in.
const auto s_selectableFields =
    FieldRegistration<Selectable>("Selectable")
        .Property<bool>("interactable",
                        [](Selectable& selectable, const bool& v) { selectable.SetInteractable(v); })
        .Property<Handle<Graphic>>(
            "targetGraphic",
            [](Selectable& selectable, const Handle<Graphic>& v) { selectable.SetTargetGraphic(v.Get()); })
        .Property<ColorBlock>("colors",
                              [](Selectable& selectable, const ColorBlock& v) { selectable.SetColors(v); })
        .Property<SelectableTransition>(
            "transition",
            [](Selectable& selectable, const SelectableTransition& v) { selectable.SetTransition(v); });

// "value" sorts after "maxValue" and "minValue", so it is clamped to the range the file sets.
const auto s_sliderFields =
    FieldRegistration<Slider>("Slider")
        .Property<float>("minValue", [](Slider& slider, const float& v) { slider.SetMinValue(v); })
        .Property<float>("maxValue", [](Slider& slider, const float& v) { slider.SetMaxValue(v); })
        .Property<bool>("wholeNumbers", [](Slider& slider, const bool& v) { slider.SetWholeNumbers(v); })
        .Property<float>("value", [](Slider& slider, const float& v) { slider.SetValueWithoutNotify(v); })
        .Property<Slider::Direction>(
            "direction", [](Slider& slider, const Slider::Direction& v) { slider.SetDirection(v); })
        .Property<Handle<RectTransform>>(
            "fillRect", [](Slider& slider, const Handle<RectTransform>& v) { slider.SetFillRect(v.Get()); })
        .Property<Handle<RectTransform>>("handleRect", [](Slider& slider, const Handle<RectTransform>& v) {
            // In name order both rects are set before "maxValue", "minValue" and "value". Each of
            // those setters ends in UpdateVisuals, so the handle and the fill finish at the final
            // value and not at the one they had when they were attached.
            slider.SetHandleRect(v.Get());
        });

// The content and viewport fields are read as handles and unwrapped with Get(), so the setters
// receive plain pointers. Elasticity and deceleration rate use the unchecked Property, so a zero
// or negative number goes to the setter as written.
const auto s_scrollRectFields =
    FieldRegistration<ScrollRect>("ScrollRect")
        .Property<Handle<RectTransform>>(
            "content", [](ScrollRect& scroll, const Handle<RectTransform>& v) { scroll.SetContent(v.Get()); })
        .Property<Handle<RectTransform>>(
            "viewport",
            [](ScrollRect& scroll, const Handle<RectTransform>& v) { scroll.SetViewport(v.Get()); })
        .Property<bool>("horizontal", [](ScrollRect& scroll, const bool& v) { scroll.SetHorizontal(v); })
        .Property<bool>("vertical", [](ScrollRect& scroll, const bool& v) { scroll.SetVertical(v); })
        .Property<ScrollRect::MovementType>(
            "movementType",
            [](ScrollRect& scroll, const ScrollRect::MovementType& v) { scroll.SetMovementType(v); })
        .Property<float>("elasticity", [](ScrollRect& scroll, const float& v) { scroll.SetElasticity(v); })
        .Property<bool>("inertia", [](ScrollRect& scroll, const bool& v) { scroll.SetInertia(v); })
        .Property<float>("decelerationRate",
                         [](ScrollRect& scroll, const float& v) { scroll.SetDecelerationRate(v); });

// Padding and child alignment are registered on the shared base, and neither the line groups nor
// the grid below lists them again. The four sides of the padding are read as one RectOffset and
// passed in a single SetPadding call.
const auto s_layoutGroupFields =
    FieldRegistration<LayoutGroup>("LayoutGroup")
        .Property<RectOffset>("padding", [](LayoutGroup& group, const RectOffset& v) { group.SetPadding(v); })
        .Property<TextAnchor>("childAlignment",
                              [](LayoutGroup& group, const TextAnchor& v) { group.SetChildAlignment(v); });

// Here "spacing" is a single number, while the grid's field of the same name is a pair. Fields are
// registered per type, so the two do not clash, but a value copied from one kind of group to the
// other has the wrong shape.
const auto s_lineGroupFields =
    FieldRegistration<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Property<float>("spacing",
                         [](HorizontalOrVerticalLayoutGroup& group, const float& v) { group.SetSpacing(v); })
        .Property<bool>("childControlWidth", [](HorizontalOrVerticalLayoutGroup& group,
                                                const bool& v) { group.SetChildControlWidth(v); })
        .Property<bool>("childControlHeight", [](HorizontalOrVerticalLayoutGroup& group,
                                                 const bool& v) { group.SetChildControlHeight(v); })
        .Property<bool>("childForceExpandWidth", [](HorizontalOrVerticalLayoutGroup& group,
                                                    const bool& v) { group.SetChildForceExpandWidth(v); })
        .Property<bool>("childForceExpandHeight", [](HorizontalOrVerticalLayoutGroup& group, const bool& v) {
            // Control and forced expansion are four separate switches, two for each axis. Turning
            // one on for the width does not call the setter for the height, so a file names each
            // switch it wants to change.
            group.SetChildForceExpandHeight(v);
        });

// In name order "constraint" is read before "constraintCount", so the kind of limit is already set
// when the number arrives. The count is not checked here and goes to the grid as read.
const auto s_gridGroupFields =
    FieldRegistration<GridLayoutGroup>("GridLayoutGroup")
        .Property<glm::vec2>("cellSize",
                             [](GridLayoutGroup& grid, const glm::vec2& v) { grid.SetCellSize(v); })
        .Property<glm::vec2>("spacing", [](GridLayoutGroup& grid, const glm::vec2& v) { grid.SetSpacing(v); })
        .Property<GridLayoutGroup::Corner>(
            "startCorner",
            [](GridLayoutGroup& grid, const GridLayoutGroup::Corner& v) { grid.SetStartCorner(v); })
        .Property<GridLayoutGroup::Axis>(
            "startAxis", [](GridLayoutGroup& grid, const GridLayoutGroup::Axis& v) { grid.SetStartAxis(v); })
        .Property<GridLayoutGroup::Constraint>(
            "constraint",
            [](GridLayoutGroup& grid, const GridLayoutGroup::Constraint& v) { grid.SetConstraint(v); })
        .Property<int>("constraintCount",
                       [](GridLayoutGroup& grid, const int& v) { grid.SetConstraintCount(v); });

// Each size has its own field per axis, so a file can set a width and leave the height alone. The
// numbers are not checked here: a negative one is handed to the element as written.
const auto s_layoutElementFields =
    FieldRegistration<LayoutElement>("LayoutElement")
        .Property<bool>("ignoreLayout",
                        [](LayoutElement& element, const bool& v) { element.SetIgnoreLayout(v); })
        .Property<float>("minWidth", [](LayoutElement& element, const float& v) { element.SetMinWidth(v); })
        .Property<float>("minHeight", [](LayoutElement& element, const float& v) { element.SetMinHeight(v); })
        .Property<float>("preferredWidth",
                         [](LayoutElement& element, const float& v) { element.SetPreferredWidth(v); })
        .Property<float>("preferredHeight",
                         [](LayoutElement& element, const float& v) { element.SetPreferredHeight(v); })
        .Property<float>("flexibleWidth",
                         [](LayoutElement& element, const float& v) { element.SetFlexibleWidth(v); })
        .Property<float>("flexibleHeight",
                         [](LayoutElement& element, const float& v) { element.SetFlexibleHeight(v); })
        .Property<int>("layoutPriority",
                       [](LayoutElement& element, const int& v) { element.SetLayoutPriority(v); });

// UiDrawList::Build skips an entry whose group alpha is not above 0, so an alpha of 0 there means
// that no draw item is made, not that an invisible one is drawn. The "interactable" name is also a
// selectable's field; these are two settings on two types, and a control responds only when both
// allow it.
const auto s_canvasGroupFields =
    FieldRegistration<CanvasGroup>("CanvasGroup")
        .Property<float>("alpha", [](CanvasGroup& group, const float& v) { group.SetAlpha(v); })
        .Property<bool>("interactable", [](CanvasGroup& group, const bool& v) { group.SetInteractable(v); })
        .Property<bool>("blocksRaycasts",
                        [](CanvasGroup& group, const bool& v) { group.SetBlocksRaycasts(v); })
        .Property<bool>("ignoreParentGroups",
                        [](CanvasGroup& group, const bool& v) { group.SetIgnoreParentGroups(v); });

const auto s_maskFields = FieldRegistration<Mask>("Mask").Property<bool>(
    "showMaskGraphic", [](Mask& mask, const bool& v) { mask.SetShowMaskGraphic(v); });

// Like the other components here, this one is filled through its setter and not by writing the
// member, so whatever the setter does beyond storing the value also happens when a file is loaded.
const auto s_raycasterFields =
    FieldRegistration<GraphicRaycaster>("GraphicRaycaster")
        .Property<bool>("ignoreReversedGraphics", [](GraphicRaycaster& raycaster, const bool& v) {
            raycaster.SetIgnoreReversedGraphics(v);
        });

} // namespace
} // namespace engine
