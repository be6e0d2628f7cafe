#pragma once

#include <string>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "game/persistence/ChatRepository.h"

namespace engine {
class Text;
}

namespace game {

class ChatEmitManager;
class PopupChat;

// One set line of the chat popup: a click closes the popup and sends it.
class ItemTextChat final : public engine::Component,
                           public engine::Injectable,
                           public engine::PointerClickHandler {
public:
    static engine::GameObject& BuildTemplate(engine::GameObject& parent);

    engine::Ref<engine::Text> RtlTextMeshPro;  // scene data

    void Init(std::string val);
    const std::string& Line() const { return _val; }
    void OnPointerClick(const engine::PointerEventData& data) override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    std::string _val;
    engine::Ref<PopupChat> popupChat;
    ChatEmitManager* chatEmitManager = nullptr;  // the scene's, outlives its items
};

// The set lines of one chat collection, one item each, in their stored order,
// made under the list's own object when it starts.
class ListTextChat final : public engine::Component, public engine::Injectable {
public:
    // Scene data.
    engine::TemplateBuilder itemTemplate;  // ItemTextChat::BuildTemplate
    ECollectionNames currentCollectionNames = ECollectionNames::ChatDialogueRoutine;

    void Initialize();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Instantiator diContainer;          // the scene's, for the items
    ChatRepository* chatRepository = nullptr;  // application-wide
};

}  // namespace game
