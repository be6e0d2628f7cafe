#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"

namespace engine {
class PlayerPrefs;
}

namespace game {

class IMessagePopup;
class StepJournal;
class ZubManager;

// Premium chat, bought once on this device with the main currency; it lifts
// the overlay from the premium part of the chat popup.
class PremiumChat final : public engine::Component, public engine::Injectable {
public:
    static constexpr std::string_view PREF_KEY_CHAT_IS_PREMIUM = "__CHAT_IS_PREMIUM";
    static constexpr int PREMIUM_CHAT_PRICE = 1800;

    // Stored on the device, so read there: whoever asks before Start asks right.
    bool _isPremiumBought() const;
    // Without enough currency it says so and changes nothing. Otherwise the
    // price and the purchase are stored as one step, then announced.
    void Buy();
    void SetAsBought();

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    // Application-wide, alive for the run.
    engine::PlayerPrefs* prefs_ = nullptr;
    IMessagePopup* popupMessage = nullptr;
    ZubManager* zubManager = nullptr;
    StepJournal* journal_ = nullptr;
};

}  // namespace game
