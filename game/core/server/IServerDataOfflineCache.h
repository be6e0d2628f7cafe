#pragma once

#include "engine/tasks/Task.h"

namespace game {

// The progress snapshot uploader, for callers below the game-server layer.
// The daily upload needs no call: the uploader runs it itself on every load of
// the scene "MainMenu" (the first visit of an installation only stores the time).
class IServerDataOfflineCache {
public:
    virtual ~IServerDataOfflineCache() = default;
    // The guarded upload, for the sync button (true) and before matchmaking
    // (false, not awaited): without a network it asks the player to connect and
    // completes; otherwise it uploads, then shows the success message if asked.
    // Fails when the upload fails or passes its time limit; never blocks a frame.
    virtual engine::Task<> Send(bool showSuccessMessage) = 0;
    // Uploads now, without the network test: what leaving the game awaits.
    virtual engine::Task<> SendImpl() = 0;
};

}  // namespace game
