#pragma once

#include "engine/runtime/Ref.h"
#include "game/front_end/BasePopup.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class AvatarRepository;

// Asks a new player to choose one of the two free avatars.
class PopupChooseGender final : public BasePopup {
public:
    static constexpr const char* kTitle = "انتخاب شخصیت";
    static constexpr const char* kMale = "آقا";
    static constexpr const char* kFemale = "خانم";

    // Scene data.
    engine::Ref<engine::Button> maleButton;
    engine::Ref<engine::Button> femaleButton;

    // Its layout, on a new inactive object under the parent.
    static PopupChooseGender& Build(engine::GameObject& parent);

    void OnMaleButtonClicked();
    void OnFemaleButtonClicked();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    void Choose(std::string_view sku);

    AvatarRepository* avatarRepository = nullptr;  // application-wide, lives for the run
};

}  // namespace game
