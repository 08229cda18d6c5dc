/*
 * Adds a merchant's own parts to the plate drawn by the monster class: the station's alliance and
 * the open or closed sign.
 */
#include "game/map/MapMerchantObj.h"
#include "core/text/PlayerText.h"
#include "core/text/TextCompose.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/alliance/AllianceBadge.h"
#include "game/alliance/AllianceBadgeVO.h"
#include "game/map/MapCellVO.h"
#include "game/march/MapMerchantVO.h"
#include "ui/widgets/ViewEvents.h"

void MapMerchantObj::ShowUI()
{
    MapMonsterObj::ShowUI();
    // Switched off before the null check, so an object used again does not keep the alliance of
    // the cell it showed before.
    ViewEvents::SetActive(lblAllianceName, false);
    if (!vo)
        return;
    // The label needs a station held by an alliance; an id of 0 means none.
    if (vo->IsMapMerchantStation() && lblAllianceName.Get() && vo->alliance_id > 0) {
        ViewEvents::SetActive(lblAllianceName, true);
        ViewEvents::SetText(lblAllianceName, Utils::AddBrackets(vo->alliance_tag.Markup(), vo->alliance_name.Markup()));
        if (auto b = badge.Get())
            b->SetBadge(ZRClient::AllianceBadgeVO(vo->alliance_icon));
    }
    auto status = merchantStatus.Get();
    if (!status)
        return;
    if (vo->merchant) {
        switch (vo->merchant->status) {
        case MapMerchantStatus::PREPARE:
        case MapMerchantStatus::CLOSE: status->SetSpriteName("mapclose"); break;
        case MapMerchantStatus::OPEN: status->SetSpriteName("mapopen"); break;
        // Any other status leaves the sprite as it was, as does a cell without merchant data.
        default: break;
        }
    }
    // The sign follows the same visibility test that Show applies to the plate.
    ViewEvents::SetActive(merchantStatus, vo->IsView() || vo->HaveDragonView());
}
