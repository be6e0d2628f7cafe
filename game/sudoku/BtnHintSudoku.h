#pragma once

#include "engine/di/Injectable.h"
#include "engine/input/MouseHandler.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace engine {
class EventSystem;
}

namespace game {

class ListCell;
class PopupShop;
class SelectedCellManager;
class VexaSfx;
class ZubManager;

// The hint: a world object clicked through its collider. Fills the selected
// cell, or the first empty one, with its answer for the hint's price.
class BtnHintSudoku : public engine::Component,
                      public engine::Injectable,
                      public engine::MouseHandler {
public:
    void OnMouseUpAsButton() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    // Application-wide services, alive for the run.
    VexaSfx* vexaSfx = nullptr;
    ZubManager* zubManager = nullptr;
    engine::Ref<PopupShop> popupShop;
    engine::Ref<ListCell> listCell;

    // Engine service.
    engine::EventSystem* events_ = nullptr;
};

}  // namespace game
