/*
 * Builds the tutorial's objects in code. Build makes one inactive tree under the root and hands
 * the parts that TutManager works with to its public fields, so the manager never has to look them
 * up by name. RegisterSteps stores a builder under a path made from the tutorial type; each run of
 * the builder creates a fresh TutsSteps root with its marker objects. The markers carry positions
 * only and draw nothing.
 */
#include "game/front_end/TutorialObjects.h"

#include <utility>

#include "engine/assets/TemplateRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Paths.h"
#include "game/front_end/PopupKit.h"
#include "game/front_end/TutManager.h"
#include "game/front_end/TutorialButtons.h"
#include "game/front_end/TutsSteps.h"

namespace game {

namespace {

using engine::Vec2;

// The spotlight sprite is this big at scale 1, its hole a third of it; four
// dimmer bands reach from it far past the screen's edges.
constexpr float kSpotlight = 600;
constexpr float kBand = 4000;
// Scale 15 opens the hole past every corner of the screen: the resting state.
constexpr float kOpenScale = TutManager::kEndScale;
constexpr Vec2 kTextBoxSize{900, 320};
constexpr Vec2 kTextSize{820, 260};
constexpr float kTextFontSize = 48;
constexpr Vec2 kEndPosition{-390, 860};
constexpr Vec2 kEndSize{250, 110};
constexpr std::string_view kEndLabel = "رد شدن";

// Bands are children of the circle, so they move and scale with the spotlight and keep closing the
// area around it.
void AddBand(engine::GameObject& circle, std::string name, Vec2 position, Vec2 size) {
    PopupKit::AddImage(circle, std::move(name), "Dimmer", position, size).SetRaycastTarget(false);
}

}  // namespace

TutManager& TutorialObjects::Build(engine::GameObject& root) {
    engine::GameObject& canvas = PopupKit::CanvasUnder(root, "Tutorial", kCanvasOrder);
    engine::GameObject& object = canvas.CreateChild("TutManager");
    // Switched off before anything is added, so no part of the tree is active while the manager's
    // fields are still being filled.
    object.SetActive(false);
    auto& manager = object.AddComponent<TutManager>();

    // Takes every tap while a tutorial plays; the shade comes from the spotlight.
    engine::GameObject& overlay = PopupKit::AddRect(object, "BlackOverlay", {}, PopupKit::kScreen);
    overlay.AddComponent<engine::Image>().SetColor(engine::Color::Clear());
    overlay.AddComponent<BtnTutNextStep>();
    overlay.SetActive(false);
    manager.BlackOverlay = &overlay;

    engine::Image& spotlight =
        PopupKit::AddImage(object, "Circle", "Spotlight", {}, {kSpotlight, kSpotlight});
    // The spotlight, its bands, the text box and the text all give up raycasts, so a press on them
    // reaches BlackOverlay and counts as a press for the next step.
    spotlight.SetRaycastTarget(false);
    engine::GameObject& circle = spotlight.GetGameObject();
    // Distance from the circle's centre to a band's centre: 600 / 2 + 4000 / 2 = 2300. Above then
    // covers y from 300 to 4300, starting exactly at the sprite's edge. Above and Below are 600 +
    // 2 * 4000 = 8600 wide and take the corners, while Left and Right are only 600 high, so the
    // pieces meet without overlapping.
    const float reach = kSpotlight / 2 + kBand / 2;
    AddBand(circle, "Above", {0, reach}, {kSpotlight + 2 * kBand, kBand});
    AddBand(circle, "Below", {0, -reach}, {kSpotlight + 2 * kBand, kBand});
    AddBand(circle, "Left", {-reach, 0}, {kBand, kSpotlight});
    AddBand(circle, "Right", {reach, 0}, {kBand, kSpotlight});
    circle.GetTransform().SetLocalScale(kOpenScale);
    manager.Circle = &circle;

    engine::Image& box =
        PopupKit::AddImage(object, "DescriptionRect", "PopupPanel", {}, kTextBoxSize);
    box.SetRaycastTarget(false);
    engine::Text& text =
        PopupKit::AddText(box.GetGameObject(), "Description", "", {}, kTextSize, kTextFontSize);
    text.SetRaycastTarget(false);
    manager.DescriptionRect = &box.GetGameObject();
    manager.Description = &text;

    PopupKit::AddTextButton(object, "BtnEndTutorial", "SquareOrange", std::string(kEndLabel),
                            kEndPosition, kEndSize)
        .GetGameObject()
        .AddComponent<BtnEndTutorial>();
    return manager;
}

void TutorialObjects::RegisterSteps(engine::TemplateRegistry& registry, ETutTypes type,
                                    std::vector<Step> steps) {
    const std::string name = std::string(Paths::TUTORIAL_STEPS) + std::string(ToString(type));
    // The builder captures copies, because it can run after this call has returned and its
    // arguments are gone.
    registry.Register(name, [name, type, steps](engine::GameObject& parent) -> engine::GameObject& {
        engine::GameObject& root = parent.CreateChild(name);
        root.GetTransform().SetSize(PopupKit::kScreen);
        auto& component = root.AddComponent<TutsSteps>();
        component._currentType = type;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // Marker names count from 1, so the first step owns Target1 and Text1.
            const std::string index = std::to_string(i + 1);
            engine::GameObject& target = root.CreateChild("Target" + index);
            target.GetTransform().SetLocalPosition(steps[i].target);
            engine::GameObject& text = root.CreateChild("Text" + index);
            text.GetTransform().SetLocalPosition(steps[i].textPosition);
            component.steps.push_back({steps[i].msg, &target, &text, steps[i].targetPath});
        }
        return root;
    });
}

}  // namespace game
