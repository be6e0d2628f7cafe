#include "game/core/AddCommands.h"

#include "engine/di/Resolver.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Ref.h"
#include "game/core/IMainCurrencyWallet.h"

namespace game {

void AddCommands::Inject(engine::Resolver& resolver) {
    console_ = resolver.TryResolve<engine::DebugConsole>();
    const auto* app = resolver.TryResolve<engine::AppInfo>();
    developer_ = app != nullptr && app->developer;
    zubManager_ = resolver.TryResolve<IMainCurrencyWallet>();
}

void AddCommands::Start() {
    if (console_ == nullptr || !developer_)
        return;
    console_->RegisterCommand("addzub", "adding zub",
                              [self = engine::Ref<AddCommands>(this)](const auto&) {
                                  if (self)
                                      self->AddCoin();
                              });
}

void AddCommands::AddCoin() {
    if (zubManager_ == nullptr) {
        engine::Log::Warning("addzub: no main-currency wallet is bound");
        return;
    }
    zubManager_->Add(kAmount);
}

}  // namespace game
