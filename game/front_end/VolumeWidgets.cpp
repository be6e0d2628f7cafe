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

}  // namespace

void VexaSfxImageToggle::Inject(engine::Resolver& resolver) {
    vexaSfx_ = &resolver.Resolve<VexaSfx>();
}

void VexaSfxImageToggle::Start() {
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
    if (!_slider || !vexaSfx_)
        return;
    _slider->SetValueWithoutNotify(vexaSfx_->Volume());
    _slider->OnValueChanged().AddListener([sfx = vexaSfx_](float value) {
        if (sfx)
            sfx->SetVolume(value);
    });
}

void VexaSfxToggle::Inject(engine::Resolver& resolver) {
    vexaSfx_ = &resolver.Resolve<VexaSfx>();
}

void VexaSfxToggle::Awake() {
    if (!_toggle || !vexaSfx_)
        return;
    _toggle->SetIsOnWithoutNotify(vexaSfx_->Volume() > 0);
    _toggle->OnValueChanged().AddListener([sfx = vexaSfx_](bool on) {
        if (sfx)
            sfx->SetVolume(on ? 1.0f : 0.0f);
    });
}

void VexaMusicImageToggle::Inject(engine::Resolver& resolver) {
    vexaMusic_ = &resolver.Resolve<VexaMusic>();
}

void VexaMusicImageToggle::Start() {
    SetIsOn(VexaMusic::Volume != 0);
}

void VexaMusicImageToggle::SetIsOn(bool on) {
    _isOn = on;
    ShowSprites(Models, on);
    if (!vexaMusic_)
        return;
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
    _slider->SetValueWithoutNotify(VexaMusic::Volume);
    _slider->OnValueChanged().AddListener([music = vexaMusic_](float value) {
        if (music)
            music->SetVolume(value);
    });
}

void VexaMusicToggle::Inject(engine::Resolver& resolver) {
    vexaMusic_ = &resolver.Resolve<VexaMusic>();
}

void VexaMusicToggle::Awake() {
    if (!_toggle || !vexaMusic_)
        return;
    _toggle->SetIsOnWithoutNotify(VexaMusic::Volume > 0);
    _toggle->OnValueChanged().AddListener([music = vexaMusic_](bool on) {
        if (music)
            music->SetVolume(on ? 1.0f : 0.0f);
    });
}

}  // namespace game
