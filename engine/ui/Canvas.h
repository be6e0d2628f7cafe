#pragma once

#include <optional>
#include <vector>

#include "engine/input/Camera2D.h"
#include "engine/runtime/Component.h"

namespace engine {

class Runtime;

// The root of an interface tree. A screen-space canvas covers the whole
// portrait canvas (1080 x 1920 reference units, origin at the centre), so
// positions below it are canvas points; its own transform is kept so. A
// world-space canvas is an object of the world: its tree is laid out in world
// units and seen through the main camera, under every screen-space canvas.
//
// Canvases draw in sort order (screen-space ones above world-space ones), ties
// in creation order; within a canvas, parents before children, siblings in
// order. A Canvas below another canvas adds nothing: it draws as part of the
// outer one.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpace, WorldSpace };

    Canvas() { ListWhileEnabled(typeid(Canvas)); }

    RenderMode GetRenderMode() const { return renderMode_; }
    // A canvas starts in screen space, fitted to the screen: place a
    // world-space canvas after choosing the mode.
    void SetRenderMode(RenderMode mode);
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    // False: the canvas still draws but the pointer passes through it.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    // Screen space: the identity; world space: the main camera's view, or
    // nothing when there is no camera.
    std::optional<ViewMapping> Mapping() const;
    // Keeps a screen-space canvas' transform on the whole canvas.
    void FitToScreen();

    // The active outermost canvases, in drawing order.
    static std::vector<Canvas*> InDrawOrder(const Runtime& runtime);

protected:
    void Awake() override { FitToScreen(); }

private:
    RenderMode renderMode_ = RenderMode::ScreenSpace;
    int sortOrder_ = 0;
    bool interactable_ = true;
};

}  // namespace engine
