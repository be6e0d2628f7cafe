/*
 * Creates the objects that popup layouts are made of, from plain rectangles up to a complete modal
 * frame. The larger builders stack on the smaller ones: AddRect places an object, AddImage and
 * AddText put a graphic on it, and the button, scroll list and frame builders combine these.
 * Images and texts start with raycasts off, and the builders or callers switch them on where
 * presses must land. Sprites go through one catalog lookup, which logs a failure and lets the
 * layout carry on with an empty sprite. The builders return references to what they made, so
 * callers can adjust it afterwards.
 */
#include "game/front_end/PopupKit.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetLoader.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/Palette.h"
#include "game/front_end/BasePopup.h"

namespace game {
namespace {
constexpr engine::Vec2 kCloseSize{120, 120};
constexpr float kHeaderHeight = 150;
constexpr float kTitleSize = 54;
}  // namespace

engine::Sprite PopupKit::LoadSprite(engine::Runtime& runtime, std::string_view key,
                                    std::vector<std::string> labels) {
    const std::optional<std::string> file = SpriteFile(runtime, key, std::move(labels));
    return file ? engine::Sprite::Load(*file) : engine::Sprite();
}

// The key and the labels go to the catalog as one list, and the result counts only if it is
// unique. No match and two matches are both logged, with the number found, and give nullopt, so an
// ambiguous key never picks a sprite by chance.
std::optional<std::string> PopupKit::SpriteFile(engine::Runtime& runtime, std::string_view key,
                                                std::vector<std::string> labels) {
    std::vector<std::string> keys{std::string(key)};
    keys.insert(keys.end(), labels.begin(), labels.end());
    const auto& services = runtime.Services();
    const auto found = services.Get<engine::AssetCatalog>().Locate(keys, engine::AssetType::Sprite);
    if (found.size() != 1) {
        engine::Log::Error("PopupKit: " + std::to_string(found.size()) + " sprites match '" +
                           std::string(key) + "'");
        return std::nullopt;
    }
    return services.Get<engine::AssetLoader>()
        .Load<engine::SpriteAsset>(*found.front())
        ->file.string();
}

// An object already found under this name is returned as it is; sortOrder then has no effect.
engine::GameObject& PopupKit::CanvasUnder(engine::GameObject& parent, std::string_view name,
                                          int sortOrder) {
    if (engine::GameObject* existing = parent.Find(name))
        return *existing;
    engine::GameObject& object = parent.CreateChild(std::string(name));
    object.AddComponent<engine::Canvas>().SetSortOrder(sortOrder);
    return object;
}

engine::GameObject& PopupKit::AddRect(engine::GameObject& parent, std::string name,
                                      engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject& object = parent.CreateChild(std::move(name));
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetSize(size);
    return object;
}

engine::Image& PopupKit::AddImage(engine::GameObject& parent, std::string name,
                                  std::string_view spriteKey, engine::Vec2 position,
                                  engine::Vec2 size, std::vector<std::string> labels) {
    engine::GameObject& object = AddRect(parent, std::move(name), position, size);
    auto& image = object.AddComponent<engine::Image>();
    // A failed lookup still yields an image of the requested place and size, only with an empty
    // sprite, so callers need no null check.
    image.SetSprite(LoadSprite(parent.GetRuntime(), spriteKey, std::move(labels)));
    // Off by default, so that decoration does not take presses meant for what lies behind it.
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& PopupKit::AddOutlinedText(engine::GameObject& parent, std::string name,
                                        std::string text, engine::Vec2 position, engine::Vec2 size,
                                        float fontSize) {
    // AddText sets ink colour and wrapping, so the overrides below have to come after it.
    engine::Text& label =
        AddText(parent, std::move(name), std::move(text), position, size, fontSize);
    label.SetColor(Palette::kCream);
    label.SetOutline(4, Palette::kInk);
    label.SetWrap(false);
    return label;
}

engine::GameObject& PopupKit::AddScrollList(engine::GameObject& parent, std::string name,
                                            engine::Vec2 position, engine::Vec2 size,
                                            float rowSpacing) {
    engine::GameObject& scroll = AddRect(parent, std::move(name), position, size);
    // A clear image, so that drags anywhere in the viewport reach the scroll view.
    scroll.AddComponent<engine::Image>().SetColor(engine::Color::Clear());
    auto& scrollRect = scroll.AddComponent<engine::ScrollRect>();
    scrollRect.SetHorizontal(false);
    engine::GameObject& content = scroll.CreateChild("Content");
    // With the pivot at the top centre and y at half the viewport's height, the column's top edge
    // meets the viewport's top. For a height of 600 it is placed at y = 300, and added rows extend
    // it downwards; a centred pivot would make it grow both ways.
    content.GetTransform().SetPivot({0.5f, 1.0f});
    content.GetTransform().SetLocalPosition({0, size.y / 2});
    content.GetTransform().SetSize(size);
    auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(rowSpacing);
    layout.SetChildAlignment(engine::ChildAlignment::UpperCenter);
    // Lets the column's height follow its rows; the size set above is only the starting one.
    layout.SetFitContent(true);
    scrollRect.SetContent(&content);
    return content;
}

engine::Text& PopupKit::AddText(engine::GameObject& parent, std::string name, std::string text,
                                engine::Vec2 position, engine::Vec2 size, float fontSize) {
    engine::GameObject& object = AddRect(parent, std::move(name), position, size);
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(Palette::kInk);
    label.SetAlignment(engine::TextAlignment::Center);
    label.SetWrap(true);
    label.SetRaycastTarget(false);
    return label;
}

engine::Button& PopupKit::AddTextButton(engine::GameObject& parent, std::string name,
                                        std::string_view spriteKey, std::string label,
                                        engine::Vec2 position, engine::Vec2 size) {
    engine::Image& frame = AddImage(parent, std::move(name), spriteKey, position, size);
    // AddImage turned raycasts off, and the button needs them on its frame to be pressed.
    frame.SetRaycastTarget(true);
    auto& button = frame.GetGameObject().AddComponent<engine::Button>();
    // The label sits on the face, above the frame's lower lip.
    engine::Text& text = AddText(frame.GetGameObject(), "Label", std::move(label),
                                 {0, size.y * 0.04f}, {size.x - 40, size.y}, kButtonLabelSize);
    text.SetColor(Palette::kCream);
    text.SetOutline(4, Palette::kInk);
    text.SetWrap(false);
    return button;
}

engine::Button& PopupKit::AddCloseButton(engine::GameObject& hull) {
    // The hull must already have its final size, because the button's place is worked out from it
    // once. For a 900 x 820 hull the centre is at (-408, 368): 42 units in from the left and top
    // edges, so the 120-unit button reaches 18 units past both.
    const engine::Vec2 size = hull.GetTransform().Size();
    engine::Image& icon = AddImage(
        hull, "Close", "Close",
        {-size.x / 2 + kCloseSize.x * 0.35f, size.y / 2 - kCloseSize.y * 0.35f}, kCloseSize);
    icon.SetRaycastTarget(true);
    return icon.GetGameObject().AddComponent<engine::Button>();
}

engine::GameObject& PopupKit::BuildFrame(BasePopup& popup, engine::Vec2 hullSize,
                                         bool withCloseButton, std::string title) {
    engine::GameObject& root = popup.GetGameObject();
    // MakePopup creates the root without a size, so it gets the full screen here.
    root.GetTransform().SetSize(kScreen);

    engine::GameObject& overlayObject = AddRect(root, "Overlay", {0, 0}, kScreen);
    auto& overlay = overlayObject.AddComponent<engine::Image>();
    // Only the alpha is changed: the overlay starts invisible but keeps the shade's colour, so
    // raising the alpha alone darkens the screen.
    engine::Color shade = Palette::kShade;
    shade.a = 0;
    overlay.SetColor(shade);  // catches every press behind the window

    engine::Image& panel = AddImage(root, "Hull", "PopupPanel", {0, 0}, hullSize);
    // The window takes presses itself, so those on its empty areas do not fall through to the
    // overlay.
    panel.SetRaycastTarget(true);
    engine::GameObject& hull = panel.GetGameObject();
    if (!title.empty()) {
        // The plank is centred on the window's top edge. Its width leaves 60 units on each side
        // but stops at 720: a 900-wide hull gives min(780, 720) = 720, a 700-wide one gives 580.
        engine::Image& header = AddImage(hull, "Header", "PopupHeader", {0, hullSize.y / 2},
                                         {std::min(hullSize.x - 120, 720.0f), kHeaderHeight});
        engine::Text& text =
            AddText(header.GetGameObject(), "Title", std::move(title), {0, 8},
                    {header.GetTransform().Size().x - 100, kHeaderHeight}, kTitleSize);
        text.SetColor(Palette::kCream);
        text.SetOutline(4, Palette::kInk);
        text.SetWrap(false);
    }
    // Hands the parts to the popup. Without a close button, closeButton keeps its previous value,
    // so code using it must allow for that.
    popup.hull = &hull;
    popup.blackOverlay = &overlay;
    if (withCloseButton)
        popup.closeButton = &AddCloseButton(hull);
    return hull;
}

}  // namespace game
