#pragma once

#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/front_end/BasePopup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class PrizeQueue;
class VexaSfx;

// The base of the three prize popups: the message text and the prize queue,
// made when a popup first closes (the queue needs the prize kinds, which need
// these popups).
class PrizePopup : public BasePopup {
public:
    engine::Ref<engine::Text> UiMsg;

protected:
    void Inject(engine::Resolver& resolver) override;
    PrizeQueue& Queue() const;

private:
    engine::Lazy<PrizeQueue> queue_;  // application-wide
};

// Main currency: "{amount} پیوژ" and the message below.
class PopupGoldPrize final : public PrizePopup {
public:
    static constexpr std::string_view kUnit = " پیوژ ";

    static PopupGoldPrize& Build(engine::GameObject& parent);

    using BasePopup::Open;
    // Opens, then sets the text.
    void Open(const std::string& msg, int value);
    // Once the popup is hidden, credits the prize and shows the next one.
    engine::Task<> Close(bool animated = true) override;

private:
    engine::Task<> CloseImp(bool animated);
};

// Gems: "{amount} الماس" and the message below.
class PopupKeyPrize final : public PrizePopup {
public:
    static constexpr std::string_view kUnit = " الماس ";

    static PopupKeyPrize& Build(engine::GameObject& parent);

    using BasePopup::Open;
    void Open(const std::string& msg, int value);
    // Starts hiding and at once credits the prize and shows the next one. The
    // exchange opens this popup outside the queue; closing it then leaves the
    // queue's own prize alone.
    engine::Task<> Close(bool animated = true) override;
};

// An honour title, with a fanfare.
class PopupHonorNamePrize final : public PrizePopup {
public:
    static constexpr std::string_view kPrefix = "لقب ";

    static PopupHonorNamePrize& Build(engine::GameObject& parent);

    using BasePopup::Open;
    // Sets the text, plays the level-up sound, then opens.
    void Open(const std::string& honorName);
    engine::Task<> Close(bool animated = true) override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Task<> CloseImp(bool animated);

    engine::Ref<VexaSfx> vexaSfx_;
};

// The three prize popups, on the application-wide popup canvas under the
// project container's root.
void BuildPrizePopups(engine::GameObject& root);

}  // namespace game
