/*
 * Shows one camp and handles the player's choices on it. The mediator calls SetData with the
 * parsed table row; that stores the data, decides between the attack and go-to buttons, reloads
 * both lists and starts a one-second timer for the action points. The lists then call back into
 * GetTotalNum and ItemForRowAtIndexPath, which read the stored vectors. An attack on an ordinary
 * camp leaves through attackHandler, one on an alliance camp is handled here, and the go-to asks
 * the server for a cell and jumps there when the reply comes.
 */
#include "game/march/MapBarbarianCampView.h"
#include "content/GameConfigGDS.h"
#include "content/GameConfigValue.h"
#include "content/tables/TroopTables.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/AllianceButton.h"
#include "core/services/IQuickWindow.h"
#include "core/services/Service.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/EmbassyVIewLittleItem.h"
#include "game/catalogue/NetProxy.h"
#include "game/items/ItemProxy.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/map/TileMenuActions.h"
#include "game/march/ButtonPulse.h"
#include "game/march/MapBarbarianCampViewMediator.h"
#include "game/march/TextArgs.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "game/property/PropertyProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ImageEffect.h"
#include "ui/widgets/RewardListItem.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>

namespace {

// Initialising this constant is what registers the view with its mediator; the value itself
// carries no further meaning.
const bool registered = ZR::MVC::RegisterAttribute::Register<MapBarbarianCampView, MapBarbarianCampViewMediator>();

// Used when the game configuration gives no limit for attacks on alliance camps.
constexpr int32_t DEFAULT_ALLIANCE_ATTACKS = 5;

void Enable(const engine::Weak<engine::UIButton>& button, bool on)
{
    // The button is held weakly, so a missing one is skipped.
    if (auto b = button.Get())
        b->SetIsEnabled(on);
}

}

void MapBarbarianCampViewItem::RemapReferences(const engine::ReferenceMap& map)
{
    // The base class remaps its own references first; a further cell added to the row has to be
    // remapped here as well.
    ViewListItem::RemapReferences(map);
    map.Remap(left);
    map.Remap(right);
}

const engine::MethodTable& MapBarbarianCampView::Methods() const
{
    // The name "setTimeChanged" is also the value of TIMER, which SetData passes to
    // InvokeRepeating, so the two strings have to change together.
    static const engine::MethodTable t = engine::MethodTable::Of<MapBarbarianCampView>(ZRContent::Methods(),
        { { "setTimeChanged", &MapBarbarianCampView::setTimeChanged }, { "OnClickAttack", &MapBarbarianCampView::OnClickAttack },
            { "OnAddAction", &MapBarbarianCampView::OnAddAction }, { "OnClickGoto", &MapBarbarianCampView::OnClickGoto } });
    return t;
}

void MapBarbarianCampView::Awake()
{
    (void)registered;
    // The lists are handed a weak pointer to this view, so that passing it does not make them
    // owners of the page that holds them.
    const std::weak_ptr<MapBarbarianCampView> me = std::static_pointer_cast<MapBarbarianCampView>(shared_from_this());
    for (const auto& list : { trooplistView.Get(), rewardlistView.Get() })
        if (list) {
            list->Init();
            list->AskRowsOf(me);
        }
    ViewEvents::SetText(lblLvName, ZR::Translate("common.level") + ":");
    ViewEvents::SetText(lblRewardTips, ZR::Translate("chance.drop"));
    ViewEvents::SetText(lblTroopsname, ZR::Translate("dialogs.report.troops.title") + ":");
    ViewEvents::SetText(lblTip, ZR::Translate("common.barbariancamp.desc"));
    ViewEvents::SetText(lblGoto, ZR::Translate("common.goto"));
    if (auto bg = bgTexture.Get())
        ImageEffect::TurnGray(bg.get());
}

// Stops the repeating call started in SetData, under the same name.
void MapBarbarianCampView::OnDestroy() { CancelInvoke(std::string(TIMER)); }

int32_t MapBarbarianCampView::ActionCost() const
{
    if (!gdsCampsite)
        return 0;
    auto properties = PropertyProxy::Instance();
    // The property proxy adjusts the base cost from the table row. Without a proxy the base passes
    // through unchanged, so the cost is still shown and checked.
    return gdsCampsite->ActionCost([properties](PropertyConstants property, float base) { return properties ? properties->GetProperty1(property, base) : base; });
}

void MapBarbarianCampView::SetData(std::vector<std::vector<int32_t>> troops, std::vector<RewardPtr> rewards, int64_t total,
    const std::shared_ptr<CampsiteGDS>& row, const std::shared_ptr<ZRClient::MapCellVO>& cell)
{
    // Everything is stored before the first label is set: ActionCost reads gdsCampsite, and the
    // list callbacks triggered by ReloadData read the two vectors.
    m_troops = std::move(troops);
    m_rewards = std::move(rewards);
    gdsCampsite = row;
    mapCellVO = cell;
    // Without a row the labels stay as they are and the timer is not started.
    if (!row)
        return;
    auto player = PlayerProxy::Instance();
    const bool allianceCamp = row->isAllianceCampsite();
    ViewEvents::SetText(lblLv, std::to_string(row->LEVEL));
    ViewEvents::SetText(lblButtonAction, ExtraMethods::FormatWithComma(ActionCost()));
    ViewEvents::SetText(lblTroops, ExtraMethods::FormatWithComma(total));
    if (auto picture = targetTexture.Get())
        picture->SetMainTexture(allianceCamp ? MapProxy::MapAllianceCampsiteIco() : MapProxy::MapCampsiteIco());
    const int32_t defeated = player ? player->campsiteAttackedLv() : 0;
    attackLevel = defeated + 1;
    // Camps open one level at a time, alliance camps at once. With 4 as the highest beaten level,
    // a level 5 camp is open (4 >= 4); a level 6 camp is not (4 < 5), and the unlock text and the
    // go-to both use level 5.
    const bool open = allianceCamp || defeated >= row->LEVEL - 1;
    ViewEvents::SetText(lblUnlock, open ? std::string() : ZR::Translate("common.barbariancamp.unlock", { { "level", std::to_string(attackLevel) } }));
    // Exactly one of the two buttons is meant to show: attack for an open camp, go-to for a closed
    // one.
    ViewEvents::SetActive(btnAttack, open);
    ViewEvents::SetActive(btnGoto, !open);
    if (allianceCamp) {
        const int32_t most = GameConfigValue<int32_t>(GameConfigGDS::ALLIANCE_CAMPSITE_ATTACK_MAX, "MapBarbarianCampView").value_or(DEFAULT_ALLIANCE_ATTACKS);
        const int32_t used = player && player->playerVO ? player->playerVO->alliance_campsite_attack : 0;
        // Clamped so that a lowered limit cannot show a negative number: 5 allowed and 7 used
        // gives 0, which also disables the attack button.
        const int32_t left = std::max(most - used, 0);
        ViewEvents::SetText(lblTimesLeft, ZR::Translate("common.remaining.times", { { "num", std::to_string(left) } }));
        Enable(btnAttack, left > 0);
    } else {
        ViewEvents::SetText(lblTimesLeft, "");
    }
    // Reloading makes both lists ask again for their counts and rows, now from the new vectors.
    for (const auto& list : { trooplistView.Get(), rewardlistView.Get() })
        if (list)
            list->ReloadData();
    ViewEvents::SetText(lblAttack, ZR::Translate(allianceCamp ? "common.declarewar" : "common.attack"));
    // The first run at once, then every second.
    if (!IsInvoking(std::string(TIMER))) {
        setTimeChanged();
        InvokeRepeating(std::string(TIMER), 1, 1);
    }
}

void MapBarbarianCampView::setTimeChanged()
{
    auto player = PlayerProxy::Instance();
    if (!player)
        return;
    // Read afresh on every tick, so points spent or refilled while the dialog is open show up
    // within a second. A refill time below 1 leaves the third part of the text empty.
    const int32_t current = player->CurrentAction(), total = player->TotalAction(), refill = player->ActionLeftTime();
    ViewEvents::SetText(lblAction, FillArgs("{0}/{1} {2}", { ExtraMethods::FormatWithComma(current), ExtraMethods::FormatWithComma(total),
                                                               refill >= 1 ? Formatter::FormatTime(refill, false) : std::string() }));
    // No configured total shows an empty bar rather than dividing by zero.
    if (auto bar = pbAction.Get())
        bar->SetValue(total > 0 ? std::min(1.f, static_cast<float>(current) / static_cast<float>(total)) : 0.f);
}

void MapBarbarianCampView::OnClickAttack()
{
    auto player = PlayerProxy::Instance();
    if (!gdsCampsite || !mapCellVO)
        return;
    // The cost is compared at the click, since the points may have changed since SetData. Too few
    // points start no attack; the add button pulses instead to point the player to it.
    if (!player || player->CurrentAction() < ActionCost()) {
        const engine::Weak<MapBarbarianCampView> me(std::static_pointer_cast<MapBarbarianCampView>(shared_from_this()));
        // The end of the pulse may come after the page is gone, so the callback goes through a
        // weak reference before it clears the flag.
        PulseButton(btnAddAction.Get().get(), pulse, isAnimationPlaying, [me] {
            if (auto view = me.Get())
                view->isAnimationPlaying = false;
        });
        return;
    }
    // An alliance camp closes the dialog in both cases, then leads either to the alliance button
    // action or, for a member, to a rally on the stored cell.
    if (gdsCampsite->isAllianceCampsite()) {
        if (auto frames = ZRFrameManager::Instance())
            frames->Hide(std::string(WindowID::MAP_BARBARIAN_CAMP_DIALOG));
        auto alliance = AllianceProxy::Instance();
        if (!alliance || !alliance->HasAlliance())
            Utils::PressAllianceButton(false);
        else
            MapProxy::OnRallyWar(mapCellVO);
        return;
    }
    // The mediator put its HandleAttack here; it opens the troop selection.
    ViewEvents::RaiseEvent(attackHandler);
}

void MapBarbarianCampView::OnAddAction()
{
    auto items = ItemProxy::Instance();
    auto quick = Service<IQuickWindow>::Get();
    if (items && quick)
        quick->Show(std::string(ContentID::FAST_USE_ITEM_WINDOW), std::any(items->getAddActionItem()));
}

void MapBarbarianCampView::OnClickGoto()
{
    // Disabled before the request goes out, so that repeated clicks do not start several searches.
    Enable(btnGoto, false);
    auto net = NetProxy::Instance();
    if (!net)
        return;
    const engine::Weak<MapBarbarianCampView> me(std::static_pointer_cast<MapBarbarianCampView>(shared_from_this()));
    // The reply arrives later. The weak reference drops it when the view no longer exists.
    net->FindEntityCell(
        [me](const std::array<int32_t, 2>& at) {
            if (auto view = me.Get())
                view->OnGotoReply(at[0], at[1]);
        },
        CAMPSITE, attackLevel);
}

void MapBarbarianCampView::OnGotoReply(int32_t x, int32_t y)
{
    // One coordinate with the marker value is enough to count as no result. The button is enabled
    // again so the player can retry.
    if (x == NOT_FOUND || y == NOT_FOUND) {
        Enable(btnGoto, true);
        TileMenuActions::Notice("dialog.empty.barbariancamp");
        return;
    }
    if (auto scenes = SceneProxy::Instance())
        scenes->GoToMap(x, y, -1, true, nullptr);
}

int MapBarbarianCampView::GetTotalNum(ZRListView& list)
{
    if (&list == trooplistView.Get().get())
        return static_cast<int>((m_troops.size() + 1) / 2);
    if (&list == rewardlistView.Get().get())
        return static_cast<int>(m_rewards.size());
    return 0;
}

// Supplies the row for either list, told apart by address. A row waiting for reuse is taken first,
// then one is created from the template; null comes back for an index out of range or when neither
// source yields a row.
std::shared_ptr<IListItem> MapBarbarianCampView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index < 0)
        return nullptr;
    const auto at = static_cast<size_t>(index);
    if (&list == rewardlistView.Get().get()) {
        if (at >= m_rewards.size())
            return nullptr;
        auto row = std::dynamic_pointer_cast<RewardListItem>(list.DequeueReusableItem(std::string(RewardListItem::TYPE_NAME)));
        if (!row)
            if (auto tmpl = itemMoreTemplate_reward.Get())
                row = list.CreateNewItem(tmpl);
        if (!row)
            return nullptr;
        row->SetVisible(true);
        row->SetData(m_rewards[at]);
        return row;
    }
    // Row 2 starts at entry 4, so with 5 entries it is the last valid row and row 3 is refused.
    if (at * 2 >= m_troops.size())
        return nullptr;
    auto row = std::dynamic_pointer_cast<MapBarbarianCampViewItem>(list.DequeueReusableItem(std::string(MapBarbarianCampViewItem::TYPE_NAME)));
    if (!row)
        if (auto tmpl = itemMoreTemplate_troop.Get())
            row = list.CreateNewItem(tmpl);
    if (!row)
        return nullptr;
    row->SetVisible(true);
    const auto fill = [this](const engine::Weak<EmbassyVIewLittleItem>& cell, size_t pair, bool reset) {
        auto c = cell.Get();
        if (!c)
            return;
        // Hides the cell when the list has an odd number of entries or the entry lacks its second
        // number. With 5 entries, the right cell of row 2 asks for entry 5 and is hidden.
        if (pair >= m_troops.size() || m_troops[pair].size() < 2) {
            ViewEvents::SetActive(c, false);
            return;
        }
        c->setData(std::to_string(m_troops[pair][0]), m_troops[pair][1], reset);
    };
    fill(row->left, at * 2, true);
    fill(row->right, at * 2 + 1, false);
    return row;
}
