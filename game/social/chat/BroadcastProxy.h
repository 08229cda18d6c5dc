#pragma once
#include "core/mvc/Proxy.h"
#include "game/social/chat/BroadCastVO.h"
#include <boost/json/fwd.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// Turns server notices and kingdom broadcast lines into banners for the screen layer.
class BroadcastProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "BroadcastProxy";
    BroadcastProxy() : Proxy(NAME) { }
    static std::shared_ptr<BroadcastProxy> Instance() { return FindRegistered<BroadcastProxy>(NAME); }

    // The notice's key translated with its arguments: "x", "y" and "left_seconds" as whole
    // numbers (x and y also the banner's place), "title_id" as the throne title's name
    // "title_name", "chest_id" as the item's name "pack_name", any other as it came. A
    // number that does not read is left out (logged); the banner still shows.
    void ParseBroadcast(const std::string& key, const std::map<std::string, boost::json::value>& args);
    // "ShowBroadcastNotication" with the record.
    void ShowBroadcast(const BroadCastVO& record);
};
