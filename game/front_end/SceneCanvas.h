#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace game {

// The canvas that hosts the popups and tutorials made at run time. The first that
// wakes claims Ins (again once the claimed one is destroyed); a later one destroys
// its own object.
class SceneCanvas final : public engine::Component {
public:
    static SceneCanvas* Ins() { return ins_.Get(); }

protected:
    void Awake() override;

private:
    static inline engine::Ref<SceneCanvas> ins_;
};

}  // namespace game
