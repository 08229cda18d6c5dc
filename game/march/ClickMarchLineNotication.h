#pragma once
#include "core/mvc/Notification.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <memory>
#include <string_view>

class MarchLine;

// A march line picked on the map (its view) or from outside it, the HUD's march panel
// (its route id): the map follows it and opens its menu.
class ClickMarchLineNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view CLICK_MARCHLINE = "click_marchline_notification";

    explicit ClickMarchLineNotication(int64_t id) : Notification(CLICK_MARCHLINE), marchLineObjId(id) { }
    explicit ClickMarchLineNotication(const std::shared_ptr<MarchLine>& view) : Notification(CLICK_MARCHLINE), marchLine(view) { }

    engine::Weak<MarchLine> marchLine;
    int64_t marchLineObjId { 0 };
};
