/*
 * Turns each request to show a window into one line of text, so tests can compare dialogs as
 * strings. Once registered as a mediator it receives ShowFrameNotication, formats it with Line and
 * appends it to lines in order of arrival.
 */
#pragma once
// Every dialog and alert the equipment code asks the frame for, as
// "window/content data style" or "alert title | text | buttons | alignment".
#include "content/tables/ItemConstants.h"
#include "core/mvc/Mediator.h"
#include "game/equip/EquipVO.h"
#include "ui/alert/AlertVO.h"
#include "ui/frame/FrameNotifications.h"
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace equiptest {

struct DialogJournal final : ZR::MVC::Mediator {
    DialogJournal() : Mediator("EquipTestDialogs") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { ShowFrameNotication::NAME, [this](const ZR::MVC::NotificationPtr& n) {
                      if (auto show = std::dynamic_pointer_cast<ShowFrameNotication>(n))
                          lines.push_back(Line(*show));
                  } } };
    }
    static std::string Line(const ShowFrameNotication& show)
    {
        // The pointer form of any_cast gives null for another type and does not throw, so the
        // types can be tried in turn.
        if (const auto* alert = std::any_cast<std::shared_ptr<ZRClient::AlertVO>>(&show.Data))
            return "alert " + (*alert)->title + " | " + (*alert)->desc + " | " + std::to_string((*alert)->flag) + " | " + std::to_string((*alert)->alignment);
        // Stays "-" for empty data and for types not listed below. The match is exact: a string
        // literal is not a std::string.
        std::string data = "-";
        if (const auto* number = std::any_cast<int32_t>(&show.Data))
            data = std::to_string(*number);
        else if (const auto* tab = std::any_cast<StoreTabConstants>(&show.Data))
            data = "tab " + std::to_string(static_cast<int32_t>(*tab));
        else if (const auto* text = std::any_cast<std::string>(&show.Data))
            data = *text;
        else if (const auto* piece = std::any_cast<std::shared_ptr<ZRClient::EquipVO>>(&show.Data))
            data = "piece " + std::to_string((*piece)->PlayerEquipID);
        // Number 7 in window w, content c, style s reads "w/c 7 s".
        return show.ID + "/" + show.ContentId + " " + data + " " + show.StyleID;
    }
    std::vector<std::string> lines;
};

}
