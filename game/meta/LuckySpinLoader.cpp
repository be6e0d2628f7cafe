/*
 * Loads a prize list, lays it out as coloured sectors with icons around the wheel, and turns the
 * wheel's resting angle into a payout. ReplacePrizes clears the old wheel, waits for the asset,
 * builds, then has the rotator refresh its button. After a spin the rotator calls GetGift, which
 * records the spin and queues the prize in one step; the prize's closing callback then offers the
 * extra spin or closes the popup. The spent_ flag ties the two halves together by allowing one
 * spin per successful build.
 */
#include "game/meta/LuckySpinLoader.h"

#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <numbers>
#include <optional>
#include <utility>

#include "engine/assets/Asset.h"
#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UserMessages.h"
#include "game/core/VexaAddressables.h"
#include "game/economy/PrizeQueue.h"
#include "game/meta/LuckySpinButtonRotator.h"
#include "game/meta/LuckySpinChances.h"
#include "game/meta/LuckySpinPrizes.h"
#include "game/meta/LuckyWheelGeometry.h"
#include "game/meta/PopupLuckyExtraChance.h"
#include "game/meta/PopupLuckySpin.h"
#include "game/persistence/DurableStep.h"
#include "game/persistence/StepJournal.h"

namespace game {

void LuckySpinLoader::Inject(engine::Resolver& resolver) {
    popupLuckySpin = &resolver.Resolve<PopupLuckySpin>();
    popupLuckyExtraChance = &resolver.Resolve<PopupLuckyExtraChance>();
    luckySpinChances = &resolver.Resolve<LuckySpinChances>();
    prizeQueue = &resolver.Resolve<PrizeQueue>();
    journal_ = &resolver.Resolve<StepJournal>();
}

void LuckySpinLoader::Start() {
    ReplacePrizes(kNormal).BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> LuckySpinLoader::ReplacePrizes(std::string key) {
    GetTransform().SetLocalRotation(0);
    _currentLuckySpin = key;
    Clear();
    // Each call takes its own number, so that after the wait it can tell whether a later call has
    // begun. If calls 1 and 2 overlap, call 1 resumes to find builds_ at 2 and leaves the wheel to
    // call 2, whichever asset arrives first.
    const int build = ++builds_;
    auto load = VexaAddressables::LoadUnique<engine::TextAsset>(key, {kLabel});
    const std::shared_ptr<const engine::TextAsset> asset = co_await std::move(load);
    if (build != builds_)
        co_return;
    std::optional<std::vector<PrizeModel>> prizes = ParseLuckySpinPrizes(key, asset->text);
    // The wheel was cleared before the load, so it stays empty and spent here, and the popup's
    // overlay is not lifted.
    if (!prizes)
        co_return;
    _prizes = std::move(*prizes);
    Build();
    if (PopupLuckySpin* popup = popupLuckySpin.Get())
        popup->DeactivateOverlay();
    if (LuckySpinButtonRotator* rotator = luckySpinButtonRotator.Get())
        rotator->ReadyForNextRotation();
}

void LuckySpinLoader::Clear() {
    for (const ItemPrize& item : spawnedItems) {
        if (engine::GameObject* icon = item.GiftObj.Get())
            icon->Destroy();
    }
    for (const engine::Ref<engine::Image>& area : giftAreaList) {
        if (engine::Image* image = area.Get())
            image->GetGameObject().Destroy();
    }
    spawnedItems.clear();
    giftAreaList.clear();
    // Blocks spinning while the next list loads; only Build can lift this, once it has placed at
    // least one icon.
    spent_ = true;
}

void LuckySpinLoader::Build() {
    if (!ImageGiftArea || !giftIconTemplate) {
        engine::Log::Error("LuckySpinLoader has no sector or icon template");
        return;
    }
    const int sectors = static_cast<int>(_prizes.size());
    const LuckyWheelGeometry geometry(sectors);
    engine::GameObject& areas = giftAreaParent ? *giftAreaParent : GetGameObject();
    for (int i = 0; i < sectors; ++i) {
        engine::GameObject& sector = ImageGiftArea(areas);
        if (auto* image = sector.GetComponent<engine::Image>()) {
            image->SetType(engine::Image::Type::Filled);
            image->SetFillAmount(geometry.Fill());
            // Colours repeat in order: with three of them, sector 4 takes colour 1.
            if (!areaColors.empty())
                image->SetColor(areaColors[static_cast<std::size_t>(i) % areaColors.size()]);
            giftAreaList.emplace_back(image);
        }
        // The sector is turned half a step past its icon because its fill sweeps back clockwise.
        // With 8 sectors the step is 45, so sector 2 starts at 112.5 and sweeps to about 67.5,
        // centred on its icon at 90.
        sector.GetTransform().SetLocalRotation(geometry.SectorRotation(i));
        sector.SetActive(true);

        engine::GameObject& icon = giftIconTemplate(GetGameObject());
        const float turn = geometry.IconRotation(i);
        icon.GetTransform().SetLocalRotation(turn);
        // The offset is turned by the same angle as the icon, so each icon sits on a circle around
        // the centre with its top pointing outwards.
        icon.GetTransform().SetLocalPosition(engine::Rotate({0, giftIconDisFromCenter}, turn));
        const int value = _prizes[static_cast<std::size_t>(i)].Value;
        if (auto* text = icon.GetComponentInChildren<engine::Text>(true))
            text->SetText(std::to_string(value));
        icon.SetActive(true);
        spawnedItems.push_back({value, engine::Ref<engine::GameObject>(icon)});
    }
    spent_ = spawnedItems.empty();
}

const ItemPrize* LuckySpinLoader::NearestToSelector() const {
    const engine::GameObject* pointer = selector.Get();
    if (spawnedItems.empty() || pointer == nullptr)
        return nullptr;
    // Every icon is as far from the centre as the others, so the nearest one is the
    // one nearest in angle; the angle is reckoned from the wheel's turn, exactly.
    const engine::Vec2 centre = GetTransform().Position();
    const engine::Vec2 to = pointer->GetTransform().Position() - centre;
    // Negating x and passing it first gives degrees counter-clockwise from straight up, as the
    // geometry expects: a pointer directly above the centre gives 0, one directly to the left
    // gives 90.
    const double pointerAngle = std::atan2(-static_cast<double>(to.x), static_cast<double>(to.y)) *
                                180.0 / std::numbers::pi;
    // With 8 sectors, the wheel at 100 and the pointer at 0, the pointer lies at 260 in the
    // wheel's own frame; that is 35 past icon 5 (225) and 10 short of icon 6 (270), so sector 6
    // wins.
    const int nearest = LuckyWheelGeometry(static_cast<int>(spawnedItems.size()))
                            .NearestSector(GetTransform().Rotation(), pointerAngle);
    // Points into spawnedItems, so the result must not be kept across a rebuild, which clears that
    // list.
    return &spawnedItems[static_cast<std::size_t>(nearest)];
}

void LuckySpinLoader::GetGift() {
    const ItemPrize* prize = NearestToSelector();
    if (prize == nullptr) {
        engine::Log::Warning("LuckySpinLoader: no sector under the pointer; nothing is paid");
        return;
    }
    LuckySpinChances* chances = luckySpinChances;
    const engine::Ref<LuckySpinLoader> self(this);
    // The callback can outlive the scene, so it holds the loader and popup as Refs and checks them
    // when it runs. The chances object lasts for the whole run and is captured as a plain pointer.
    const engine::Ref<PopupLuckySpin> wheel = popupLuckySpin;
    // The spin is recorded with its prize, in one step. When the prize popup closes
    // (this scene may be gone by then: the popup is the whole application's) the
    // wheel is covered and the extra spin offered, or the wheel closes.
    DurableStep step("lucky spin");
    chances->SaveUsingTime(step);
    PrizeArgs gift{std::string(Types::GOLD), prize->value,
                   std::string(UserMessages::PRIZE_FOR_LUCKY_SPIN), [chances, self, wheel] {
                       PopupLuckySpin* popup = wheel.Get();
                       if (popup != nullptr)
                           popup->ActivateOverlay();
                       LuckySpinLoader* loader = self.Get();
                       if (loader == nullptr || popup == nullptr || !popup->IsOpened) {
                           // Nothing to offer the extra spin on; the day's spin is taken.
                           chances->SetHasNormalChance1(false);
                           return;
                       }
                       // After the free spin this returns true and the popup stays open under its
                       // overlay; after the extra spin the chance is already used up, so it
                       // returns false and the popup closes.
                       if (!loader->ShowSuggestionIfHas())
                           popup->Close(true).Forget();
                   }};
    // Commit is tried only if the queue accepted the prize, so the spin time in the step is never
    // committed without it.
    if (prizeQueue->EnqueueOrExecute(std::move(gift), step) && journal_->Commit(std::move(step)))
        return;
    // Not stored, so not paid: the day's spin stays for the next start.
    if (PopupLuckySpin* popup = wheel.Get())
        popup->Close(true).Forget();
}

bool LuckySpinLoader::ShowSuggestionIfHas() {
    if (!luckySpinChances->HasNormalChance1())
        return false;
    // Cleared before the offer opens, so the extra spin is offered once however the player answers
    // it.
    luckySpinChances->SetHasNormalChance1(false);
    if (PopupLuckyExtraChance* offer = popupLuckyExtraChance.Get())
        offer->Open();
    if (LuckySpinButtonRotator* rotator = luckySpinButtonRotator.Get())
        rotator->ReadyForNextRotation();
    return true;
}

}  // namespace game
