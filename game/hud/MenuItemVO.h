#pragma once
#include "core/records/ZRViewVO.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class UISprite;
}

namespace ZRView {

// One button of the radial menu, known by its icon's sprite name (a MenuItemIcoConstants
// value).
struct MenuItemVO : ZRViewVO {
    using Action = std::function<void()>;
    // Fills the button's progress mask.
    using ProcessIco = std::function<void(const std::shared_ptr<engine::UISprite>&)>;

    // The description's colour every menu of the game uses.
    static constexpr std::string_view USUAL_COLOR = "47FDFFFF";

    MenuItemVO() = default;
    MenuItemVO(std::string title, std::string desc, std::string spriteName, Action action, bool enable = true, ProcessIco processIco = {},
        std::string color = std::string(USUAL_COLOR))
        : title(std::move(title))
        , spriteName(std::move(spriteName))
        , action(std::move(action))
        , processIco(std::move(processIco))
        , enable(enable)
        , desc(std::move(desc))
        , color(std::move(color))
    {
    }

    std::string title;
    std::string spriteName;
    // May be absent.
    Action action;
    // May be absent; called with the mask once the button is filled.
    ProcessIco processIco;
    // A disabled button shows the grey icon and leaves the menu open when tapped.
    bool enable { true };
    // A second line under the caption; empty hides it.
    std::string desc;
    // desc's colour as hexadecimal text ("47FDFFFF"): the first six digits count, the
    // label stays opaque.
    std::string color { USUAL_COLOR };
};

}
