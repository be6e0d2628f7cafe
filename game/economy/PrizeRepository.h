#pragma once

#include <string_view>
#include <vector>

namespace game {

class PrizeTemplate;

// Every prize kind the container binds, in its order.
class PrizeRepository {
public:
    explicit PrizeRepository(std::vector<PrizeTemplate*> prizes) : _prizes(std::move(prizes)) {}

    // The first kind whose type text is exactly `type`, or null.
    PrizeTemplate* GetByType(std::string_view type) const;

private:
    std::vector<PrizeTemplate*> _prizes;  // owned by the container, for the run
};

}  // namespace game
