/*
 * Fills the gold-shop list when the component starts. The shipped packs and the server's packs are
 * loaded side by side, one set is chosen whole, and an item is made from the template for each
 * pack in it. The two loaders write separate optionals, so they may finish in either order.
 * Injection has to come before Start, because Fill and the server load use what it stores.
 */
#include "game/economy/ListGoldShop.h"

#include <exception>
#include <string>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/WhenAll.h"
#include "game/core/server/IGetShopExternalService.h"
#include "game/economy/GoldShopRecords.h"
#include "game/economy/ItemGoldShop.h"
#include "game/persistence/ContentJson.h"

namespace game {

namespace {

GoldShopDAO ToDao(const IGetShopExternalService::Dto& dto) {
    GoldShopDAO dao;
    dao.Sku = dto.Sku;
    dao.Icon = dto.Icon;
    dao.Title = dto.Title;
    dao.ZubEarning = dto.ZubEarning;
    dao.PriceWithDiscount = dto.PriceWithDiscount;
    dao.DiscountPercentage = dto.DiscountPercentage;
    dao.PriceWithoutDiscount = dto.PriceWithoutDiscount;
    return dao;
}

}  // namespace

void ListGoldShop::Inject(engine::Resolver& resolver) {
    instantiator_ = resolver.GetInstantiator();
    // Bound once the game server is; until then the shipped packs serve.
    getShopExternalService = resolver.TryResolve<IGetShopExternalService>();
}

void ListGoldShop::Start() {
    // Bound to this component because Fill goes on using its members after the wait.
    Fill().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> ListGoldShop::LoadDefaultShop() {
    auto load = LoadContentJson(kAssetKey);
    const nlohmann::json json = co_await std::move(load);
    defaultItems = ParseGoldShop(json);
}

engine::Task<> ListGoldShop::LoadDynamicShop() {
    if (getShopExternalService == nullptr)
        co_return;
    try {
        auto call = getShopExternalService->Invoke();
        const std::vector<IGetShopExternalService::Dto> packs = co_await std::move(call);
        if (packs.empty())
            co_return;
        std::vector<GoldShopDAO> items;
        for (const auto& pack : packs)
            items.push_back(ToDao(pack));
        // Assigned only once every pack is converted, so a failure on the way leaves serverItems
        // as it was.
        serverItems = std::move(items);
    } catch (const engine::OperationCanceledException&) {
        // Cancellation travels on to Fill; treated like other failures, it would pass for a server
        // without packs.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Info(std::string("ListGoldShop: the server's shop is not used: ") + e.what());
    }
}

engine::Task<> ListGoldShop::Fill() {
    auto both = engine::WhenAll(LoadDefaultShop(), LoadDynamicShop());
    co_await std::move(both);
    // The sets are not merged: 3 server packs and 8 shipped ones give a list of 3. Reading
    // defaultItems unchecked relies on LoadDefaultShop having either set it or failed, which ends
    // Fill at the wait above.
    const std::vector<GoldShopDAO>& packs =
        serverItems && !serverItems->empty() ? *serverItems : *defaultItems;
    // Without a content object the items go directly under this component's own object.
    engine::GameObject* parent = content ? content.Get() : &GetGameObject();
    if (!itemTemplate)
        throw std::logic_error("ListGoldShop has no item template");
    for (const GoldShopDAO& pack : packs) {
        engine::GameObject& made = instantiator_.Instantiate(itemTemplate, *parent);
        if (ItemGoldShop* item = made.GetComponent<ItemGoldShop>())
            item->Init(pack);
    }
}

}  // namespace game
