/*
 * Runs the item bag page: a grid of held stacks, a description of the selected one and a chooser
 * for how many to use or send. The mediator passes the held items and an optional record to
 * initData, which filters and sorts them, selects the first and sets the page up as a bag or a
 * gift dialog. Taps go through clickItem and setItemDesc, which set currItem, totalCount and
 * useCount; the slider, the input and the buttons change useCount, and clickItemUse acts on it.
 * Item and castle notifications later refresh the list. Rows handed to the list are noted in
 * sawItems, from which the "new" marks are cleared.
 */
#include "game/items/PlayerItemListView.h"
#include "core/text/PlayerText.h"
#include "content/LanguageManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/IdText.h"
#include "core/utils/RoundToInt.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/items/CastleChange.h"
#include "game/items/ChooseItemVO.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemNotication.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemRowParts.h"
#include "game/items/PlayerListGridItem.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/VisibleRows.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/QuickWindow.h"
#include "ui/toast/ToasterProxy.h"
#include <algorithm>
#include <fmt/format.h>

namespace {

// Static initialisation registers the page with its mediator.
const bool registered = ZR::MVC::RegisterAttribute::Register<PlayerItemListView, PlayerItemListMediator>();

void SetShown(engine::Component* widget, bool on)
{
    if (widget && widget->Object())
        widget->Object()->SetActive(on);
}

// "/{0}" left to right, "{0}/" right to left.
std::string TotalText(int32_t total)
{
    const std::string count = ExtraMethods::FormatWithComma(total);
    // A total of 12 reads "/12", to follow the count in the input, or "12/" in a right-to-left
    // language.
    return LanguageManager::isGameLangRTL() ? count + "/" : "/" + count;
}

// The text is a translation, so its placeholders are not known to be well formed. A broken one
// comes back unformatted instead of throwing into the caller.
std::string FormatTwo(const std::string& text, const std::string& first, const std::string& second)
{
    try {
        return fmt::format(fmt::runtime(text), first, second);
    } catch (const fmt::format_error&) {
        return text;
    }
}

bool Listed(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}

const engine::MethodTable& PlayerItemListView::Methods() const
{
    // Messages find these methods by name: "clickItem" must match the name that
    // PlayerItem::onClick sends.
    static const engine::MethodTable t = engine::MethodTable::Of<PlayerItemListView>(GridItemListView::Methods(), {
        { "clickItem", &PlayerItemListView::clickItem },
        { "clickItemUse", &PlayerItemListView::clickItemUse },
        { "onSliderChange", &PlayerItemListView::onSliderChange },
        { "onInputReturn", &PlayerItemListView::onInputReturn },
        { "onClickSubCount", &PlayerItemListView::onClickSubCount },
        { "onClickAddCount", &PlayerItemListView::onClickAddCount },
    });
    return t;
}

void PlayerItemListView::Awake()
{
    (void)registered;
    GridItemListView::Awake();
    if (auto list = listView.Get()) {
        if (auto panel = list->panel.Get())
            panel->SetClipSoftness({ 0, 8 });
        // The list gets a weak pointer, so it does not keep the page alive.
        list->AskRowsOf(std::weak_ptr<PlayerItemListView>(std::static_pointer_cast<PlayerItemListView>(shared_from_this())));
    }
    // The default caption; setPlayerItemData replaces it when the page sends gifts.
    if (auto label = label_use.Get())
        label->SetText(ZR::Translate("common.use"));
    sawItems.clear();
}

void PlayerItemListView::OnDestroy()
{
    clearData();
    // Works from sawItems and the item proxy, not from the rows that clearData has just dropped.
    removeNewItemsFlag();
}

// An item must pass both lists: with hideItems {5} and showItems {5, 7} just 7 is left. A
// showItems that is set but empty lists nothing, while one that is not set lets all through.
std::vector<std::shared_ptr<ZRClientVO>> PlayerItemListView::getItems(const std::map<int32_t, ItemPtr>& items, const std::shared_ptr<PlayerItemData>& data)
{
    std::vector<ItemPtr> kept;
    for (const auto& [id, item] : items) {
        if (!item)
            continue;
        if (data && Listed(data->hideItems, item->id()))
            continue;
        if (data && data->showItems && !Listed(*data->showItems, item->id()))
            continue;
        kept.push_back(item);
    }
    // Ordered by the item's own id, which fixes the order of the rows and which stack SelectFirst
    // takes.
    std::stable_sort(kept.begin(), kept.end(), [](const ItemPtr& a, const ItemPtr& b) { return a->id() < b->id(); });
    return { kept.begin(), kept.end() };
}

void PlayerItemListView::initData(const std::map<int32_t, ItemPtr>& items, const std::shared_ptr<PlayerItemData>& data)
{
    // Stored first, because selecting an item below reads it to decide whether the chooser is
    // offered.
    playerItemData = data;
    GridItemListView::initData(getItems(items, data));
    if (datas.empty())
        hideDesc();
    else
        SelectFirst();
    // Clears the marks of the rows handed out up to now; those shown later wait for the next call
    // or for OnDestroy.
    removeNewItemsFlag();
    setLocalPosition();
    setPlayerItemData();
}

void PlayerItemListView::SelectFirst()
{
    auto first = datas.empty() || datas.front().empty() ? nullptr : std::static_pointer_cast<ZRClient::ItemVO>(datas.front().front());
    if (!first)
        return;
    // Sets currItem as well, so the selection and the description stay on the same item.
    setItemDesc(first);
    setSelcet(first->id(), true);
    showDesc();
}

std::shared_ptr<IListItem> PlayerItemListView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = std::dynamic_pointer_cast<PlayerListGridItem>(initListViewCell(list, index));
    if (row && index >= 0 && static_cast<size_t>(index) < datas.size()) {
        row->addItemIntoGrid(datas[static_cast<size_t>(index)]);
        // An item counts as seen when the list asks for its row, so stacks never scrolled to keep
        // their "new" mark.
        saveSawItems(index);
    }
    return row;
}

void PlayerItemListView::saveSawItems(int rowIndex)
{
    if (rowIndex < 0 || static_cast<size_t>(rowIndex) >= datas.size())
        return;
    // Keeps the count as it was when shown, for removeNewItemsFlag to compare with the count held
    // later.
    for (const auto& record : datas[static_cast<size_t>(rowIndex)])
        if (auto item = std::static_pointer_cast<ZRClient::ItemVO>(record))
            sawItems[item->id()] = item->count;
}

// Gives the listed object itself, not a copy: a count written to it shows up when the list
// reloads.
ItemPtr PlayerItemListView::getItem(int32_t id) const
{
    for (const auto& row : datas)
        for (const auto& record : row)
            if (auto item = std::static_pointer_cast<ZRClient::ItemVO>(record); item && item->id() == id)
                return item;
    return nullptr;
}

// Marks or unmarks the cell of an item and tells whether there was one. Just the visible rows are
// searched, so false may mean that the item is scrolled out of view and not that it is missing.
bool PlayerItemListView::setSelcet(int64_t itemId, bool selected)
{
    // Checked before the id is narrowed to 32 bits, where a larger value would turn into some
    // other item's id.
    if (itemId < INT32_MIN || itemId > INT32_MAX)
        return false;
    auto cell = PickVisible<PlayerListGridItem>(listView, [itemId](const auto& row) { return row->getItem(static_cast<int32_t>(itemId)); });
    if (cell)
        cell->setSelect(selected);
    return cell != nullptr;
}

void PlayerItemListView::clickItem(std::string id)
{
    const auto value = ParseIdText<int32_t>(id);
    if (!value) {
        ZRLog::PrintfError("PlayerItemListView.clickItem: \"" + id + "\" is no item id");
        return;
    }
    // A second tap on the selected item must not reach setItemDesc, which would put the chosen
    // count back to 1.
    if (*value == currItem)
        return;
    // Done while currItem still names the old item; -1 means that nothing is selected.
    if (currItem != -1)
        setSelcet(currItem, false);
    currItem = *value;
    auto items = ItemProxy::Instance();
    setItemDesc(items ? items->getPlayerItemVO(*value) : nullptr);
    setSelcet(*value, true);
}

// Makes item the current one and starts its count again at 1. A null item changes nothing, so the
// former description stays.
void PlayerItemListView::setItemDesc(const ItemPtr& item)
{
    if (!item)
        return;
    useCount = 1;
    totalCount = item->count;
    currItem = item->id();
    if (auto label = label_name.Get())
        label->SetText(item->name());
    ItemRowParts::ShowIcon(item, texture_ico, {}, 0, this);
    if (auto label = label_desc.Get())
        label->SetText(ItemProxy::getItemDesc(item->id()));
    if (auto label = label_useCount.Get())
        label->SetText(TotalText(totalCount));
    // With a record its isMultiUse decides for all items alike; in the plain bag each item decides
    // for itself.
    const bool offer = playerItemData ? playerItemData->isMultiUse : ItemProxy::isShowUseInPlayerItem(*item);
    if (offer)
        showCount(item);
    else
        hideCount(item);
}

void PlayerItemListView::showCount(const ItemPtr& item)
{
    // When sending gifts the button is left as it is, here and in hideCount, since it serves as
    // the send button whatever the item.
    if (!isSendGift())
        SetShown(btn_use.Get().get(), true);
    // An item that can be used but has another MULTIPLE_USE gets the button without the chooser,
    // and its count stays at 1.
    const bool chooser = item && item->multipleUse() == 1;
    SetShown(slider_use.Get().get(), chooser);
    SetShown(countInput.Get().get(), chooser);
    SetShown(label_useCount.Get().get(), chooser);
    if (chooser) {
        ShowChooser();
        if (auto label = label_useCount.Get())
            label->SetText(TotalText(totalCount));
    }
}

void PlayerItemListView::hideCount(const ItemPtr&)
{
    if (!isSendGift())
        SetShown(btn_use.Get().get(), false);
    SetShown(slider_use.Get().get(), false);
    SetShown(countInput.Get().get(), false);
    SetShown(label_useCount.Get().get(), false);
}

// The input and the slider after the count changed.
void PlayerItemListView::ShowChooser()
{
    if (auto input = countInput.Get())
        input->SetValue(ExtraMethods::FormatWithComma(useCount));
    // 3 out of 12 puts the slider at 0.25. The test for a positive total keeps an empty stack from
    // dividing by zero.
    if (auto slider = slider_use.Get(); slider && totalCount > 0)
        slider->SetValue(static_cast<float>(useCount) / static_cast<float>(totalCount));
}

void PlayerItemListView::onSliderChange()
{
    auto slider = slider_use.Get();
    if (!slider || totalCount < 1)
        return;
    // With a total of 10, a slider at 0.26 gives 2.6 and so a count of 3.
    useCount = ZR::RoundToInt(slider->Value() * static_cast<float>(totalCount));
    // At least one must be chosen: with a total of 10, a slider at 0.02 rounds to 0, so the count
    // becomes 1 and the slider moves to 0.1.
    if (useCount < 1) {
        useCount = 1;
        slider->SetValue(1.f / static_cast<float>(totalCount));
    }
    // Writes the input alone. ShowChooser would also move the slider to the exact step while it is
    // being dragged.
    if (auto input = countInput.Get())
        input->SetValue(ExtraMethods::FormatWithComma(useCount));
    if (auto label = label_useCount.Get())
        label->SetText(TotalText(totalCount));
}

void PlayerItemListView::onInputReturn()
{
    auto input = countInput.Get();
    // The test on the total also keeps the clamp below valid, as its upper bound may not be less
    // than 1.
    if (!input || totalCount < 1)
        return;
    // The input shows the count with separators; taken back as it stands.
    std::string text = input->Value();
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    // Parsed as 64 bits, so a number too big for the count is still read and then clamped. With a
    // total of 1200, "1,500" gives 1200 and "0" gives 1.
    const auto value = ParseIdText<int64_t>(text);
    // Text that is no number leaves the count, the input and the slider as they are.
    if (!value)
        return;
    useCount = static_cast<int32_t>(std::clamp<int64_t>(*value, 1, totalCount));
    ShowChooser();
}

void PlayerItemListView::onClickSubCount()
{
    useCount = std::max(1, useCount - 1);
    ShowChooser();
}

void PlayerItemListView::onClickAddCount()
{
    // The outer max wins over the total: at 5 of 5 the count stays 5, and with a total of 0 it is
    // 1, not 0.
    useCount = std::max(1, std::min(totalCount, useCount + 1));
    ShowChooser();
}

// SENDGIFT is the default type, so a record whose type was never set also makes this a gift
// dialog. Without a record the page is the plain bag.
bool PlayerItemListView::isSendGift() const
{
    return playerItemData && playerItemData->type == static_cast<int32_t>(PlayerItemData::ItemDataType::SENDGIFT);
}

std::optional<int32_t> PlayerItemListView::Receiver() const
{
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // target ends as no receiver.
    const auto* target = playerItemData ? std::any_cast<std::vector<std::string>>(&playerItemData->obj) : nullptr;
    if (!target || target->empty())
        return std::nullopt;
    return ParseIdText<int32_t>(target->front());
}

// Acts on the selected item and the chosen count. The cases are tried in order and each one
// returns: a gift is sent, a rename item opens its own dialog, a choose box asks for the choice,
// and anything else is used directly.
void PlayerItemListView::clickItemUse()
{
    if (currItem == -1 || useCount < 1)
        return;
    const auto itemId = static_cast<int32_t>(currItem);
    const engine::Weak<engine::UIButton> button = btn_use;
    // Captures the button weakly and not the page, because it may run after the dialog has closed.
    auto enable = [button] {
        if (auto b = button.Get())
            Utils::enabledButton(b.get());
    };
    if (isSendGift()) {
        // Read first: a bad receiver sends nothing and leaves the dialog as it was.
        const auto receiver = Receiver();
        if (!receiver) {
            ZRLog::PrintfError("PlayerItemListView: the gift has no receiver id");
            return;
        }
        // Turned off before the request goes out, so that a second tap does not send the gift
        // twice.
        Utils::disabledButton(btn_use.Get().get());
        if (auto net = NetProxy::Instance())
            net->OnSendGiftMessage(*receiver, itemId, useCount, [] {
                // The reply captures nothing of the page, which is hidden below without waiting
                // for it, and looks the proxies up when it runs.
                auto items = ItemProxy::Instance();
                auto toaster = ToasterProxy::Instance();
                if (!items || !toaster)
                    return;
                const auto info = items->getGdsItemVO(ItemProxy::ID_SENDGIFT);
                toaster->ShowToaster(FormatTwo(ZR::Translate("toaster.item.apply.successfully"), info.name, "1"), info.icon, 0);
            });
        auto w = window.Get();
        if (auto frames = ZRFrameManager::Instance(); frames && w)
            frames->Hide(w->id);
        return;
    }
    // Handled before the button is turned off, so it is still usable when the player comes back
    // from the rename dialog.
    if (itemId == ItemProxy::ID_CHANGE_NAME || itemId == ItemProxy::ID_CHANGE_DRAGON_NAME) {
        if (auto quick = QuickWindow::instance.Get())
            quick->Show(std::string(ContentID::PLAYER_CHANGENAME_CONTENT),
                std::any(std::make_shared<GetAndUseItemData>(std::vector<int32_t> { itemId }, std::any {}, std::string(), nullptr, nullptr, nullptr)));
        return;
    }
    auto items = ItemProxy::Instance();
    if (!items)
        return;
    Utils::disabledButton(btn_use.Get().get());
    const auto held = items->getPlayerItemVO(itemId);
    // The box is not used here: the choose dialog gets the item, the count and enable, with which
    // it can turn this button on again.
    if (held && held->IsChooseBox()) {
        if (auto frames = ZRFrameManager::Instance())
            frames->Show(std::string(WindowID::CHOOSE_ITEM_DIALOG), std::string(ContentID::CHOOSE_ITEM_CONTENT),
                std::any(std::make_shared<ZRView::ChooseItemVO>(held, useCount, enable)), std::string(WindowStyle::TRANSFORM_WINDOW));
        return;
    }
    // The button stays off until enable runs or the mediator calls updateButton after an alert has
    // closed.
    items->useItem(itemId, useCount, {}, enable, enable);
}

// Clears the "new" marks of the items seen and announces it. The notification goes out even when
// nothing was seen, so listeners must cope with no change.
void PlayerItemListView::removeNewItemsFlag()
{
    auto items = ItemProxy::Instance();
    if (!items)
        return;
    for (const auto& [id, seen] : sawItems) {
        if (auto held = items->getPlayerItemVO(id)) {
            // Seen at 5 and still 5, or fewer, clears the mark. Seen at 5 and now 8 keeps it, as
            // the player has not seen the three that were added.
            if (seen >= held->count)
                ItemProxy::removePlayerItemNewFlag(*held);
        } else {
            // The item is no longer held, so there is no object to clear and its stored mark is
            // dropped by id.
            ItemProxy::removeItemPlayerPrefs(id);
        }
    }
    sawItems.clear();
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ItemNotication>(ItemNotication::PLAYER_ITEM_NEW_POINT_CHANGE, nullptr));
}

void PlayerItemListView::setPlayerItemData()
{
    if (!isSendGift())
        return;
    if (auto label = label_use.Get())
        label->SetText(ZR::Translate("common.send"));
    const auto* target = std::any_cast<std::vector<std::string>>(&playerItemData->obj);
    // The target is [id, name]. With the name missing the line is still shown, with an empty name
    // in it.
    const std::string name = target && target->size() > 1 ? (*target)[1] : std::string();
    if (auto label = label_type_desc.Get()) {
        // The name is a player's own text, so it is escaped before it goes into a label that reads
        // markup.
        label->SetText(ZR::Translate("tip.gift.send", { { "playername", ZR::EscapeMarkup(name) } }));
        SetShown(label.get(), true);
    }
}

void PlayerItemListView::setLocalPosition()
{
    auto w = window.Get();
    auto* view = Object();
    // In the item navigation dialog the container keeps its place. In any other window, or with
    // none, its y becomes 0 while x and z stay.
    if (!view || (w && w->id == WindowID::ITEM_NAVIGATION_DIALOG))
        return;
    if (auto inner = view->Find(INNER_CONTAINER)) {
        const auto at = inner->LocalPosition();
        inner->SetLocalPosition({ at.x, 0, at.z });
    }
}

void PlayerItemListView::showDesc()
{
    if (auto panel = descPanel.Get())
        panel->SetActive(true);
}

void PlayerItemListView::hideDesc()
{
    if (auto panel = descPanel.Get())
        panel->SetActive(false);
}

void PlayerItemListView::setChangeItem()
{
    if (auto list = listView.Get())
        list->ReloadData();
    // Reloaded first, so the marker goes on the cell as it is now. If the selected cell is out of
    // view, the description is left alone.
    if (currItem == -1 || !setSelcet(currItem, true))
        return;
    auto items = ItemProxy::Instance();
    // Reads the stack again from the proxy for its new count, which also puts the chosen count
    // back to 1.
    setItemDesc(items ? items->getPlayerItemVO(static_cast<int32_t>(currItem)) : nullptr);
}

void PlayerItemListView::resetListView(const std::map<int32_t, ItemPtr>& items)
{
    // Filters again with the record the page was opened with, so hidden items stay hidden after an
    // update.
    formatDatas(getItems(items, playerItemData));
    setEmptyWarning();
    if (auto list = listView.Get())
        list->ReloadData();
    if (datas.empty()) {
        currItem = -1;
        hideDesc();
        return;
    }
    auto proxy = ItemProxy::Instance();
    // A selected item that was used up gives way to the first one. Clearing currItem first leaves
    // no stale id behind if nothing can be selected.
    if (currItem == -1 || !proxy || !proxy->isPlayerItem(static_cast<int32_t>(currItem))) {
        currItem = -1;
        SelectFirst();
    } else {
        // The reload filled the cells anew, so the marker has to be set again.
        setSelcet(currItem, true);
    }
}

void PlayerItemListView::ChangePlayerItem(const ItemPtr& item)
{
    if (!item)
        return;
    auto shown = getItem(item->id());
    // A stack already listed gets its new count in place. One that is new to the page or has run
    // out changes which cells there are, so the whole list is built again.
    if (shown && item->count != 0) {
        shown->count = item->count;
        setChangeItem();
    } else if (auto items = ItemProxy::Instance()) {
        resetListView(items->getBackPackShowItems());
    }
    setLocalPosition();
    setPlayerItemData();
}

void PlayerItemListView::updateButton()
{
    if (auto b = btn_use.Get())
        Utils::enabledButton(b.get());
}

// Null while the page is hidden, so notifications refresh just a page that is on screen.
std::shared_ptr<PlayerItemListView> PlayerItemListMediator::ActiveView() const
{
    auto view = std::dynamic_pointer_cast<PlayerItemListView>(Page());
    return view && view->Object() && view->Object()->ActiveInHierarchy() ? view : nullptr;
}

void PlayerItemListMediator::OnCreate(const std::any& data)
{
    auto view = std::dynamic_pointer_cast<PlayerItemListView>(Page());
    auto items = ItemProxy::Instance();
    if (!view || !items)
        return;
    view->clearData();
    std::shared_ptr<PlayerItemData> mode;
    // The record may come by value, which is copied, or as a shared pointer, which is shared with
    // the opener. Other data is logged and the page opens as the plain bag; no data at all does so
    // silently.
    if (const auto* record = std::any_cast<PlayerItemData>(&data))
        mode = std::make_shared<PlayerItemData>(*record);
    else if (const auto* shared = std::any_cast<std::shared_ptr<PlayerItemData>>(&data))
        mode = *shared;
    else if (data.has_value())
        ZRLog::PrintfWarning(std::string(NAME) + ": the dialog data is no item bag record");
    if (mode)
        SetTitle(ZR::Translate("player.item.title"));
    view->initData(items->getBackPackShowItems(), mode);
}

ZR::MVC::NotificationInterests PlayerItemListMediator::ListNotificationInterests()
{
    return {
        { ItemNotication::PLAYER_ITEM_CHANGE,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto view = ActiveView();
                auto changed = std::dynamic_pointer_cast<ItemNotication>(n);
                // A change that names no item is ignored, since ChangePlayerItem works on one
                // stack.
                if (view && changed && changed->item)
                    view->ChangePlayerItem(changed->item);
            } },
        { CityProxy::UPDATE_BUILDING,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto view = ActiveView();
                auto items = ItemProxy::Instance();
                // Of the building updates just a castle change matters here; it asks the proxy
                // again for the items to show.
                if (view && items && n && CastleChange::Is(*n))
                    view->resetListView(items->getBackPackShowItems());
            } },
        { CloseWindowNotication::NAME,
            [this](const ZR::MVC::NotificationPtr& n) {
                // Takes the page even when it is hidden, unlike the handlers above, so the button
                // does not stay off until the page is next seen.
                auto view = std::dynamic_pointer_cast<PlayerItemListView>(Page());
                auto closed = std::dynamic_pointer_cast<CloseWindowNotication>(n);
                if (view && closed && closed->ID == WindowID::ALERT)
                    view->updateButton();
            } },
    };
}
