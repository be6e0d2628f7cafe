#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"

namespace engine {
class DebugConsole;
}

namespace game {

class IMainCurrencyWallet;

// The developer console's command "addzub". It is registered only when the
// build's developer setting is on and the console is installed; a normal build
// has neither, so no player can reach it.
class AddCommands : public engine::Component, public engine::Injectable {
public:
    static constexpr int kAmount = 1000000;

    // Adds kAmount of the main currency through the wallet.
    void AddCoin();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::DebugConsole* console_ = nullptr;  // engine service: outlives this component
    bool developer_ = false;
    IMainCurrencyWallet* zubManager_ = nullptr;  // lives on the same root, for the run
};

}  // namespace game
