/*
 * Shows a dialog of gifts and turns button presses into requests whose replies redraw it. A press
 * goes from a row to a handler on the view, which the mediator fills in on registration, and on to
 * the gift proxy. The callbacks hold the view weakly, edit the gift object it shares with the
 * mediator, and finish list changes in UpdateGiftList. That object must exist before a request is
 * sent, as the callbacks leave the list alone without it. Gains from opened gifts are shown by
 * separate routines that wait briefly before starting their flights.
 */
#include "game/alliance/AllianceGift.h"
#include "content/tables/ResearchTables.h"
#include "content/tables/PropertyConstants.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/RewardParseData.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "core/utils/IdText.h"
#include "core/widgets/CollectionEffects.h"
#include "core/widgets/WidgetHelpers.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/alliance/AllianceGiftListItem.h"
#include "game/alliance/AllianceGiftProxy.h"
#include "game/alliance/DoubleListItem.h"
#include "game/hud/Chrome.h"
#include "game/hud/OpenRewardsEffectNotication.h"
#include "game/hud/effects/FlyEffect.h"
#include "game/hud/effects/MapFlyEffect.h"
#include "game/items/GameRewardsProxy.h"
#include "game/items/ItemProxy.h"
#include "game/purchase/VIPProxy.h"
#include "net/records/AllianceServiceRecords.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/UIHelpContent.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>

namespace {
// Initialised with the program's statics, so the view and its mediator are registered as a pair
// without any explicit call.
const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceGift, AllianceGiftMediator>();

constexpr engine::Color MAX_LEVEL_COLOR { 0x9d / 255.0f, 0x1e / 255.0f, 0, 1 };
constexpr int CLEAR_ALL_PADDING = 20, OPEN_ALL_PADDING = 52, OPEN_ALL_MIN_WIDTH = 188;

void SetShown(const std::shared_ptr<engine::SceneObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

// Serves weak widget references: a widget that is gone is skipped, so callers need no check of
// their own.
template <typename W>
void SetShown(const engine::Weak<W>& widget, bool shown)
{
    if (auto w = widget.Get())
        SetShown(w->ObjectPtr(), shown);
}

// The list's own indicator, masked while 16100 waits.
std::shared_ptr<NetIndicatorVO> ListBusy(const AllianceGift& view)
{
    auto list = view.listView.Get();
    auto busy = NetIndicatorVO::On(list ? list->ObjectPtr() : nullptr, INDICATOR_POS::LIST);
    if (busy)
        busy->Mask = true;
    return busy;
}

std::shared_ptr<NetIndicatorVO> ButtonBusy(const engine::Weak<engine::UIButton>& button)
{
    auto pressed = button.Get();
    return NetIndicatorVO::On(pressed ? pressed->ObjectPtr() : nullptr);
}

// A reply may arrive after the dialog has closed, so callbacks go through this check: the view
// must still be owned, its scene object present and not destroyed, and its gift data set.
// Otherwise the result is null and the caller leaves the list alone.
std::shared_ptr<AllianceGift> Alive(const std::weak_ptr<AllianceGift>& weak)
{
    auto view = weak.lock();
    return view && view->Object() && !view->Object()->IsDestroyed() && view->giftVO ? view : nullptr;
}

bool Openable(const ZRView::AllianceGiftVO::GiftItem& gift) { return !gift.HaveOpen() && !gift.IsExpired(); }

void ButtonWidth(const engine::Weak<engine::UIButton>& button, int width)
{
    if (auto b = button.Get())
        if (auto widget = b->Object()->GetComponent<engine::UISprite>())
            widget->SetWidth(width);
}

// Measures the text as printed, so the label's text has to be set before this is called; a missing
// label counts as width 0.
int LabelWidth(const engine::Weak<engine::UILabel>& label)
{
    auto l = label.Get();
    return l ? static_cast<int>(l->PrintedSize().x) : 0;
}
}

// The table is built once, on first use, and shared by all instances; the names are plain text, so
// renaming a method here does not rename whatever refers to it by string.
const engine::MethodTable& AllianceGift::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<AllianceGift>(ZRContent::Methods(),
        { { "OnClickOpenAll", &AllianceGift::OnClickOpenAll }, { "OnClickClearAll", &AllianceGift::OnClickClearAll },
            { "OnClickHelp", &AllianceGift::OnClickHelp } });
    return table;
}

void AllianceGift::Awake()
{
    (void)registered;
    ViewEvents::SetText(lblClearAll, ZR::Translate("common.clearalliancegift"));
    ButtonWidth(btnClearAll, LabelWidth(lblClearAll) + CLEAR_ALL_PADDING);
    ViewEvents::SetText(lblDesc, ZR::Translate("common.alliancegiftdesc"));
    ViewEvents::SetText(lblOpenAll, ZR::Translate("common.openall"));
    // The button grows with its translated text but never falls below the minimum: a label 120
    // wide gives 172 and so 188, one 150 wide gives 202.
    ButtonWidth(btnOpenAll, std::max(OPEN_ALL_MIN_WIDTH, LabelWidth(lblOpenAll) + OPEN_ALL_PADDING));
    SetShown(emptyMarker.Get(), false);
    if (auto* o = Object())
        UIHelpContent::CopyUnder(*o, helpContent, { 300, -190, 0 });
    // Comes after the copy above, so that the texts go to the dialog's own panel and not to the
    // template's.
    UIHelpContent::SetTexts(helpContent, btnHelp, ZR::Translate("dialogs.alliancegift.title"), ZR::Translate("common.alliancegifthelp"));
    if (auto list = listView.Get()) {
        list->Init();
        // The list gets a weak reference, so it cannot keep alive the view that uses it.
        list->AskRowsOf(std::weak_ptr<AllianceGift>(std::static_pointer_cast<AllianceGift>(shared_from_this())));
    }
}

void AllianceGift::ShowLevel()
{
    if (!giftVO)
        return;
    ViewEvents::SetText(lblLevel, ZR::Translate("common.alliancegiftlevel", { { "giftlevel", std::to_string(giftVO->Level()) } }));
    auto points = lblPoints.Get();
    if (!points)
        return;
    if (giftVO->Level() < giftVO->MaxLevel()) {
        points->SetText(ExtraMethods::FormatWithComma(giftVO->currentPoint()) + "/" + ExtraMethods::FormatWithComma(giftVO->TotalPoint()));
    } else {
        points->SetText(ZR::Translate("common.maxlevel"));
        points->SetEffectStyle(engine::UILabel::Effect::None);
        points->SetColor(MAX_LEVEL_COLOR);
    }
}

// The open-all button and the description exclude each other: one gift that is neither opened nor
// expired is enough to show the button. No data counts as nothing to open.
void AllianceGift::ShowButtons()
{
    const bool anyOpenable = giftVO && std::any_of(giftVO->items.begin(), giftVO->items.end(), Openable);
    SetShown(btnOpenAll, anyOpenable);
    SetShown(lblDesc, !anyOpenable);
}

// Fills level, bar and buttons but does not reload the rows; that is left to UpdateGiftList. A
// null argument drops the data and leaves the widgets as they were.
void AllianceGift::SetData(const std::shared_ptr<ZRView::AllianceGiftVO>& vo)
{
    giftVO = vo;
    if (!giftVO)
        return;
    ShowLevel();
    // A level without its row has no total: the bar stays empty.
    if (auto bar = pointsBar.Get()) {
        const int32_t total = giftVO->TotalPoint();
        // 300 of 1200 points gives 0.25, and points beyond the total are held at 1. Testing the
        // total first avoids a division by zero.
        bar->SetValue(total > 0 ? std::clamp(static_cast<float>(giftVO->currentPoint()) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f);
    }
    const bool clear = giftVO->haveClear();
    SetShown(btnClearAll, clear);
    SetShown(lblClearAll, clear);
    ShowButtons();
}

// Every change to the list ends here, so that rows, empty marker and buttons agree with the items.
// It also works before SetData, by creating the data object itself.
void AllianceGift::UpdateGiftList(const Gifts& items)
{
    if (!giftVO)
        giftVO = std::make_shared<ZRView::AllianceGiftVO>();
    // Handlers that edited the list in place pass that same list back; comparing addresses spares
    // copying it onto itself.
    if (&items != &giftVO->items)
        giftVO->items = items;
    auto list = listView.Get();
    // An empty list is hidden rather than reloaded, and clear-all is switched off without asking
    // haveClear, since there is nothing left to clear.
    if (giftVO->items.empty()) {
        if (list)
            SetShown(list->ObjectPtr(), false);
        SetShown(btnClearAll, false);
        SetShown(lblClearAll, false);
        SetShown(emptyMarker.Get(), true);
    } else {
        if (list) {
            SetShown(list->ObjectPtr(), true);
            list->ReloadData();
        }
        SetShown(emptyMarker.Get(), false);
        const bool clear = giftVO->haveClear();
        SetShown(btnClearAll, clear);
        SetShown(lblClearAll, clear);
    }
    ShowLevel();
    ShowButtons();
}

// Fits the number of grid cells to the gains, reusing those left from an earlier call, then starts
// the flights from them. Without a grid or a cell to copy, nothing is shown.
void AllianceGift::setCollection(const std::map<std::string, int32_t>& rewards)
{
    auto grid = collectionGrid.Get();
    auto cell = collectionCell.Get();
    if (!grid || !cell)
        return;
    const size_t n = std::min(MAX_COLLECTION, rewards.size());
    auto gridObject = grid->ObjectPtr();
    // The loop ends because each child leaves the list at once; with a deferred destroy the size
    // would not change and it would never finish.
    while (gridObject->Children().size() > n)
        engine::SceneObject::DestroyImmediate(gridObject->Children().back());
    // With 3 cells left over and 5 gains, just cells 3 and 4 are made; with 12 gains the count
    // stops at 10.
    for (size_t i = gridObject->Children().size(); i < n; ++i) {
        auto made = engine::SceneObject::Instantiate(*cell, gridObject);
        made->SetName(std::to_string(i));
        made->SetLocalPosition({});
        made->SetLocalRotation(engine::Quaternion::Identity());
        made->SetLocalScale({ 1, 1, 1 });
        made->SetActive(true);
    }
    // The cells are laid out before the routine starts, because it takes each flight's starting
    // point from the cell's position.
    grid->Reposition();
    // Weak references, since another call may destroy these cells while the routine is still
    // waiting; such cells are then skipped.
    std::vector<engine::Weak<engine::SceneObject>> cells(gridObject->Children().begin(), gridObject->Children().end());
    StartCoroutine(CollectItems(rewards, std::move(cells)));
}

// The arguments are taken by value because they must outlive the wait: references to a reply's
// data would dangle once the routine resumes.
engine::Routine AllianceGift::CollectItems(std::map<std::string, int32_t> rewards, std::vector<engine::Weak<engine::SceneObject>> cells)
{
    co_await engine::WaitSeconds(COLLECTION_DELAY);
    auto items = ItemProxy::Instance();
    size_t handled = 0;
    // Gains pair with cells in the map's order, which is by text, so "10" comes before "9". Gains
    // beyond the last cell are not shown.
    for (const auto& [key, count] : rewards) {
        if (handled >= cells.size())
            break;
        // The counter moves on before the checks, so a lost cell or an unreadable id uses up its
        // place and later gains keep their own cells.
        auto cell = cells[handled++].Get();
        const auto id = ParseIdText(key);
        if (!cell || !id)
            continue;
        // The loader hands the default picture at once and the item's own when it has it;
        // the flight starts with what it has by then.
        auto picture = std::make_shared<std::shared_ptr<engine::Texture>>();
        // The callback shares ownership of the holder, so a picture that arrives after this pass
        // is still written to live memory, though the flight has already left with the earlier
        // one.
        if (items)
            items->loadItemIconTexture2D(items->getGdsItemVO(*id).icon, [picture](std::shared_ptr<engine::Texture> t) { *picture = std::move(t); },
                cell->GetComponent<engine::UITexture>().get());
        Utils::collectionItems(cell->Position(), *picture, count);
    }
}

void AllianceGift::setCollectionResource(const std::vector<std::array<int64_t, 2>>& rewards, engine::Vector3 position)
{
    if (!rewards.empty())
        StartCoroutine(CollectResources(rewards, position));
}

// Takes its list by value for the same reason as CollectItems: the caller's vector may be gone
// after the wait.
engine::Routine AllianceGift::CollectResources(std::vector<std::array<int64_t, 2>> rewards, engine::Vector3 position)
{
    co_await engine::WaitSeconds(RESOURCE_DELAY);
    // Looked up after the wait, so the effect is the one present when the texts are due; without
    // it the routine ends quietly.
    const auto hud = FlyEffect::HUD();
    auto fly = hud ? hud->mapExploreEffect.Get() : nullptr;
    if (!fly)
        co_return;
    const float spacing = RESOURCE_SPACING * Utils::getChromeUIRootScale();
    // Half of the total span is taken off to centre the row: at scale 1, three gains start at x -
    // 150 and end at x + 150, while a single one sits on x itself.
    float x = position.x - spacing * (static_cast<float>(rewards.size()) - 1) / 2;
    for (size_t i = 0; i < rewards.size(); ++i, x += spacing)
        fly->PlayFlyText({ x, position.y, position.z }, rewards[i], static_cast<int32_t>(i));
}

void AllianceGift::OnClickOpenAll()
{
    // The handler is empty until the mediator registers and again after it is removed; calling an
    // empty std::function would throw.
    if (openAllGiftHandler)
        openAllGiftHandler();
}

void AllianceGift::OnClickClearAll()
{
    if (clearAllHandler)
        clearAllHandler();
}

void AllianceGift::OnClickHelp() { UIHelpContent::Open(helpContent, btnHelp); }

// Counts rows, not gifts, to match ItemForRowAtIndexPath, which takes two gifts for each index.
int AllianceGift::GetTotalNum(ZRListView&) { return giftVO ? DoubleListItem::RowCount(giftVO->items.size()) : 0; }

std::shared_ptr<IListItem> AllianceGift::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto tmpl = rowTemplate.Get();
    if (!tmpl || index < 0 || !giftVO)
        return nullptr;
    // A reused row already carries its handlers, so they are attached just once, when the row is
    // created.
    auto row = std::dynamic_pointer_cast<DoubleAllianceGiftListItem>(list.DequeueReusableItem(tmpl->Type()));
    if (!row) {
        row = list.CreateNewItem(tmpl);
        if (!row)
            return nullptr;
        std::weak_ptr<AllianceGift> self = std::static_pointer_cast<AllianceGift>(shared_from_this());
        for (const auto& half : { row->left.Get(), row->right.Get() })
            if (auto item = std::dynamic_pointer_cast<AllianceGiftListItem>(half)) {
                // The view's handler is looked up at the time of the press and not stored in the
                // row, so the mediator can set or clear it without touching rows that exist. The
                // weak reference keeps a row from holding the view alive.
                item->OpenHandler = [self](AllianceGiftListItem& entry, const engine::Weak<engine::UIButton>& button) {
                    if (auto me = self.lock(); me && me->openGiftHandler)
                        me->openGiftHandler(entry, button);
                };
                item->ClearHandler = [self](AllianceGiftListItem& entry, const engine::Weak<engine::UIButton>& button) {
                    if (auto me = self.lock(); me && me->clearGiftHandler)
                        me->clearGiftHandler(entry, button);
                };
            }
    }
    // With five gifts, index 1 takes gifts 2 and 3, and index 2 takes gift 4 alone, so the last
    // row may get a single entry.
    const size_t first = static_cast<size_t>(index) * 2;
    std::vector<std::any> pair;
    for (size_t i = first; i < giftVO->items.size() && i < first + 2; ++i)
        pair.emplace_back(giftVO->items[i]);
    row->SetRow(pair, 0);
    return row;
}

// The handlers capture the mediator as a plain pointer, which is valid just as long as it lives;
// OnRemove has to clear them all, so a handler added here needs its counterpart there.
void AllianceGiftMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = View()) {
        view->openGiftHandler = [this](AllianceGiftListItem& item, const engine::Weak<engine::UIButton>& button) { openGiftHandler(item, button); };
        view->clearGiftHandler = [this](AllianceGiftListItem& item, const engine::Weak<engine::UIButton>& button) { clearGiftHandler(item, button); };
        view->openAllGiftHandler = [this] { openAllGiftHandler(); };
        view->clearAllHandler = [this] { clearAllHandler(); };
    }
}

void AllianceGiftMediator::OnRemove()
{
    // Cut off before the base class does its own removal, so that no press reaches this mediator
    // afterwards.
    if (auto view = View()) {
        view->openGiftHandler = nullptr;
        view->clearGiftHandler = nullptr;
        view->openAllGiftHandler = nullptr;
        view->clearAllHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void AllianceGiftMediator::OnCreate(const std::any& data)
{
    ZRContentMediator::OnCreate(data);
    SetTitle(ZR::Translate("dialogs.alliancegift.title"));
    auto view = View();
    if (!view)
        return;
    // An empty data object goes in before the request, because Alive rejects a view without one
    // and the reply would then be ignored.
    view->SetData(std::make_shared<ZRView::AllianceGiftVO>());
    auto gifts = AllianceGiftProxy::Instance();
    if (!gifts)
        return;
    std::weak_ptr<AllianceGift> weak = view;
    gifts->GetAllianceGift(
        [weak](const AllianceGiftProxy::Gifts& items) {
            if (auto shown = Alive(weak))
                shown->UpdateGiftList(items);
        },
        ListBusy(*view));
}

void AllianceGiftMediator::RequestList(const std::weak_ptr<AllianceGift>& weak)
{
    auto gifts = AllianceGiftProxy::Instance();
    auto view = weak.lock();
    if (gifts && view)
        gifts->GetAllianceGift([weak](const AllianceGiftProxy::Gifts& items) {
            if (auto shown = Alive(weak))
                shown->UpdateGiftList(items);
        },
        ListBusy(*view));
}

// Opens one gift. The row may be refilled or destroyed before the reply comes, so the row and the
// view are both held weakly and checked again in each callback.
void AllianceGiftMediator::openGiftHandler(AllianceGiftListItem& item, const engine::Weak<engine::UIButton>& button)
{
    auto gifts = AllianceGiftProxy::Instance();
    if (!gifts || !item.hasGift)
        return;
    std::weak_ptr<AllianceGift> weak = View();
    engine::Weak<AllianceGiftListItem> entry;
    entry = std::static_pointer_cast<AllianceGiftListItem>(item.shared_from_this());
    // The catalogue seeds the configuration and the alliance first and applies the inventory after.
    gifts->OpenAllianceGift(
        item.gift.id,
        [weak, entry](const ZRServer::ReceiveOpenAllianceGiftVO& reply) {
            auto half = entry.Get();
            auto icon = half ? half->icon.Get() : nullptr;
            if (!half || !icon)
                return;
            if (reply.inventory) {
                // The icon's position is read before the list is redrawn below, as the effect
                // should start where the gift was pressed.
                const auto at = icon->Object()->Position();
                auto rewards = GameRewardsProxy::Instance();
                ZRServer::ApiReceiveRewardsVO block;
                block.inventory = reply.inventory;
                std::optional<ZR::IdCounts> gains;
                // Worked out from the reply before the block is moved into the notification;
                // without the rewards proxy the gains stay unset and the notification is still
                // sent.
                if (rewards)
                    gains = rewards->GetChangeRewards(reply.inventory);
                ZR::MVC::Facade::Instance().SendNotification(std::make_shared<OpenRewardsEffectNotication>(at.x, at.y, at.z, std::move(block), std::move(gains)));
            }
            auto shown = Alive(weak);
            if (!shown)
                return;
            if (reply.alliance_gift) {
                ZRView::AllianceGiftVO::GiftItem opened(*reply.alliance_gift);
                auto& items = shown->giftVO->items;
                // Searched by id and not by a remembered index, since the list may have been
                // replaced during the wait. A gift no longer listed is not added back.
                auto it = std::find_if(items.begin(), items.end(), [&](const auto& gift) { return gift.id == opened.id; });
                if (it != items.end())
                    *it = std::move(opened);
            }
            shown->UpdateGiftList(shown->giftVO->items);
        },
        [weak, entry](const std::vector<std::array<int64_t, 2>>& rises) {
            auto shown = Alive(weak);
            auto half = entry.Get();
            auto icon = half ? half->icon.Get() : nullptr;
            if (shown && icon)
                shown->setCollectionResource(rises, icon->Object()->Position());
        },
        ButtonBusy(button));
}

void AllianceGiftMediator::clearGiftHandler(AllianceGiftListItem& item, const engine::Weak<engine::UIButton>& button)
{
    auto gifts = AllianceGiftProxy::Instance();
    if (!gifts || !item.hasGift)
        return;
    std::weak_ptr<AllianceGift> weak = View();
    // The id is copied now because the row may show another gift by the time the reply arrives.
    const int64_t id = item.gift.id;
    // The reply's list is not used: the entry pressed is the one removed.
    gifts->ClearAllianceGift(
        id,
        [weak, id](const AllianceGiftProxy::Ids&) {
            auto shown = Alive(weak);
            if (!shown)
                return;
            auto& items = shown->giftVO->items;
            std::erase_if(items, [id](const auto& gift) { return gift.id == id; });
            shown->UpdateGiftList(items);
        },
        ButtonBusy(button));
}

void AllianceGiftMediator::clearAllHandler()
{
    auto gifts = AllianceGiftProxy::Instance();
    auto view = View();
    if (!gifts || !view)
        return;
    std::weak_ptr<AllianceGift> weak = view;
    gifts->ClearAllAllianceGift(
        [weak](const AllianceGiftProxy::Ids& ids) {
            auto shown = Alive(weak);
            if (!shown)
                return;
            // The edit is made on the shared list itself and just for ids the reply names; an id
            // that is not listed is passed over.
            auto& items = shown->giftVO->items;
            for (int64_t id : ids)
                if (auto it = std::find_if(items.begin(), items.end(), [id](const auto& gift) { return gift.id == id; }); it != items.end())
                    items.erase(it);
            shown->UpdateGiftList(items);
        },
        ButtonBusy(view->btnClearAll));
}

void AllianceGiftMediator::openAllGiftHandler()
{
    // The privilege is asked first, so a refusal ends here without a request.
    if (!VIPProxy::PrivilegeAllowed(PropertyConstants::ALLIANCE_GIFT_OPENALL, &VIPServiceGDS::VIP_PRIVILEGE_NUM_15))
        return;
    auto gifts = AllianceGiftProxy::Instance();
    auto view = View();
    if (!gifts || !view)
        return;
    std::weak_ptr<AllianceGift> weak = view;
    gifts->OpenAllAllianceGift(
        [weak](const std::map<std::string, int32_t>& gains) {
            if (auto shown = Alive(weak)) {
                shown->setCollection(gains);
                // This reply brings gains but not the opened gifts, so the list is fetched again
                // to show their new state.
                RequestList(weak);
            }
        },
        [weak](const std::vector<std::array<int64_t, 2>>& rises) {
            if (auto shown = Alive(weak))
                shown->setCollectionResource(rises, { 0, 0, 0 });
        },
        ButtonBusy(view->btnOpenAll));
}
