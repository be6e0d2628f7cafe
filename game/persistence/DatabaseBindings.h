#pragma once

namespace engine {
class Container;
}

namespace game {

// The application-wide database services, in this order: the connection component on
// the container's root (eager, so the file is opened from the start), the ORM over its
// connection (on first request), and the database context (eager).
void BindDatabaseServices(engine::Container& container);

}  // namespace game
