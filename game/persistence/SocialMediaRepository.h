#pragma once

#include <string_view>

#include "engine/tasks/Task.h"

namespace engine {
class PlayerPrefs;
class TaskScheduler;
}  // namespace engine

namespace game {

class DurableStep;
class QuorelContext;

// Which outside social networks the player has visited from the game, so that each
// visit prize is given once. A network's player-prefs key holds "true" once visited;
// only the key's presence counts. On every start the flags of the preference rows
// (where the cloud-save restore writes them) are copied in; flags are never removed.
class SocialMediaRepository {
public:
    static constexpr std::string_view instagramPrefKey = "is-used-instagram";
    static constexpr std::string_view telegramPrefKey = "is-used-telegram";
    static constexpr std::string_view rubikaPrefKey = "is-used-rubika";

    SocialMediaRepository(QuorelContext& quorelContext, engine::PlayerPrefs& prefs,
                          engine::TaskScheduler& scheduler);
    SocialMediaRepository(const SocialMediaRepository&) = delete;
    SocialMediaRepository& operator=(const SocialMediaRepository&) = delete;

    engine::Task<> Initialize();

    bool IsUsedInstagram() const;
    bool IsUsedTelegram() const;
    bool IsUsedRubika() const;
    void SaveInstagram();
    void SaveTelegram();
    void SaveRubika();
    // The same as parts of a step (with the visit's prize).
    static void SaveInstagram(DurableStep& step);
    static void SaveTelegram(DurableStep& step);
    static void SaveRubika(DurableStep& step);

private:
    QuorelContext& quorelContext;
    engine::PlayerPrefs& prefs_;
    engine::TaskScheduler& scheduler_;
    engine::Task<> initialization_;
};

}  // namespace game
