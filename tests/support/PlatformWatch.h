/*
 * Turns each notification it hears into one line of text that a test can compare with the line it
 * expects. The names given at construction become the interests, and one shared handler builds the
 * text by trying the known notification types in turn. Lines gather in the public list in the
 * order they arrive.
 */
#pragma once
// A mediator that writes down the platform's notifications, for the platform and payment
// tests.
#include "core/mvc/Mediator.h"
#include "net/transport/ScreenIndicatorNotification.h"
#include "platform/facade/SDKNotification.h"
#include "ui/frame/FrameNotifications.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Every notification of the given names, in order, with a short text of its fields.
class PlatformWatch final : public ZR::MVC::Mediator {
public:
    explicit PlatformWatch(std::vector<std::string> names) : Mediator("PlatformWatch"), m_names(std::move(names)) { }
    std::vector<std::string> seen;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        // The handlers hold a bare this, so the watch must outlive its registration.
        for (const auto& name : m_names)
            interests.push_back({ name, [this](const ZR::MVC::NotificationPtr& n) {
                                     std::string text = n->Name();
                                     // The three casts are independent tests; a notification of
                                     // none of these types leaves just its name.
                                     if (auto sdk = std::dynamic_pointer_cast<SDKNotification>(n))
                                         text += sdk->result ? " true" : " false";
                                     if (auto f = std::dynamic_pointer_cast<ShowFrameNotication>(n)) {
                                         text += " " + f->ID + " " + f->ContentId + " " + f->StyleID;
                                         // Numbers are added only when Data holds exactly a vector
                                         // of int32_t; for other content the pointer form of
                                         // any_cast gives null instead of throwing. With 3 and 7
                                         // the line ends in " 3 7".
                                         if (auto pair = std::any_cast<std::vector<int32_t>>(&f->Data))
                                             for (int32_t v : *pair)
                                                 text += " " + std::to_string(v);
                                     }
                                     if (auto s = std::dynamic_pointer_cast<ScreenIndicatorNotification>(n))
                                         text += std::string(s->isCount ? " counted" : " uncounted") + (s->isNet ? " net" : "");
                                     seen.push_back(text);
                                 } });
        return interests;
    }

private:
    std::vector<std::string> m_names;
};

}
