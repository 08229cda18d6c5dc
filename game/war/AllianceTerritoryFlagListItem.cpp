/*
 * Shows one flag as a row with two sides, the building group or a description, and handles its
 * buttons. SetData unpacks the Row, keeps the flag and fills the group, after which ShowSide picks
 * the side from the flag's IsInfoStatus. That status lives in the shared flag record, not in the
 * row, so it follows the flag when the list reuses rows. A place press is sent upwards as a
 * message, while the other buttons are handled here.
 */
#include "game/war/AllianceTerritoryFlagListItem.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "game/mainscene/SceneProxy.h"
#include "game/war/AllianceTerritoryGroup.h"
#include "ui/alert/ZRAlert.h"
#include "ui/widgets/ViewEvents.h"

const engine::MethodTable& AllianceTerritoryFlagListItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<AllianceTerritoryFlagListItem>(ViewListItem::Methods(), {
        { "OnClickPlace", &AllianceTerritoryFlagListItem::OnClickPlace },
        { "OnClickCoord", &AllianceTerritoryFlagListItem::OnClickCoord },
        { "OnClickInfo", &AllianceTerritoryFlagListItem::OnClickInfo },
        { "OnClickWarning", &AllianceTerritoryFlagListItem::OnClickWarning },
    });
    return t;
}

void AllianceTerritoryFlagListItem::Awake()
{
    // These texts do not depend on the flag, so they are set once here and SetData leaves them
    // alone.
    ViewEvents::SetText(lblWarningTitle, ZR::Translate("common.expendalliancecity"));
    ViewEvents::SetText(lblDesc, ZR::Translate("common.allianceflag.desc"));
}

void AllianceTerritoryFlagListItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    // A value that is not a Row leaves the previous flag and side in place.
    if (const auto* row = std::any_cast<Row>(&value))
        SetData(row->territory, row->flag);
}

void AllianceTerritoryFlagListItem::SetData(const AllianceTerritoryVO& territory, const ZRClient::AllianceBuildingPtr& flag)
{
    // Must be stored before ShowSide runs, which reads the status from it.
    vo = flag;
    if (auto row = group.Get())
        row->SetData(territory, flag);
    ShowSide();
}

void AllianceTerritoryFlagListItem::ShowSide()
{
    // Exactly one side is meant to be active, so both are set from the same value. A null flag
    // counts as not showing info and gets the group side.
    const bool info = vo && vo->IsInfoStatus;
    if (auto row = group.Get())
        ViewEvents::SetActive(row->Object(), !info);
    ViewEvents::SetActive(descGroup, info);
}

void AllianceTerritoryFlagListItem::HideInfo()
{
    // Clears the status on the shared record, so the flag also comes back with its group side
    // after a reload.
    if (vo)
        vo->IsInfoStatus = false;
    ShowSide();
}

void AllianceTerritoryFlagListItem::OnClickPlace()
{
    // The any carries the pointer as an AllianceBuildingPtr, the type the flag tab casts to;
    // wrapping anything else would make the tab ignore the press.
    if (auto* o = Object(); o && vo)
        o->SendMessageUpwards(std::string(PLACE_MESSAGE), std::any(vo));
}

void AllianceTerritoryFlagListItem::OnClickCoord()
{
    auto scene = SceneProxy::Instance();
    // Coordinates of a flag that has not been placed are not followed; the press does nothing.
    if (vo && scene && vo->HavePlace())
        scene->GoToMap(vo->x, vo->y, -1, true, nullptr);
}

void AllianceTerritoryFlagListItem::OnClickInfo()
{
    if (!vo)
        return;
    // Flipped on the record first, then redrawn from it, so a second press brings the group back.
    vo->IsInfoStatus = !vo->IsInfoStatus;
    ShowSide();
}

void AllianceTerritoryFlagListItem::OnClickWarning()
{
    ZRAlert::Show(ZR::Translate("alert.warning.no.alliancecity"), "", ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "",
        ZRAlert::ALIGN_CENTER);
}

void AllianceTerritoryFlagListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(group);
    map.Remap(descGroup);
    map.Remap(lblWarningTitle);
    map.Remap(lblDesc);
}
