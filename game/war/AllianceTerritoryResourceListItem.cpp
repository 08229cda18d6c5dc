/*
 * Shows one resource-site entry as a list row and turns a press of its button into a request to
 * place sites. SetData keeps the shared entry and fills the figures; which side is visible lives
 * in the entry's IsInfoStatus, so it survives the recycling of the row. OnClickButton checks rank,
 * tower and limit in that order, then opens the multi-site window. The window's callback writes
 * the chosen count into the entry and calls PlaceSite on the enclosing tab.
 */
#include "game/war/AllianceTerritoryResourceListItem.h"
#include "content/LanguageManager.h"
#include "content/text/ZRRTL.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceProxy.h"
#include "game/map/MapProxy.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "game/war/AllianceTerritoryResourceSiteVO.h"
#include "game/war/EnclosingCall.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/popup/QuickWindow.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/widgets/ViewEvents.h"
#include <memory>

namespace {

// The map object types of the alliance sites are the site kinds moved past the map's own.
constexpr int32_t SITE_MAP_TYPE_OFFSET = 52;

// Without an alliance proxy the funds count as 0, so any positive cost shows in the colour of too
// little.
int64_t Funds()
{
    auto alliance = AllianceProxy::Instance();
    return alliance ? alliance->AllianceFunds() : 0;
}

void Toast(const char* key)
{
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(ZR::Translate(key), "common_tanhao", 0);
}

// Shaped here for a right-to-left language, so the label must not shape it again.
void SetFigure(const engine::Weak<engine::UILabel>& part, const std::string& text)
{
    auto label = part.Get();
    if (!label)
        return;
    if (LanguageManager::isGameLangRTL()) {
        label->SetRtlConvert(false);
        label->SetText(ZRRTL::Convert(text));
    } else {
        label->SetText(text);
    }
}

}

const engine::MethodTable& AllianceTerritoryResourceListItem::Methods() const
{
    using V = AllianceTerritoryResourceListItem;
    static const engine::MethodTable t = engine::MethodTable::Of<V>(ViewListItem::Methods(), {
        { "OnClickInfo", &V::OnClickInfo },
        { "HideInfo", &V::HideInfo },
        { "OnClickButton", &V::OnClickButton },
    });
    return t;
}

void AllianceTerritoryResourceListItem::Awake()
{
    ViewEvents::SetText(lblDesc, ZR::Translate("common.allianceresource.desc"));
}

// Funds equal to the cost are enough: a cost of 5000 gets COLOR_COST with funds of 5000 and
// COLOR_SHORT with 4999.
std::string AllianceTerritoryResourceListItem::CostText(int32_t cost, int64_t funds)
{
    return std::string(funds < cost ? COLOR_SHORT : COLOR_COST) + ExtraMethods::FormatWithComma(cost);
}

// With an upper limit of 10, a count of 3 gives "3/10" in COLOR_COUNT, while 10 and 12 both give
// "10/10" in COLOR_SHORT.
std::string AllianceTerritoryResourceListItem::CountText(int32_t count, int32_t upper)
{
    // At the limit the limit shows over itself, even with more sites than it allows.
    if (count >= upper)
        return std::string(COLOR_SHORT) + std::to_string(upper) + "/" + std::to_string(upper);
    return std::string(COLOR_COUNT) + std::to_string(count) + "/" + std::to_string(upper);
}

void AllianceTerritoryResourceListItem::SetData(const std::any& value)
{
    const auto* entry = std::any_cast<ZRClient::AllianceBuildingPtr>(&value);
    if (!entry || !*entry)
        return;
    ViewListItem::SetData(value);
    vo = *entry;
    ShowSide();
    // The picture goes by the shifted type and the name below by the plain one: typeId 4 takes the
    // picture of map type 56.
    if (auto icon = icoSite.Get())
        if (auto map = MapProxy::Instance())
            map->setAtlasTexture(*icon, vo->typeId + SITE_MAP_TYPE_OFFSET);
    ViewEvents::SetText(lblTitle, AllianceTerritoryProxy::GetResourceSiteName(vo->typeId));
    SetFigure(lblCost, CostText(vo->need_loyalty(), Funds()));
    SetFigure(lblCount, CountText(vo->resource_site_count, vo->site_upper()));
    if (auto button = btnPlace.Get()) {
        auto territory = AllianceTerritoryProxy::Instance();
        // Only the sprite turns grey; the button still takes clicks, so that OnClickButton can
        // tell the player what is needed.
        button->SetNormalSprite(territory && territory->territory.HaveBuildTower() ? "greenbtn" : "graybtn");
    }
}

void AllianceTerritoryResourceListItem::ShowSide()
{
    // With no entry the flag counts as false, so exactly one of the two groups is active in every
    // case.
    const bool info = vo && vo->IsInfoStatus;
    ViewEvents::SetActive(descGroup, info);
    ViewEvents::SetActive(infoGroup, !info);
}

void AllianceTerritoryResourceListItem::OnClickInfo()
{
    if (!vo)
        return;
    vo->IsInfoStatus = !vo->IsInfoStatus;
    ShowSide();
}

void AllianceTerritoryResourceListItem::HideInfo()
{
    if (vo)
        vo->IsInfoStatus = false;
    // Runs even without an entry, which brings an empty row back to its figures.
    ShowSide();
}

void AllianceTerritoryResourceListItem::OnClickButton()
{
    if (!vo)
        return;
    auto proxy = AllianceTerritoryProxy::Instance();
    if (!AllianceTerritoryVO::CanPlace()) {
        ZRAlert::Show(ZR::Translate("alert.notice.server.21011"), "", ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "", nullptr,
            nullptr, "", ZRAlert::ALIGN_CENTER);
        return;
    }
    // A missing proxy is treated like a missing tower.
    if (!proxy || !proxy->territory.HaveBuildTower()) {
        Toast("toaster.require.allianceresourcetower");
        return;
    }
    // The same comparison as in CountText, so a count shown in COLOR_SHORT is one that refuses the
    // click.
    if (vo->resource_site_count >= vo->site_upper()) {
        Toast("common.reachmaxcount");
        return;
    }
    auto quick = QuickWindow::instance.Get();
    if (!quick)
        return;
    auto site = std::make_shared<AllianceTerritoryResourceSiteVO>();
    site->buildingvo = vo;
    // The row may be recycled or gone by the time the player chooses.
    const engine::Weak<engine::SceneObject> from(ObjectPtr());
    // The callback needs its own pointer to the entry, because the row's vo may refer to another
    // site by then.
    const auto entry = vo;
    site->callback = [from, entry](int32_t count) {
        // The count has to be stored before the call, since PlaceSite passes on nothing but the
        // entry. It is stored even when the row is gone and the call is skipped.
        entry->apply_resource_site_count = count;
        if (auto o = from.Get())
            War::CallEnclosing(o.get(), "PlaceSite", std::any(entry));
    };
    quick->TopWindow::Show(std::string(ContentID::ALLIANCE_TERRITORY_RESOURCE_SITE_WINDOW_CONTENT), std::any(site));
}

void AllianceTerritoryResourceListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(infoGroup);
    map.Remap(descGroup);
    map.Remap(lblDesc);
    map.Remap(icoSite);
    map.Remap(lblTitle);
    map.Remap(lblCost);
    map.Remap(lblCount);
    map.Remap(btnPlace);
}
