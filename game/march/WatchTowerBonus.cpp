/*
 * Fills a panel with a leader's bonuses and closes it when its mask is tapped.
 * WatchTowerBonus::Show copies the rows and reloads the list, which then asks the panel for its
 * rows one index at a time. Each row turns one bonus into a name label and a formatted value
 * label.
 */
#include "game/march/WatchTowerBonus.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "game/items/ListRows.h"
#include "engine/ui/UILabel.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <charconv>

void WatchTowerBonusItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblContent);
    map.Remap(lblValue);
}

std::string WatchTowerBonusItem::ValueText(const ZRClient::ReportBonus& bonus)
{
    // The negated test also sends NaN down the empty path, which a plain "<= 0" would let through.
    if (!(bonus.bonusValue > 0))
        return std::string();
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, bonus.bonusValue);
    const std::string number = ec == std::errc {} ? std::string(buffer, end) : std::string();
    // A value of 12.5 gives "+ 12.5%" when isValue is false and "+ 12.5" when it is true.
    return "+ " + number + (bonus.isValue ? "" : "%");
}

void WatchTowerBonusItem::SetData(const ZRClient::ReportBonus& bonus)
{
    ViewEvents::SetText(lblContent, bonus.BonusName);
    ViewEvents::SetText(lblValue, ValueText(bonus));
}

const engine::MethodTable& WatchTowerBonus::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<WatchTowerBonus>(Component::Methods(), { { "OnClickMask", &WatchTowerBonus::OnClickMask } });
    return t;
}

void WatchTowerBonus::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(listView);
    map.Remap(itemTemplate);
}

void WatchTowerBonus::Awake()
{
    ViewEvents::SetText(lblTitle, ZR::Translate("dialogs.report.bonusdetails.title"));
    ListRows::Ask(listView, *this);
}

std::shared_ptr<IListItem> WatchTowerBonus::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = ShownRow(list, itemTemplate);
    if (!row)
        return nullptr;
    // An index outside the rows still returns the row, but leaves its labels as they were.
    if (index >= 0 && static_cast<size_t>(index) < bonuses.size())
        row->SetData(bonuses[static_cast<size_t>(index)]);
    return row;
}

void WatchTowerBonus::Show(const std::vector<ZRClient::ReportBonus>& rows)
{
    // The rows must be in place before ReloadData, because the list's callbacks read them from
    // here.
    bonuses = rows;
    if (auto* o = Object())
        o->SetActive(true);
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
}

void WatchTowerBonus::OnClickMask()
{
    // The owner's callback runs while the panel is still active; hiding comes last.
    if (onClose)
        onClose();
    if (auto* o = Object())
        o->SetActive(false);
}
