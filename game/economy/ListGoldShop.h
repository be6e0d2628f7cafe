#pragma once

#include <optional>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/persistence/TableRecords.h"

namespace game {

class IGetShopExternalService;

// The gold-shop listing: the game server's packs when it has any, otherwise
// the packs shipped with the game. Built once, when the list first starts.
class ListGoldShop : public engine::Component, public engine::Injectable {
public:
    static constexpr const char* kAssetKey = "gold-shop-items";

    // Scene data: the stored item template and where the items go.
    engine::TemplateBuilder itemTemplate;
    engine::Ref<engine::GameObject> content;

    std::optional<std::vector<GoldShopDAO>> defaultItems;
    std::optional<std::vector<GoldShopDAO>> serverItems;

    engine::Task<> LoadDefaultShop();
    // Never fails: a server without packs, or one that cannot be reached,
    // leaves serverItems absent.
    engine::Task<> LoadDynamicShop();
    // Completes once the items are made; fails when the shipped packs cannot be read.
    engine::Task<> Fill();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Instantiator instantiator_;                         // the scene's
    IGetShopExternalService* getShopExternalService = nullptr;  // for the run
};

}  // namespace game
