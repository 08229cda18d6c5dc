/*
 * Decides which table row speaks for a pack and reads its rewards. IapGDS() picks between the
 * chosen option and the own row, and RewardChoose() goes through it, while the names and gifts
 * stay with the own row.
 */
#include "game/purchase/IapVO.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include <exception>
#include <utility>

namespace ZRClient {

IapVO::IapVO(int32_t id, int32_t extraGold, int32_t boughtCount, ::IapGDS gds, int32_t refreshTime, std::optional<std::vector<::IapGDS>> groups)
    : _iapGds(std::move(gds)), _extra_gold(extraGold), _boughtCount(boughtCount), _groups(std::move(groups)), _nextRefreshTime(refreshTime), _id(id)
{
}

const ::IapGDS& IapVO::IapGDS()
{
    if (_iapGds.group_id > 0 && _groups && !_groups->empty()) {
        // The corrected index is stored, so the method is not const: with 3 options, index 3
        // becomes 0 for later calls too.
        if (_groupIndex < 0 || static_cast<size_t>(_groupIndex) >= _groups->size())
            _groupIndex = 0;
        return (*_groups)[static_cast<size_t>(_groupIndex)];
    }
    return _iapGds;
}

std::string IapVO::Name() const { return ZR::Translate(_iapGds.iap_name); }

std::string IapVO::Desc() const { return ZR::Translate(_iapGds.iap_name + ".desc"); }

const RewardList& IapVO::gifts() const
{
    if (!_gifts) {
        // The pack rows come with the server's reply: a reward text that does not read
        // gives a pack without rewards, not a failed dialog.
        try {
            _gifts = _iapGds.ParseGift();
        } catch (const std::exception& e) {
            ZRLog::PrintfError("pack " + std::to_string(_id) + ": " + e.what());
            // The empty list is cached like a parsed one, so a bad text is logged once and not
            // parsed again.
            _gifts = RewardList {};
        }
    }
    return *_gifts;
}

std::optional<RewardList> IapVO::RewardChoose() { return IapGDS().ParseRewardChoose(); }

}
