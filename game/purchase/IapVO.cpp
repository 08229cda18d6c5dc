#include "game/purchase/IapVO.h"
#include <utility>

namespace ZRClient {

IapVO::IapVO(int32_t id, int32_t extraGold, int32_t boughtCount, IapGDS gds, int32_t refreshTime, std::optional<std::vector<IapGDS>> groups)
    : _iapGds(std::move(gds)), _extra_gold(extraGold), _boughtCount(boughtCount), _groups(std::move(groups)), _nextRefreshTime(refreshTime), _id(id)
{
}

}
