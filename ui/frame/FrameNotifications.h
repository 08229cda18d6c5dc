/*
 * Defines three notifications that carry string ids, the first with a content id, a style id and
 * arbitrary data as well. Each passes its own NAME to the base constructor and fills const
 * members, so its payload is fixed once built.
 */
#pragma once
#include "core/mvc/Notification.h"
#include <any>
#include <string>
#include <string_view>

class ShowFrameNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view NAME = "ShowFrameNotication";
    ShowFrameNotication(std::string id, std::string contentId, std::any data, std::string styleId)
        : Notification(NAME), ID(std::move(id)), ContentId(std::move(contentId)), Data(std::move(data)), StyleID(std::move(styleId))
    {
    }
    const std::string ID;
    const std::string ContentId;
    /* Type-erased: a reader has to any_cast to the exact type that was stored. */
    const std::any Data;
    const std::string StyleID;
};

class HideFrameNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view NAME = "HideFrameNotication";
    explicit HideFrameNotication(std::string id) : Notification(NAME), ID(std::move(id)) { }
    const std::string ID;
};

class CloseWindowNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view NAME = "CloseWindowNotication";
    explicit CloseWindowNotication(std::string id) : Notification(NAME), ID(std::move(id)) { }
    const std::string ID;
};
