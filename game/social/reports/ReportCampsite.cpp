/*
 * Shows a camp attack's rewards in a list view, or a failure text when there are none. Awake
 * registers this component as the source of rows, SetData stores the rewards and reloads the list,
 * and the list then asks back through ItemForRowAtIndexPath. Rows that fit the visible width are
 * placed by hand afterwards.
 */
#include "game/social/reports/ReportCampsite.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "ui/list/IListItem.h"
#include "ui/list/ReusedRow.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/RewardListItem.h"
#include <cmath>
#include <string>

void ReportCampsite::Awake()
{
    if (auto title = lblTitle.Get())
        title->SetText(ZR::Translate("common.trophies"));
    auto list = listView.Get();
    if (!list)
        return;
    list->Init();
    // The list gets a weak pointer, so it does not keep this component alive.
    list->AskRowsOf(std::weak_ptr<ReportCampsite>(std::static_pointer_cast<ReportCampsite>(shared_from_this())));
}

void ReportCampsite::SetData(const std::vector<RewardPtr>& _reward_list)
{
    auto failed = lblFailed.Get();
    if (_reward_list.empty()) {
        if (failed) {
            failed->ObjectPtr()->SetActive(true);
            failed->SetText(ZR::Translate("dialogs.barbariancamp.battlefailed.desc"));
        }
        return;
    }
    if (failed)
        failed->ObjectPtr()->SetActive(false);
    // Stored before ReloadData, because the row callbacks read their count and contents from
    // reward_list.
    reward_list = _reward_list;
    auto list = listView.Get();
    if (!list)
        return;
    list->ReloadData();
    auto clip = list->panel.Get();
    // Without a panel the width is 0, so no reward fits and the method returns before placing
    // rows.
    const float W = clip ? clip->BaseClipRegion().z : 0.0f;
    const float C = list->cellWidth;
    const double count = static_cast<double>(reward_list.size());
    // A template without a cell width cannot be centred; it stays scrollable.
    if (C <= 0 || count > std::floor(W / C))
        return;
    if (auto drag = list->dragPanel.Get())
        drag->SetEnabled(false);
    auto tmpl = itemTemplate.Get();
    const auto at = tmpl && tmpl->ObjectPtr() ? tmpl->ObjectPtr()->LocalPosition() : engine::Vector3 {};
    // With a width of 600, cells of 100 and 3 rewards, the spare 300 is halved and CENTRE_OFFSET
    // added, which puts the rows at x 170, 270 and 370. Their y and z come from the template.
    const auto& rows = list->VisibleItems();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i])
            rows[i]->SetPosition({ static_cast<float>((W - C * count) * 0.5 + CENTRE_OFFSET + C * static_cast<double>(i)), at.y, at.z });
}

std::shared_ptr<IListItem> ReportCampsite::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    // An index outside the stored rewards yields no row.
    if (index < 0 || static_cast<size_t>(index) >= reward_list.size())
        return nullptr;
    auto row = ShownRow(list, itemTemplate);
    if (!row)
        return nullptr;
    row->SetData(reward_list[static_cast<size_t>(index)]);
    return row;
}

void ReportCampsite::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(listView);
    map.Remap(itemTemplate);
    map.Remap(lblFailed);
    map.Remap(lblTitle);
}
