#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "game/economy/GemManager.h"
#include "game/economy/PrizeKinds.h"
#include "game/economy/PrizePopups.h"
#include "game/economy/PrizeQueue.h"
#include "game/economy/PrizeRepository.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/FrontEndObjects.h"
#include "game/front_end/VexaSfx.h"
#include "game/persistence/DatabaseBindings.h"
#include "game/persistence/StepJournal.h"

namespace game::testing {

// What a main-currency prize needs, bound as the game binds it: the database, the
// wallet, the gold-prize popup under the root and the prize queue with that one kind.
// For a container that already has the front end's objects and bindings.
inline void BindGoldPrizes(engine::Container& c) {
    PopupGoldPrize::Build(PopupCanvas(c.Root()));
    BindDatabaseServices(c);
    c.Bind<ZubManager>().FromNewComponentOnRoot().Eager();
    c.Bind<PopupGoldPrize>().FromComponentInHierarchy();
    c.Bind<PrizeTemplate>().To<GoldPrize>().FromNew([](engine::Resolver& r) {
        return std::make_unique<GoldPrize>(r.Resolve<VexaSfx>(), r.Resolve<PopupGoldPrize>(),
                                           r.Resolve<ZubManager>());
    });
    c.Bind<PrizeRepository>().FromNew([](engine::Resolver& r) {
        return std::make_unique<PrizeRepository>(r.ResolveAll<PrizeTemplate>());
    });
    c.Bind<PrizeQueue>().FromNew([](engine::Resolver& r) {
        return std::make_unique<PrizeQueue>(r.Resolve<PrizeRepository>(), r.Resolve<StepJournal>());
    });
}

}  // namespace game::testing
