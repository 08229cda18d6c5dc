/*
 * Runs the sliding panel that lists the items for one resource. show stores the kind, raises the
 * HUD's top panel, starts the slide and refills the list; a tapped row's message reaches
 * clickItem, and selectItem then moves the highlight and lets setUse choose between the use button
 * and the buy button. Hide clears the kind at once but leaves the cleanup to OnTweenFinish, while
 * closeImmediately does both itself. The top panel's depth is saved while the panel is inactive
 * and put back on the closing paths.
 */
#include "game/items/ResQuickGetListView.h"
#include "core/logging/ZRLog.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/hud/Chrome.h"
#include "game/hud/ZRResource.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemRowParts.h"
#include "game/items/ResQuickGetItem.h"
#include "game/items/StoreProxy.h"
#include "game/mainscene/MainGame.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/ZRFrame.h"
#include "ui/list/VisibleRows.h"
#include "ui/list/ZRListView.h"
#include <boost/describe/enum_to_string.hpp>
#include <charconv>

namespace {

using Type = ItemTypeConstants;

// Null if the game, its frame or the top panel is not there; callers check before touching the
// depth.
std::shared_ptr<engine::UIPanel> HudTop()
{
    auto game = MainGame::Instance();
    auto frame = game ? game->frame.Get() : nullptr;
    return frame ? frame->top.Get() : nullptr;
}

void SetShown(engine::Component* widget, bool on)
{
    if (widget && widget->Object())
        widget->Object()->SetActive(on);
}

// The button's sprite around its label.
void FitButton(const engine::Weak<engine::UIButton>& button, const engine::Weak<engine::UILabel>& label, int extraWidth, int height)
{
    auto b = button.Get();
    auto l = label.Get();
    auto sprite = b && b->Object() ? b->Object()->GetComponent<engine::UISprite>() : nullptr;
    if (!sprite || !l)
        return;
    // A text printed 60 wide on the use button gives a sprite 60 + 112 = 172 wide and 35 high.
    sprite->SetDimensions(static_cast<int>(l->PrintedSize().x) + extraWidth, height);
}

}

const engine::MethodTable& ResQuickGetListView::Methods() const
{
    // These names are looked up as text: a row sends "clickItem" and the tween is given
    // "OnTweenFinish", so renaming an entry here breaks its sender.
    static const engine::MethodTable t = engine::MethodTable::Of<ResQuickGetListView>(BaseListView::Methods(),
        { { "clickClose", &ResQuickGetListView::clickClose }, { "OnTweenFinish", &ResQuickGetListView::OnTweenFinish },
            { "clickItem", &ResQuickGetListView::clickItem }, { "onClickItemUse", &ResQuickGetListView::onClickItemUse },
            { "onClickItemGetUse", &ResQuickGetListView::onClickItemGetUse } });
    return t;
}

void ResQuickGetListView::Awake()
{
    BaseListView::Awake();
    m_service.Install(std::dynamic_pointer_cast<IResQuickGetListView>(shared_from_this()));
    auto* self = Object();
    if (!self)
        return;
    if (auto tween = self->GetComponent<engine::TweenPosition>()) {
        tweenPos = tween;
        // The slide starts where the panel stands at Awake, so it must already be at its closed
        // place by then.
        tween->From = self->LocalPosition();
        tween->AddOnFinished(std::static_pointer_cast<engine::Component>(shared_from_this()), "OnTweenFinish");
    }
    initUI();
    if (auto label = use.Get())
        label->SetText(ZR::Translate("common.use"));
    if (auto label = getuse.Get())
        label->SetText(ZR::Translate("common.buyanduse"));
    mainPanel = self->GetComponent<engine::UIPanel>();
    // The fit measures the printed text, so it has to follow the translated SetText calls above.
    FitButton(useButton, use, USE_BUTTON_EXTRA_WIDTH, BUTTON_HEIGHT);
    FitButton(getuseButton, getuse, GETUSE_BUTTON_EXTRA_WIDTH, BUTTON_HEIGHT);
}

void ResQuickGetListView::OnDestroy()
{
    m_service.Release();
    BaseListView::OnDestroy();
}

bool ResQuickGetListView::isShow() const
{
    auto* self = Object();
    return self && self->ActiveSelf();
}

void ResQuickGetListView::show(ItemTypeConstants itemType)
{
    auto* self = Object();
    if (!self)
        return;
    auto top = HudTop();
    // Only a closed panel: while it slides out the top panel still has the raised depth.
    if (!self->ActiveSelf() && top)
        org_top_depth = top->Depth();
    // The kind already on show needs no work. Hide resets tab before the slide ends, so a show
    // during the slide out gets past this test and turns the panel round.
    if (itemType == tab)
        return;
    tab = itemType;
    self->SetActive(true);
    // The depth is set from the panel's own, not added to the current one, so switching kinds does
    // not push it higher: a panel at 20 puts the top at 29 each time.
    if (auto panel = mainPanel.Get(); top && panel)
        top->SetDepth(panel->Depth() + TOP_DEPTH_ABOVE);
    if (auto tween = tweenPos.Get())
        tween->PlayForward();
    // initData appends to the list, so the old kind's items must go first.
    clearData();
    initData();
}

void ResQuickGetListView::initData()
{
    auto items = ItemProxy::Instance();
    const auto ids = ItemProxy::getItemIDByType(tab);
    // An empty kind is logged but not fatal: the owned amount and the empty list are still shown.
    if (ids.empty()) {
        // A value the enum does not describe yields the null default, and its number is logged
        // instead.
        const char* name = boost::describe::enum_to_string(tab, nullptr);
        ZRLog::Printf("----tab: " + std::string(name ? name : std::to_string(static_cast<int32_t>(tab))) + " is null!");
    }
    for (const int32_t id : ids)
        if (items && items->isShowGetOrUseItem(id))
            if (auto record = items->getGdsItemRecord(id))
                datas.push_back(record);
    updateOwn(tab);
    if (auto list = listView.Get())
        list->ReloadData();
    // Comes after the reload so that the first item's row can be found and lit. With an empty list
    // the selection stays at -1.
    if (!datas.empty())
        selectItem(std::static_pointer_cast<ZRClient::ItemVO>(datas.front())->id());
}

void ResQuickGetListView::clearData()
{
    // -1 stands for no selection, so rows built before the next selectItem are not lit.
    currItemID = -1;
    BaseListView::clearData();
}

std::shared_ptr<IListItem> ResQuickGetListView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = std::dynamic_pointer_cast<ResQuickGetItem>(BaseListView::ItemForRowAtIndexPath(list, index));
    // An index outside the data returns the row unfilled.
    if (!row || index < 0 || static_cast<size_t>(index) >= datas.size())
        return row;
    // A fresh copy of the hidden template starts hidden.
    row->SetVisible(true);
    row->SetItem(std::static_pointer_cast<ZRClient::ItemVO>(datas[static_cast<size_t>(index)]));
    // Must follow SetItem, which switches the highlight off; this restores it when the selected
    // item's row is built again.
    row->setSelect(row->id == currItemID);
    return row;
}

void ResQuickGetListView::updateOwn()
{
    // A closed panel skips the update, as show refreshes the amount through initData.
    if (isShow())
        updateOwn(tab);
}

void ResQuickGetListView::updateOwn(ItemTypeConstants itemType)
{
    auto label = you_own.Get();
    auto player = PlayerProxy::Instance();
    if (!label || !player)
        return;
    int64_t amount = 0;
    switch (itemType) {
    case Type::WOOD:
        amount = player->Wood();
        break;
    case Type::FOOD:
        amount = player->Food();
        break;
    case Type::STONE:
        amount = player->Stone();
        break;
    case Type::ORE:
        amount = player->Ore();
        break;
    default:
        // Kinds other than the four resources leave the label's text alone.
        return;
    }
    label->SetText(ZR::Translate("common.youown") + ": \n" + ExtraMethods::FormatWithComma(amount));
}

std::shared_ptr<ResQuickGetItem> ResQuickGetListView::VisibleRow(int32_t id) const
{
    return VisibleRowWithId(listView, &ResQuickGetItem::id, id);
}

void ResQuickGetListView::clickItem(std::string id)
{
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The whole text has to be a number: "12" passes, "12a" stops before the end and is refused,
    // and an empty text gives an error code.
    if (ec != std::errc {} || end != id.data() + id.size()) {
        ZRLog::PrintfWarning("ResQuickGetListView: no item id \"" + id + "\"");
        return;
    }
    selectItem(value);
}

void ResQuickGetListView::selectItem(int32_t id)
{
    // The old row may have scrolled out of view; then there is nothing to unlight, since a row is
    // lit by currItemID when it is filled.
    if (currItemID != -1)
        if (auto row = VisibleRow(currItemID))
            row->setSelect(false);
    currItemID = id;
    if (auto row = VisibleRow(id))
        row->setSelect(true);
    setUse(id);
}

// A held item shows the use button; one not held shows the buy button and the price.
void ResQuickGetListView::setUse(int32_t id)
{
    auto items = ItemProxy::Instance();
    const bool held = items && items->isPlayerItem(id);
    SetShown(useButton.Get().get(), held);
    SetShown(use.Get().get(), held);
    SetShown(getuseButton.Get().get(), !held);
    SetShown(getuse.Get().get(), !held);
    if (auto label = price.Get()) {
        // Switching the label's parent hides the whole price block, not just the number.
        if (auto* block = label->Object() ? label->Object()->Parent() : nullptr)
            block->SetActive(!held);
        ItemProxy::setPriceTextColor(*label, StoreProxy::getStorePrice(id));
    }
}

void ResQuickGetListView::Request(const engine::Weak<engine::UIButton>& button, bool buy) { ItemRowParts::RequestOne(currItemID, buy, button); }

void ResQuickGetListView::onClickItemUse() { Request(useButton, false); }

void ResQuickGetListView::onClickItemGetUse(std::string) { Request(getuseButton, true); }

// A changed item with a visible row gets a new count. If it no longer belongs in the list, the
// list is rebuilt, which selects the first item again. Without a visible row only the buttons are
// refreshed, because the selected item may be the one that changed.
void ResQuickGetListView::setChangedItem(const ItemPtr& item)
{
    if (!item)
        return;
    auto items = ItemProxy::Instance();
    if (auto row = VisibleRow(item->id())) {
        if (items && items->isShowGetOrUseItem(item->id())) {
            row->setNumber(item->count);
            setUse(currItemID);
        } else {
            clearData();
            initData();
        }
        return;
    }
    setUse(currItemID);
}

void ResQuickGetListView::RestoreHud()
{
    if (auto game = MainGame::Instance())
        if (auto chrome = game->chrome.Get())
            if (auto bar = chrome->resource.Get())
                bar->ClearResourceSelectStatus();
}

void ResQuickGetListView::Hide()
{
    if (!isShow())
        return;
    // Cleared before the slide so that a show for the same kind is not taken for a repeat. isShow
    // stays true until the object is switched off at the end.
    tab = Type::NONE;
    auto tween = tweenPos.Get();
    RestoreHud();
    if (!tween) {
        // Nothing to slide: closed at once.
        clearData();
        if (auto* self = Object())
            self->SetActive(false);
        if (auto top = HudTop())
            top->SetDepth(org_top_depth);
        return;
    }
    tween->PlayReverse();
}

void ResQuickGetListView::OnTweenFinish()
{
    auto tween = tweenPos.Get();
    // The tween reports the end of the opening slide as well; only the closing one may clear the
    // list and switch the panel off.
    if (!tween || tween->GetDirection() != engine::UITweener::Direction::Reverse)
        return;
    clearData();
    if (auto* self = Object())
        self->SetActive(false);
    if (auto top = HudTop())
        top->SetDepth(org_top_depth);
}

void ResQuickGetListView::closeImmediately()
{
    if (!isShow())
        return;
    tab = Type::NONE;
    if (auto tween = tweenPos.Get()) {
        // Puts the panel back at its start, rewinds the tween for the next opening and stops a
        // slide in progress. The cleanup below therefore cannot wait for OnTweenFinish.
        tween->Sample(0, false);
        tween->SetTweenFactor(0);
        tween->SetEnabled(false);
    }
    RestoreHud();
    clearData();
    if (auto* self = Object())
        self->SetActive(false);
    if (auto top = HudTop())
        top->SetDepth(org_top_depth);
}
