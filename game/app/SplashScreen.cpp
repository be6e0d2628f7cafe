/*
 * Shows the title while the database opens, then moves on to the load screen. Build lays out the
 * picture and texts and adds the SplashScreen component; the container fills its pointers through
 * Inject, and Start launches the waiting coroutine. That coroutine keeps the splash up for a
 * minimum time, then waits for the database up to a limit, so a slow database delays the move but
 * does not prevent it.
 */
#include "game/app/SplashScreen.h"

#include <string>

#include "engine/di/Resolver.h"
#include "engine/di/SceneContext.h"
#include "engine/platform/Log.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ESceneNames.h"
#include "game/core/Palette.h"
#include "game/front_end/CSceneManager.h"
#include "game/front_end/PopupKit.h"
#include "game/persistence/QuorelContext.h"

namespace game {

namespace {
// Taken as centres and sizes, the title box covers y from 130 to 390 and the line box from 0 to
// 120, which leaves 10 units between them.
constexpr engine::Vec2 kTitleCentre{0, 260};
constexpr engine::Vec2 kTitleSize{900, 260};
constexpr float kTitleFontSize = 150;
constexpr engine::Vec2 kLineCentre{0, 60};
constexpr engine::Vec2 kLineSize{900, 120};
constexpr float kLineFontSize = 54;
constexpr std::string_view kTitle = "واژه‌بازی";
constexpr std::string_view kLine = "کلمه بساز، جدول را پر کن";
}  // namespace

void SplashScreen::Register(engine::Runtime& runtime) {
    runtime.RegisterScene(std::string(SCENE_NAMES::SPLASHSCREEN),
                          [](engine::Scene& scene) { Build(scene); });
}

void SplashScreen::Build(engine::Scene& scene) {
    // Its objects are injected from the application-wide container.
    scene.CreateObject("SceneContext").AddComponent<engine::SceneContext>();
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    PopupKit::AddImage(canvas, "Background", "BgLoad", {}, PopupKit::kScreen, {"Background"})
        .SetRaycastTarget(false);
    engine::Text& title = PopupKit::AddText(canvas, "Title", std::string(kTitle), kTitleCentre,
                                            kTitleSize, kTitleFontSize);
    title.SetColor(Palette::kCream);
    title.SetOutline(8, Palette::kInk);
    // At this font size a wrapped title would spill into the line below, so it stays on one row
    // even if wider than its box.
    title.SetWrap(false);
    engine::Text& line = PopupKit::AddText(canvas, "Line", std::string(kLine), kLineCentre,
                                           kLineSize, kLineFontSize);
    line.SetColor(Palette::kCream);
    line.SetOutline(4, Palette::kInk);
    canvas.AddComponent<SplashScreen>();
}

void SplashScreen::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    sceneManager_ = &resolver.Resolve<CSceneManager>();
    context_ = &resolver.Resolve<QuorelContext>();
}

void SplashScreen::Start() {
    // Binding ties the coroutine to this component, so it is cancelled when the splash is
    // destroyed and does not go on to use its pointers. Forget lets it run with nobody awaiting
    // it.
    GoToLoadScreen().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> SplashScreen::GoToLoadScreen() {
    co_await scheduler_->Delay(kSeconds);
    const QuorelContext* context = context_;
    engine::CancellationTokenSource limit;
    // Counted in real time, so a paused or slowed game clock cannot stretch the limit.
    limit.CancelAfter(*scheduler_, kLongestDatabaseWait, engine::TimeBase::Real);
    try {
        co_await scheduler_->WaitUntil([context] { return context->IsDbInitialized(); },
                                       limit.Token());
    } catch (const engine::OperationCanceledException&) {
        // Both the limit and the splash's destruction arrive as this exception. Only the limit
        // sets its own source's flag; anything else is rethrown, so a destroyed splash does not
        // load a scene.
        if (!limit.IsCancellationRequested())
            throw;  // the splash is gone
        engine::Log::Warning("Splash: the database is not open yet; the load screen waits for it");
    }
    sceneManager_->LoadScene(ESceneNames::LoadScreen, false);
}

}  // namespace game
