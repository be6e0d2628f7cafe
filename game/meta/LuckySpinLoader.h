#pragma once

#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/platform/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/meta/LuckySpinPrizes.h"

namespace engine {
class Image;
}

namespace game {

class LuckySpinButtonRotator;
class LuckySpinChances;
class PopupLuckyExtraChance;
class PopupLuckySpin;
class PrizeQueue;
class StepJournal;

// One sector's gift on the built wheel.
struct ItemPrize {
    int value = 0;
    engine::Ref<engine::GameObject> GiftObj;
};

// The lucky wheel: builds its sectors and gift icons from a prize list, and pays the
// prize under the pointer once the wheel has stopped. Its own object is the wheel
// that turns.
class LuckySpinLoader final : public engine::Component, public engine::Injectable {
public:
    static constexpr const char* kLabel = "LuckySpin";
    static constexpr const char* kNormal = "Normal";

    // Scene data. The templates build one sector (an object with an image, filled
    // radially here) and one gift icon (an object with a text among its children).
    engine::TemplateBuilder ImageGiftArea;
    engine::Ref<engine::GameObject> giftAreaParent;  // where the sectors go; the wheel without
    engine::TemplateBuilder giftIconTemplate;
    std::vector<engine::Color> areaColors;     // taken in turn when fewer than sectors
    engine::Ref<engine::GameObject> selector;  // the pointer
    float giftIconDisFromCenter = 0;
    engine::Ref<LuckySpinButtonRotator> luckySpinButtonRotator;

    // (Re)builds the wheel from the list asset `key` with the label "LuckySpin", turned
    // back to zero. A list that cannot be read leaves the wheel empty, with a log line.
    engine::Task<> ReplacePrizes(std::string key);
    // Pays the prize under the pointer and records the spin, in one step; when the
    // prize popup closes the wheel is covered, and either the extra spin is offered
    // or the wheel closes.
    void GetGift();
    // The sector whose icon lies nearest the pointer, the earlier one on equal
    // distances; null on an empty wheel.
    const ItemPrize* NearestToSelector() const;
    // After the day's free spin: offers the extra spin (once) and gives true.
    bool ShowSuggestionIfHas();

    // One spin per build: true from a build with at least one sector until a spin starts.
    bool CanSpin() const { return !spent_ && !spawnedItems.empty(); }
    void MarkSpun() { spent_ = true; }

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    void Clear();
    void Build();

    engine::Ref<PopupLuckySpin> popupLuckySpin;  // the scene's
    engine::Ref<PopupLuckyExtraChance> popupLuckyExtraChance;
    LuckySpinChances* luckySpinChances = nullptr;  // application-wide, for the run
    PrizeQueue* prizeQueue = nullptr;
    StepJournal* journal_ = nullptr;

    std::vector<PrizeModel> _prizes;
    std::vector<ItemPrize> spawnedItems;
    std::vector<engine::Ref<engine::Image>> giftAreaList;
    std::string _currentLuckySpin;
    bool spent_ = true;
    int builds_ = 0;  // a list that loads after a later build began is dropped
};

}  // namespace game
