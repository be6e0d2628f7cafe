/*
 * Decides where canvases sit, how they are viewed and in what order they draw. Drawing order is
 * also the basis for hit testing, which walks it backwards.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/render/Viewport.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    FitToScreen();
}

std::optional<ViewMapping> Canvas::Mapping() const {
    if (renderMode_ == RenderMode::ScreenSpace)
        return ViewMapping{};
    if (const Camera2D* camera = Camera2D::Main(GetRuntime()))
        return camera->Mapping();
    return std::nullopt;
}

void Canvas::FitToScreen() {
    // A switch to world space leaves the transform as it was, at screen size until someone places
    // it.
    if (renderMode_ != RenderMode::ScreenSpace)
        return;
    Transform& t = GetTransform();
    t.SetPosition({0, 0});
    t.SetRotation(0);
    t.SetLocalScale(1);
    t.SetSize(kReferenceResolution);
    t.SetPivot({0.5f, 0.5f});
}

std::vector<Canvas*> Canvas::InDrawOrder(const Runtime& runtime) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : runtime.EnabledOfKind<Canvas>()) {
        // The search begins at the parent, so a canvas cannot count as its own outer canvas.
        const GameObject* parent = canvas->GetGameObject().Parent();
        if (parent != nullptr && parent->GetComponentInParent<Canvas>() != nullptr)
            continue;
        canvases.push_back(canvas);
    }
    // Found in creation order, which breaks ties.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        const bool aScreen = a->renderMode_ == RenderMode::ScreenSpace;
        const bool bScreen = b->renderMode_ == RenderMode::ScreenSpace;
        // World space sorts first whatever the numbers: a world canvas of order 5 draws before,
        // and so beneath, a screen canvas of order -1.
        if (aScreen != bScreen)
            return bScreen;
        return a->sortOrder_ < b->sortOrder_;
    });
    return canvases;
}

}  // namespace engine
