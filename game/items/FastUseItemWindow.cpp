/*
 * Runs a window that tops up a meter with items. The mediator's OnCreate turns a list of item ids
 * into table records for SetUI, which fills the list, picks the first row and starts a repeating
 * refresh of the stamina or action meter. A row tap arrives as clickItem, and Pick moves the
 * highlight and swaps the use and buy buttons; preItemID holds the picked id that those buttons
 * send. Inventory changes reach ChangePlayerItem through the mediator and update, re-pick or drop
 * the row, and the quick window is hidden when no row is left.
 */
#include "game/items/FastUseItemWindow.h"
#include "content/tables/ItemConstants.h"
#include "core/constants/ColorConstants.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/items/GetAndUseItem.h"
#include "game/items/ItemNotication.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemRowParts.h"
#include "game/items/StoreProxy.h"
#include "game/player/PlayerProxy.h"
#include "ui/list/VisibleRows.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/QuickWindow.h"
#include <algorithm>
#include <charconv>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<FastUseItemWindow, FastUseItemWindowMediator>();

constexpr engine::Color ACTION_TEXT_COLOR { 0.9882353f, 1, 0.8f, 1 };

void SetShown(engine::Component* widget, bool on)
{
    if (widget && widget->Object())
        widget->Object()->SetActive(on);
}

void HideQuickWindow()
{
    if (auto quick = QuickWindow::instance.Get())
        quick->Hide();
}

// "{0}/{1}  {2}".
std::string Meter(int64_t current, int64_t cap, const std::string& time)
{
    return ExtraMethods::FormatWithComma(current) + "/" + ExtraMethods::FormatWithComma(cap) + "  " + time;
}

// A cap of 0 or less gives 0 instead of a division by zero. The result is not limited to 1: 150 of
// 120 gives 1.25.
float Share(int64_t current, int64_t cap) { return cap > 0 ? static_cast<float>(current) / static_cast<float>(cap) : 0.f; }

}

const engine::MethodTable& FastUseItemWindow::Methods() const
{
    // Names are matched as text: the rows send "clickItem", and SetUI starts "SetStamina" and
    // "SetAction" through InvokeRepeating, so renaming a key means changing those strings too.
    static const engine::MethodTable t = engine::MethodTable::Of<FastUseItemWindow>(ZRContent::Methods(),
        { { "clickItem", &FastUseItemWindow::clickItem }, { "Use", &FastUseItemWindow::Use }, { "GetAndUse", &FastUseItemWindow::GetAndUse },
            { "SetStamina", &FastUseItemWindow::SetStamina }, { "SetAction", &FastUseItemWindow::SetAction } });
    return t;
}

void FastUseItemWindow::Awake()
{
    (void)registered;
    if (auto label = lbblUse.Get())
        label->SetText(ZR::Translate("common.use"));
    if (auto label = lblgetUse.Get())
        label->SetText(ZR::Translate("common.buyanduse"));
    auto list = listView.Get();
    if (!list)
        return;
    list->Init();
    std::weak_ptr<FastUseItemWindow> weak = std::static_pointer_cast<FastUseItemWindow>(shared_from_this());
    list->AskRowsOf(weak);
}

void FastUseItemWindow::OnDestroy() { CancelInvoke(); }

std::shared_ptr<IListItem> FastUseItemWindow::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto tmpl = itemTemplate.Get();
    if (!tmpl || index < 0 || static_cast<size_t>(index) >= itemList.size())
        return nullptr;
    auto row = std::dynamic_pointer_cast<GetAndUseItem>(list.DequeueReusableItem(std::string(GetAndUseItem::TYPE_NAME)));
    if (!row)
        row = list.CreateNewItem(tmpl);
    if (!row)
        return nullptr;
    row->SetVisible(true);
    row->initUI();
    row->initData(itemList[static_cast<size_t>(index)], true);
    // Must follow initData, which sets row->ID and switches the highlight off; the other way round
    // the picked row would come back without its highlight.
    row->setSelect(row->ID == preItemID);
    return row;
}

std::shared_ptr<GetAndUseItem> FastUseItemWindow::VisibleRow(int32_t id) const
{
    return VisibleRowWithId(listView, &GetAndUseItem::ID, id);
}

int32_t FastUseItemWindow::FirstType() const { return itemList.empty() || !itemList.front() ? 0 : ItemProxy::getItemGDSType(itemList.front()->id()); }

bool FastUseItemWindow::isStamina() const { return FirstType() == static_cast<int32_t>(ItemTypeConstants::STAMINA_ADD); }

bool FastUseItemWindow::isAction() const { return FirstType() == static_cast<int32_t>(ItemTypeConstants::CAMPSITE_ACTION); }

void FastUseItemWindow::SetUI(std::vector<ItemPtr> rows)
{
    itemList = std::move(rows);
    if (auto list = listView.Get())
        list->ReloadData();
    if (itemList.empty())
        return;
    // Takes the same path as a tap. The first record must not be null here; OnCreate adds no null
    // ones.
    clickItem(std::to_string(itemList.front()->id()));
    if (isStamina()) {
        if (auto sprite = slider_fore.Get())
            sprite->SetSpriteName(std::string(STAMINA_BAR));
        if (auto sprite = ico.Get())
            sprite->SetSpriteName(std::string(STAMINA_ICON));
        if (auto label = lblProgress.Get())
            label->SetColor(ColorConstants::COST_GREEN_COLOR_TINT);
        SetStamina();
        // Again on the next frame: while the quick window is still opening it does not hide,
        // so a full meter closes the window from there.
        InvokeRepeating("SetStamina", 0, 1);
    } else if (isAction()) {
        if (auto sprite = slider_fore.Get())
            sprite->SetSpriteName(std::string(ACTION_BAR));
        if (auto label = lblProgress.Get())
            label->SetColor(ACTION_TEXT_COLOR);
        if (auto sprite = ico.Get())
            sprite->SetSpriteName(std::string(ACTION_ICON));
        SetAction();
        // The first repeat waits a second because SetAction has just run, and a full action meter
        // sends no notification that would need repeating sooner.
        InvokeRepeating("SetAction", 1, 1);
    }
}

void FastUseItemWindow::clickItem(std::string id)
{
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The whole text must be a number that fits 32 bits: "120" passes, while "120x", an empty text
    // and "3000000000" are logged and ignored.
    if (ec != std::errc {} || end != id.data() + id.size()) {
        ZRLog::PrintfWarning("FastUseItemWindow: no item id \"" + id + "\"");
        return;
    }
    Pick(value);
}

void FastUseItemWindow::Pick(int32_t id)
{
    auto items = ItemProxy::Instance();
    if (!items)
        return;
    // The player's record comes first because its count decides between the two buttons below; the
    // table record stands in when there is none.
    ItemPtr record = items->getPlayerItemVO(id);
    if (!record)
        record = items->getGdsItemRecord(id);
    if (!record)
        return;
    if (auto label = lblDecs.Get())
        label->SetText(record->desc());
    // Picking the same item again stops after the description. Callers that need price and buttons
    // redone set preItemID to -1 first.
    if (id == preItemID)
        return;
    // The old row is found through preItemID, so this must happen before the new id is stored.
    // Rows out of view get their highlight in ItemForRowAtIndexPath.
    if (auto row = VisibleRow(preItemID))
        row->setSelect(false);
    preItemID = id;
    if (auto row = VisibleRow(id))
        row->setSelect(true);
    if (auto label = lblGold.Get())
        ItemProxy::setPriceTextColor(*label, StoreProxy::getStorePrice(id));
    const bool held = record->count >= 1;
    SetShown(use.Get().get(), held);
    SetShown(getUse.Get().get(), !held);
}

void FastUseItemWindow::SetStamina()
{
    auto player = PlayerProxy::Instance();
    if (!player)
        return;
    const int32_t current = player->CurrentStamina();
    const int32_t cap = player->TotalStamina();
    const int32_t left = player->StaminaLeftTime();
    if (auto label = lblProgress.Get())
        label->SetText(Meter(current, cap, Formatter::FormatTime(left, false)));
    if (auto bar = slider.Get())
        bar->SetValue(Share(current, cap));
    // With no time left this goes out on each tick, and the mediator answers it by hiding the
    // quick window.
    if (left < 1)
        DefaultNotication::Send(DefaultNotication::STAMINA_FULL);
}

void FastUseItemWindow::SetAction()
{
    auto player = PlayerProxy::Instance();
    if (!player)
        return;
    const int32_t current = player->CurrentAction();
    const int32_t cap = player->TotalAction();
    const int32_t left = player->ActionLeftTime();
    if (auto label = lblProgress.Get())
        label->SetText(Meter(current, cap, left < 1 ? std::string() : Formatter::FormatTime(left, false)));
    // Points above the cap, such as 150 of 100, give 1.5, which is held at 1 for the bar while the
    // label shows the real numbers.
    if (auto bar = slider.Get())
        bar->SetValue(std::min(1.f, Share(current, cap)));
}

void FastUseItemWindow::Request(const engine::Weak<engine::UIButton>& button, bool buy) { ItemRowParts::RequestOne(preItemID, buy, button); }

void FastUseItemWindow::Use() { Request(use, false); }

void FastUseItemWindow::GetAndUse() { Request(getUse, true); }

void FastUseItemWindow::resetSelection()
{
    if (itemList.empty())
        return;
    if (auto list = listView.Get()) {
        list->ReloadData();
        list->ResetPosition();
    }
    if (auto row = VisibleRow(preItemID))
        row->setSelect(false);
    // Makes the stored id differ from the first row's, so Pick does not stop early when that row
    // was already the picked one.
    preItemID = -1;
    Pick(itemList.front()->id());
}

void FastUseItemWindow::ChangePlayerItem(int32_t id, int32_t)
{
    const auto listed = std::find_if(itemList.begin(), itemList.end(), [id](const ItemPtr& r) { return r && r->id() == id; });
    if (listed == itemList.end())
        return;
    auto items = ItemProxy::Instance();
    if (!items || !items->isShowGetOrUseItem(id)) {
        itemList.erase(listed);
        if (itemList.empty()) {
            HideQuickWindow();
            return;
        }
        resetSelection();
        return;
    }
    if (auto row = VisibleRow(id))
        row->setNumber(items->getPlayerItemCount(id));
    // The record is checked before preItemID is cleared: Pick returns early without one and would
    // leave -1 as the pick.
    if (id != preItemID || !(items->getPlayerItemVO(id) || items->getGdsItemRecord(id)))
        return;
    // Forces a full pick of the same item; when its count falls from 1 to 0, this swaps use for
    // buy-and-use.
    preItemID = -1;
    Pick(id);
}

void FastUseItemWindowMediator::OnCreate(const std::any& data)
{
    const auto* ids = std::any_cast<std::vector<int32_t>>(&data);
    auto view = std::dynamic_pointer_cast<FastUseItemWindow>(Page());
    if (!ids || !view) {
        ZRLog::PrintfWarning(std::string(NAME) + ": the dialog data is no item id list");
        return;
    }
    auto items = ItemProxy::Instance();
    std::vector<ItemPtr> rows;
    // Keeps the caller's order, so the first id that passes both checks decides the meter. Ids
    // that may not be offered or have no table record are dropped; without a proxy the window gets
    // an empty list.
    if (items)
        for (const int32_t id : *ids)
            if (items->isShowGetOrUseItem(id))
                if (auto record = items->getGdsItemRecord(id))
                    rows.push_back(record);
    view->SetUI(std::move(rows));
}

ZR::MVC::NotificationInterests FastUseItemWindowMediator::ListNotificationInterests()
{
    return {
        { DefaultNotication::STAMINA_FULL, [](const ZR::MVC::NotificationPtr&) { HideQuickWindow(); } },
        { ItemNotication::PLAYER_ITEM_CHANGE,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto view = std::dynamic_pointer_cast<FastUseItemWindow>(Page());
                auto changed = std::dynamic_pointer_cast<ItemNotication>(n);
                // Changes are passed on just while the window is active in the scene.
                if (view && view->Object() && view->Object()->ActiveInHierarchy() && changed && changed->item)
                    view->ChangePlayerItem(changed->item->id(), changed->item->count);
            } },
    };
}
