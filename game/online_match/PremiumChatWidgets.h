#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "game/core/EventHandler.h"
#include "game/front_end/BtnBase.h"

namespace game {

class PremiumChat;

class BtnBuyPremiumChat final : public BtnBase {
public:
    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    PremiumChat* premiumChat = nullptr;  // the scene's
};

// Covers the premium part of the chat popup until premium chat is bought.
class UiOverlayPremiumChat final : public engine::Component, public engine::Injectable {
public:
    engine::Ref<engine::GameObject> overlay;  // scene data

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;
    void OnEnable() override;

private:
    void OnBought(const EventArg&);
    void ShowOverlay(bool shown);

    PremiumChat* premiumChat = nullptr;  // the scene's
};

}  // namespace game
