/*
 * Describes the login page's advert banners and shows one of them in a list row. The banner's type
 * decides its text, picture, multiplier, indicator key and whether it is offered. In the row,
 * SetData hides the texts, shows a busy indicator and requests the picture; setBundleAssetsResult
 * then removes the indicator and brings the texts back. The asset name and owner are kept from the
 * request so that OnDestroy can release the picture.
 */
#include "game/events/loginchest/ActivityLoginAdvertItem.h"
#include "content/GameConfigGDS.h"
#include "content/bundles/AssetObject.h"
#include "content/bundles/Bundles.h"
#include "content/resources/ResourceManager.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/city/CityProxy.h"
#include "net/transport/NetIndicatorManager.h"
#include "ui/widgets/ViewEvents.h"
#include <typeinfo>

using ADVERT_TYPE = ZRClient::ActivityLoginAdvertVO::ADVERT_TYPE;

ZRClient::ActivityLoginAdvertVO::ActivityLoginAdvertVO(ADVERT_TYPE t) : type(t)
{
    // Text and picture name are fixed here, at construction, while Mult and isShowBanner read the
    // configuration on each call.
    SetDesc();
    SetAssetName();
}

void ZRClient::ActivityLoginAdvertVO::SetDesc()
{
    switch (type) {
    case ADVERT_TYPE::CASTLE_LEVEL_ACHIEVE:
        // Fills the level, multiple and gold placeholders from the growth fund configuration.
        desc = ZR::Translate("iap.name.growthfund.desc", { { "level", std::to_string(GameConfigGDS::growth_fund_available_level()) },
                                                               { "multiple", std::to_string(GameConfigGDS::growth_fund_multy()) },
                                                               { "gold", std::to_string(GameConfigGDS::growth_fund_gold()) } });
        break;
    case ADVERT_TYPE::TIMECARD:
        desc = ZR::Translate("common.membercards.banner.desc");
        break;
    }
}

void ZRClient::ActivityLoginAdvertVO::SetAssetName()
{
    assetName = type == ADVERT_TYPE::TIMECARD ? "gold_m" : type == ADVERT_TYPE::CASTLE_LEVEL_ACHIEVE ? "kingdom_dev_m" : "";
}

int32_t ZRClient::ActivityLoginAdvertVO::Mult() const { return type == ADVERT_TYPE::CASTLE_LEVEL_ACHIEVE ? GameConfigGDS::growth_fund_multy() : 0; }

std::string ZRClient::ActivityLoginAdvertVO::MutexKey() const
{
    // Types other than these two share the key "banner", and so would share one indicator.
    return type == ADVERT_TYPE::TIMECARD ? "timecard_banner" : type == ADVERT_TYPE::CASTLE_LEVEL_ACHIEVE ? "kingdom_dev_banner" : "banner";
}

bool ZRClient::ActivityLoginAdvertVO::isShowBanner() const
{
    if (type == ADVERT_TYPE::TIMECARD)
        return true;
    if (type != ADVERT_TYPE::CASTLE_LEVEL_ACHIEVE)
        return false;
    auto city = CityProxy::Instance();
    const auto castle = city ? city->City.getCastleBuilding() : nullptr;
    // A missing city or castle counts as level 0. With an available level of 10 the banner shows
    // up to castle level 9 and is gone at 10.
    const int32_t level = castle ? castle->level : 0;
    return level < GameConfigGDS::growth_fund_available_level();
}

const engine::MethodTable& ActivityLoginAdvertItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ActivityLoginAdvertItem>(ViewListItem::Methods(), { { "OnClick", &ActivityLoginAdvertItem::OnClick } });
    return t;
}

void ActivityLoginAdvertItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(texture);
    map.Remap(lblDesc);
    map.Remap(lblMult);
    map.Remap(lblButton);
    map.Remap(indicator);
}

void ActivityLoginAdvertItem::initUI()
{
    if (auto* o = Object())
        o->ResetTransform();
}

void ActivityLoginAdvertItem::SetData(const ZRClient::ActivityLoginAdvertPtr& banner, int32_t depth)
{
    vo = banner;
    // A null banner is stored, which also turns OnClick off, but the row's look stays as it was.
    if (!vo)
        return;
    // Text and multiplier stay hidden until the picture request is answered, so they do not stand
    // on an empty banner.
    ViewEvents::SetActive(lblDesc, false);
    // The label's parent is switched, not the label alone, so whatever else sits under that parent
    // goes with it.
    if (auto mult = lblMult.Get(); mult && mult->Object() && mult->Object()->Parent())
        mult->Object()->Parent()->SetActive(false);
    ViewEvents::SetText(lblButton, ZR::Translate("common.subscribe"));
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->trigger = indicator;
    busy->POS = INDICATOR_POS::CUSTOM;
    busy->Depth = depth;
    // The key must be the one setBundleAssetsResult passes to HideIndicator, or the indicator
    // would stay on.
    NetIndicatorManager::Instance().ShowIndicator(vo->MutexKey(), busy);
    assetName = vo->AssetName();
    auto self = std::static_pointer_cast<ActivityLoginAdvertItem>(shared_from_this());
    // Kept in a member because OnDestroy must unload with the same owner that made the request.
    m_owner = ZR::AssetBundles::AssetOwner(ObjectPtr());
    // The list may destroy the row before the picture arrives; the weak reference then drops the
    // result.
    const engine::Weak<ActivityLoginAdvertItem> weak(self);
    ResourceManager::Instance().getBundleAssets(m_owner, assetName, typeid(engine::Texture2D), [weak](const ZR::AssetBundles::AssetObject& asset) {
        if (auto row = weak.Get())
            row->setBundleAssetsResult(asset.As<engine::Texture2D>());
    });
}

void ActivityLoginAdvertItem::setBundleAssetsResult(const std::shared_ptr<engine::Texture2D>& picture)
{
    // A failed load leaves the texture alone but still continues below, so the indicator goes away
    // and the texts appear.
    if (picture)
        if (auto t = texture.Get())
            t->SetMainTexture(picture);
    if (!vo)
        return;
    NetIndicatorManager::Instance().HideIndicator(vo->MutexKey());
    ViewEvents::SetActive(lblDesc, true);
    // Mult is 0 for banners without a multiplier, which keeps the badge hidden; a value of 5 reads
    // "5x".
    if (vo->Mult() > 0)
        if (auto mult = lblMult.Get(); mult && mult->Object() && mult->Object()->Parent()) {
            mult->Object()->Parent()->SetActive(true);
            mult->SetText(std::to_string(vo->Mult()) + "x");
        }
    ViewEvents::SetText(lblDesc, vo->Desc());
}

void ActivityLoginAdvertItem::OnClick()
{
    // Sends the bare banner type, not the banner object, to the page above.
    if (vo && Object())
        Object()->SendMessageUpwards("OnOpenBanner", vo->type);
}

void ActivityLoginAdvertItem::OnDestroy()
{
    // The name is empty when no picture was requested, and then there is nothing to release. This
    // comes before the base class's own teardown.
    if (!assetName.empty())
        ZR::AssetBundles::Bundles::Instance().UnloadAsset(assetName, typeid(engine::Texture2D), m_owner, true);
    ViewListItem::OnDestroy();
}
