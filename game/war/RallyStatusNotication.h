#pragma once
#include "core/mvc/Notification.h"
#include "core/text/OutsideText.h"
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A new hall-of-war list, a change of the player's alliance, or a rally notice: text holds
// the notice's parts, resString the notice as it came; both empty for an alliance change.
class RallyStatusNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view RALLY_DEFEND_NOTIFICATION = "rally_defendNotification";
    static constexpr std::string_view RALLY_ATTACK_NOTIFICATION = "rally_attackNotification";
    static constexpr std::string_view RALLY_ATTACK_START_NOTIFICATION = "rally_attack_startNotification";
    static constexpr std::string_view RALLY_DEFEND_START_NOTIFICATION = "rally_defend_startNotification";
    static constexpr std::string_view RALLY_ATTACK_CANCEL_NOTIFICATION = "rally_attack_cancelNotification";
    static constexpr std::string_view RALLY_DEFEND_CANCEL_NOTIFICATION = "rally_defend_cancelNotification";
    static constexpr std::string_view FIGHT_ICE_FALIED_NOTIFACTION = "fight_ice_failedNotification";
    static constexpr std::string_view UPDATE_RALLY_NOTIFACTION = "update_rally_notification";
    static constexpr std::string_view ALLIANCE_CHANGE_NOTIFACTION = "alliance_change_notifaction";

    explicit RallyStatusNotication(std::string_view name, std::vector<std::string> text = {}, std::string resString = {})
        : Notification(name), text(Outside(std::move(text))), resString(std::move(resString))
    {
    }
    RallyStatusNotication(std::string_view name, std::string resString) : Notification(name), resString(std::move(resString)) { }
    // The notice's parts hold players' names and tags.
    const std::vector<ZR::OutsideText> text;
    const std::string resString;

private:
    static std::vector<ZR::OutsideText> Outside(std::vector<std::string> parts)
    {
        std::vector<ZR::OutsideText> out;
        out.reserve(parts.size());
        for (auto& part : parts)
            out.emplace_back(std::move(part));
        return out;
    }
};
