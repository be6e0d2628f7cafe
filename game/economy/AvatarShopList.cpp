/*
 * Fills the tab with items and carries out the taps on them. Start launches Fill, which waits for
 * the repository, builds the items and calls Initialize to draw their states. A tap enters through
 * OnClick, which branches to ShowDialog, Own or Buy by what the repository answers. The list keeps
 * no ownership state of its own: Own and a completed purchase change the repository first, then
 * run Initialize to redraw from it.
 */
#include "game/economy/AvatarShopList.h"

#include <stdexcept>
#include <string>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/ESfxKey.h"
#include "game/core/ImgAssetName.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/core/UserMessages.h"
#include "game/economy/AvatarRepository.h"
#include "game/economy/AvatarShopItem.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/PopupConfirm.h"
#include "game/front_end/PopupMessage.h"
#include "game/front_end/VexaSfx.h"

namespace game {

void AvatarShopList::Inject(engine::Resolver& resolver) {
    popupMessage = &resolver.Resolve<PopupMessage>();
    vexaSfx = &resolver.Resolve<VexaSfx>();
    popupConfirm = &resolver.Resolve<PopupConfirm>();
    zubManager = &resolver.Resolve<ZubManager>();
    avatarRepository = &resolver.Resolve<AvatarRepository>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    instantiator_ = resolver.GetInstantiator();
}

void AvatarShopList::Start() {
    Fill().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

const std::vector<AvatarData>& AvatarShopList::AvatarList() const {
    return avatarRepository->AvatarList();
}

engine::Task<> AvatarShopList::Fill() {
    // The predicate captures the repository pointer instead of this, so polling it does not touch
    // the list.
    const AvatarRepository* repository = avatarRepository;
    const auto loaded = [repository] { return repository->IsLoaded(); };
    co_await scheduler_->WaitUntil(loaded);
    if (!itemTemplate)
        throw std::logic_error("AvatarShopList has no item template");
    engine::GameObject& parent = content ? *content : GetGameObject();
    for (const AvatarData& entry : AvatarList()) {
        engine::GameObject& made = instantiator_.Instantiate(itemTemplate, parent);
        AvatarShopItem* item = made.GetComponent<AvatarShopItem>();
        if (item == nullptr)
            throw std::logic_error("AvatarShopList's template makes no AvatarShopItem");
        // Initialize looks each item up by its Sku, so the sku has to be in place before the call
        // at the end.
        item->SetSku(entry.Sku);
        item->avatarShopList = this;
        items.emplace_back(item);
    }
    Initialize();
}

// Items that are gone, or whose sku the catalogue lacks, are skipped. The whole list is redone
// because putting one avatar in use also changes the state of the one used before.
void AvatarShopList::Initialize() {
    for (const engine::Ref<AvatarShopItem>& ref : items) {
        AvatarShopItem* item = ref.Get();
        if (item == nullptr)
            continue;
        const std::optional<AvatarData> entry = avatarRepository->Find(item->Sku);
        if (!entry)
            continue;
        item->Initialize(entry->Sku, entry->Fee);
        // In use is tested before bought, so an avatar that is both shows as in use. OnClick tests
        // in the same order, which keeps a tap in line with the state shown.
        if (avatarRepository->IsOwned(entry->Sku)) {
            item->SetAsOwned();
        } else if (avatarRepository->IsBought(entry->Sku)) {
            item->SetAsBought();
        } else {
            item->SetAsForSale();
        }
    }
}

void AvatarShopList::OnClick(std::string_view name) {
    const std::optional<AvatarData> entry = avatarRepository->Find(name);
    if (!entry) {
        engine::Log::Info("AvatarShopList: '" + std::string(name) + "' is not ready to be tapped");
        return;
    }
    if (avatarRepository->IsOwned(entry->Sku)) {
        ShowDialog();
    } else if (avatarRepository->IsBought(entry->Sku)) {
        Own(entry->Sku);
    } else {
        Buy(*entry);
    }
}

void AvatarShopList::ShowDialog() {
    if (popupMessage)
        popupMessage->ShowMessage(UserMessages::YOU_OWNED_ITEM_BEFORE, ImgAssetName::CROSS);
}

void AvatarShopList::Own(std::string sku) {
    // The repository changes before the event fires, because UiSyncAvatar reads the avatar in use
    // from it when it redraws.
    avatarRepository->Own(std::move(sku));
    Initialize();
    Observer::VexaObserver::Fire(ObserverKey::OnUpdateAvatar);
}

void AvatarShopList::Buy(const AvatarData& item) {
    // Spares a player short of gold the question. Nothing is set aside here, so Purchase has to
    // decide again on the answer.
    if (!zubManager || !zubManager->HasEnough(item.Fee)) {
        if (popupMessage)
            popupMessage->ShowMessage(UserMessages::NOT_ENOUGH_GOLD, ImgAssetName::CROSS);
        return;
    }
    if (!popupConfirm)
        return;
    // The list may be gone (its scene unloaded) by the time the player answers; the
    // wallet and the avatars live for the run.
    const engine::Ref<AvatarShopList> self(this);
    // The item is captured by value: OnClick passes a reference into a local that is gone when the
    // answer comes.
    popupConfirm->Open(std::string(UserMessages::ARE_YOU_SURE_TO_BUY_THIS_ITEM),
                       [self, item, repository = avatarRepository, wallet = zubManager,
                        sfx = vexaSfx, message = popupMessage] {
                           if (!wallet || !repository->Purchase(item, *wallet)) {
                               // Spent elsewhere while the question was open.
                               if (!repository->IsBought(item.Sku) && message) {
                                   // Shown when the avatar is still not bought, for instance when
                                   // a balance of 60 covered a fee of 50 at the tap but fell to 30
                                   // before the yes. If it became bought meanwhile, the callback
                                   // ends silently.
                                   message->ShowMessage(UserMessages::NOT_ENOUGH_GOLD,
                                                        ImgAssetName::CROSS);
                               }
                               return;
                           }
                           if (sfx)
                               sfx->Play(ESfxKey::LevelUp);
                           if (self)
                               self->Initialize();
                       });
}

}  // namespace game
