#pragma once

#include <string_view>

#include "engine/runtime/Ref.h"
#include "game/economy/PrizeTemplate.h"

namespace game {

class GemManager;
class PopupGoldPrize;
class PopupHonorNamePrize;
class PopupKeyPrize;
class VexaSfx;
class ZubManager;

// Main currency: shown in its popup, credited to the main wallet.
class GoldPrize final : public PrizeTemplate {
public:
    GoldPrize(VexaSfx& vexaSfx, PopupGoldPrize& popupGoldPrize, ZubManager& zubManager)
        : vexaSfx_(&vexaSfx), popupGoldPrize_(&popupGoldPrize), zubManager_(&zubManager) {}

    std::string_view Type() const override { return Types::GOLD; }
    void OpenDialog() override;
    void GrantPrize() override;
    void Credit(DurableStep& step, const PrizeArgs& prize) const override;

private:
    // All three live under the application-wide container's root, for the run.
    engine::Ref<VexaSfx> vexaSfx_;
    engine::Ref<PopupGoldPrize> popupGoldPrize_;
    engine::Ref<ZubManager> zubManager_;
};

// Gems: the same with the gem wallet.
class KeyPrize final : public PrizeTemplate {
public:
    KeyPrize(VexaSfx& vexaSfx, PopupKeyPrize& popupKeyPrize, GemManager& gemManager)
        : vexaSfx_(&vexaSfx), popupKeyPrize_(&popupKeyPrize), gemManager_(&gemManager) {}

    std::string_view Type() const override { return Types::KEY; }
    void OpenDialog() override;
    void GrantPrize() override;
    void Credit(DurableStep& step, const PrizeArgs& prize) const override;

private:
    engine::Ref<VexaSfx> vexaSfx_;
    engine::Ref<PopupKeyPrize> popupKeyPrize_;
    engine::Ref<GemManager> gemManager_;
};

// An honour title: only shown; the glory hall records the title itself.
class HonorName final : public PrizeTemplate {
public:
    explicit HonorName(PopupHonorNamePrize& popupHonorNamePrize)
        : popupHonorNamePrize_(&popupHonorNamePrize) {}

    std::string_view Type() const override { return Types::HONOR_NAME; }
    void OpenDialog() override;
    void GrantPrize() override;

private:
    engine::Ref<PopupHonorNamePrize> popupHonorNamePrize_;
};

}  // namespace game
