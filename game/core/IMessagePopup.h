#pragma once

#include <string_view>

namespace game {

// What the core framework asks of the shared message popup, which lives above
// it: show a text with the icon of an ImgAssetName key.
class IMessagePopup {
public:
    virtual ~IMessagePopup() = default;
    virtual void ShowMessage(std::string_view msg, std::string_view imgName) = 0;
};

}  // namespace game
