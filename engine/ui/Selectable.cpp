/*
 * Decides whether a control may be used and, on each Update, pushes the matching tint to its
 * target graphic, so a change in a CanvasGroup above shows without any notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable_)
        return false;
    for (const GameObject* o = &GetGameObject(); o != nullptr; o = o->Parent()) {
        // The walk starts at the object itself, so a CanvasGroup beside this component counts too;
        // disabled groups are passed over.
        for (const auto& c : o->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (group != nullptr && group->Enabled() && !group->Interactable())
                return false;
        }
    }
    return true;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    target_ = graphic;
}

void Selectable::Awake() {
    // Keeps a graphic set before Awake.
    if (!target_)
        target_ = GetGameObject().GetComponent<Graphic>();
}

void Selectable::Update() {
    Graphic* target = target_.Get();
    if (target == nullptr)
        return;
    if (!IsInteractable()) {
        target->SetStateTint(tints_.disabled);
    } else {
        target->SetStateTint(pressed_ ? tints_.pressed : tints_.normal);
    }
}

void Selectable::OnDisable() {
    pressed_ = false;
    if (Graphic* target = target_.Get())
        target->SetStateTint(tints_.normal);
}

}  // namespace engine
