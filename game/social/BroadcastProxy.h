#pragma once
#include "core/mvc/Proxy.h"
#include "game/social/BroadCastVO.h"
#include <boost/json/fwd.hpp>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// The broadcast banners' queue.
class BroadcastProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "BroadcastProxy";
    BroadcastProxy() : Proxy(NAME) { }
    static std::shared_ptr<BroadcastProxy> Instance() { return FindRegistered<BroadcastProxy>(NAME); }

    // A pushed broadcast becomes a banner at the end of the queue: the key's text with
    // the arguments filled in (texts as they are, anything else as its JSON text), and
    // the place "x", "y" when they are numbers.
    void ParseBroadcast(const std::string& key, const std::map<std::string, boost::json::value>& args);

    // Oldest first.
    std::deque<BroadCastVO> banners;
};
