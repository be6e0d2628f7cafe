#pragma once

namespace engine {

class Canvas;
class GameObject;

// The layout pass over one canvas' tree: parents first, each object's
// RectAnchors (unless its parent places its children), then its layout
// controllers, then its children. Inactive subtrees are skipped.
void ApplyLayout(Canvas& canvas);
void ApplyLayout(GameObject& root);

}  // namespace engine
