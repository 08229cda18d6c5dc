#include "game/events/activity/ActivityRewardGDSVO.h"
#include "game/city/CityProxy.h"
#include "game/city/CityVO.h"

ZRView::RewardArrays ActivityRewardGDSVO::getRewardList() const
{
    auto city = CityProxy::Instance();
    auto castle = city ? city->City.getCastleBuilding() : nullptr;
    return castle ? getRewardList(castle->level) : ZRView::RewardArrays {};
}

ZRView::RewardArrays ActivityRewardGDSVO::getRewardList(int32_t level) const
{
    if (level < 1 || static_cast<size_t>(level) > REWARD_LIST.size())
        return {};
    return REWARD_LIST[static_cast<size_t>(level - 1)];
}
