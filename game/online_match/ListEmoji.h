#pragma once

#include <string>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Image;
}

namespace game {

class ChatEmitManager;
class PopupChat;

// One emoji of the chat popup: a click closes the popup and sends it by name.
class ItemEmoji final : public engine::Component,
                        public engine::Injectable,
                        public engine::PointerClickHandler {
public:
    static engine::GameObject& BuildTemplate(engine::GameObject& parent);

    engine::Ref<engine::Image> image;  // scene data

    void Init(const engine::Sprite& sprite, std::string name);
    const std::string& Name() const { return textContent; }
    void OnPointerClick(const engine::PointerEventData& data) override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    std::string textContent;  // the sprite's name, which is what is sent
    engine::Ref<PopupChat> popupChat;
    ChatEmitManager* chatEmitManager = nullptr;  // the scene's, outlives its items
};

// Every emoji of the catalogue, in its order, in rows under parent, made when
// the list wakes.
class ListEmoji final : public engine::Component, public engine::Injectable {
public:
    static constexpr int kPerRow = 4;
    static constexpr float kRowHeight = 200;
    static constexpr float kSpacing = 30;

    // Scene data.
    engine::Ref<engine::GameObject> parent;
    engine::TemplateBuilder itemTemplate;  // ItemEmoji::BuildTemplate

    void LoadEmojies();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;

private:
    engine::GameObject& NewRow(engine::GameObject& under);

    engine::Instantiator diContainer;  // the scene's, for the items
};

}  // namespace game
