/*
 * Registers the ban scene with the runtime and builds it: a full-screen backdrop, a clock picture
 * and two outlined lines of text. The layout is fixed by the constants at the top, and nothing in
 * the scene reads the recorded ban or changes after it is built.
 */
#include "game/game_server/BanScene.h"

#include <string>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Palette.h"
#include "game/front_end/PopupKit.h"
#include "game/game_server/BanManager.h"

namespace game {
namespace {

constexpr engine::Vec2 kClock{170, 170};
constexpr float kClockY = 850;
constexpr engine::Vec2 kReturnCentre{0, 700};
constexpr engine::Vec2 kReturnSize{960, 110};
constexpr float kReturnFontSize = 52;
constexpr engine::Vec2 kThanksCentre{0, -700};
constexpr engine::Vec2 kThanksSize{900, 100};
constexpr float kThanksFontSize = 46;
constexpr std::string_view kThanks = "از صبوری شما سپاسگزاریم";

std::string ReturnLine() {
    // The number comes from BanManager, so the text follows a change of kBanHours.
    return "پس از " + std::to_string(BanManager::kBanHours) +
           " ساعت دوباره می‌توانید بازی کنید.";
}

// A cream line outlined in ink, readable on the background.
engine::Text& AddLine(engine::GameObject& canvas, const char* name, std::string text,
                      engine::Vec2 centre, engine::Vec2 size, float fontSize) {
    engine::Text& line = PopupKit::AddText(canvas, name, std::move(text), centre, size, fontSize);
    line.SetColor(Palette::kCream);
    line.SetOutline(4, Palette::kInk);
    return line;
}

}  // namespace

void BanScene::Register(engine::Runtime& runtime) {
    // The builder captures nothing, so it depends on no object that could be gone when the scene
    // is built.
    runtime.RegisterScene(kName, [](engine::Scene& scene) { Build(scene); });
}

void BanScene::Build(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    PopupKit::AddImage(canvas, "Background", "BgLoad", {}, PopupKit::kScreen, {"Background"});
    PopupKit::AddImage(canvas, "Clock", "Clock", {0, kClockY}, kClock).SetPreserveAspect(true);
    AddLine(canvas, "Return", ReturnLine(), kReturnCentre, kReturnSize, kReturnFontSize);
    // AddLine takes a std::string, to which a string_view does not convert by itself.
    AddLine(canvas, "Thanks", std::string(kThanks), kThanksCentre, kThanksSize, kThanksFontSize);
}

}  // namespace game
