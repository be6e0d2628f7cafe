#include "game/app/GlobalInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/DependencyInjection.h"
#include "engine/platform/Reachability.h"
#include "game/core/AddCommands.h"
#include "game/core/IMessagePopup.h"
#include "game/core/InternetConnectivity.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/persistence/DatabaseBindings.h"

namespace game {

// One statement per row of the binding table, numbered as there and kept in
// its order; a row joins once its class exists.
void GlobalInstaller::InstallBindings(engine::Container& container) {
    // 8
    container.Bind<InternetConnectivity>().FromNew([](engine::Resolver& r) {
        return std::make_unique<InternetConnectivity>(r.Resolve<engine::Reachability>(),
                                                      r.TryResolve<IMessagePopup>());
    });
    // 30 to 32: the database connection, the ORM over it and the database context
    BindDatabaseServices(container);
    // 48
    container.Bind<MainThreadDispatcher>().FromNewComponentOnRoot().Eager();
    // 52
    container.Bind<AddCommands>().FromNewComponentOnRoot().Eager();
}

void GlobalInstaller::Install(engine::Runtime& runtime) {
    engine::DependencyInjection::Install(runtime, &GlobalInstaller::InstallBindings).Project();
}

}  // namespace game
