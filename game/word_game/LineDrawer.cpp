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
    const engine::Camera2D* camera = engine::Camera2D::Main(GetRuntime());
    if (camera == nullptr)
        return;
    mousePoint = camera->ScreenToWorld(input_->PointerPosition());

    const SwipeTracker::EChange change = swipe_.Drag(letterPositions, mousePoint);
    if (change == SwipeTracker::EChange::Picked)
        vexaSfx_->Play(ESfxKey::Bubble);
    if (change != SwipeTracker::EChange::None && preview != nullptr)
        preview->SetIndexes(swipe_.CurrentIndexes());

    points = swipe_.LinePoints(letterPositions, mousePoint);
    if (points.size() >= 2) {
        positions = Smoother::GetSmoothPoints(points, kSmoothing);
        if (lineRenderer)
            lineRenderer->SetPositions(positions);
    }
}

void LineDrawer::OnMouseUp() {
    if (!isAllowed)
        return;
    swipe_.Clear();
    positions.clear();
    if (lineRenderer)
        lineRenderer->SetPositions({});
    const std::u32string word = TextPreview::Ins() != nullptr ? TextPreview::Ins()->text : U"";
    if (WordRegion* grid = WordRegion::Ins())
        grid->CheckAnswer(word);
}

}  // namespace game
