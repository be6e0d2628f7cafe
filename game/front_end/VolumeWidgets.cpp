/*
 * Connects the settings' controls to the effects and music players. Sliders and toggles take their
 * first state from the player's volume in Awake and then write each change back through SetVolume.
 * Image toggles keep their own flag, which a click flips through SetIsOn. Nothing here listens to
 * the players, so a control does not follow a volume that is changed elsewhere.
 */
#include "game/front_end/VolumeWidgets.h"

#include "engine/di/Resolver.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/front_end/VexaMusic.h"
#include "game/front_end/VexaSfx.h"

namespace game {
namespace {

void ShowSprites(const std::vector<SpriteImageModel>& models, bool on) {
    for (const SpriteImageModel& model : models) {
        if (model.ToUpdate)
            model.ToUpdate->SetSprite(on ? model.On : model.Off);
    }
}

// The slider and the toggle of either player write its volume on every change;
// the player is held weakly, as the widget may outlive it.
template <class Player>
void BindSlider(engine::Slider& slider, const engine::Ref<Player>& player, float volume) {
    // Set without notifying, so that showing the current volume does not write it back to the
    // player.
    slider.SetValueWithoutNotify(volume);
    slider.OnValueChanged().AddListener([player](float value) {
        if (player)
            player->SetVolume(value);
    });
}

template <class Player>
void BindToggle(engine::Toggle& toggle, const engine::Ref<Player>& player, float volume) {
    // A volume of 0.3 shows as on. Switching off and on again then gives 1, since the earlier
    // level is not remembered.
    toggle.SetIsOnWithoutNotify(volume > 0);
    toggle.OnValueChanged().AddListener([player](bool on) {
        if (player)
            player->SetVolume(on ? 1.0f : 0.0f);
    });
}

}  // namespace

void VexaSfxImageToggle::Inject(engine::Resolver& resolver) {
    vexaSfx_ = &resolver.Resolve<VexaSfx>();
}

void VexaSfxImageToggle::Start() {
    // With no player the image shows the off sprite.
    SetIsOn(vexaSfx_ && vexaSfx_->Volume() != 0);
}

void VexaSfxImageToggle::SetIsOn(bool on) {
    _isOn = on;
    ShowSprites(Sprites, on);
    if (vexaSfx_)
        vexaSfx_->SetVolume(on ? 1.0f : 0.0f);
}

void VexaSfxImageToggle::OnPointerClick(const engine::PointerEventData&) {
    SetIsOn(!_isOn);
}

void VexaSfxSlider::Inject(engine::Resolver& resolver) {
    vexaSfx_ = &resolver.Resolve<VexaSfx>();
}

void VexaSfxSlider::Awake() {
    // A missing control or player leaves the widget without a listener.
    if (!_slider || !vexaSfx_)
        return;
    BindSlider(*_slider, vexaSfx_, vexaSfx_->Volume());
}

void VexaSfxToggle::Inject(engine::Resolver& resolver) {
    vexaSfx_ = &resolver.Resolve<VexaSfx>();
}

void VexaSfxToggle::Awake() {
    if (!_toggle || !vexaSfx_)
        return;
    BindToggle(*_toggle, vexaSfx_, vexaSfx_->Volume());
}

void VexaMusicImageToggle::Inject(engine::Resolver& resolver) {
    vexaMusic_ = &resolver.Resolve<VexaMusic>();
}

void VexaMusicImageToggle::Start() {
    // The music volume is static, so it can be read even when the player is gone.
    SetIsOn(VexaMusic::Volume() != 0);
}

void VexaMusicImageToggle::SetIsOn(bool on) {
    _isOn = on;
    ShowSprites(Models, on);
    if (!vexaMusic_)
        return;
    // The volume is set before Restart, so a track that comes back is already audible. Music that
    // is still playing is left alone instead of jumping to its start, and if no track was ever
    // loaded, Restart does nothing.
    vexaMusic_->SetVolume(on ? 1.0f : 0.0f);
    if (!on)
        vexaMusic_->Stop();
    else if (!vexaMusic_->IsPlaying())
        vexaMusic_->Restart();
}

void VexaMusicImageToggle::OnPointerClick(const engine::PointerEventData&) {
    SetIsOn(!_isOn);
}

void VexaMusicSlider::Inject(engine::Resolver& resolver) {
    vexaMusic_ = &resolver.Resolve<VexaMusic>();
}

void VexaMusicSlider::Awake() {
    if (!_slider || !vexaMusic_)
        return;
    BindSlider(*_slider, vexaMusic_, VexaMusic::Volume());
}

void VexaMusicToggle::Inject(engine::Resolver& resolver) {
    vexaMusic_ = &resolver.Resolve<VexaMusic>();
}

void VexaMusicToggle::Awake() {
    if (!_toggle || !vexaMusic_)
        return;
    BindToggle(*_toggle, vexaMusic_, VexaMusic::Volume());
}

}  // namespace game
