/*
 * Shows and pays out the kinds of prize. OpenDialog presents Args in the kind's popup, and
 * GrantPrize completes the prize and then runs its PostCloseAction. A wallet is credited either
 * ahead of time, through Credit and the caller's DurableStep, or in GrantPrize; Args.Credited says
 * which.
 */
#include "game/economy/PrizeKinds.h"

#include "game/core/ESfxKey.h"
#include "game/economy/GemManager.h"
#include "game/economy/PrizePopups.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/VexaSfx.h"

namespace game {
namespace {
void RunAfterClose(const PrizeArgs& args) {
    if (args.PostCloseAction)
        args.PostCloseAction();
}
}  // namespace

void GoldPrize::OpenDialog() {
    if (popupGoldPrize_)
        popupGoldPrize_->Open(Args.CustomMsg, Args.Value);
}

// The default for a kind without a wallet: HonorName inherits it, so crediting a title stores
// nothing.
void PrizeTemplate::Credit(DurableStep& /*step*/, const PrizeArgs& /*prize*/) const {}

void GoldPrize::Credit(DurableStep& step, const PrizeArgs& prize) const {
    if (zubManager_)
        zubManager_->AddUnannounced(step, prize.Value);
}

void GoldPrize::GrantPrize() {
    if (zubManager_) {
        // A prize of 50 credited earlier is only revealed; Add would pay the 50 a second time.
        if (Args.Credited)
            zubManager_->Reveal(Args.Value);
        else
            zubManager_->Add(Args.Value);
        zubManager_->UpdateHud();
    }
    if (vexaSfx_)
        vexaSfx_->Play(ESfxKey::Gift);
    // Runs last, so the action finds the wallet and the HUD already updated.
    RunAfterClose(Args);
}

void KeyPrize::OpenDialog() {
    if (popupKeyPrize_)
        popupKeyPrize_->Open(Args.CustomMsg, Args.Value);
}

void KeyPrize::Credit(DurableStep& step, const PrizeArgs& prize) const {
    if (gemManager_)
        gemManager_->AddUnannounced(step, prize.Value);
}

void KeyPrize::GrantPrize() {
    if (gemManager_) {
        if (Args.Credited)
            gemManager_->Reveal(Args.Value);
        else
            gemManager_->Add(Args.Value);
        gemManager_->UpdateHud();
    }
    if (vexaSfx_)
        vexaSfx_->Play(ESfxKey::Gift);
    RunAfterClose(Args);
}

void HonorName::OpenDialog() {
    if (popupHonorNamePrize_)
        popupHonorNamePrize_->Open(Args.CustomMsg);
}

void HonorName::GrantPrize() {
    // No sound here: the title's popup plays its own when it opens.
    RunAfterClose(Args);
}

}  // namespace game
