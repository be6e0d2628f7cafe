#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/platform/Random.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameRuntime.h"

namespace game {

struct IListExtensions {
    // Shuffles in place and returns the list. With a seed the order depends only
    // on the seed and the length (0 is a seed like any other); without one the
    // draws come from the engine's random source.
    template <class List>
    static List& Shuffle(List& list, std::optional<int> seed = std::nullopt) {
        if (list.size() <= 1)
            return list;
        if (seed) {
            engine::Random seeded(static_cast<std::uint64_t>(static_cast<std::int64_t>(*seed)));
            return ShuffleWith(list, seeded);
        }
        return ShuffleWith(list, GameRuntime::Get().Services().Get<engine::Random>());
    }

private:
    template <class List>
    static List& ShuffleWith(List& list, engine::Random& random) {
        auto n = static_cast<std::int32_t>(list.size());
        while (n > 1) {
            const std::int32_t k = random.NextInt(0, n);
            --n;
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
        return list;
    }
};

}  // namespace game
