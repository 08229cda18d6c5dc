/*
 * Translates a reward triple into display slots and loads the picture for it. getRewardParseData
 * fills the slots by kind; where it sets isTexture to true, the icon slot holds what
 * LoadRewardTexture expects as obj: a path for items, the record for equipment. The other kinds it
 * fills carry a sprite name instead.
 */
#include "core/reward/RewardParseData.h"
#include "core/reward/DisplayLookups.h"
#include "core/services/IEquipDisplay.h"
#include "core/services/IItemDisplay.h"
#include "core/services/IResourceManager.h"
#include "core/services/Service.h"
#include "core/utils/Translate.h"

namespace Utils {

RewardParseData getRewardParseData(int32_t type, int32_t id, int32_t num)
{
    RewardParseData d;
    d.type = type;
    switch (type) {
    case RewardType::ITEM: {
        d.isTexture = true;
        d.count = num;
        // isTexture and count are set before the service is asked, so a reward still shows its
        // number without it.
        if (const auto items = IItemDisplay::Instance()) {
            auto info = items->getGdsItemVO(id);
            d.icon = info.icon;
            d.name = info.name;
            d.desc = info.desc;
            d.item = std::move(info.record);
        }
        break;
    }
    case RewardType::RESOURCE:
        if (const auto resources = Service<IResourceManager>::Get())
            d.icon = resources->GetResourceIco(id);
        d.name = getResourceTypeName(id);
        d.isTexture = false;
        d.count = num;
        // An empty string rather than an empty slot, so a reader can tell a blank description from
        // one that was not filled in.
        d.desc = std::string();
        break;
    case RewardType::ALLIANCE:
        // The explicit std::string matters: a bare literal would put a const char* into the
        // std::any, and an any_cast to std::string would then fail.
        d.icon = std::string(id == 2 ? "common_gold" : "common_giftpoint");
        d.name = ZR::Translate(id == 2 ? "common.alliancefunds" : "common.giftpoint");
        d.isTexture = false;
        d.count = num;
        d.desc = std::string();
        break;
    case RewardType::PLAYER:
        d.icon = std::string("common_sliver");
        d.name = ZR::Translate("common.loyalty");
        d.isTexture = false;
        d.count = num;
        d.desc = std::string();
        break;
    case RewardType::EQUIP:
        d.isTexture = true;
        d.count = num;
        if (const auto equip = IEquipDisplay::Instance()) {
            auto info = equip->NewEquipRecord(id);
            // The same record fills icon and desc, so this line must copy it rather than move it.
            d.icon = info.record;
            d.desc = info.record;
            d.name = std::move(info.name);
        }
        break;
    default:
        break;
    }
    return d;
}

RewardParseData getRewardParseData(std::span<const int32_t> arr)
{
    // With two numbers the second is dropped; numbers after the third are ignored.
    if (arr.size() < 3) {
        RewardParseData d;
        d.type = arr.empty() ? 0 : arr[0];
        return d;
    }
    return getRewardParseData(arr[0], arr[1], arr[2]);
}

void LoadRewardTexture(int32_t type, const std::any& obj, std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component* uobj)
{
    // When the service is absent, or the kind has no texture, callback is dropped without being
    // run.
    if (type == RewardType::EQUIP) {
        if (const auto equip = IEquipDisplay::Instance())
            equip->loadEquipIconTexture2D(obj, std::move(callback), uobj);
    } else if (type == RewardType::ITEM) {
        // The pointer form of any_cast yields null instead of throwing when obj holds no
        // std::string; the item service then gets an empty path.
        const auto* path = std::any_cast<std::string>(&obj);
        if (const auto items = IItemDisplay::Instance())
            items->loadItemIconTexture2D(path ? *path : std::string(), std::move(callback), uobj);
    }
}

}
