/*
 * Shows a chest's fixed and random rewards in two lists above an open button, and carries a press
 * on to the request that opens it. A chest arrives through the mediator's OnCreate or with a fresh
 * chest list; SetData then reads its reward table, fills both lists and sets the button. A press
 * runs from the view through a handler that the mediator installs, and the reply is split by the
 * view's fixed list into two flights of rewards. That handler points at the mediator, so it is set
 * only from OnRegister to OnRemove.
 */
#include "game/events/loginchest/ObtainChestView.h"
#include "content/LanguageManager.h"
#include "content/resources/ResourceManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/dragon/DragonTooltip.h"
#include "game/events/loginchest/ActivityLoginProxy.h"
#include "game/events/loginchest/LoginChestRewardTable.h"
#include "game/hud/OpenRewardsEffectNotication.h"
#include "game/items/GameRewardsProxy.h"
#include "game/items/ItemNotication.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemVO.h"
#include "game/player/PlayerProxy.h"
#include "net/records/RewardRecords.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <charconv>
#include <map>
#include <string>

namespace {

// The call runs during static initialisation and ties the view to its mediator; the flag exists to
// make it run.
const bool registered = ZR::MVC::RegisterAttribute::Register<ObtainChestView, ObtainChestMediator>();

// Item ids of the keys. ItemCount looks up the player's stock by them, and one key pays for one
// open.
constexpr int32_t SILVER_KEY = 40907;
constexpr int32_t GOLD_KEY = 40908;

void SetY(engine::SceneObject* o, float y)
{
    if (!o)
        return;
    const auto at = o->LocalPosition();
    o->SetLocalPosition({ at.x, y, at.z });
}

// The whole text has to be a number: "12" gives 12, while "", "12a" and a number too large for 32
// bits give none.
std::optional<int32_t> IdOf(const std::string& text)
{
    int32_t id = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, id);
    return ec == std::errc {} && ptr == end ? std::optional<int32_t>(id) : std::nullopt;
}

}

// ---- a row ----

const engine::MethodTable& ActivityLoginItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ActivityLoginItem>(ViewListItem::Methods(), { { "ShowTooltip", &ActivityLoginItem::ShowTooltip } });
    return t;
}

// Passes each widget reference of the row through the map, after the base has done its own. A
// widget field added to the row needs a line here too, or it stays unmapped.
void ActivityLoginItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(ico);
    map.Remap(sprite);
    map.Remap(imgQuality);
    map.Remap(lblCount);
    map.Remap(lblRandCount);
}

// Rows are reused, so visibility is set both ways for each of the two known types, and a label
// without a value is cleared. Without an entry the row keeps what it showed before.
void ActivityLoginItem::initData(const std::shared_ptr<AttackMonsterItemVo>& entry)
{
    vo = entry;
    if (!vo)
        return;
    const bool rtl = LanguageManager::isGameLangRTL();
    if (vo->type == RewardType::RESOURCE) {
        ViewEvents::SetActive(ico, false);
        ViewEvents::SetActive(sprite, true);
        if (auto s = sprite.Get())
            s->SetSpriteName(vo->ico);
    } else if (vo->type == RewardType::ITEM) {
        ViewEvents::SetActive(ico, true);
        // The icon may load after the row is gone. The callback holds a weak reference, so it then
        // finds no picture and does nothing.
        const engine::Weak<engine::UITexture> picture = ico;
        if (auto items = ItemProxy::Instance(); items && !vo->ico.empty())
            items->loadItemIconTexture2D(vo->ico, [picture](std::shared_ptr<engine::Texture> texture) {
                if (auto p = picture.Get())
                    p->SetMainTexture(std::move(texture));
            }, this);
        if (auto p = ico.Get(); p && p->Object() && rtl)
            p->Object()->SetLocalScale({ -1, 1, 1 });
        ViewEvents::SetActive(sprite, false);
    }
    if (auto count = lblCount.Get()) {
        if (vo->sCount < 1) {
            count->SetText("");
        } else {
            if (rtl)
                count->SetRtlConvert(false);
            // A fixed reward of 2 to 5 reads "x2~5"; for right-to-left languages the label's own
            // conversion is switched off first.
            count->SetText("x" + std::to_string(vo->sCount) + "~" + std::to_string(vo->tCount));
        }
    }
    if (auto quality = imgQuality.Get()) {
        // Only a found item record brings a quality background. Otherwise the texture is cleared,
        // so that a reused row does not keep the last item's background.
        if (vo->item) {
            quality->SetMainTexture(ItemProxy::loadIcoBGTexture(*vo->item));
            quality->SetColor(Utils::getQualityColor(vo->item->quality()));
        } else {
            quality->SetMainTexture(nullptr);
        }
    }
    if (auto random = lblRandCount.Get()) {
        // ParseReward fills count for random entries and sCount and tCount for fixed ones, so a
        // count of 1 or more selects the random label and hides the range.
        const bool isRandom = vo->count >= 1;
        ViewEvents::SetActive(lblCount, !isRandom);
        ViewEvents::SetActive(lblRandCount, isRandom);
        random->SetText(std::to_string(vo->count));
        if (rtl && random->Object()) {
            const auto at = random->Object()->LocalPosition();
            random->Object()->SetLocalPosition({ RTL_RANDOM_COUNT_X, at.y, at.z });
        }
    }
}

void ActivityLoginItem::ShowTooltip()
{
    if (!vo)
        return;
    const std::string title = vo->item ? vo->item->name() : vo->desc;
    const std::string text = vo->item ? vo->item->desc() : vo->desc;
    // Anchors the tooltip to the picture that initData made visible for this type. A resource has
    // no item record, so its description serves as both title and text.
    const engine::UIWidget* icon = vo->type == RewardType::RESOURCE ? static_cast<const engine::UIWidget*>(sprite.Get().get())
                                                                    : static_cast<const engine::UIWidget*>(ico.Get().get());
    DragonTooltip::ShowAbove(icon, title, text);
}

// ---- the view ----

const engine::MethodTable& ObtainChestView::Methods() const
{
    (void)registered;
    static const engine::MethodTable t = engine::MethodTable::Of<ObtainChestView>(ZRContent::Methods(), { { "OnOpenChest", &ObtainChestView::OnOpenChest } });
    return t;
}

// Fills the whole page from one chest and may be called again with a fresh one. Without a chest it
// hides both empty markers and leaves the rest as it is.
void ObtainChestView::SetData(const ZRClient::LoginChestPtr& vo)
{
    chest = vo;
    ViewEvents::SetActive(fixEmpty, false);
    ViewEvents::SetActive(randEmpty, false);
    if (!chest)
        return;
    if (auto title = lblTitle.Get()) {
        title->SetText(ZR::Translate("common." + chest->ChestName() + ".chest"));
        // The background follows the title's width, so it is measured after the new text is set.
        if (auto bg = spTitleBG.Get())
            bg->SetWidth(title->Width() + static_cast<int>(TITLE_BG_EXTRA));
    }
    ViewEvents::SetText(lblFixTitle, ZR::Translate("common.merchant.station.income.fix"));
    ViewEvents::SetText(lblRandTitle, ZR::Translate("common.merchant.station.income.random"));
    // The table is read first, as both lists take their rows from the vectors it fills.
    ParseReward();
    UpdateFixListView();
    UpdateRandListView();
    UpdateButton();
    bool tip = false;
    // Bronze has no guaranteed reward to announce. For the others, 0 left means that the
    // configuration gives no usable count, and the tip stays hidden.
    if (chest->chest_type != LoginChestType::bronze) {
        const int32_t left = chest->LeftMoreTimes();
        tip = left > 0;
        if (tip)
            ViewEvents::SetText(lblRandomTip, ZR::Translate("tip.chest.must.times", { { "times", std::to_string(left) } }));
    }
    ViewEvents::SetActive(randTipGroup, tip);
    // This has to follow UpdateRandListView, which notes the list's built position on its first
    // run and may put the list back there; a y set earlier would be lost.
    if (auto list = randListView.Get())
        SetY(list->Object(), tip ? RAND_LIST_Y_TIP : RAND_LIST_Y);
    if (auto bg = randListBg.Get())
        SetY(bg->Object(), tip ? RAND_BG_Y_TIP : RAND_BG_Y);
}

// Rebuilds both vectors from the chest's text. They are emptied first, so a table that does not
// read leaves no rewards of the previous chest behind.
void ObtainChestView::ParseReward()
{
    fixItemList.clear();
    randItemList.clear();
    if (!chest)
        return;
    size_t skipped = 0;
    const auto entries = LoginChestRewardTable::Parse(chest->rewardData, skipped);
    if (!entries) {
        ZRLog::PrintfWarning("ObtainChestView: chest " + std::to_string(chest->chest_id) + " has a reward table that does not read; no rewards shown");
        return;
    }
    if (skipped > 0)
        ZRLog::PrintfWarning("ObtainChestView: chest " + std::to_string(chest->chest_id) + ": " + std::to_string(skipped) + " reward entries of another shape skipped");
    auto items = ItemProxy::Instance();
    for (const auto& e : *entries) {
        auto vo = std::make_shared<AttackMonsterItemVo>();
        vo->type = e.kind;
        if (e.kind == RewardType::ITEM) {
            // An id without a record still gets an entry, with no item and no icon path; code that
            // reads item has to expect null.
            vo->item = items ? items->getGdsItemRecord(e.id) : nullptr;
            if (vo->item)
                vo->ico = vo->item->getIcoPath();
        } else if (e.kind == RewardType::RESOURCE) {
            vo->ico = ResourceManager::Instance().GetResourceIco(e.id);
            vo->desc = Utils::getResourceTypeName(e.id);
        }
        // For {a, b} = {2, 5}, n = 100 gives a fixed reward of 2 to 5, while n = 99 gives a random
        // one with count 2 and b unused.
        if (e.IsFixed()) {
            vo->sCount = e.a;
            vo->tCount = e.b;
            fixItemList.push_back(std::move(vo));
        } else {
            vo->count = e.a;
            randItemList.push_back(std::move(vo));
        }
    }
}

// Serves both lists. It takes a used row from the list if there is one, else makes one from the
// template, and fills it either way. An index out of range or a missing template gives no row.
std::shared_ptr<IListItem> ObtainChestView::Row(ZRListView& list, const std::vector<std::shared_ptr<AttackMonsterItemVo>>& entries, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= entries.size())
        return nullptr;
    auto row = std::dynamic_pointer_cast<ActivityLoginItem>(list.DequeueReusableItem(std::string(ActivityLoginItem::TYPE_NAME)));
    if (!row) {
        auto templ = itemTemplate.Get();
        if (!templ)
            return nullptr;
        row = list.CreateNewItem(templ);
        if (!row)
            return nullptr;
    }
    row->initData(entries[static_cast<size_t>(index)]);
    return row;
}

void ObtainChestView::UpdateFixListView() { UpdateList(fixListView, fixItemList, fixclipRegion, fixclipPosition, fixEmpty, true); }

void ObtainChestView::UpdateRandListView() { UpdateList(randListView, randItemList, randclipRegion, randclipPosition, randEmpty, false); }

// Wires a list to its entries and then lays it out. region and position are the view's saved
// copies of the list's built layout, one pair for each list.
void ObtainChestView::UpdateList(const engine::Weak<ZRListView>& weakList, const std::vector<std::shared_ptr<AttackMonsterItemVo>>& entries, Region& region,
    Region& position, const engine::Weak<engine::UISprite>& marker, bool fixed)
{
    auto list = weakList.Get();
    if (!list || !list->Object())
        return;
    // The list's callbacks hold the view weakly, so they do not keep it alive; once it is gone
    // they report no rows.
    const std::weak_ptr<ObtainChestView> self = std::static_pointer_cast<ObtainChestView>(shared_from_this());
    list->itemForRowAtIndexPath = [self, fixed](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
        auto v = self.lock();
        return !v ? nullptr : fixed ? v->GetFixItems(l, index) : v->GetRandItems(l, index);
    };
    list->numOfRows = [self, fixed](ZRListView& l) {
        auto v = self.lock();
        return !v ? 0 : fixed ? v->GetFixTotal(l) : v->GetRandTotal(l);
    };
    // An all-zero region means that nothing is saved yet. It has to be taken before UpdateListView
    // narrows the clip, because the saved width decides later whether the entries fill the strip.
    if (region == Region {}) {
        if (auto panel = list->panel.Get()) {
            const auto c = panel->BaseClipRegion();
            region = { c.x, c.y, c.z, c.w };
        }
        const auto at = list->Object()->LocalPosition();
        position = { at.x, at.y, at.z, 0 };
    }
    UpdateListView(entries, *list, region, position, marker);
}

// Without entries the marker replaces the list. With few, the clip and drag area are fitted to the
// entries and dragging is turned off; from DRAG_FROM entries on, dragging is turned on.
void ObtainChestView::UpdateListView(const std::vector<std::shared_ptr<AttackMonsterItemVo>>& entries, ZRListView& list, const Region& region,
    const Region& position, const engine::Weak<engine::UISprite>& marker)
{
    auto* o = list.Object();
    if (entries.empty()) {
        ViewEvents::SetActive(marker, true);
        o->SetActive(false);
        return;
    }
    ViewEvents::SetActive(marker, false);
    o->SetActive(true);
    auto drag = list.dragPanel.Get();
    if (entries.size() < static_cast<size_t>(DRAG_FROM)) {
        const float w = list.cellWidth * static_cast<float>(entries.size());
        auto panel = list.panel.Get();
        auto box = o->GetComponent<engine::BoxCollider>();
        // The entries fill the strip, so the saved position, clip and drag area are put back,
        // undoing an earlier narrowing.
        if (region[2] <= w) {
            o->SetLocalPosition({ position[0], position[1], position[2] });
            if (panel)
                panel->SetBaseClipRegion({ region[0], region[1], region[2], region[3] });
            // The drag area stays behind the rows (its depth), which take their own taps.
            if (box) {
                box->SetCenter({ region[2] / 2, region[1], box->Center().z });
                box->SetSize({ region[2], region[3], 1 });
            }
        } else if (panel) {
            // Measured from the present clip, not the saved one, so that repeated calls do not
            // drift. In a 480-wide clip, two cells of 120 move the list by (480 - 240) / 2 = 120;
            // the next call finds a clip of 240 and moves it by 0. A change to three cells then
            // moves it by (240 - 360) / 2 = -60.
            const auto c = panel->BaseClipRegion();
            const auto at = o->LocalPosition();
            o->SetLocalPosition({ at.x + (c.z - w) / 2, at.y, at.z });
            panel->SetBaseClipRegion({ w / 2, c.y, w, c.w });
            if (box) {
                box->SetCenter({ w / 2, c.y, box->Center().z });
                box->SetSize({ w, c.w, 1 });
            }
        }
        if (drag)
            drag->SetEnabled(false);
    } else if (drag) {
        drag->SetEnabled(true);
    }
    // Comes last, so the rows are built when the list is active and has its final clip.
    list.ReloadData();
}

// Counts the keys that fit the chest: silver keys for silver, gold keys for each other type. No
// chest, no item proxy or no such item held gives 0.
int32_t ObtainChestView::ItemCount() const
{
    auto items = ItemProxy::Instance();
    const auto held = items && chest ? items->getPlayerItemVO(chest->chest_type == LoginChestType::silver ? SILVER_KEY : GOLD_KEY) : nullptr;
    return held ? held->count : 0;
}

// Shows what the next open costs, in the order in which OnOpenChest accepts payment: a free open,
// then a key, then gold. It also runs when items or resources change, so it sets text and picture
// anew each time.
void ObtainChestView::UpdateButton()
{
    if (!chest)
        return;
    if (chest->IsFreeOpen()) {
        ViewEvents::SetText(lblBtn, ZR::Translate("common.freeopen"));
        ViewEvents::SetText(lblCount, "");
        ViewEvents::SetActive(imgKey, false);
        return;
    }
    ViewEvents::SetText(lblBtn, "");
    ViewEvents::SetActive(imgKey, true);
    if (ItemCount() < 1) {
        if (auto key = imgKey.Get())
            key->SetSpriteName("ico_gold");
        ViewEvents::SetText(lblCount, std::to_string(chest->NeedGold()));
    } else {
        ViewEvents::SetText(lblCount, "X 1");
        if (auto key = imgKey.Get())
            key->SetSpriteName(chest->chest_type == LoginChestType::silver ? "silverkey" : "goldkey");
    }
    // Needs the text set above, because the placing depends on the label's width. The free open
    // has returned before, as it shows neither count nor key.
    AdjustImg();
}

// Puts the key directly left of the count. With a label 40 wide and a key 30 wide, the label goes
// to x 20 and the key to 20 - 35 = -15, so by their centres they meet at 0.
void ObtainChestView::AdjustImg()
{
    auto line = lblCount.Get();
    auto key = imgKey.Get();
    if (!line || !key || !line->Object() || !key->Object())
        return;
    const auto at = line->Object()->LocalPosition();
    const float x = static_cast<float>(line->Width()) / 2;
    line->Object()->SetLocalPosition({ x, at.y, at.z });
    const auto keyAt = key->Object()->LocalPosition();
    key->Object()->SetLocalPosition({ x - static_cast<float>(line->Width() + key->Width()) / 2, keyAt.y, keyAt.z });
}

void ObtainChestView::OnOpenChest()
{
    if (!chest)
        return;
    // Gold is looked at only when there is neither a free open nor a key. Without a player proxy
    // the price cannot be checked, so the press ends here.
    if (!chest->IsFreeOpen() && ItemCount() < 1) {
        auto player = PlayerProxy::Instance();
        if (!player || !player->HasEnoughGold(chest->NeedGold(), true))
            return;
    }
    // The handler is empty until the mediator registers and again after it is removed; a press
    // then does nothing.
    if (OpenChestHandler)
        OpenChestHandler(chest);
}

// ---- the mediator ----

std::shared_ptr<ObtainChestView> ObtainChestMediator::Live() const
{
    // A view can outlast its object while something still holds the pointer, so a lock alone is
    // not enough. The other methods here use the view only if this returns one.
    auto view = m_view.lock();
    return view && !view->IsDestroyed() && view->Object() ? view : nullptr;
}

void ObtainChestMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = m_view.lock())
        view->OpenChestHandler = [this](const ZRClient::LoginChestPtr& vo) { OpenChestHandler(vo); };
}

// The handler captures a plain this and would dangle if the view outlived the mediator, so it is
// taken off the view here.
void ObtainChestMediator::OnRemove()
{
    if (auto view = m_view.lock())
        view->OpenChestHandler = {};
    ZRContentMediator::OnRemove();
}

ZR::MVC::NotificationInterests ObtainChestMediator::ListNotificationInterests()
{
    auto interests = ZRContentMediator::ListNotificationInterests();
    // Keys and gold both decide what the button shows, so the item and resource notices share this
    // refresh, which leaves the lists alone.
    auto change = [this](const ZR::MVC::NotificationPtr&) {
        if (auto view = Live())
            view->UpdateButton();
    };
    interests.emplace_back(ItemNotication::PLAYER_ITEM_CHANGE, change);
    interests.emplace_back(DefaultNotication::RESOURCE_CHANGE, change);
    interests.emplace_back(ActivityLoginProxy::GET_LOGIN_CHEST_LIST, [this](const ZR::MVC::NotificationPtr&) {
        auto view = Live();
        auto model = ActivityLoginProxy::Instance();
        if (!view || !model || !chest)
            return;
        // A list without this chest's type leaves the dialog as it was.
        if (auto fresh = model->GetLoginBoxByType(chest->chest_type)) {
            // The mediator keeps the fresh chest as well, since the next notice looks up its type
            // from this copy.
            chest = fresh;
            view->SetData(fresh);
        }
    });
    return interests;
}

// Expects a map with the chest under "chest" and the callback under "open". Both members are
// cleared first, so opening data that lacks one leaves none from an earlier opening.
void ObtainChestMediator::OnCreate(const std::any& data)
{
    chest.reset();
    openHandler = {};
    // The pointer form of any_cast gives null on another type and does not throw. The type has to
    // match exactly: a bare lambda under "open" is not a RewardsCallback and is ignored.
    if (const auto* map = std::any_cast<std::map<std::string, std::any>>(&data)) {
        if (auto c = map->find("chest"); c != map->end())
            if (const auto* vo = std::any_cast<ZRClient::LoginChestPtr>(&c->second))
                chest = *vo;
        if (auto o = map->find("open"); o != map->end())
            if (const auto* open = std::any_cast<RewardsCallback>(&o->second))
                openHandler = *open;
    }
    // Called even if no chest came with the data, so that the empty markers are hidden.
    if (auto view = Live())
        view->SetData(chest);
}

// Sends the request for a press that the view has already checked for payment. The reply can come
// much later, so its callback takes a weak view and a copy of the handler, and nothing of the
// mediator.
void ObtainChestMediator::OpenChestHandler(const ZRClient::LoginChestPtr& vo)
{
    auto model = ActivityLoginProxy::Instance();
    auto view = Live();
    if (!model || !view || !vo)
        return;
    auto button = view->btnChest.Get();
    const std::weak_ptr<ObtainChestView> weak = view;
    // The mediator may be gone with its view when the reply comes; the callback keeps the handler.
    model->LoginChest(button ? button->ObjectPtr() : nullptr, vo, [weak, open = openHandler](const ZRServer::ApiReceiveRewardsVO& rewards) {
        if (!open)
            return;
        // With the dialog still open, the rewards fly from its two lists and the handler is not
        // called; with it gone, the handler gets them. Without a handler the reply has no effect
        // here.
        auto v = weak.lock();
        if (v && !v->IsDestroyed() && v->Object()) {
            FlyRewards(*v, rewards);
            return;
        }
        open(rewards);
    });
}

void ObtainChestMediator::OpenRewards(const ZRServer::ApiReceiveRewardsVO& rewards)
{
    if (auto view = Live())
        FlyRewards(*view, rewards);
}

// Splits the received inventory into a fixed and a random block, so that each flies from its own
// list. It uses only its arguments and no mediator, as the reply callback needs.
void ObtainChestMediator::FlyRewards(const ObtainChestView& view, const ZRServer::ApiReceiveRewardsVO& rewards)
{
    if (!rewards.inventory)
        return;
    ZRServer::ApiReceiveRewardsVO fixedBlock, randomBlock;
    fixedBlock.inventory.emplace();
    randomBlock.inventory.emplace();
    for (const auto& [idText, count] : *rewards.inventory) {
        const auto id = IdOf(idText);
        bool fixed = false;
        // Matches by item id against the fixed list that the view holds now. Resource entries have
        // no item and never match; an id that is not found, or is no number, counts as random, and
        // one in both lists counts as fixed.
        if (id)
            for (const auto& e : view.fixItemList)
                if (e && e->item && e->item->id() == *id) {
                    fixed = true;
                    break;
                }
        (fixed ? fixedBlock : randomBlock).inventory->emplace(idText, count);
    }
    auto gains = GameRewardsProxy::Instance();
    // An empty block sends no notice, so a chest with only fixed rewards starts one flight. If the
    // background is missing, the flight starts from the zero position.
    auto fly = [&](const ZRServer::ApiReceiveRewardsVO& block, const engine::Weak<engine::UISprite>& from) {
        if (block.inventory->empty())
            return;
        auto bg = from.Get();
        const engine::Vector3 at = bg && bg->Object() ? bg->Object()->Position() : engine::Vector3 {};
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<OpenRewardsEffectNotication>(
            at.x, at.y, at.z, block, gains ? gains->GetChangeRewards(block) : GameRewardsProxy::Counts {}));
    };
    fly(fixedBlock, view.fixListBg);
    fly(randomBlock, view.randListBg);
}
