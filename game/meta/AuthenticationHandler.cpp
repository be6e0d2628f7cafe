/*
 * Chooses between the main menu and the sign-up popup when the load screen starts. Invoke looks
 * for signs of an existing player, first in the marker and then, once the database is open, in
 * three stored values. A hit leads to RedirectToScene, which waits and checks for a ban before
 * loading the menu; no hit opens the popup.
 */
#include "game/meta/AuthenticationHandler.h"

#include "engine/di/Resolver.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/ESceneNames.h"
#include "game/core/server/IBanManager.h"
#include "game/front_end/CSceneManager.h"
#include "game/meta/LocalDataMarkers.h"
#include "game/meta/PopupSignUpIn.h"
#include "game/persistence/CPrefsManager.h"
#include "game/persistence/EPrefsType.h"
#include "game/persistence/QuorelContext.h"

namespace game {

void AuthenticationHandler::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    quorelContext = &resolver.Resolve<QuorelContext>();
    markers_ = &resolver.Resolve<LocalDataMarkers>();
    banManager = &resolver.Resolve<IBanManager>();
    sceneManager = engine::Ref<CSceneManager>(resolver.Resolve<CSceneManager>());
    popupSignUpIn = engine::Ref<PopupSignUpIn>(resolver.Resolve<PopupSignUpIn>());
}

void AuthenticationHandler::Start() {
    Invoke().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> AuthenticationHandler::Invoke() {
    // Tested first because it does not need the database, so a marked phone skips that wait.
    if (markers_->HadPrefsMarker()) {
        RedirectToScene().BindTo(engine::Ref<engine::Object>(this)).Forget();
        co_return;
    }
    // Copied to a local so that the polled condition holds the context itself and does not reach
    // through this component.
    QuorelContext* context = quorelContext;
    const auto databaseReady = [context] { return context->IsDbInitialized(); };
    co_await scheduler_->WaitUntil(databaseReady);
    // All three are asked, then combined.
    const bool level = CPrefsManager::Has(EPrefsType::LevelOrderNumber);
    const bool gems = CPrefsManager::Has(EPrefsType::KeyQuantity);
    const bool nickname = CPrefsManager::Has(EPrefsType::Nickname);
    // One value is enough: a player with stored gems but no nickname or level still counts as
    // existing.
    if (level || gems || nickname) {
        RedirectToScene().BindTo(engine::Ref<engine::Object>(this)).Forget();
        co_return;
    }
    if (PopupSignUpIn* popup = popupSignUpIn.Get())
        popup->Open();
}

engine::Task<> AuthenticationHandler::RedirectToScene() {
    // The ban is looked up after the delay, so one that becomes known during these two seconds
    // still keeps the player here.
    co_await scheduler_->Delay(kRedirectSeconds);
    // A banned player stays here; the ban's own screen takes over.
    if (banManager->IsBanned())
        co_return;
    if (CSceneManager* manager = sceneManager.Get())
        manager->LoadScene(ESceneNames::MainMenu, true);
}

}  // namespace game
