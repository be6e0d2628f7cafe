/*
 * Registers a developer-console command that pays a fixed sum into the main-currency wallet.
 * Inject gathers the console, the developer flag and the wallet, and Start then registers the
 * command, whose callback ends in AddCoin.
 */
#include "game/core/AddCommands.h"

#include "engine/di/Resolver.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Ref.h"
#include "game/core/IMainCurrencyWallet.h"

namespace game {

void AddCommands::Inject(engine::Resolver& resolver) {
    // Installed in developer builds only.
    console_ = resolver.TryResolve<engine::DebugConsole>();
    developer_ = resolver.Resolve<engine::AppInfo>().developer;
    zubManager_ = &resolver.Resolve<IMainCurrencyWallet>();
}

void AddCommands::Start() {
    if (console_ == nullptr || !developer_)
        return;
    console_->RegisterCommand("addzub", "adding zub",
                              [self = engine::Ref<AddCommands>(this)](const auto&) {
                                  // The console outlives this component, so the callback holds a
                                  // Ref and does nothing once the component is gone.
                                  if (self)
                                      self->AddCoin();
                              });
}

void AddCommands::AddCoin() {
    zubManager_->Add(kAmount);
}

}  // namespace game
