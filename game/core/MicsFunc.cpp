/*
 * Stateless helpers that, apart from the plain arithmetic of the curve point, fetch the services
 * they need from the running game at each call. The store page address is built from a text
 * resource and the app's own data, and RateApp opens the result.
 */
#include "game/core/MicsFunc.h"

#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Intents.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameRuntime.h"

namespace game {
namespace {

constexpr std::string_view kFirstStore = "bazaar";
constexpr std::string_view kSecondStore = "myket";

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

// From (0, 0) to (10, 0) with delta 3, the normal is (0, 1) and the result (5, 3).
engine::Vec2 MicsFunc::GetMiddlePoint(engine::Vec2 begin, engine::Vec2 end, float delta) {
    const engine::Vec2 d = end - begin;
    const float length = d.Length();
    // Points that nearly coincide have no usable direction; the zero normal avoids the division
    // and leaves delta without effect.
    const engine::Vec2 normal =
        length > 0.00001f ? engine::Vec2(-d.y / length, d.x / length) : engine::Vec2();
    return begin + d / 2 + normal * delta;
}

bool MicsFunc::IsPointerOverUi() {
    auto* events = GameRuntime::Get().Services().TryGet<engine::EventSystem>();
    return events != nullptr && events->IsPointerOverUi();
}

int MicsFunc::GenerateRandomIntBetweenTwoNum(int num1, int num2) {
    return GameRuntime::Get().Services().Get<engine::Random>().NextInt(num1, num2);
}

std::string MicsFunc::StorePageUrl() {
    engine::ServiceRegistry& services = GameRuntime::Get().Services();
    // A text file may end with a line break; it is not part of the name.
    const std::string_view store =
        TrimEnd(services.Get<engine::Resources>().LoadText("store")->text);
    // Only one of the two constants reaches StorePage, never the raw text: "myket\r\n" is trimmed
    // and matches, while "Myket" falls back to the first store.
    const auto& app = services.Get<engine::AppInfo>();
    return app.StorePage(store == kSecondStore ? kSecondStore : kFirstStore) + app.applicationId;
}

void MicsFunc::RateApp() {
    const std::string url = StorePageUrl();
    if (!GameRuntime::Get().Services().Get<engine::Intents>().OpenUrl(url)) {
        engine::Log::Warning("RateApp: the store page '" + url + "' could not be opened");
    }
}

}  // namespace game
