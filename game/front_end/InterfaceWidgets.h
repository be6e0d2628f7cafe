#pragma once

#include <string>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/core/SingletonExistingMono.h"

namespace engine {
class Image;
class InputField;
class ScrollRect;
class TaskScheduler;
class Text;
}  // namespace engine

namespace game {

// Shows what is typed into an input field as shaped right-to-left text. OnUpdate is
// bound to the field's change event in the scene data.
class InputRtlSync final : public engine::Component, public engine::Injectable {
public:
    static constexpr double kDelaySeconds = 0.05;

    engine::Ref<engine::InputField> refrence;
    engine::Ref<engine::Text> rtlText;

    void OnUpdate();

protected:
    void Inject(engine::Resolver& resolver) override;
    void OnDestroy() override { copying_ = {}; }

private:
    engine::Task<> Copy();

    engine::Task<> copying_;

    // Engine service.
    engine::TaskScheduler* scheduler_ = nullptr;
};

// The scene's one text input label.
class InputText final : public SingletonExistingMono<InputText> {
public:
    engine::Ref<engine::Text> textInput;

    std::string GetValue() const;
};

// Marks one tab of a row as the active one.
class TabColorChange final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> Tabs;
    engine::Sprite active;
    engine::Sprite inactive;

    void ActivateTab(engine::Image& tab);
};

// Puts a list back at its top whenever it is shown.
class VerticalZeroMaker final : public engine::Component, public engine::Injectable {
public:
    static constexpr double kDelaySeconds = 0.01;

    engine::Ref<engine::GameObject> _rect;
    engine::Ref<engine::ScrollRect> sc;

protected:
    void Inject(engine::Resolver& resolver) override;
    void OnEnable() override;
    void OnDisable() override { resetting_ = {}; }

private:
    engine::Task<> Reset();

    engine::Task<> resetting_;

    // Engine service.
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
