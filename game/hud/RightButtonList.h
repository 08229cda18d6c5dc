#pragma once
#include "engine/Component.h"
#include <cstdint>
#include <string_view>

// The HUD's right column of buttons; so far the two purchase offers it shows.
class RightButtonList final : public engine::Cloneable<RightButtonList> {
public:
    // The offers shown on the first and the second offer button; 0 for none.
    int32_t firstIapId { 0 }, secondIapId { 0 };

    // Takes the top offers of the offer list: the first one of type 1 with a picture of
    // its kind, for each button.
    void OnIapChange();

    // The pack lists asked for again after a purchase; so far counted.
    void timeRefreshIapList() { ++iapListRefreshes; }
    void timeRefreshIapRandomList() { ++randomListRefreshes; }
    void timeRefreshDailyList() { ++dailyListRefreshes; }
    int32_t iapListRefreshes { 0 }, randomListRefreshes { 0 }, dailyListRefreshes { 0 };

    std::string_view TypeName() const override { return "RightButtonList"; }
    bool WantsUpdate() const override { return false; }
};
