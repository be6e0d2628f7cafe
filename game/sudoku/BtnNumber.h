#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class ItemNumber;
class VexaSfx;

// Sends its pad key's character to the selected cell the moment it is
// pressed; a used-up key only answers with the error sound.
class BtnNumber : public engine::Component,
                  public engine::Injectable,
                  public engine::PointerDownHandler {
public:
    void OnPointerDown(const engine::PointerEventData& data) override;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;

private:
    engine::Ref<ItemNumber> _number;  // on the same object
    VexaSfx* vexaSfx = nullptr;       // application-wide, lives for the run
};

}  // namespace game
