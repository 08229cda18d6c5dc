/*
 * Builds the growth-fund dialog: a list of castle-level rewards, with a purchase offer while the
 * fund is not bought and the castle level qualifies. The mediator first draws the dialog without a
 * reply, then asks the server, whose reply rebuilds the rows through updateCastleAchievementList
 * and initData. A claim starts in a row, which messages the view by method name to lock the
 * buttons, sends the request, and on success plays the item flight and hands the new list to the
 * view after a delay. Purchase and store notifications reach the mediator, which refetches the
 * list or fills in the price.
 */
#include "game/purchase/CastleLevelAchievementView.h"
#include "content/GameConfigGDS.h"
#include "content/GDSManager.h"
#include "content/resources/ResourceManager.h"
#include "content/tables/IAPTypeConstants.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "core/widgets/CollectionEffects.h"
#include "engine/ReferenceMap.h"
#include "engine/Routine.h"
#include "engine/render/Texture.h"
#include "content/bundles/BundleTexture.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/items/ItemProxy.h"
#include "game/purchase/PackDialogIndicator.h"
#include "game/purchase/PaymentProxy.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include "platform/purchase/IAPCompletedNotication.h"
#include "ui/alert/ZRAlert.h"
#include "ui/list/VisibleRows.h"
#include "ui/list/ZRListView.h"
#include "ui/list/ZRListViewShadow.h"
#include "ui/widgets/RewardListItem.h"
#include "ui/widgets/RewardVO.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <exception>
#include <functional>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<CastleLevelAchievementView, CastleLevelAchievementViewMediator>();

// Seconds between the starts of neighbouring item flights in a row: the fourth cell, index 3,
// starts after 0.3.
constexpr float CELL_INTERVAL = 0.1f;
// Seconds between a successful claim and the list rebuild, which refills the cells that the
// flights start from.
constexpr float REBUILD_DELAY = 1.0f;
// The first number a condition must have for InAudience to accept it.
constexpr int32_t CASTLE_SUBJECT = 1;

// C is either the scene object itself or a component, which is switched through its object. An
// expired reference, or a component without an object, changes nothing.
template <typename C>
void SetShown(const engine::Weak<C>& w, bool on)
{
    if constexpr (std::is_base_of_v<engine::SceneObject, C>) {
        if (auto o = w.Get())
            o->SetActive(on);
    } else if (auto c = w.Get(); c && c->Object()) {
        c->Object()->SetActive(on);
    }
}

// The label's parent: the block or tag the label stands for.
void SetParentShown(const engine::Weak<engine::UILabel>& label, bool on)
{
    auto l = label.Get();
    if (auto* parent = l && l->Object() ? l->Object()->Parent() : nullptr)
        parent->SetActive(on);
}

// Both parameters are taken by value because they must live in the coroutine's frame through the
// wait; a reference to a caller's temporary would dangle by the time the call runs.
engine::Routine After(float seconds, std::function<void()> call)
{
    co_await engine::WaitSeconds(seconds);
    call();
}

// Sort rank, lower first. -1 is no rank but the mark of a status outside the three, and Before
// tests for it ahead of comparing.
int32_t Order(int32_t status)
{
    switch (status) {
    case ZRClient::CastleLevelAchievementVO::READY:
        return 0;
    case ZRClient::CastleLevelAchievementVO::AHEAD:
        return 1;
    case ZRClient::CastleLevelAchievementVO::CLAIMED:
        return 2;
    default:
        return -1;
    }
}

// Ready, then ahead, then claimed, each by level; any other status equals everything,
// which is no strict weak order, so those rows keep their place after the others.
bool Before(const ZRClient::CastleLevelAchievementPtr& a, const ZRClient::CastleLevelAchievementPtr& b)
{
    // Status() has already turned UNKNOWN into ready or ahead, so rows the server did not mention
    // get a normal rank. Ready 12, ahead 15 and claimed 5 sort as 12, 15, 5.
    const int32_t oa = Order(a->Status()), ob = Order(b->Status());
    if (oa < 0 || ob < 0)
        return oa >= 0 && ob < 0;
    if (oa != ob)
        return oa < ob;
    return a->Level() < b->Level();
}

}

// ---- one row ----

const engine::MethodTable& CastleLevelAchievementItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<CastleLevelAchievementItem>(ViewListItem::Methods(),
        { { "OnClickButton", &CastleLevelAchievementItem::OnClickButton }, { "collectItems", &CastleLevelAchievementItem::collectItems } });
    return t;
}

void CastleLevelAchievementItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(lblPercent);
    map.Remap(goCanClaim);
    map.Remap(gridItemBoard);
    map.Remap(button);
    map.Remap(lblButton);
    map.Remap(itemTemp);
    map.Remap(lblMultiple);
}

void CastleLevelAchievementItem::initUI()
{
    if (auto* o = Object())
        o->ResetTransform();
}

// Fills a row that may have shown another record before, so the labels, the button and the cells
// are set again. The view passes a multipleValue of 0 while the fund is not bought, and audience
// is true while the offer is open to this player.
void CastleLevelAchievementItem::initData(const ZRClient::CastleLevelAchievementPtr& record, int32_t, int32_t multipleValue, bool audience)
{
    vo = record;
    multiple = multipleValue;
    isAudience = audience;
    if (!vo)
        return;
    ViewEvents::SetText(lblTitle, ZR::Translate("castle.reward.titles", { { "lev", std::to_string(vo->Level()) } }));
    const int32_t status = vo->Status();
    // Ahead and ready share the claim text and differ in whether the button is enabled; another
    // status reads as claimed.
    ViewEvents::SetText(lblButton, ZR::Translate(status == 0 || status == 1 ? "common.claim" : "common.claimed"));
    if (status == 1)
        Utils::enabledButton(button.Get().get());
    else
        Utils::disabledButton(button.Get().get());
    SetShown(goCanClaim, status == 1);
    const int32_t castle = vo->CastleLevel(), level = vo->Level();
    // Castle 7 against level 10 shows the 7 in the ff6815 colour, castle 10 against level 10 in
    // the same colour as the rest. The tag before the slash ends the highlight.
    ViewEvents::SetText(lblPercent, "[9FDCB9]" + ZR::Translate("common.progress") + ": " + (castle < level ? "[ff6815]" : "[9FDCB9]") + std::to_string(castle)
            + "[9FDCB9]/" + std::to_string(level));
    SetParentShown(lblMultiple, multiple > 0);
    if (multiple > 0)
        ViewEvents::SetText(lblMultiple, std::to_string(multiple) + "x");
    FillCells();
}

// Reuses the grid's cells in order, clones the template when they run out and destroys what is
// left over. With 4 old cells and 2 shown rewards, cells 0 and 1 are refilled and 3, then 2, go.
// vo must be set, which initData checks before calling.
void CastleLevelAchievementItem::FillCells()
{
    auto grid = gridItemBoard.Get();
    auto gridObject = grid ? grid->ObjectPtr() : nullptr;
    auto tmpl = itemTemp.Get();
    if (!gridObject)
        return;
    auto items = ItemProxy::Instance();
    int32_t filled = 0;
    for (const auto& reward : vo->Rewards()) {
        // A hidden reward does not advance filled, so the shown ones sit in neighbouring cells
        // without gaps.
        if (!ZRClient::CastleLevelAchievementVO::Shown(reward))
            continue;
        std::shared_ptr<engine::SceneObject> cell;
        if (filled < gridObject->ChildCount())
            cell = gridObject->GetChild(filled);
        else if (tmpl && tmpl->Object()) {
            cell = engine::SceneObject::Instantiate(*tmpl->Object(), gridObject);
            cell->SetName(std::to_string(filled));
            cell->ResetTransform();
        }
        // No old cell is left and there is no template to clone, so the later rewards could not
        // get a cell either.
        if (!cell)
            break;
        cell->SetActive(true);
        if (auto row = cell->GetComponent<RewardListItem>()) {
            auto rewardVO = std::make_shared<ZRClient::RewardVO>();
            // Without the item proxy the cell still gets its count, but no item, icon, name or
            // description.
            if (items) {
                const auto info = items->getGdsItemVO(reward[1]);
                rewardVO->item = info.record;
                rewardVO->item_ico = info.icon;
                rewardVO->itemName = info.name;
                rewardVO->itemDesc = info.desc;
            }
            rewardVO->itemCount = reward[2];
            row->SetData(rewardVO);
        }
        ++filled;
    }
    // The loop ends by the child count falling, so the removal has to take effect at once; a
    // deferred one would keep the count and never finish.
    while (gridObject->ChildCount() > filled)
        engine::SceneObject::DestroyImmediate(gridObject->GetChild(gridObject->ChildCount() - 1));
    // Comes after the removal, so the layout counts just the cells that remain.
    grid->Reposition();
}

void CastleLevelAchievementItem::OnClickButton()
{
    if (!vo || vo->Status() != 1)
        return;
    // With the fund bought, or no offer open to this player, the claim goes straight out.
    // Otherwise the player could still buy the fund, so a confirmation comes first.
    if (multiple > 0 || !isAudience) {
        claimCallback();
        return;
    }
    // The alert can stay open longer than the row exists, so its handler holds the row weakly and
    // does nothing once it is gone.
    const engine::Weak<CastleLevelAchievementItem> weak(std::static_pointer_cast<CastleLevelAchievementItem>(shared_from_this()));
    ZRAlert::Show(ZR::Translate("confirm.notice.claim.growth_fund"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE,
        ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT, ZR::Translate("common.confirm"),
        [weak] {
            if (auto row = weak.Get())
                row->claimCallback();
        },
        nullptr, ZR::Translate("common.cancel"), ZRAlert::ALIGN_CENTER);
}

void CastleLevelAchievementItem::claimCallback()
{
    auto net = NetProxy::Instance();
    if (!vo || !net)
        return;
    // Handled by the view, which disables the claim buttons of the visible rows while the request
    // runs. The failure handler below undoes it; after a success the rebuild sets the buttons from
    // the new statuses.
    if (auto* o = Object())
        o->SendMessageUpwards("DisableClaimButtons");
    const engine::Weak<CastleLevelAchievementItem> weak(std::static_pointer_cast<CastleLevelAchievementItem>(shared_from_this()));
    // Watched beside the row itself: the reply handlers act only while both the row and its button
    // exist.
    const engine::Weak<engine::UIButton> claim(button);
    net->ClaimCastleAchievement(
        vo->Id,
        [weak, claim](const std::vector<ZRServer::CastleAchievementVO>& list) {
            auto row = weak.Get();
            if (!row || !claim.Get())
                return;
            // Starts the flights now, while the cells still hold the claimed rewards.
            row->collectItems();
            // The row may be recycled or gone by then; the view is found from its object.
            auto* o = row->Object();
            auto view = o ? o->GetComponentInParent<CastleLevelAchievementView>() : nullptr;
            const engine::Weak<CastleLevelAchievementView> weakView(view);
            engine::Weak<engine::UIButton> still(claim);
            if (!view)
                return;
            // The list is captured by value, since the reference passed to this handler need not
            // outlive it. View and button are checked again after the wait, because the dialog may
            // have closed meanwhile.
            row->StartCoroutine(After(REBUILD_DELAY, [weakView, still, list] {
                if (auto v = weakView.Get(); v && still.Get())
                    v->RefreshCastleAchievementList(list);
            }));
        },
        [weak, claim] {
            auto row = weak.Get();
            if (row && claim.Get())
                if (auto* o = row->Object())
                    o->SendMessageUpwards("ResumeClaimButtons");
        });
}

// Plays one flight per cell, staggered by CELL_INTERVAL. It only reads the cells and changes no
// item counts.
void CastleLevelAchievementItem::collectItems()
{
    auto grid = gridItemBoard.Get();
    auto gridObject = grid ? grid->ObjectPtr() : nullptr;
    if (!gridObject)
        return;
    for (int32_t i = 0; i < gridObject->ChildCount(); ++i) {
        // Held weakly because a cell can be destroyed by a refill before its turn comes.
        engine::Weak<engine::SceneObject> cell(gridObject->GetChild(i));
        StartCoroutine(After(CELL_INTERVAL * static_cast<float>(i), [cell] {
            auto o = cell.Get();
            auto row = o ? o->GetComponent<RewardListItem>() : nullptr;
            if (!row)
                return;
            // The cell is shifted right and down by FLY_OFFSET just long enough to read that point
            // in world space, then put back. Shifting in local space lets the parents' scale and
            // rotation apply to the offset. Nothing waits in between, so the shift is not drawn.
            const auto local = o->LocalPosition();
            o->SetLocalPosition({ local.x + FLY_OFFSET, local.y - FLY_OFFSET, local.z });
            const auto start = o->Position();
            o->SetLocalPosition(local);
            auto picture = row->ico_item.Get();
            Utils::collectionItems(start, picture ? picture->MainTexture() : nullptr, row->vo ? row->vo->itemCount : 0);
        }));
    }
}

// Restores the button for a ready row only; rows ahead or claimed were disabled by their status
// and must stay so.
void CastleLevelAchievementItem::ResumeClaimButton()
{
    if (vo && vo->Status() == 1)
        Utils::enabledButton(button.Get().get());
}

void CastleLevelAchievementItem::DisableClaimButton() { Utils::disabledButton(button.Get().get()); }

// ---- the dialog ----

const engine::MethodTable& CastleLevelAchievementView::Methods() const
{
    (void)registered;
    // DisableClaimButtons and ResumeClaimButtons are the very names the rows send upwards, so a
    // renamed entry must be renamed in claimCallback too.
    static const engine::MethodTable t = engine::MethodTable::Of<CastleLevelAchievementView>(BaseListView::Methods(),
        { { "DisableClaimButtons", &CastleLevelAchievementView::DisableClaimButtons },
            { "ResumeClaimButtons", &CastleLevelAchievementView::ResumeClaimButtons },
            { "RefreshCastleAchievementList", &CastleLevelAchievementView::RefreshCastleAchievementList },
            { "OnClickPaymentBuy", &CastleLevelAchievementView::OnClickPaymentBuy } });
    return t;
}

// True when the castle level meets all conditions, each [subject, comparison, value]. [1, 2, 5]
// with [1, 3, 16] means above 5 and below 16: level 8 passes, 5 and 16 do not. Text that does not
// parse, a short condition, another subject or an unknown comparison gives false.
bool CastleLevelAchievementView::InAudience(const IapGDS& row, int32_t castleLevel)
{
    IntArrays conditions;
    try {
        conditions = row.ParseAudience();
    } catch (const std::exception& e) {
        ZRLog::PrintfError("CastleLevelAchievementView: the audience of pack " + std::to_string(row.iap_id) + ": " + e.what());
        return false;
    }
    // An empty audience means nobody here, not everybody; without this test the loop would pass
    // and return true.
    if (conditions.empty())
        return false;
    for (const auto& c : conditions) {
        if (c.size() < 3 || c[0] != CASTLE_SUBJECT)
            return false;
        bool holds = false;
        switch (c[1]) {
        case 0:
            holds = castleLevel != c[2];
            break;
        case 1:
            holds = castleLevel == c[2];
            break;
        case 2:
            holds = castleLevel > c[2];
            break;
        case 3:
            holds = castleLevel < c[2];
            break;
        default:
            return false;
        }
        if (!holds)
            return false;
    }
    return true;
}

// Rebuilds the offer and the rows from the table and one reply. It appends to datas without
// emptying it, so it is called through updateCastleAchievementList, which clears first.
void CastleLevelAchievementView::initData(
    const std::vector<std::shared_ptr<::LevelAchievementGDS>>& list, const std::optional<ZRServer::CastleAchievementListVO>& reply)
{
    initUI();
    auto lv = listView.Get();
    // Looked up once from the list's drag panel and then kept; SetListArea below needs it to
    // resize the clip region.
    if (!panel.Get() && lv)
        if (auto sv = lv->dragPanel.Get(); sv && sv->Object())
            panel = sv->Object()->GetComponent<engine::UIPanel>();
    castleAchievementListVO = reply;
    // Points into castleAchievementListVO, so it holds only until that member is next assigned;
    // what outlives this call is copied into iapVO.
    const IapGDS* fund = nullptr;
    bool bought = false;
    if (castleAchievementListVO) {
        for (const auto& row : castleAchievementListVO->iap_cfg)
            if (row.iap_type == static_cast<int32_t>(IAPTypeConstants::GROWTH_FUND_IAP)) {
                fund = &row;
                break;
            }
        isShowMultiple = castleAchievementListVO->have_growth_gift > 0;
        bought = isShowMultiple;
        try {
            growth_multiple = GameConfigGDS::growth_fund_multy();
        } catch (const std::exception& e) {
            // A configuration that cannot be read must not stop the dialog, so the multiple falls
            // back to 5.
            ZRLog::PrintfError(std::string("CastleLevelAchievementView: the fund's multiple: ") + e.what());
            growth_multiple = 5;
        }
    } else {
        isShowMultiple = false;
    }
    // Stays false once the fund is bought, which also lets the rows claim without the
    // confirmation.
    isAudience = fund && !bought && InAudience(*fund, ZRClient::CastleLevelAchievementVO::CurrentCastleLevel());
    isShowBanner = !bought && isAudience && fund;
    auto block = lblFundDesc.Get();
    auto* blockObject = block && block->Object() ? block->Object()->Parent() : nullptr;
    if (isShowBanner) {
        // Set before setPrice, which reads the product from it.
        iapVO = std::make_shared<ZRClient::IapVO>(fund->iap_id, 0, 0, *fund, -1, std::nullopt);
        if (blockObject)
            blockObject->SetActive(true);
        ShowBanner(*fund);
        // The banner shows only after InAudience parsed this same audience, so a failure here is
        // not logged again and would just leave the level blank. For [1, 2, 5] with [1, 3, 16] the
        // text names 16.
        IntArrays audience;
        try {
            audience = fund->ParseAudience();
        } catch (const std::exception&) {
        }
        // A single-condition audience has no upper level to name.
        const std::string level = audience.size() > 1 && audience[1].size() > 2 ? std::to_string(audience[1][2]) : "";
        ViewEvents::SetText(lblFundDesc, ZR::Translate(fund->iap_name + ".desc",
                                 { { "level", level }, { "multiple", std::to_string(growth_multiple) }, { "gold", std::to_string(fund->iap_gold) } }));
        ViewEvents::SetText(lblMultiple, std::to_string(growth_multiple) + "x");
        setPrice();
        SetListArea(OFFER_LIST_HEIGHT, OFFER_LIST_Y);
    } else {
        // Without a pack, setPrice and OnClickPaymentBuy do nothing.
        iapVO = nullptr;
        if (blockObject)
            blockObject->SetActive(false);
        SetListArea(PLAIN_LIST_HEIGHT, PLAIN_LIST_Y);
    }
    // Before a reply the list stays empty even though the table is at hand, so no row appears with
    // a guessed status.
    if (castleAchievementListVO) {
        std::vector<ZRClient::CastleLevelAchievementPtr> rows;
        for (const auto& row : list) {
            if (!row)
                continue;
            auto record = std::make_shared<ZRClient::CastleLevelAchievementVO>(row->ID, *row);
            // Matches the server's entry to the table row by id, first match wins. A row without
            // an entry keeps UNKNOWN and takes its status from the castle level.
            if (const auto& sent = castleAchievementListVO->achievement_list)
                for (const auto& entry : *sent)
                    if (entry.aid == row->ID) {
                        record->Status(entry.status);
                        record->Type = entry.mtype;
                        record->Target = entry.target;
                        record->Val = entry.val;
                        record->Cval = entry.cval;
                        break;
                    }
            rows.push_back(std::move(record));
        }
        // Rows of equal rank and level keep their table order.
        std::stable_sort(rows.begin(), rows.end(), Before);
        for (auto& r : rows)
            datas.push_back(std::move(r));
    }
    // Runs last, because ItemForRowAtIndexPath reads datas and the multiple and audience set
    // above.
    if (lv)
        lv->ReloadData();
}

void CastleLevelAchievementView::ShowBanner(const IapGDS& row)
{
    auto picture = banner.Get();
    // Leaves before the indicator is shown, as no load would follow to hide it again.
    if (!picture || row.iap_pic_p.empty())
        return;
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->trigger = picture->ObjectPtr();
    busy->POS = INDICATOR_POS::CUSTOM;
    NetIndicatorManager::Instance().ShowIndicator(std::string(BANNER_INDICATOR), busy);
    // The load may finish after the dialog has closed, so the callback must not keep the texture
    // widget alive.
    const engine::Weak<engine::UITexture> target(picture);
    const std::string name = row.iap_pic_p + "_m";
    // The bundle loader refuses names that would leave the bundles.
    ResourceManager::Instance().getBundleAssets(picture->ObjectPtr(), name, typeid(engine::Texture2D), [target, name](const ZR::AssetBundles::AssetObject& asset) {
        // Hidden before the result is looked at, so a failed load does not leave the indicator
        // running.
        NetIndicatorManager::Instance().HideIndicator(std::string(BANNER_INDICATOR));
        auto loaded = asset.As<engine::Texture2D>();
        if (!loaded) {
            // A picture the content does not bring leaves the texture as it was: worth a note, not the
            // fatal-error alert a development build opens on every error line.
            ZRLog::PrintfWarning("Load asset: " + name + " failed!");
            return;
        }
        if (auto t = target.Get())
            t->SetMainTexture(std::move(loaded));
    });
}

// Resizes the list downwards from its top edge. At a height of 600 the touch box and clip region
// are 600 high with their centre at -300, so both span 0 to -600, and the bottom shadow sits at
// -600. All three must follow the same height, or touches, clipping and shadow drift apart. A
// missing part is skipped.
void CastleLevelAchievementView::SetListArea(float height, float y)
{
    auto lv = listView.Get();
    if (!lv || !lv->Object())
        return;
    if (auto box = lv->Object()->GetComponent<engine::BoxCollider>()) {
        const auto size = box->Size();
        box->SetSize({ size.x, height, size.z });
        const auto centre = box->Center();
        box->SetCenter({ centre.x, -height / 2, centre.z });
    }
    if (auto clip = panel.Get()) {
        auto region = clip->BaseClipRegion();
        region.y = -height / 2;
        region.w = height;
        clip->SetBaseClipRegion(region);
    }
    const auto at = lv->Object()->LocalPosition();
    lv->Object()->SetLocalPosition({ at.x, y, at.z });
    if (auto shadow = lv->shadow.Get())
        if (auto bottom = shadow->bottomshadow.Get(); bottom && bottom->Object()) {
            const auto p = bottom->Object()->LocalPosition();
            bottom->Object()->SetLocalPosition({ p.x, -height, p.z });
        }
}

// The way in for first display, server replies and refreshes alike. Clearing comes first because
// initData only adds rows.
void CastleLevelAchievementView::updateCastleAchievementList(const std::optional<ZRServer::CastleAchievementListVO>& reply)
{
    clearData();
    std::vector<std::shared_ptr<::LevelAchievementGDS>> table;
    if (auto gds = GDSManager::Instance()) {
        try {
            table = gds->levelAchievementGDS();
        } catch (const std::exception& e) {
            // A table that fails to load is passed on empty: there are no rows, but the offer is
            // still built from the reply.
            ZRLog::PrintfError(std::string("CastleLevelAchievementView: the level achievement table: ") + e.what());
        }
    }
    initData(table, reply);
}

// Takes the list returned by a claim and rebuilds without asking the server again. The packs and
// the bought flag stay those of the last full reply; before such a reply there is nothing to
// update.
void CastleLevelAchievementView::RefreshCastleAchievementList(const std::vector<ZRServer::CastleAchievementVO>& list)
{
    if (!castleAchievementListVO)
        return;
    castleAchievementListVO->achievement_list = list;
    // A copy, because initData assigns its argument to this same member and would otherwise assign
    // it to itself.
    const auto kept = castleAchievementListVO;
    updateCastleAchievementList(kept);
}

// Binds a list row to the record at the same index. An item of another type or an index outside
// datas comes back as the base made it. The row gets a multiple of 0 unless the fund is bought,
// which hides its multiple tag.
std::shared_ptr<IListItem> CastleLevelAchievementView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto item = BaseListView::ItemForRowAtIndexPath(list, index);
    auto row = std::dynamic_pointer_cast<CastleLevelAchievementItem>(item);
    if (!row || index < 0 || static_cast<size_t>(index) >= datas.size())
        return item;
    row->SetItemIndex(index);
    // Only this view fills its data list, with these records.
    row->initData(std::static_pointer_cast<ZRClient::CastleLevelAchievementVO>(datas[static_cast<size_t>(index)]), 0,
        isShowMultiple ? growth_multiple : 0, isAudience);
    return row;
}

// Covers the visible rows only. A row that scrolls in later gets its button state from initData.
std::vector<std::shared_ptr<CastleLevelAchievementItem>> CastleLevelAchievementView::Rows() const
{
    std::vector<std::shared_ptr<CastleLevelAchievementItem>> rows;
    ForEachVisible<CastleLevelAchievementItem>(listView, [&rows](const auto& row) { rows.push_back(row); });
    return rows;
}

void CastleLevelAchievementView::DisableClaimButtons()
{
    for (const auto& row : Rows())
        row->DisableClaimButton();
}

void CastleLevelAchievementView::ResumeClaimButtons()
{
    for (const auto& row : Rows())
        row->ResumeClaimButton();
}

// Called when the offer is built and again once the store is initialised, so the label then shows
// the price available at that time. Without an offer it does nothing.
void CastleLevelAchievementView::setPrice()
{
    if (iapVO)
        ViewEvents::SetText(lblPrice, PaymentProxy::localizedPriceString(PaymentProxy::getPrefabProductID(*iapVO)));
}

// Starts the purchase and changes nothing in the dialog; the purchase-complete notification makes
// the mediator fetch the list again.
void CastleLevelAchievementView::OnClickPaymentBuy()
{
    auto payment = PaymentProxy::Instance();
    if (payment && iapVO)
        payment->BuyProductID(PaymentProxy::getPrefabProductID(*iapVO), iapVO->IapId(), iapVO);
}

// Shows and hides under the same INDICATOR key, so HideDialogIndicator takes down what this puts
// up.
void CastleLevelAchievementView::ShowDialogIndicator() { PackDialogIndicator::Show(INDICATOR, indicator); }

void CastleLevelAchievementView::HideDialogIndicator() { PackDialogIndicator::Hide(INDICATOR); }

// ---- the mediator ----

void CastleLevelAchievementViewMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("iap.name.growthfund"));
    // Draws the plain layout without rows or offer, so the dialog is in a defined state while the
    // request below is under way.
    if (auto view = m_view.lock())
        view->updateCastleAchievementList(std::nullopt);
    UpdateGlowthFund();
}

// Fetches the reward list on creation and again after a completed purchase. Without the net proxy
// the dialog keeps what it shows.
void CastleLevelAchievementViewMediator::UpdateGlowthFund()
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    const std::weak_ptr<CastleLevelAchievementView> weak = m_view;
    net->getCastleAchievementList([weak](const ZRServer::CastleAchievementListVO& reply) {
        auto view = weak.lock();
        // The dialog may have closed, or its object gone, before the reply came.
        if (!view || !view->Object())
            return;
        view->updateCastleAchievementList(reply);
        // Tested after the update, since initData decides there whether the offer shows. An
        // uninitialised store is started now and the indicator covers the wait; the
        // IAP_INITIALIZED handler takes it down.
        if (view->isShowBanner && !PaymentProxy::isIAPInitialized()) {
            view->ShowDialogIndicator();
            if (auto payment = PaymentProxy::Instance())
                payment->InitIAPForLogic();
        }
    });
}

ZR::MVC::NotificationInterests CastleLevelAchievementViewMediator::ListNotificationInterests()
{
    // Starts from the base class's interests, so the ones added here extend them rather than
    // replace them.
    auto interests = ZRContentMediator::ListNotificationInterests();
    // A completed purchase can change the bought flag and with it the offer and the multiples, so
    // the whole list is fetched again. The handler captures this and must not be called after the
    // mediator is gone.
    interests.emplace_back(IAPCompletedNotication::PURCHASE_COMPLETE, [this](const ZR::MVC::NotificationPtr&) { UpdateGlowthFund(); });
    // Ends the wait begun in UpdateGlowthFund and writes the price again; setPrice does nothing if
    // no offer is showing.
    interests.emplace_back(DefaultNotication::IAP_INITIALIZED, [this](const ZR::MVC::NotificationPtr&) {
        if (auto view = m_view.lock()) {
            view->HideDialogIndicator();
            view->setPrice();
        }
    });
    return interests;
}
