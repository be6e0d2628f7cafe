#pragma once

#include <array>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "engine/runtime/Component.h"
#include "engine/tasks/Task.h"
#include "game/core/server/IAdminMessages.h"

namespace engine {
class Reachability;
class TaskScheduler;
}  // namespace engine

namespace game {

class IGetAdminMessagesExternalService;
class PopupBigMessage;

// The operators' messages of the server object "admin-messages", shown once a
// run, one after another in the big message popup: on the first scene load
// that qualifies while the network is there, or at the end of the main menu's
// start-up chain. On the container's root for the run.
class AdminMessages final : public engine::Component,
                            public engine::Injectable,
                            public IAdminMessages {
public:
    // Scenes whose load shows nothing (lower-cased): the main menu shows the
    // messages from its start-up chain.
    static constexpr std::array<std::string_view, 4> kQuietScenes = {"loadscreen", "ban",
                                                                     "online-gameplay", "mainmenu"};
    static constexpr double kPollSeconds = 0.5;

    // Set once this run's messages have been fetched.
    bool isShown = false;

    // Nothing when shown already, while a fetch is under way or without a
    // network; a failed fetch is logged and tried again next time.
    engine::Task<> Show() override;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;

private:
    engine::Task<> ShowImp();

    bool fetching_ = false;
    IGetAdminMessagesExternalService* getAdminMessagesExternalService_ = nullptr;  // for the run
    engine::Lazy<PopupBigMessage> popupBigMessage_;  // application-wide
    // Engine services.
    engine::Reachability* reachability_ = nullptr;
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
