#include "game/persistence/DatabaseBindings.h"

#include <memory>

#include "engine/di/Container.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/Conn.h"
#include "game/persistence/QuorelContext.h"
#include "game/persistence/StepJournal.h"
#include "game/persistence/VexaLite.h"

namespace game {

void BindDatabaseServices(engine::Container& container) {
    // First, so that a step an earlier run left unfinished is finished before any
    // store is read: its prefs and files at once, its counters as the database opens.
    container.Bind<StepJournal>()
        .FromNew([](engine::Resolver& resolver) {
            auto journal = std::make_unique<StepJournal>(resolver.Resolve<engine::PlayerPrefs>(),
                                                         resolver.Resolve<engine::Paths>());
            resolver.Resolve<Conn>().OnOpened(
                [journal = journal.get()](const std::shared_ptr<SqliteConnection>& connection) {
                    journal->AttachDatabase(connection);
                });
            return journal;
        })
        .Eager();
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
