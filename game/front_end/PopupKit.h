#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/GameObject.h"

namespace engine {
class Button;
class Image;
class Runtime;
class Text;
}  // namespace engine

namespace game {

class BasePopup;

// The shared look of the game's popups and overlays, and the small builders
// their layouts are made of. Positions are canvas units from the parent's
// centre (the canvas is 1080 x 1920, y up).
struct PopupKit {
    static constexpr engine::Vec2 kScreen{1080, 1920};
    // Sorting of the application-wide canvases: popups above every scene,
    // the fader's cover above the popups.
    static constexpr int kPopupCanvasOrder = 100;
    static constexpr int kOverlayCanvasOrder = 200;
    static constexpr int kFaderCanvasOrder = 300;

    static constexpr float kBodySize = 46;
    static constexpr float kButtonLabelSize = 48;

    // The one sprite with this key and these labels, or an empty one (logged).
    static engine::Sprite LoadSprite(engine::Runtime& runtime, std::string_view key,
                                     std::vector<std::string> labels = {"Ui"});
    // The file of that sprite, or nothing (logged).
    static std::optional<std::string> SpriteFile(engine::Runtime& runtime, std::string_view key,
                                                 std::vector<std::string> labels = {"Ui"});

    // A screen-space canvas object of this name under the parent, made once.
    static engine::GameObject& CanvasUnder(engine::GameObject& parent, std::string_view name,
                                           int sortOrder);

    static engine::GameObject& AddRect(engine::GameObject& parent, std::string name,
                                       engine::Vec2 position, engine::Vec2 size);
    static engine::Image& AddImage(engine::GameObject& parent, std::string name,
                                   std::string_view spriteKey, engine::Vec2 position,
                                   engine::Vec2 size, std::vector<std::string> labels = {"Ui"});
    // Wrapped, centred, right-to-left text in the ink colour.
    static engine::Text& AddText(engine::GameObject& parent, std::string name, std::string text,
                                 engine::Vec2 position, engine::Vec2 size,
                                 float fontSize = kBodySize);
    // One line of cream text outlined in ink, for labels over pictures.
    static engine::Text& AddOutlinedText(engine::GameObject& parent, std::string name,
                                         std::string text, engine::Vec2 position, engine::Vec2 size,
                                         float fontSize);
    // A framed button with a cream label outlined in ink.
    static engine::Button& AddTextButton(engine::GameObject& parent, std::string name,
                                         std::string_view spriteKey, std::string label,
                                         engine::Vec2 position, engine::Vec2 size);
    // The round close button of a window, at its upper-left corner.
    static engine::Button& AddCloseButton(engine::GameObject& hull);
    // A vertically scrolling list of this size; returns the column its rows go
    // into, which grows to fit them.
    static engine::GameObject& AddScrollList(engine::GameObject& parent, std::string name,
                                             engine::Vec2 position, engine::Vec2 size,
                                             float rowSpacing);

    // A popup component on a new, inactive object under the parent.
    template <class P>
    static P& MakePopup(engine::GameObject& parent, std::string name) {
        engine::GameObject& object = parent.CreateChild(std::move(name));
        object.SetActive(false);
        return object.AddComponent<P>();
    }
    // The frame of a modal popup: a full-screen overlay and a wood-framed
    // window (the hull) of this size, wired into the popup. A title adds the
    // window's title plank. Returns the hull.
    static engine::GameObject& BuildFrame(BasePopup& popup, engine::Vec2 hullSize,
                                          bool withCloseButton, std::string title = {});
};

}  // namespace game
