#pragma once

#include <optional>
#include <string>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/persistence/GloryHallRepository.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class PrizeQueue;
class QuorelContext;
class StepJournal;
struct GloryHallRowLook;

// One honour title of the glory hall. Its object name carries the title
// ("PlayingOffline_50"). Reaching the target lets the player claim it (its gift and
// the title, through the prize queue); a claimed title can be selected, which turns
// the title selected before back to claimed.
class ItemGloryHall final : public engine::Component, public engine::Injectable {
public:
    // Scene data.
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> progressText;  // the button's caption
    engine::Ref<engine::Text> prizeValue;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Image> btn;
    engine::Ref<engine::Button> button;

    std::optional<FileRepository::GloryHallItemModel> questInfo;
    std::string status;
    // The counter as read when the row started.
    int totalProgress = 0;

    // The row's look, on a new inactive object under the parent: the template the
    // glory-hall list makes its rows from.
    static engine::GameObject& BuildTemplate(engine::GameObject& parent);

    void OnClick();
    // The title is recorded as claimed, its gift credited and the title granted in
    // one durable step; when that cannot be stored, none of it happens.
    void GetGift();
    void Select();
    // On every selection in the glory hall: a selected row goes back to claimed.
    void DeselectBtn();
    // The selected look ("لقب شما" on blue) and the claimed one ("انتخاب" on green).
    void BtnSelected();
    void BtnToSelect();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    // The caption at once, or once the sprite has loaded when there is one.
    void Show(const GloryHallRowLook& look);
    engine::Task<> ShowAfterSprite(GloryHallRowLook look, int change);

    PrizeQueue* prizeQueue = nullptr;  // application-wide, for the run
    engine::Ref<FileRepository::GloryHallRepository> gloryHallRepository;
    QuorelContext* quorelContext_ = nullptr;
    StepJournal* journal_ = nullptr;
    // Counts the changes of look; a sprite that loads after a later change is dropped.
    int lookChanges_ = 0;
};

}  // namespace game
