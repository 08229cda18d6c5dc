/*
 * Runs a window that offers a set of items for use on a target. initData filters the payload's ids
 * into datas, picks the first item and calls updateUI, which sets title, price, buttons and
 * positions from the current pick; a row tap reaches updateUI through clickItem. The use buttons
 * send currentItemID and currCount through Request and then close the window unless the item type
 * keeps it open. The mediator closes it when the job held in obj ends and forwards inventory
 * changes to ChangePlayerItem. The type stored in obj decides which special cases apply.
 */
#include "game/items/GetAndUseItemWindow.h"
#include "content/LanguageManager.h"
#include "content/tables/ItemConstants.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/RoundToInt.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIToggle.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/Worker.h"
#include "game/city/WorkerNotication.h"
#include "game/items/GetAndUseItem.h"
#include "game/items/ItemNotication.h"
#include "game/items/ItemProxy.h"
#include "game/items/StoreProxy.h"
#include "game/march/MarchLineVO.h"
#include "game/march/UpdateMarchLineNotication.h"
#include "game/map/MapTypeConstants.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "game/war/RallyAttackLockedItem.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/list/VisibleRows.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/QuickWindow.h"
#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <vector>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<GetAndUseItemWindow, GetAndUseItemWindowMediator>();

using Type = ItemTypeConstants;

void SetShown(engine::Component* widget, bool on)
{
    if (widget && widget->Object())
        widget->Object()->SetActive(on);
}

// Moves a widget within its parent. An axis passed as nullopt keeps its value, and z is kept as
// well, so setPosition can change just the height of a button.
void Place(engine::Component* widget, std::optional<float> x, std::optional<float> y)
{
    if (!widget || !widget->Object())
        return;
    auto at = widget->Object()->LocalPosition();
    widget->Object()->SetLocalPosition({ x.value_or(at.x), y.value_or(at.y), at.z });
}

// The window stays open for these types whatever the reply.
bool StaysOpen(int32_t type)
{
    switch (static_cast<Type>(type)) {
    case Type::STAMINA_ADD:
    case Type::DRAGON_EXP_ADD:
    case Type::VIP_POINT:
    case Type::VIP_ACTIVE:
    case Type::HERO_EXPLORE_POINT:
    case Type::DRAGON_ADD_CLOSE:
    case Type::SECOND_QUEUE:
    case Type::MONSTER_SWORD_ADD:
    case Type::ROULETTE:
    case Type::ALLIANCE_BUILDING_VALUE:
        return true;
    default:
        return false;
    }
}

// A march speed-up keeps the window while the march has more than this many seconds left.
constexpr int32_t MARCH_SPEED_UP_KEEP_SECONDS = 4;

bool Offerable(int32_t id)
{
    auto items = ItemProxy::Instance();
    return items && items->isShowGetOrUseItem(id);
}

}

const engine::MethodTable& GetAndUseItemWindow::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<GetAndUseItemWindow>(BaseListView::Methods(),
        { { "onClickUse", &GetAndUseItemWindow::onClickUse }, { "onClickGetUse", &GetAndUseItemWindow::onClickGetUse },
            { "OnClickGet", &GetAndUseItemWindow::OnClickGet }, { "onClickOther", &GetAndUseItemWindow::onClickOther },
            { "onSliderChange", &GetAndUseItemWindow::onSliderChange }, { "onInputReturn", &GetAndUseItemWindow::onInputReturn },
            { "onClickSub", &GetAndUseItemWindow::onClickSub }, { "onClickAdd", &GetAndUseItemWindow::onClickAdd },
            { "clickItem", &GetAndUseItemWindow::clickItem }, { "Close", &GetAndUseItemWindow::Close } });
    return t;
}

int32_t GetAndUseItemWindow::FirstId() const { return itemData && !itemData->ids.empty() ? itemData->ids.front() : 0; }

void GetAndUseItemWindow::Close()
{
    if (auto quick = QuickWindow::instance.Get())
        quick->Hide();
}

void GetAndUseItemWindow::initData(const std::shared_ptr<GetAndUseItemData>& data)
{
    (void)registered;
    itemData = data;
    // Held as std::any because the target differs by feature: the code below looks for a rally
    // slot, a worker job or a list of numbers, and a cast to the wrong type gives null.
    obj = data ? data->obj : std::any {};
    initUI();
    otherType = 0;
    datas.clear();
    auto items = ItemProxy::Instance();
    if (data && items) {
        for (const int32_t id : data->ids) {
            if (!items->isShowGetOrUseItem(id))
                continue;
            if (auto record = items->getGdsItemRecord(id))
                datas.push_back(record);
            // One removal item among the offered ids is enough to show the extra button, whichever
            // row it is in.
            if (otherType < 1 && ItemProxy::getItemGDSType(id) == static_cast<int32_t>(Type::REMOVE))
                otherType = static_cast<int32_t>(Type::REMOVE);
        }
    }
    if (!datas.empty()) {
        setItemID(std::static_pointer_cast<ZRClient::ItemVO>(datas.front())->id());
        // Set before the reload, since the rows read isDrag as they are built. Dragging starts at
        // the fourth row: 3 items give false, 4 give true.
        isDrag = datas.size() > 3;
    }
    if (auto list = listView.Get())
        list->ReloadData();
    updateUI();
}

std::shared_ptr<IListItem> GetAndUseItemWindow::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = std::dynamic_pointer_cast<GetAndUseItem>(BaseListView::ItemForRowAtIndexPath(list, index));
    if (!row || index < 0 || static_cast<size_t>(index) >= datas.size())
        return row;
    // A fresh copy of the hidden template starts hidden.
    row->SetVisible(true);
    auto item = std::static_pointer_cast<ZRClient::ItemVO>(datas[static_cast<size_t>(index)]);
    row->initData(item, isDrag);
    auto object = row->ObjectPtr();
    // A row without a tutorial marker is left as it is. With one, item 120 gets the marker id
    // "SpeedupItem_120", rewritten here because a reused row still has the id of its earlier item.
    if (auto marker = object ? object->GetComponent<TutorialHighlightTargetMarker>() : nullptr; marker && item)
        marker->ID = "SpeedupItem_" + std::to_string(item->id());
    return row;
}

void GetAndUseItemWindow::clickItem(std::string id)
{
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
    if (ec != std::errc {} || end != id.data() + id.size()) {
        ZRLog::PrintfWarning("GetAndUseItemWindow: no item id \"" + id + "\"");
        return;
    }
    setItemID(value);
    updateUI();
}

void GetAndUseItemWindow::setItemID(int32_t id)
{
    // The old pick is saved before it is overwritten, because selected() needs it to clear the old
    // highlight. Each call shifts the pair, so a second call before updateUI would lose the row
    // that is still highlighted.
    preItemID = currentItemID;
    currentItemID = id;
    if (itemData && itemData->selectItem)
        itemData->selectItem(id);
}

std::shared_ptr<GetAndUseItem> GetAndUseItemWindow::VisibleRow(int32_t id) const
{
    return VisibleRowWithId(listView, &GetAndUseItem::ID, id);
}

void GetAndUseItemWindow::selected()
{
    if (Rows() == 1)
        return;
    // Clearing comes before setting, so that tapping the picked row again, where both ids are
    // equal, leaves it highlighted.
    if (preItemID >= 0)
        if (auto row = VisibleRow(preItemID))
            row->setSelect(false);
    if (auto row = VisibleRow(currentItemID))
        row->setSelect(true);
}

ItemPtr GetAndUseItemWindow::PickedRecord() const
{
    auto items = ItemProxy::Instance();
    if (!items)
        return nullptr;
    if (auto held = items->getPlayerItemVO(currentItemID))
        return held;
    return items->getGdsItemRecord(currentItemID);
}

void GetAndUseItemWindow::updateUI()
{
    selected();
    const auto record = PickedRecord();
    if (!record)
        return;
    const size_t n = Rows();
    // The layout has three forms: up to one row, two rows, three or more. From the fourth row on
    // the title is narrower by MANY_ROWS_SHIFT, and setPosition moves it by that same amount.
    int32_t width = n < 2 ? ONE_ITEMS_TITLE_WIDTH : n == 2 ? TWO_ITEMS_TITLE_WIDTH : THREE_MORE_TITLE_WIDTH;
    if (n > 3)
        width -= MANY_ROWS_SHIFT;
    auto title = titleText.Get();
    if (title) {
        title->SetWidth(width);
        title->SetText(itemData && !itemData->title.empty() ? itemData->title : ItemProxy::getItemDesc(currentItemID));
    }
    // The unit price must be read before the price label is written below, and the count goes back
    // to 1 with each full refresh.
    storePrice = StoreProxy::getStorePrice(currentItemID);
    currCount = 1;
    if (record->count < 1)
        setGetAndUseNoItem(record);
    else
        setGetAndUsehaveItem(record);
    if (auto label = goldNumber.Get())
        ItemProxy::setPriceTextColor(*label, static_cast<int64_t>(currCount) * storePrice);
    if (!thisInitUI) {
        thisInitUI = true;
        if (auto label = useText.Get())
            label->SetText(ZR::Translate("common.use"));
        if (auto label = getUseText.Get())
            label->SetText(ZR::Translate("common.buyanduse"));
    }
    if (auto block = checkboxObject.Get())
        ShowRallyChoices(*block);
    // Comes last because setPosition checks whether the slider is showing, which the have-item and
    // no-item steps above may change.
    setPosition();
}

void GetAndUseItemWindow::ShowRallyChoices(engine::SceneObject& block)
{
    // The pointer form of any_cast gives null when obj holds another type, so a window opened for
    // something else hides the block.
    const auto* rally = std::any_cast<std::shared_ptr<RallyAttackLockedItem>>(&obj);
    const auto slot = rally ? *rally : nullptr;
    // An alliance building's dominion slot takes no choice.
    const bool dominion = slot && slot->rallyVO && slot->rallyVO->d_objtype == static_cast<int32_t>(MapTypeConstants::ALLIANCE_BUILDING) &&
        currentItemID == ItemProxy::ID_RALLY_ALLIANCE_DOMINION;
    if (!slot || dominion) {
        block.SetActive(false);
        return;
    }
    block.SetActive(true);
    auto first = checkbox1.Get();
    auto second = checkbox2.Get();
    // Each refresh puts the choice back to the first box, also after a tap on another item.
    if (first)
        first->Set(true, false);
    if (second)
        second->Set(false, false);
    if (auto label = checkbox1Text.Get())
        label->SetText(ZR::Translate(slot->checkbox1Label));
    if (auto label = checkbox2Text.Get())
        label->SetText(ZR::Translate(slot->checkbox2Label));
    // The slot is shared with obj, which Request passes on with the item, so the toggles stay
    // reachable from there when the request is made.
    slot->checkbox1 = first;
    slot->checkbox2 = second;
}

void GetAndUseItemWindow::setGetAndUsehaveItem(const ItemPtr&)
{
    if (auto block = gold.Get())
        block->SetActive(false);
    SetShown(getUse.Get().get(), false);
    SetShown(use.Get().get(), true);
    // The count controls are hidden for items that isPlayerItem accepts; for others they keep the
    // state they had.
    if (auto items = ItemProxy::Instance(); items && items->isPlayerItem(currentItemID)) {
        SetShown(countSlider.Get().get(), false);
        SetShown(countInput.Get().get(), false);
    }
}

void GetAndUseItemWindow::setGetAndUseNoItem(const ItemPtr& record)
{
    if (!record || record->count >= 1)
        return;
    if (auto block = gold.Get())
        block->SetActive(true);
    SetShown(getUse.Get().get(), true);
    SetShown(use.Get().get(), false);
    SetShown(countSlider.Get().get(), false);
    SetShown(countInput.Get().get(), false);
}

void GetAndUseItemWindow::setPosition()
{
    const size_t n = Rows();
    const Positions& table = n < 2 ? ONE_ITEMS_POS : n == 2 ? TWO_ITEMS_POS : THREE_MORE_ITEMS_POS;
    const SliderGeometry& geometry = n < 2 ? ONE_ITEM_SLIDER : n == 2 ? TWO_ITEM_SLIDER : THREE_ITEM_SLIDER;
    const int32_t baseWidth = n < 2 ? ONE_ITEMS_TITLE_WIDTH : n == 2 ? TWO_ITEMS_TITLE_WIDTH : THREE_MORE_TITLE_WIDTH;
    const int32_t width = n > 3 ? baseWidth - MANY_ROWS_SHIFT : baseWidth;
    auto slider = countSlider.Get();
    const bool sliderShowing = slider && slider->Object() && slider->Object()->ActiveSelf();

    if (slider) {
        Place(slider.get(), static_cast<float>(table[SLIDER].first), static_cast<float>(table[SLIDER].second));
        if (auto back = slider->Background.Get())
            back->SetWidth(geometry[0]);
        if (auto fore = slider->Foreground.Get())
            fore->SetWidth(geometry[1]);
        if (auto* o = slider->Object()) {
            if (auto add = o->Find("add_btn")) {
                const auto at = add->LocalPosition();
                add->SetLocalPosition({ static_cast<float>(geometry[2]), at.y, at.z });
            }
            if (auto sub = o->Find("sub_btn")) {
                const auto at = sub->LocalPosition();
                sub->SetLocalPosition({ static_cast<float>(geometry[3]), at.y, at.z });
            }
        }
    }
    if (auto input = countInput.Get())
        Place(input.get(), static_cast<float>(table[INPUT].first), static_cast<float>(table[INPUT].second));

    if (auto title = titleText.Get()) {
        int32_t x = table[TITLE].first + (n > 3 ? MANY_ROWS_SHIFT : 0);
        // Without the slider, three or more rows use the one-row height for the title; two rows
        // keep their own.
        const int32_t y = n >= 3 && !sliderShowing ? ONE_ITEMS_POS[TITLE].second : table[TITLE].second;
        if (LanguageManager::isGameLangRTL())
            x += width / 2;
        Place(title.get(), static_cast<float>(x), static_cast<float>(y));
        title->SetWidth(width);
    }

    // The buttons differ from the title here: two rows without a slider also take the one-row
    // height, while x still comes from the table for the row count.
    const bool ownY = n < 2 || sliderShowing;
    Place(use.Get().get(), static_cast<float>(table[USE].first), static_cast<float>(ownY ? table[USE].second : ONE_ITEMS_POS[USE].second));
    Place(getUse.Get().get(), static_cast<float>(table[GET_USE].first),
        static_cast<float>(ownY ? table[GET_USE].second : ONE_ITEMS_POS[GET_USE].second));

    auto extra = other.Get();
    if (!extra)
        return;
    if (otherType < 1) {
        SetShown(extra.get(), false);
        return;
    }
    if (otherType == static_cast<int32_t>(Type::REMOVE)) {
        if (auto label = otherText.Get())
            label->SetText(ZR::Translate("common.destory"));
        extra->SetNormalSprite(std::string(DESTROY_SPRITE));
    }
    SetShown(extra.get(), true);
    // Runs after the placements above and overrides their height while keeping x, so it must stay
    // below them.
    Place(use.Get().get(), std::nullopt, static_cast<float>(OTHER_BUTTONS_Y));
    Place(getUse.Get().get(), std::nullopt, static_cast<float>(OTHER_BUTTONS_Y));
}

void GetAndUseItemWindow::ShowCount()
{
    if (auto input = countInput.Get())
        input->SetValue(ExtraMethods::FormatWithComma(currCount));
    // The count is written back as a fraction, so 4 of 10 puts the bar at 0.4. The check keeps a
    // total of 0 out of the division.
    if (auto slider = countSlider.Get(); slider && totalCount > 0)
        slider->SetValue(static_cast<float>(currCount) / static_cast<float>(totalCount));
    // Multiplied in 64 bits, since 50,000 items at a price of 50,000 make 2,500,000,000, more than
    // a signed 32-bit value can hold.
    if (auto label = goldNumber.Get())
        ItemProxy::setPriceTextColor(*label, static_cast<int64_t>(currCount) * storePrice);
}

void GetAndUseItemWindow::onSliderChange()
{
    auto slider = countSlider.Get();
    if (!slider || totalCount < 1)
        return;
    // A slider at 0.37 with a total of 10 gives 3.7, rounded to 4, and ShowCount then moves the
    // bar to 0.4. A slider at 0 still gives a count of 1.
    currCount = std::max(1, ZR::RoundToInt(slider->Value() * static_cast<float>(totalCount)));
    ShowCount();
}

void GetAndUseItemWindow::onInputReturn()
{
    auto input = countInput.Get();
    if (!input || totalCount < 1)
        return;
    const std::string& text = input->Value();
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc {} || end != text.data() + text.size())
        return;
    // Parsed in 64 bits and then clamped: with a total of 40, an entry of 0 becomes 1 and 500
    // becomes 40. Text that does not parse leaves the count alone.
    currCount = static_cast<int32_t>(std::clamp<int64_t>(value, 1, totalCount));
    ShowCount();
}

void GetAndUseItemWindow::onClickSub()
{
    // The count stops at 1 here and at totalCount in onClickAdd, and neither handler does anything
    // while totalCount is below 1.
    if (totalCount < 1 || currCount <= 1)
        return;
    --currCount;
    ShowCount();
}

void GetAndUseItemWindow::onClickAdd()
{
    if (totalCount < 1 || currCount >= totalCount)
        return;
    ++currCount;
    ShowCount();
}

void GetAndUseItemWindow::Request(const engine::Weak<engine::UIButton>& button, bool buy, int32_t count)
{
    auto items = ItemProxy::Instance();
    if (!items)
        return;
    // Disabled until one of the callbacks runs, which blocks a second tap while the request is
    // under way. It comes after the proxy check, as without a proxy nothing would enable the
    // button again.
    Utils::disabledButton(button.Get().get());
    // The callbacks hold the payload and a weak button rather than this, so they stay valid when
    // the window has closed or been given new data before they run.
    const auto data = itemData;
    const engine::Weak<engine::UIButton> pressed = button;
    auto enable = [pressed] {
        if (auto b = pressed.Get())
            Utils::enabledButton(b.get());
    };
    auto success = [data, enable] {
        if (data && data->callback)
            data->callback();
        enable();
    };
    auto failure = [data, enable] {
        if (data && data->error)
            data->error();
        enable();
    };
    if (buy)
        items->getAndUseItem(currentItemID, count, obj, std::move(success), std::move(failure));
    else
        items->useItem(currentItemID, count, obj, std::move(success), std::move(failure));
}

void GetAndUseItemWindow::onClickUse()
{
    Request(use, false, currCount);
    setWindowHide();
}

void GetAndUseItemWindow::onClickGetUse()
{
    Request(getUse, true, currCount);
    setWindowHide();
}

void GetAndUseItemWindow::OnClickGet() { setWindowHide(); }

void GetAndUseItemWindow::setWindowHide()
{
    const int32_t type = ItemProxy::getItemGDSType(currentItemID);
    if (StaysOpen(type))
        return;
    // A march with 5 seconds left keeps the window open for another speed-up; with 4 or fewer, or
    // without a job in obj, it closes.
    if (type == static_cast<int32_t>(Type::MARCH_SPEED_UP)) {
        const auto* job = std::any_cast<ZRClient::WorkerPtr>(&obj);
        if (job && *job && (*job)->Lefttime() > MARCH_SPEED_UP_KEEP_SECONDS)
            return;
    }
    Close();
}

void GetAndUseItemWindow::onClickOther()
{
    if (otherType != static_cast<int32_t>(Type::REMOVE))
        return;
    // The alert may outlive the window, so the handler holds a weak pointer to it and its own copy
    // of the target, which a later initData cannot change.
    const engine::Weak<GetAndUseItemWindow> me(std::static_pointer_cast<GetAndUseItemWindow>(shared_from_this()));
    const std::any target = obj;
    ZRAlert::Show(
        ZR::Translate("alert.warning.destroy.gem"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE,
        ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT, ZR::Translate("common.confirm"),
        [me, target] {
            const auto* hole = std::any_cast<std::vector<int64_t>>(&target);
            // Two numbers are needed, the equipment first and the hole second. The second is
            // checked against the 32-bit range before it is narrowed in the call.
            if (hole && hole->size() >= 2 && (*hole)[1] >= INT32_MIN && (*hole)[1] <= INT32_MAX) {
                if (auto net = NetProxy::Instance())
                    net->OnGemUnInlay((*hole)[0], static_cast<int32_t>((*hole)[1]), 0, 0);
            } else {
                ZRLog::PrintfWarning("GetAndUseItemWindow: the gem destroy has no equipment and hole");
            }
            // Reached after an unusable target too, so confirming closes the window either way,
            // unless the item type keeps it open.
            if (auto window = me.Get())
                window->setWindowHide();
        },
        nullptr, ZR::Translate("common.cancel"), ZRAlert::ALIGN_CENTER);
}

// Starts over after the set of rows has changed: scrolled to the top, with the first item picked
// in place of the earlier choice.
void GetAndUseItemWindow::Restart()
{
    if (auto list = listView.Get()) {
        list->ReloadData();
        list->ResetPosition();
    }
    if (!datas.empty()) {
        setItemID(std::static_pointer_cast<ZRClient::ItemVO>(datas.front())->id());
        isDrag = datas.size() > 3;
    }
    updateUI();
}

void GetAndUseItemWindow::ChangePlayerItem(int32_t id, int32_t)
{
    if (!itemData || std::find(itemData->ids.begin(), itemData->ids.end(), id) == itemData->ids.end())
        return;
    const auto listed = std::find_if(datas.begin(), datas.end(), [id](const std::shared_ptr<ZRClientVO>& r) {
        // The rows hold item records only.
        return r && std::static_pointer_cast<ZRClient::ItemVO>(r)->id() == id;
    });
    if (!Offerable(id)) {
        if (listed == datas.end())
            return;
        datas.erase(listed);
        if (datas.empty()) {
            Close();
            return;
        }
        Restart();
        return;
    }
    if (listed != datas.end()) {
        if (auto row = VisibleRow(id)) {
            auto items = ItemProxy::Instance();
            row->setNumber(items ? items->getPlayerItemCount(id) : 0);
        }
        if (id != currentItemID)
            return;
        const auto record = PickedRecord();
        if (!record)
            return;
        // Refreshes the highlight and the button choice without updateUI, so the chosen count is
        // not set back to 1. Dropping from 1 held to 0 swaps use for buy-and-use.
        selected();
        if (record->count < 1)
            setGetAndUseNoItem(record);
        else
            setGetAndUsehaveItem(record);
        return;
    }
    auto items = ItemProxy::Instance();
    // An id from the payload that was filtered out earlier can become available later; it joins at
    // the end of the list.
    if (auto record = items ? items->getGdsItemRecord(id) : nullptr)
        datas.push_back(record);
    Restart();
}

ZR::MVC::NotificationInterests GetAndUseItemWindowMediator::ListNotificationInterests()
{
    // Shared by both worker notifications. Jobs are compared by id, so the end of another job
    // leaves the window open, as does an obj that holds no job.
    auto jobEnded = [this](const ZR::MVC::NotificationPtr& n) {
        auto window = ShownWindow();
        auto ended = std::dynamic_pointer_cast<WorkerNotication>(n);
        if (!window || !ended || !ended->worker)
            return;
        const auto* job = std::any_cast<ZRClient::WorkerPtr>(&window->obj);
        if (job && *job && (*job)->id == ended->worker->id)
            window->Close();
    };
    return {
        { ItemNotication::PLAYER_ITEM_CHANGE,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto window = ShownWindow();
                auto changed = std::dynamic_pointer_cast<ItemNotication>(n);
                if (window && changed && changed->item)
                    window->ChangePlayerItem(changed->item->id(), changed->item->count);
            } },
        { WorkerNotication::WORKER_FINISH, jobEnded },
        { WorkerNotication::WORKER_REACH_ENDTIME, jobEnded },
        { UpdateMarchLineNotication::FINISH_MARCH_LINE,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto window = ShownWindow();
                auto finished = std::dynamic_pointer_cast<UpdateMarchLineNotication>(n);
                if (!window || !finished || !finished->marchLine)
                    return;
                const auto* job = std::any_cast<ZRClient::WorkerPtr>(&window->obj);
                // A march line is matched to the job by its job_id, not by an id of its own.
                if (job && *job && (*job)->id == finished->marchLine->job_id)
                    window->Close();
            } },
    };
}
