/*
 * Fills the explanation of a tapped map cell. CategoryOf turns the cell into a number and a text
 * key; SetData uses the number for both picture and title and the key for the description. It then
 * fits the scroll bounds to the text, which has to be set first because the label's height depends
 * on it.
 */
#include "game/quest/FTEMapAlert.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/Resources.h"
#include "engine/render/Bounds.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "game/map/MapCellVO.h"
#include "game/quest/FTEMapAlertMediator.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>

namespace {

// Pairs the view with its mediator while static objects are initialised.
const bool registered = ZR::MVC::RegisterAttribute::Register<FTEMapAlert, FTEMapAlertMediator>();

}

void FTEMapAlert::Awake() { (void)registered; }

FTEMapAlert::Category FTEMapAlert::CategoryOf(const ZRClient::MapCellVO& cell)
{
    // The order decides when several tests match: a fogged cell that also holds a resource gives
    // 0, not 1.
    if (cell.IsFog())
        return { 0, "mapres.fog.detail" };
    if (cell.isResource())
        return { 1, "mapres.res.detail" };
    if (cell.isCity())
        return { 3, "mapres.city.detail" };
    if (cell.IsFogTower())
        return { 6, "mapres.tower.detail" };
    if (cell.IsMapMerchant())
        return { 7, "mapres.merchant.detail" };
    if (cell.IsMapMerchantStation())
        return { 8, "mapres.merchant.station.detail" };
    if (cell.isMonster())
        return { 2, "mapres.monster.detail" };
    if (cell.isCampsite() || cell.isAllianceCampsite())
        return { 9, "mapres.barbariancamp.detail" };
    // A cell of no listed kind shares number 0 with fog, so it gets the same picture and title but
    // an empty description.
    return { 0, {} };
}

void FTEMapAlert::SetData(const std::shared_ptr<ZRClient::MapCellVO>& mapCell)
{
    if (!mapCell)
        return;
    auto picture = image.Get();
    // The last picture is let go before the next is loaded.
    if (picture && picture->MainTexture())
        picture->SetMainTexture(nullptr);
    const auto category = CategoryOf(*mapCell);
    const std::string n = std::to_string(category.n);
    if (picture)
        picture->SetMainTexture(engine::Resources::Load<engine::Texture>(std::string(PICTURE_PREFIX) + n));
    ViewEvents::SetText(titleLabel, ZR::Translate(std::string(TITLE_PREFIX) + n));
    ViewEvents::SetText(descLabel, category.key.empty() ? std::string() : ZR::Translate(category.key));
    auto label = descLabel.Get();
    auto clip = panel.Get();
    auto scroll = scrollView.Get();
    if (!label || !clip || !scroll)
        return;
    const auto region = clip->BaseClipRegion();
    // The bounds are never smaller than the window, whose width and height are z and w. In a 500
    // by 200 window, a 480 by 600 text gives 500 by 600, centred at 250, -300, so the top left
    // corner stays at the origin.
    const float w = std::max(static_cast<float>(label->Width()), region.z);
    const float h = std::max(static_cast<float>(label->Height()), region.w);
    scroll->SetCustomBounds(engine::Bounds({ w / 2, -h / 2, 0 }, { w, h, 0 }));
    scroll->RestrictWithinBounds(true);
}
