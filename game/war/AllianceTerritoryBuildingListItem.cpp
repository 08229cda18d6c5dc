/*
 * Draws one buff row, choosing by effect id between a property and a resource site kind. The
 * std::any overload unpacks the value for the typed one, which lets ShowProperty or ShowSite fill
 * the background, description and icon, then sets the title and value common to both. Because rows
 * are reused, each branch has to set again whatever the other may have changed.
 */
#include "game/war/AllianceTerritoryBuildingListItem.h"
#include "core/logging/ZRLog.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/map/MapProxy.h"
#include "game/property/PropertyNames.h"
#include "game/property/PropertyProxy.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view PLAIN_BG = "common_in_bg";
constexpr std::string_view DEBUFF_BG = "red_trans_bg";
constexpr std::string_view ICON_BG = "common_itembg";

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which a plain char can hold.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void SetSprite(const engine::Weak<engine::UISprite>& sprite, std::string_view name)
{
    if (auto s = sprite.Get())
        s->SetSpriteName(std::string(name));
}

// The number of sites of the kind the alliance may hold; 0 for an id that names no kind.
int32_t SiteLimit(int32_t kind)
{
    auto territory = AllianceTerritoryProxy::Instance();
    if (!territory || kind < ZRClient::AllianceBuildingVO::FIRST_SITE || kind > ZRClient::AllianceBuildingVO::LAST_SITE)
        return 0;
    // The array starts at FIRST_SITE, so that kind reads element 0 and the next one element 1. The
    // range test above must come first: a smaller kind would turn into a huge size_t index.
    return territory->alliance_resource_upper_limit()[static_cast<size_t>(kind - ZRClient::AllianceBuildingVO::FIRST_SITE)];
}

}

void AllianceTerritoryBuildingListItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    // The pointer form of any_cast yields null on a type mismatch instead of throwing.
    if (const auto* buff = std::any_cast<ZRClient::AllianceBuildingBuffVO>(&value))
        SetData(*buff);
}

void AllianceTerritoryBuildingListItem::SetData(const ZRClient::AllianceBuildingBuffVO& buff)
{
    // Both ends belong to the sites: 9 and -9 go to ShowSite, 10 and -10 to ShowProperty.
    if (buff.effectId < -SITE_IDS || buff.effectId > SITE_IDS)
        ShowProperty(buff);
    else
        ShowSite(buff);
    ViewEvents::SetText(lblBuffValue, buff.value);
    ViewEvents::SetText(lblTitle, buff.title);
}

void AllianceTerritoryBuildingListItem::ShowProperty(const ZRClient::AllianceBuildingBuffVO& buff)
{
    ViewEvents::SetText(lblDesc, buff.desc);
    SetSprite(bg, buff.isDeBuff ? DEBUFF_BG : PLAIN_BG);
    // A recycled row may have shown a site kind before.
    ViewEvents::SetActive(icoBG, false);
    auto icon = icoEffect.Get();
    if (!icon)
        return;
    // The site branch hands this same icon to setAtlasTexture, so the rectangle is set back to the
    // whole texture before a standalone picture is loaded.
    icon->SetUVRect({ 0, 0, 1, 1 });
    const int32_t property = static_cast<int32_t>(PropertyProxy::GetProperyEnum(buff.effectId));
    const std::string name = PropertyConstantsName(property);
    // An unnamed property reads as its number: there is no picture to look for.
    if (name == std::to_string(property)) {
        ZRLog::PrintfWarning("AllianceTerritoryBuildingListItem: effect " + std::to_string(buff.effectId) + " names no property, no icon");
        // Clearing the texture keeps a reused row from showing the icon of its previous buff.
        icon->SetMainTexture(nullptr);
        return;
    }
    // The name is lowercased to form the path: a property named "Attack" would load
    // "Textures/Bonus/effect.attack".
    icon->SetMainTexture(engine::Resources::Load<engine::Texture>(std::string(ICON_PREFIX) + Lower(name)));
}

void AllianceTerritoryBuildingListItem::ShowSite(const ZRClient::AllianceBuildingBuffVO& buff)
{
    SetSprite(bg, PLAIN_BG);
    // The sprite name is set only when the backdrop is switched on; one that is already active is
    // left alone.
    if (auto background = icoBG.Get(); background && background->Object() && !background->Object()->ActiveSelf()) {
        background->SetSpriteName(std::string(ICON_BG));
        background->Object()->SetActive(true);
    }
    // With a limit of 3 the text is the site's name followed by " x 3". Ids routed here that lie
    // outside FIRST_SITE to LAST_SITE get " x 0".
    ViewEvents::SetText(lblDesc, AllianceTerritoryProxy::GetResourceSiteName(buff.effectId) + " x " + std::to_string(SiteLimit(buff.effectId)));
    auto icon = icoEffect.Get();
    // Without the map proxy the icon keeps whatever it showed before, while the texts are still
    // updated.
    if (auto map = MapProxy::Instance(); map && icon)
        map->setAtlasTexture(*icon, buff.effectId + SITE_MAP_TYPE);
}

void AllianceTerritoryBuildingListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(lblDesc);
    map.Remap(lblBuffValue);
    map.Remap(icoEffect);
    map.Remap(icoBG);
    map.Remap(bg);
}
