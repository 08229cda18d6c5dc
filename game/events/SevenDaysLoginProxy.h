#pragma once
#include "core/mvc/Notification.h"
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace ZRServer {
struct SevenDaysServerVO;
}

namespace ZRClient {

// The seven-day login reward as its dialog shows it.
struct SevenDaysViewVO {
    struct Item {
        int32_t id { 0 }, count { 0 }, type { 0 };
    };
    int32_t day { 0 };
    bool canClaim { false };
    std::vector<Item> items;
};

}

// The seven-day list changed, with its view record.
class SevenDaysNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view UPDATE_SEVEN_DAY_LIST = "UPDATE_SEVEN_DAY_LIST";
    SevenDaysNotification(std::string_view name, std::shared_ptr<ZRClient::SevenDaysViewVO> view) : Notification(name), vo(std::move(view)) { }
    std::shared_ptr<ZRClient::SevenDaysViewVO> vo;
};

// The seven-day login reward.
class SevenDaysLoginProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "SevenDaysLoginProxy";
    static constexpr std::string_view UPDATE_CLAIMED_STATUS = "update_bigship_claimed_status";
    SevenDaysLoginProxy() : Proxy(NAME) { }
    static std::shared_ptr<SevenDaysLoginProxy> Instance() { return FindRegistered<SevenDaysLoginProxy>(NAME); }

    // Today's reward can be claimed.
    bool canClaim { false };
    bool isSevenDaysLoginClaimed() const { return canClaim; }

    // The view record; keeps whether today's reward can be claimed, then
    // "update_bigship_claimed_status".
    std::shared_ptr<ZRClient::SevenDaysViewVO> Parse(const ZRServer::SevenDaysServerVO& server);
    // Parse, then "UPDATE_SEVEN_DAY_LIST" with the view record.
    void Seed7Days(const ZRServer::SevenDaysServerVO& server);
};
