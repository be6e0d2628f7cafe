#pragma once

#include <string>

#include "engine/di/Injectable.h"
#include "engine/platform/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/front_end/BasePopup.h"
#include "game/front_end/BtnBase.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

class PluvoBoxPrizeManager;

// The box's widgets read the box when they start and again on every
// "PLUVO_BOX_UPDATE_UI" (an ordinary subscription, dropped with the scene).

// The claim button when the box is full, its description otherwise.
class PluvoBoxPrizeBtnActiveStatus final : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::GameObject> pluvoBoxPrizeButton;
    engine::Ref<engine::GameObject> description;

    void Refresh();

protected:
    void Start() override;
};

// How full the box is, as a bar.
class UiSyncPluvoBoxSlider final : public engine::Component {
public:
    engine::Ref<engine::Slider> textField;  // scene data

    void Refresh();

protected:
    void Start() override;
};

// How full the box is, as "100 / 37".
class UiSyncPluvoBoxText final : public engine::Component {
public:
    engine::Ref<engine::Text> textField;  // scene data

    void Refresh();

protected:
    void Start() override;
};

// The box's popup; closing it goes back to the arena list.
class PopupPluvoBox final : public BasePopup {
public:
    static constexpr const char* kTitle = "جعبه پیوژ";
    // What fills the box and what it pays, from the numbers that decide them.
    static std::string Description();
    static constexpr const char* kGetPrize = "گرفتن جایزه";

    engine::Ref<BasePopup> popupArena;  // scene data

    engine::Task<> Close(bool animated = true) override;

    static PopupPluvoBox& Build(engine::GameObject& parent);
    // The box's bar and count under the parent, each following the box.
    static void AddFill(engine::GameObject& parent, engine::Vec2 barCentre, engine::Vec2 barSize,
                        engine::Vec2 countCentre);
};

class BtnPluvoBoxGetPrize final : public BtnBase {
public:
    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Ref<PluvoBoxPrizeManager> pluvoBoxPrizeManager;  // the scene's
};

// From the arena list to the box.
class BtnOpenPluvoBoxPopup final : public BtnBase {
public:
    // Scene data.
    engine::Ref<BasePopup> popupArena;
    engine::Ref<PopupPluvoBox> popupPluvoBox;

    void ClickAction() override;
};

}  // namespace game
