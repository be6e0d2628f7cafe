/*
 * Turns pointer movement into a word: Follow converts canvas points to world points, feeds them to
 * the swipe tracker and passes the picked slots to the preview. A drag then redraws the smoothed
 * line, and the release clears the swipe and gives the preview's text to the grid. The wheel must
 * have filled letterPositions before a drag can pick letters, and isAllowed stops all three
 * handlers.
 */
#include "game/word_game/LineDrawer.h"

#include "engine/di/Resolver.h"
#include "engine/input/Camera2D.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/front_end/VexaSfx.h"
#include "game/word_game/Smoother.h"
#include "game/word_game/SwipeLine.h"
#include "game/word_game/TextPreview.h"
#include "game/word_game/WordRegion.h"

namespace game {

void LineDrawer::Inject(engine::Resolver& resolver) {
    input_ = &resolver.Resolve<engine::InputSystem>();
    vexaSfx_ = &resolver.Resolve<VexaSfx>();
}

void LineDrawer::Awake() {
    SingletonExistingMono<LineDrawer>::Awake();
}

void LineDrawer::Start() {
    // Looks on this object only when the scene has not set the line.
    if (!lineRenderer)
        lineRenderer = engine::Ref<SwipeLine>(GetGameObject().GetComponent<SwipeLine>());
}

void LineDrawer::OnMouseDown() {
    if (!isAllowed)
        return;
    if (TextPreview* preview = TextPreview::Ins())
        preview->FadeIn();
}

void LineDrawer::OnMouseDrag() {
    if (!isAllowed)
        return;
    TextPreview* preview = TextPreview::Ins();
    if (preview != nullptr)
        preview->SetActive(true);
    // A frame without news from the pointer judges where it rests.
    const std::vector<engine::Vec2> resting{input_->PointerPosition()};
    const std::vector<engine::Vec2>& moves = input_->DragPoints();
    if (!Follow(moves.empty() ? resting : moves))
        return;

    points = swipe_.LinePoints(letterPositions, mousePoint);
    // A line needs two points; with fewer, the renderer is left as it is.
    if (points.size() >= 2) {
        positions = Smoother::GetSmoothPoints(points, kSmoothing);
        if (lineRenderer)
            lineRenderer->SetPositions(positions);
    }
}

void LineDrawer::OnMouseUp() {
    if (!isAllowed)
        return;
    // What the finger crossed since the last frame counts; a tap picks nothing.
    Follow(input_->DragPoints());
    TextPreview* preview = TextPreview::Ins();
    if (preview != nullptr)
        preview->SetActive(true);
    // The preview is not told of this clearing, so its text still holds the word read below.
    swipe_.Clear();
    positions.clear();
    if (lineRenderer)
        lineRenderer->SetPositions({});
    // Without a preview the grid receives an empty word.
    const std::u32string word = preview != nullptr ? preview->text : U"";
    if (WordRegion* grid = WordRegion::Ins())
        grid->CheckAnswer(word);
}

bool LineDrawer::Follow(const std::vector<engine::Vec2>& canvasPoints) {
    const engine::Camera2D* camera = engine::Camera2D::Main(GetRuntime());
    if (camera == nullptr)
        return false;
    bool changed = false;
    for (const engine::Vec2 point : canvasPoints) {
        // After the loop this holds the last point, which OnMouseDrag uses for the line; an empty
        // list leaves it unchanged.
        mousePoint = camera->ScreenToWorld(point);
        const SwipeTracker::EChange change = swipe_.Drag(letterPositions, mousePoint);
        // Only a new pick sounds; other changes just refresh the preview.
        if (change == SwipeTracker::EChange::Picked)
            vexaSfx_->Play(ESfxKey::Bubble);
        changed = changed || change != SwipeTracker::EChange::None;
    }
    TextPreview* preview = TextPreview::Ins();
    // Refreshed once after all points, so letters picked and taken back within one call never
    // reach the preview.
    if (changed && preview != nullptr)
        preview->SetIndexes(swipe_.CurrentIndexes());
    return true;
}

}  // namespace game
