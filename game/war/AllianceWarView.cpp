/*
 * Shows the rallies or the defences of the alliance as a list, according to the page's type. Each
 * showing runs the mediator's OnCreate, which clears the page, settles the type and sends the
 * request. The answer is not handed to the page: a notification tells the mediator, and
 * fillRallyList then reads the reply stored in AllianceProxy. Taps on a row lead to the detail
 * page or to the map.
 */
#include "game/war/AllianceWarView.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/AllianceProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/mainscene/SceneProxy.h"
#include "game/war/AllianceWarAttackItemVO.h"
#include "game/war/AllianceWarDefendItemVO.h"
#include "game/war/AllianceWarItem.h"
#include "game/war/EnclosingCall.h"
#include "game/war/RallyStatusNotication.h"
#include "net/records/WarRecords.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include "ui/frame/ContentID.h"
#include <array>
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceWarView, AllianceWarViewMediator>();

// Turns each entry into a new record of the given kind and appends it in the reply's order. An
// absent list adds nothing, just like an empty one.
template <typename Item, typename Entry>
void AddRows(std::vector<std::shared_ptr<ZRClientVO>>& rows, const std::optional<std::vector<Entry>>& entries)
{
    if (!entries)
        return;
    for (const auto& entry : *entries) {
        auto item = std::make_shared<Item>();
        item->Seed(entry);
        rows.push_back(item);
    }
}

}

const engine::MethodTable& AllianceWarView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<AllianceWarView>(BaseListView::Methods(), {
        { "refreshRallyList", &AllianceWarView::refreshRallyList },
        { "clickWarRallyItem", &AllianceWarView::clickWarRallyItem },
        { "clickDefenseIco", &AllianceWarView::clickDefenseIco },
    });
    return t;
}

void AllianceWarView::Awake()
{
    (void)registered;
    BaseListView::Awake();
    ViewEvents::SetText(lblEmptyWarning, ZR::Translate("dialog.empty.Alliancewar"));
}

void AllianceWarView::refreshRallyList()
{
    isRequesting = true;
    // The list may still be empty from before, and the notice must not claim so while the answer
    // is awaited.
    ShowEmptyNotice(false);
    // The busy indicator needs the list's object as its trigger. Without a list it is skipped, but
    // the request still goes out.
    if (auto list = listView.Get()) {
        auto busy = std::make_shared<NetIndicatorVO>();
        busy->trigger = list->ObjectPtr();
        busy->POS = INDICATOR_POS::LIST;
        busy->Mask = true;
        NetIndicatorManager::Instance().ShowIndicator(CITY_HALLOFWAR_MARCH_LIST, busy);
    }
    if (auto net = NetProxy::Instance())
        net->OnGetHallofwarRallyList();
}

void AllianceWarView::fillRallyList()
{
    isRequesting = false;
    // The rows are rebuilt from nothing, so a repeated notification leaves no duplicates. Without
    // a stored reply, or with a type other than rally or defence, the page ends up empty and shows
    // its notice.
    datas.clear();
    auto alliance = AllianceProxy::Instance();
    const auto reply = alliance ? alliance->RallyListResponse() : nullptr;
    if (reply) {
        if (type == TYPE_WAR_RALLY)
            AddRows<AllianceWarAttackItemVO>(datas, reply->rally_attack);
        else if (type == TYPE_WAR_DEFENSE)
            AddRows<AllianceWarDefendItemVO>(datas, reply->rally_defend);
    }
    ShowEmptyNotice(datas.empty());
    if (auto list = listView.Get())
        list->ReloadData();
    // Called after the rows are in place, and skipped when there is no reply to count from.
    if (reply)
        War::CallEnclosing(Object(), "updateAllianceWarPoints");
}

std::shared_ptr<IListItem> AllianceWarView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto item = BaseListView::ItemForRowAtIndexPath(list, index);
    auto row = std::dynamic_pointer_cast<AllianceWarItem>(item);
    // An item of another kind or an index beyond the records goes back as the base class made it.
    if (row && index >= 0 && static_cast<size_t>(index) < datas.size()) {
        // Copies of the hidden template come hidden.
        row->SetVisible(true);
        row->SetItemIndex(index);
        row->initData(std::static_pointer_cast<AllianceWarItemVO>(datas[static_cast<size_t>(index)]));
    }
    return item;
}

void AllianceWarView::clickWarRallyItem(const std::any& record)
{
    if (auto w = window.Get())
        w->ShowContent(std::string(ContentID::ALLIANCEWARRALLYVIEW_CONTENT), record);
}

void AllianceWarView::clickDefenseIco(const std::any& position)
{
    // The cast matches this exact array type and gives null for anything else, so a tap with
    // another payload does nothing instead of throwing.
    const auto* at = std::any_cast<std::array<int32_t, 2>>(&position);
    auto scene = SceneProxy::Instance();
    if (at && scene)
        scene->GoToMap((*at)[0], (*at)[1], -1, true, nullptr);
}

void AllianceWarViewMediator::OnCreate(const std::any& data)
{
    auto view = m_view.Get();
    if (!view)
        return;
    int32_t type = view->type;
    // A type already set wins over the data: a page of type 2 opened with 1 stays at 2. The data
    // counts only while the type is 0, and only as an int32_t.
    if (type == 0)
        if (const auto* number = std::any_cast<int32_t>(&data))
            type = *number;
    view->clearData();
    // Written after clearData so that clearing cannot lose the type, and before the request
    // because fillRallyList chooses its entries by it.
    view->type = type;
    view->initUI();
    view->refreshRallyList();
}

ZR::MVC::NotificationInterests AllianceWarViewMediator::ListNotificationInterests()
{
    return { { RallyStatusNotication::UPDATE_RALLY_NOTIFACTION, [this](const ZR::MVC::NotificationPtr&) {
                  auto view = m_view.Get();
                  // A page that is not on screen ignores the update; it asks for the list afresh
                  // when it is next shown.
                  if (view && view->Object() && view->Object()->ActiveInHierarchy())
                      view->fillRallyList();
              } } };
}
