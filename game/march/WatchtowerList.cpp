/*
 * Shows the watchtower's marches as rows of two and connects the page to the model, the window and
 * the server. The mediator fetches the list from the model when the page is created and on every
 * update notification, then hands it to SetData. SetData stores it before the reload, because the
 * row callbacks set up in Awake read that stored list. Taps and the ignore button travel the other
 * way, through handlers that the mediator installs on registration and clears on removal.
 */
#include "game/march/WatchtowerList.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/catalogue/NetProxy.h"
#include "game/march/WatchTowerVO.h"
#include "game/march/WatcherTowerProxy.h"
#include "game/march/WatchtowerItem.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/UIHelpContent.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <any>

namespace {

// Initialised at program start for its side effect, which is to pair the page type with its
// mediator.
const bool registered = ZR::MVC::RegisterAttribute::Register<WatchtowerList, WatchtowerListMediator>();

}

const engine::MethodTable& WatchtowerList::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<WatchtowerList>(
        ZRContent::Methods(), { { "OnIgnore", &WatchtowerList::OnIgnore }, { "OnHelp", &WatchtowerList::OnHelp } });
    return t;
}

void WatchtowerList::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(listView);
    map.Remap(itemTemplate);
    map.Remap(emptyWarning);
    map.Remap(lblEmpty);
    map.Remap(btnHelp);
    map.Remap(helpContent);
    map.Remap(btnIgnore);
    map.Remap(lblIgnore);
}

void WatchtowerList::Awake()
{
    (void)registered;
    ViewEvents::SetText(lblIgnore, ZR::Translate("common.ignoreall"));
    ViewEvents::SetText(lblEmpty, ZR::Translate("dialog.empty.watchtower"));
    // Stays disabled until SetData finds a march that is not ignored yet.
    Utils::disabledButton(btnIgnore.Get().get());
    ViewEvents::SetActive(emptyWarning, false);
    if (auto help = helpContent.Get()) {
        if (auto* o = help->Object())
            o->SetLocalPosition({ 250, -165, 0 });
        ViewEvents::SetActive(helpContent, false);
        // The panel is given this callback itself, so a strong pointer inside it could keep the
        // panel alive through its own closure.
        const engine::Weak<UIHelpContent> panel = help;
        const engine::Weak<engine::UIButton> button = btnHelp;
        help->SetAttr(ZR::Translate("common.watchtower"), ZR::Translate("building.watchtower.tips"),
            [panel, button] {
                // OnHelp hides the button while the panel is open, so closing the panel brings it
                // back.
                ViewEvents::SetActive(button, true);
                if (auto p = panel.Get())
                    p->Hide();
            },
            true);
    }
    auto view = listView.Get();
    if (!view)
        return;
    view->Init();
    // The list view keeps both callbacks below. With weak references they do not hold the page
    // alive, and they answer 0 rows or null once it is gone.
    const engine::Weak<WatchtowerList> self(std::static_pointer_cast<WatchtowerList>(shared_from_this()));
    view->numOfRows = [self](ZRListView&) {
        auto page = self.Get();
        // Two marches share a row, rounded up: 5 records give (5 + 1) / 2 = 3 rows, 4 give 2, and
        // none gives 0.
        return page ? static_cast<int>((page->list.size() + 1) / 2) : 0;
    };
    view->itemForRowAtIndexPath = [self](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
        auto page = self.Get();
        return page ? page->GetItem(l, index) : nullptr;
    };
}

void WatchtowerList::OnDestroy()
{
    ClickItemHandler = nullptr;
    ClickIngoreHandler = nullptr;
    ZRContent::OnDestroy();
}

std::shared_ptr<IListItem> WatchtowerList::GetItem(ZRListView& view, int index)
{
    auto row = std::dynamic_pointer_cast<DoubleWatchtowerItem>(view.DequeueReusableItem(std::string(DoubleWatchtowerItem::TYPE_NAME)));
    // Only a newly cloned row is made visible and given handlers. A reused one still has them, and
    // they pass on whatever record the item holds by then.
    if (!row) {
        auto templ = itemTemplate.Get();
        row = templ ? view.CreateNewItem(templ) : nullptr;
        if (!row)
            return nullptr;
        // Copies of the hidden template start hidden.
        row->SetVisible(true);
        const engine::Weak<WatchtowerList> self(std::static_pointer_cast<WatchtowerList>(shared_from_this()));
        for (const auto& side : { row->leftItem, row->rightItem })
            if (auto item = side.Get())
                item->OnClickItemHandler = [self](const Record& record) {
                    // The page's handler is looked up at tap time, so one that is set or cleared
                    // after the row was made still counts.
                    if (auto page = self.Get(); page && page->ClickItemHandler)
                        page->ClickItemHandler(record);
                };
    }
    // Row 2 of 5 records starts at index 4, and index 5 is past the end, so the right half gets
    // null. The clamp keeps a negative index from turning into a huge unsigned number.
    const size_t left = static_cast<size_t>(std::max(index, 0)) * 2;
    const int32_t level = WatcherTowerProxy::watchtowerLevel();
    row->SetData(left < list.size() ? list[left] : nullptr, left + 1 < list.size() ? list[left + 1] : nullptr, level);
    return row;
}

void WatchtowerList::SetData(const std::vector<Record>& records)
{
    // Has to come before ReloadData, since the row count and the row contents are both read from
    // this copy.
    list = records;
    auto view = listView.Get();
    // An empty list is reloaded too, otherwise the rows of the previous list would stay on screen
    // behind the warning.
    if (list.empty()) {
        if (view)
            view->ReloadData();
        ViewEvents::SetActive(emptyWarning, true);
        ViewEvents::SetActive(lblEmpty, true);
        Utils::disabledButton(btnIgnore.Get().get());
        return;
    }
    ViewEvents::SetActive(emptyWarning, false);
    ViewEvents::SetActive(lblEmpty, false);
    if (view)
        view->ReloadData();
    // One march with ignore at 0 is enough to enable the button. Null entries do not count as
    // open.
    const bool anyOpen = std::any_of(list.begin(), list.end(), [](const Record& r) { return r && r->ignore == 0; });
    if (anyOpen)
        Utils::enabledButton(btnIgnore.Get().get());
    else
        Utils::disabledButton(btnIgnore.Get().get());
}

void WatchtowerList::OnIgnore()
{
    if (ClickIngoreHandler)
        ClickIngoreHandler();
}

void WatchtowerList::OnHelp()
{
    ViewEvents::SetActive(btnHelp, false);
    if (auto help = helpContent.Get())
        help->Show();
}

WatchtowerListMediator::WatchtowerListMediator(const std::shared_ptr<WatchtowerList>& view) : ZRContentMediator(NAME, view) { }

void WatchtowerListMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    // The page itself stores this handler, so a strong pointer in the capture would form a cycle
    // and the page would never be freed.
    const engine::Weak<WatchtowerList> page = view;
    view->ClickItemHandler = [page](const WatchtowerList::Record& record) {
        auto list = page.Get();
        auto window = list ? list->window.Get() : nullptr;
        // The std::any holds a copy of the shared pointer, so the details keep their record even
        // if the list is refilled meanwhile.
        if (window)
            window->ShowContent(std::string(ContentID::WATCH_TOWER_DETAILS), std::any(record));
    };
    view->ClickIngoreHandler = [] { IgnoreAll(); };
}

void WatchtowerListMediator::OnRemove()
{
    // Without handlers a late tap on a page that is still visible has no effect.
    if (auto view = View()) {
        view->ClickItemHandler = nullptr;
        view->ClickIngoreHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void WatchtowerListMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("common.watchtower"));
    Refill();
}

ZR::MVC::NotificationInterests WatchtowerListMediator::ListNotificationInterests()
{
    // The message content is not used. Each notification just reads the whole list from the model
    // again.
    return { { WatcherTowerProxy::UPDATE_WATCH_TOWER, [this](const ZR::MVC::NotificationPtr&) { Refill(); } } };
}

void WatchtowerListMediator::Refill()
{
    auto view = View();
    auto model = WatcherTowerProxy::Instapnce();
    if (view && model)
        view->SetData(model->WatchtowerList());
}

void WatchtowerListMediator::IgnoreAll()
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    // The new list is requested only in the reply, so the request cannot overtake the ignore. The
    // proxy is looked up again because it may be gone by then. Nothing is marked as ignored
    // locally.
    net->OnIgnoreWaterTowerState([] {
        if (auto again = NetProxy::Instance())
            again->OnGetWaterTowerMarchInfo();
    });
}
