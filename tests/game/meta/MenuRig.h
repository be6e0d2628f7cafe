#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/input/Camera2D.h"
#include "engine/input/Collider2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/economy/AvatarRepository.h"
#include "game/economy/NicknameManager.h"
#include "game/front_end/BasePopup.h"
#include "game/front_end/ETutTypes.h"
#include "game/front_end/TutChecker.h"
#include "game/front_end/TutManager.h"
#include "game/meta/LuckySpinChances.h"
#include "game/meta/PopupVpn.h"
#include "tests/game/meta/GameRig.h"

namespace game::testing {

// The game from its load screen, headless, on a phone whose data folder and
// prefs are kept on disk so a second run can start from what the first left.
class MenuRig : public GameRig {
public:
    explicit MenuRig(std::optional<std::filesystem::path> startFrom = std::nullopt)
        : GameRig(engine::testing::TestRuntime::Options{true, std::move(startFrom)}) {}

    // The phone's data folder as this run leaves it.
    void Keep(const std::filesystem::path& into) {
        test.prefs().Save();
        test.StepFrames(2);
        std::filesystem::remove_all(into);
        std::filesystem::copy(test.dataFolder(), into, std::filesystem::copy_options::recursive);
    }

    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* object = runtime.FindObject(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    // A press where the player sees the object: through the camera for an
    // object of the world, straight for one of the interface.
    void Tap(const std::string& path) {
        engine::GameObject& object = Object(path);
        const engine::Vec2 at = object.GetTransform().Position();
        if (object.GetComponent<engine::Collider2D>() != nullptr)
            test.Tap(engine::Camera2D::Main(runtime)->WorldToScreen(at));
        else
            test.Tap(at);
        test.StepFrames(2);
    }
    // Until the popup has opened (true) or the frames ran out.
    bool Opens(const BasePopup& popup) {
        return test.RunUntil(
            [&popup] { return popup.IsOpened && popup.GetGameObject().ActiveSelf(); }, 200);
    }
    void Close(BasePopup& popup) {
        popup.Close(false).Forget();
        test.StepFrames(2);
    }
    bool Reaches(const std::string& scene, int frames = 600) {
        return test.RunUntil([this, &scene] { return ActiveScene() == scene; }, frames);
    }
    // Taps through the tutorial that is playing until it has ended.
    void FinishTutorial() {
        TutManager& tutorial = Resolve<TutManager>();
        test.RunUntil(
            [&tutorial] {
                if (!tutorial.IsPlaying)
                    return true;
                tutorial.NextStep();
                return false;
            },
            2000);
    }
};

// A main menu whose start-up chain has nothing to show: the tutorials played,
// the day's spin taken, an avatar and a name chosen, the notice seen.
class QuietMenu : public MenuRig {
public:
    explicit QuietMenu(std::optional<std::filesystem::path> startFrom = std::nullopt)
        : MenuRig(std::move(startFrom)) {
        TutChecker::SetAsPlayed(ETutTypes::Tutorial_MainMenu);
        TutChecker::SetAsPlayed(ETutTypes::Tutorial_Profile);
        Resolve<LuckySpinChances>().SetHasNormalChance1(false);
        Resolve<AvatarRepository>().SetOwnedAvatar(std::string(AvatarRepository::kFreeMale));
        NicknameManager::Ins().Set("سارا");
        PopupVpn::IsShown() = true;
        Load("MainMenu");
        test.Advance(1);
    }
    template <class P>
    P& Popup() {
        return *Find<P>();
    }
};

}  // namespace game::testing
