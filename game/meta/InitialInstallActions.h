#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class TaskScheduler;
}

namespace game {

class AvatarRepository;
class BasePopup;
class IAdminMessages;
class LuckySpinChances;
class PopupChooseGender;
class PopupInput;
class PopupLuckySpin;
class PopupVpn;
class QuorelContext;
class TutManager;

// The main menu's start-up chain, run anew at every load of the menu: the
// menu's tutorial, the day's lucky spin, the avatar choice, the nickname
// prompt, the notice, then the operators' messages. Each step waits for the
// popup before it to close.
class InitialInstallActions final : public engine::Component, public engine::Injectable {
public:
    static constexpr double kPollSeconds = 0.5;
    static constexpr double kSpinDelaySeconds = 0.1;
    // The default nickname in its two spellings of yeh (U+064A and U+06CC).
    static constexpr std::string_view kDefaultNicknamePersianYeh = "بازیکن پیوژ";

    static bool IsDefaultNickname(std::string_view nickname);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Task<> Run();
    template <class P>
    static bool IsOpen(const engine::Ref<P>& popup) {
        return popup && popup->IsOpened;
    }

    engine::TaskScheduler* scheduler_ = nullptr;  // engine service
    // Application-wide, for the run.
    engine::Ref<TutManager> tutManager;
    engine::Ref<PopupInput> popupInput;
    AvatarRepository* avatarRepository = nullptr;
    LuckySpinChances* luckySpinChances = nullptr;
    QuorelContext* quorelContext_ = nullptr;
    IAdminMessages* adminMessages = nullptr;
    // This scene's.
    engine::Ref<PopupLuckySpin> popupLuckySpin;
    engine::Ref<PopupChooseGender> popupChooseGender;
    engine::Ref<PopupVpn> popupVpn;
};

}  // namespace game
