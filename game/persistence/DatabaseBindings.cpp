#include "game/persistence/DatabaseBindings.h"

#include <memory>

#include "engine/di/Container.h"
#include "game/persistence/Conn.h"
#include "game/persistence/QuorelContext.h"
#include "game/persistence/VexaLite.h"

namespace game {

void BindDatabaseServices(engine::Container& container) {
    container.Bind<Conn>().FromNewComponentOnRoot().Eager();
    container.Bind<IOrm>().FromNew([](engine::Resolver& resolver) {
        return std::make_unique<VexaLite>(resolver.Resolve<Conn>().Connection());
    });
    container.Bind<QuorelContext>()
        .FromNew([](engine::Resolver& resolver) {
            return std::make_unique<QuorelContext>(resolver.Resolve<IOrm>());
        })
        .Eager();
}

}  // namespace game
