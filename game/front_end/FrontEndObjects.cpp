/*
 * Assembles the shared popups, the wait overlay and the fader on separate canvases under one root,
 * with PopupKit's order constants deciding which canvas draws above which. BuildFader also wires
 * the cover's parts together, since FadingEffect works only through the canvas group it is given.
 */
#include "game/front_end/FrontEndObjects.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/Palette.h"
#include "game/front_end/FadingEffect.h"
#include "game/front_end/LogicFreePopups.h"
#include "game/front_end/PleaseWaitOverlay.h"
#include "game/front_end/PopupConfirm.h"
#include "game/front_end/PopupInput.h"
#include "game/front_end/PopupKit.h"
#include "game/front_end/PopupMessage.h"
#include "game/front_end/ScreenFader.h"
#include "game/front_end/UpdatePopups.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;

void BuildFader(engine::GameObject& root) {
    engine::GameObject& canvas = PopupKit::CanvasUnder(root, "Fader", PopupKit::kFaderCanvasOrder);
    canvas.AddComponent<ScreenFader>();
    engine::GameObject& cover = PopupKit::AddRect(canvas, "Cover", {0, 0}, PopupKit::kScreen);
    cover.AddComponent<engine::Image>().SetColor(Palette::kShade);
    auto& group = cover.AddComponent<engine::CanvasGroup>();
    // The cover starts clear and lets the pointer through, so the screen is usable before the
    // first fade.
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    auto& effect = cover.AddComponent<FadingEffect>();
    effect._duration = kFadeSeconds;
    // FadeTo returns at once while this is unset, so fades would do nothing.
    effect._canvasGroup = &group;
}

}  // namespace

engine::GameObject& PopupCanvas(engine::GameObject& root) {
    return PopupKit::CanvasUnder(root, "Popups", PopupKit::kPopupCanvasOrder);
}

void BuildFrontEndObjects(engine::GameObject& root) {
    engine::GameObject& popups = PopupCanvas(root);
    // Build order matters on a shared canvas: later siblings draw on top, so PopupMessage, built
    // last, covers the other popups.
    PopupRateUs::Build(popups);
    PopupUpdate::Build(popups);
    PopupForceUpdate::Build(popups);
    PopupInput::Build(popups);
    PopupConfirm::Build(popups);
    PopupBigMessage::Build(popups);
    PopupMessage::Build(popups);
    PleaseWaitOverlay::Build(
        PopupKit::CanvasUnder(root, "Overlays", PopupKit::kOverlayCanvasOrder));
    BuildFader(root);
}

}  // namespace game
