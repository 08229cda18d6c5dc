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

// One day's reward; tag is the 1-based day of the cell that shows it.
struct SevenDayItemVO {
    int32_t item_id { 0 }, item_count { 0 }, type { 0 }, tag { 0 };
};

// The seven-day login as its dialog shows it: day rewards already claimed (also the index
// of the next), and whether today's is waiting.
struct SevenDaysViewVO {
    int32_t day { 0 };
    int32_t can_cliam { 0 };
    std::vector<SevenDayItemVO> list;

    bool canClaim() const { return can_cliam != 0; }
    // Today's reward was taken: nothing waits, the next day is the one after.
    void OnClaim();
};

}

// The seven-day list changed, with its view record.
class SevenDaysNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view UPDATE_SEVEN_DAY_LIST = "UPDATE_SEVEN_DAY_LIST";
    SevenDaysNotification(std::string_view name, std::shared_ptr<ZRClient::SevenDaysViewVO> view) : Notification(name), sevenVO(std::move(view)) { }
    std::shared_ptr<ZRClient::SevenDaysViewVO> sevenVO;
};

// The seven-day login reward; holds only whether a reward waits, for the big ship.
class SevenDaysLoginProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "SevenDaysLoginProxy";
    static constexpr std::string_view UPDATE_CLAIMED_STATUS = "update_bigship_claimed_status";
    SevenDaysLoginProxy() : Proxy(NAME) { }
    static std::shared_ptr<SevenDaysLoginProxy> Instance() { return FindRegistered<SevenDaysLoginProxy>(NAME); }

    // The last record had can_cliam 1.
    bool isSevenDaysLoginClaimed { false };

    // The view record; then setSevenDaysLoginClaimed with its can_cliam.
    std::shared_ptr<ZRClient::SevenDaysViewVO> Parse(const ZRServer::SevenDaysServerVO& server);
    // Parse, then "UPDATE_SEVEN_DAY_LIST" with the view record.
    void Seed7Days(const ZRServer::SevenDaysServerVO& server);
    // The flag is (value 1); then "update_bigship_claimed_status".
    void setSevenDaysLoginClaimed(int32_t flag);
};
