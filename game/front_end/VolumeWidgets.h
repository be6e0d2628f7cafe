#pragma once

#include <vector>

#include "engine/di/Injectable.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Image;
class Slider;
class Toggle;
}  // namespace engine

namespace game {

class VexaMusic;
class VexaSfx;

// The settings' volume widgets: image toggles, sliders and toggles for the
// effects and for the music.

// One image that shows one of two sprites.
struct SpriteImageModel {
    engine::Sprite On;
    engine::Sprite Off;
    engine::Ref<engine::Image> ToUpdate;
};

// Effects on or off by a press on the image.
class VexaSfxImageToggle final : public engine::Component,
                                 public engine::Injectable,
                                 public engine::PointerClickHandler {
public:
    std::vector<SpriteImageModel> Sprites;

    bool IsOn() const { return _isOn; }
    // Shows the sprites and sets the effects' volume to 1 or 0.
    void SetIsOn(bool on);
    void OnPointerClick(const engine::PointerEventData& data) override;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    bool _isOn = true;
    engine::Ref<VexaSfx> vexaSfx_;  // the application-wide player outlives scenes
};

class VexaSfxSlider final : public engine::Component, public engine::Injectable {
public:
    engine::Ref<engine::Slider> _slider;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;

private:
    engine::Ref<VexaSfx> vexaSfx_;
};

class VexaSfxToggle final : public engine::Component, public engine::Injectable {
public:
    engine::Ref<engine::Toggle> _toggle;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;

private:
    engine::Ref<VexaSfx> vexaSfx_;
};

// Music on or off by a press on the image; off stops the music, on starts
// the current track again when it is not playing.
class VexaMusicImageToggle final : public engine::Component,
                                   public engine::Injectable,
                                   public engine::PointerClickHandler {
public:
    std::vector<SpriteImageModel> Models;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void OnPointerClick(const engine::PointerEventData& data) override;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    bool _isOn = true;
    engine::Ref<VexaMusic> vexaMusic_;
};

class VexaMusicSlider final : public engine::Component, public engine::Injectable {
public:
    engine::Ref<engine::Slider> _slider;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;

private:
    engine::Ref<VexaMusic> vexaMusic_;
};

// Sets the music's volume only; it neither stops nor starts the music.
class VexaMusicToggle final : public engine::Component, public engine::Injectable {
public:
    engine::Ref<engine::Toggle> _toggle;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;

private:
    engine::Ref<VexaMusic> vexaMusic_;
};

}  // namespace game
