#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/runtime/Ref.h"
#include "game/core/ObserverKey.h"
#include "game/core/SingletonExistingMono.h"
#include "game/economy/ExchangeQuantity.h"

namespace game {

class GemManager;
class PopupKeyPrize;
class PopupMessage;
class StepJournal;
class VexaSfx;
class ZubManager;

// The main menu's exchange of the main currency for gems, 270 to a gem. The
// chosen quantity lives with the scene and goes back to 0 after each exchange.
class ExchangeMechanism : public SingletonExistingMono<ExchangeMechanism>,
                          public engine::Injectable {
public:
    static constexpr int ExchangeRate = ExchangeQuantity::ExchangeRate;

    int CurrentQuantity() const { return quantity_.CurrentQuantity(); }
    long long CalculatePrice() const { return quantity_.CalculatePrice(); }
    static constexpr std::string_view GetHudUpdateEvent() {
        return ObserverKey::EXCHANGE_OnQuantityChanged;
    }

    void AddOne();
    void ReduceOne();
    void DoExchange();

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    void ShowMessage(std::string_view message);

    ExchangeQuantity quantity_;
    // Application-wide, alive for the run.
    PopupMessage* popupMessage = nullptr;
    PopupKeyPrize* popupKeyPrize = nullptr;
    VexaSfx* vexaSfx = nullptr;
    ZubManager* zubManager = nullptr;
    GemManager* gemManager = nullptr;
    StepJournal* journal_ = nullptr;
};

}  // namespace game
