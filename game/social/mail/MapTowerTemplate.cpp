/*
 * Shows the messages of one mail type as a list: a head at index 0, a row for each loaded message,
 * and a load-more row while HasMore holds. Show copies the messages and starts at page 1; the list
 * then asks for the count, heights and rows, and those three methods must agree on the index
 * layout. A tap on the last row runs LoadMore, which appends a page and reloads.
 */
#include "game/social/mail/MapTowerTemplate.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/mainscene/SceneProxy.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/mail/MessageProxy.h"
#include "game/social/mail/MessageSummaryVO.h"
#include "game/social/mail/TemplateList.h"
#include "game/social/reports/MapTowerContent.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ListViewItemMoreLoading.h"
#include "ui/list/ReusedRow.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <string>

// Covers each widget SetData writes to, including the four in every resource cell. A widget field
// added to the row needs its own call here.
void MapTowerListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    for (auto* l : { &lblSubTitle, &lblNew, &lblTime, &lblResDesc, &lblDesc })
        map.Remap(*l);
    map.Remap(linkCoord);
    for (auto& r : resources) {
        map.Remap(r.row);
        map.Remap(r.ico);
        map.Remap(r.lblName);
        map.Remap(r.lblAmount);
    }
}

void MapTowerListItem::Awake()
{
    ViewEvents::SetText(lblNew, ZR::Translate("common.new"));
    // Added once here and not in SetData, which runs again whenever the row is filled and would
    // add another handler each time. The coordinates arrive as arguments, so the handler needs
    // nothing from the row.
    if (auto link = linkCoord.Get())
        link->OnLinkHandler.Add([](int x, int y, int) {
            if (auto scenes = SceneProxy::Instance())
                scenes->GoToMap(x, y, -1, true, nullptr);
        });
}

void MapTowerListItem::SetData(const std::shared_ptr<ZRClient::MapTowerContent>& content)
{
    if (!content)
        return;
    ViewEvents::SetText(lblSubTitle, content->subTitle());
    ViewEvents::SetActive(lblNew, content->isNew());
    if (auto link = linkCoord.Get())
        link->SetLinkText(content->x(), content->y(), -1);
    ViewEvents::SetText(lblTime, content->formatTime());
    const bool destroyed = content->msgType() == 17;
    ViewEvents::SetActive(lblResDesc, destroyed);
    // Type 17 leaves the list of kinds empty, so the loop below switches all resource cells off.
    const auto kinds = destroyed ? std::vector<int32_t> {} : content->resource_types();
    if (destroyed)
        ViewEvents::SetText(lblResDesc, content->resDesc());
    for (size_t i = 0; i < resources.size(); ++i) {
        auto& r = resources[i];
        // With two kinds, cells 0 and 1 are shown and the rest hidden. Hiding is explicit because
        // a reused row may still show cells from its last message; kinds beyond the last cell are
        // not shown.
        const bool shown = i < kinds.size();
        ViewEvents::SetActive(r.row, shown);
        if (!shown)
            continue;
        if (auto ico = r.ico.Get())
            ico->SetSpriteName(ZRClient::MapTowerContent::getResIcoByType(kinds[i]));
        ViewEvents::SetText(r.lblName, ZRClient::MapTowerContent::getResDescByType(kinds[i]));
        ViewEvents::SetText(r.lblAmount, " +" + ExtraMethods::FormatWithComma(content->getGathered_amountByType(kinds[i])));
    }
    ViewEvents::SetText(lblDesc, content->desc());
}

void MapTowerTemplate::RemapReferences(const engine::ReferenceMap& map)
{
    BaseMessageContentTemplate::RemapReferences(map);
    map.Remap(listView);
    map.Remap(headItemTemplate);
    map.Remap(itemTemplate);
    map.Remap(moreTemplate);
}

void MapTowerTemplate::Awake() { TemplateList::Wire(*this, ITEM_HEIGHT); }

void MapTowerTemplate::Show(const ZRClient::MessageSummaryPtr& row)
{
    BaseMessageContentTemplate::Show(row);
    if (!row)
        return;
    type = row->type();
    contentList = row->contentList();
    hasContentList = true;
    currentPage = 1;
    const auto messages = MessageProxy::Instance();
    // Without the proxy, the total falls back to the number of messages already loaded.
    total = messages ? messages->GetMessageCountByType(type) : static_cast<int32_t>(contentList.size());
    if (contentList.empty())
        return;
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
}

int MapTowerTemplate::GetTotalNum(ZRListView&) const
{
    if (!hasContentList)
        return 0;
    // With 20 messages this gives 21, or 22 when there are more to load: the head, indexes 1 to
    // 20, and the load-more row at 21.
    return static_cast<int>(contentList.size()) + 1 + (HasMore() ? 1 : 0);
}

float MapTowerTemplate::GetHeight(int index) const
{
    if (index == 0)
        return MessageHeadItem::HEIGHT;
    return static_cast<size_t>(index) <= contentList.size() ? ITEM_HEIGHT : MORE_HEIGHT;
}

std::shared_ptr<IListItem> MapTowerTemplate::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index == 0) {
        return MessageHeadItem::Take(list, headItemTemplate, message ? message->headbg() : std::string(), contentList.empty() ? nullptr : contentList[0]);
    }
    if (index < 0)
        return nullptr;
    if (static_cast<size_t>(index) <= contentList.size()) {
        auto row = ShownRow(list, itemTemplate);
        if (!row)
            return nullptr;
        // Index 0 is the head, so row 1 shows message 0. A message of another class becomes null
        // in the cast, and SetData then returns at once.
        row->SetData(std::dynamic_pointer_cast<ZRClient::MapTowerContent>(contentList[static_cast<size_t>(index - 1)]));
        return row;
    }
    if (static_cast<size_t>(index) != contentList.size() + 1 || !HasMore())
        return nullptr;
    // The handler holds the template weakly, so a row kept by the list does not keep a closed
    // template alive.
    std::weak_ptr<MapTowerTemplate> weak = std::static_pointer_cast<MapTowerTemplate>(shared_from_this());
    return ListViewItemMoreLoading::Take(list, moreTemplate.Get(), std::nullopt, [weak](const std::shared_ptr<ViewListItem>&, const std::shared_ptr<ItemEventArgs>&) {
        if (auto self = weak.lock())
            self->LoadMore();
    });
}

void MapTowerTemplate::LoadMore()
{
    const auto messages = MessageProxy::Instance();
    if (!messages)
        return;
    // Raised before the request: Show set page 1, so the first tap fetches page 2.
    ++currentPage;
    const auto page = messages->GetGroupedMessageListByType(type, currentPage);
    total = messages->GetMessageCountByType(type);
    contentList.insert(contentList.end(), page.begin(), page.end());
    if (auto list = listView.Get())
        list->ReloadData();
}
