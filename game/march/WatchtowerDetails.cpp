/*
 * Shows the details of one incoming march, revealing more the higher the player's watchtower is.
 * The mediator hands the march over to SetData, which resets the page, lays it out by march type
 * and then opens the level-bound parts in turn. The two lists pull their rows through callbacks
 * bound in Awake: troops from troopRows, avatars from the record. Opening the rally list or
 * tapping an avatar swaps troopRows between the merged troops and those of one participant. A
 * repeating call keeps the arrival progress moving until the march is done.
 */
#include "game/march/WatchtowerDetails.h"
#include "core/text/PlayerText.h"
#include "content/LanguageManager.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/mainscene/SceneProxy.h"
#include "game/march/MapInfoItem.h"
#include "game/march/MarchSubType.h"
#include "game/march/WatchTowerBonus.h"
#include "game/march/WatchTowerRallyItem.h"
#include "game/march/WatchTowerVO.h"
#include "game/march/WatcherTowerProxy.h"
#include "game/march/WatchtowerLook.h"
#include "game/player/PlayerProxy.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/UICastleSlot.h"
#include "ui/widgets/ViewEvents.h"
#include <any>

namespace {

// The initializer does the registering of the page with its mediator; the value itself carries no
// information.
const bool registered = ZR::MVC::RegisterAttribute::Register<WatchtowerDetails, WatchtowerDetailsMediator>();

using ViewEvents::SetActive;
using ViewEvents::SetText;

// The watchtower levels that reveal more of a march, in order.
constexpr int32_t LINK_LEVEL = 3, ARRIVAL_LEVEL = 5, TOTAL_LEVEL = 7, LEADER_LEVEL = 9, TYPES_LEVEL = 11, COUNTS_LEVEL = 13, BONUS_LEVEL = 26;

bool Is(int32_t type, MarchSubType kind) { return MarchKinds::Is(type, kind); }

// Zero gives an empty label instead of "0".
std::string CountText(int64_t n) { return n == 0 ? std::string() : ExtraMethods::FormatWithComma(n); }

// Connects a list to a page that supplies both the row count and the rows. The callbacks hold the
// page weakly, so the list does not keep it alive; once it is gone the list sees zero rows and
// null items.
template <typename Host, typename Fn>
void Bind(ZRListView& list, const std::shared_ptr<Host>& host, size_t (*count)(const Host&), Fn item)
{
    list.Init();
    const engine::Weak<Host> self(host);
    list.numOfRows = [self, count](ZRListView&) {
        auto h = self.Get();
        return h ? static_cast<int>(count(*h)) : 0;
    };
    list.itemForRowAtIndexPath = [self, item](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
        auto h = self.Get();
        return h ? ((*h).*item)(l, index) : nullptr;
    };
}

}

const engine::MethodTable& WatchtowerDetails::Methods() const
{
    // These names are the link to calls made by string. UPDATE_PROGRESS must be here for
    // InvokeRepeating, and "OnClickRallyAvatar" must match the message that WatchTowerRallyItem
    // sends upwards.
    static const engine::MethodTable t = engine::MethodTable::Of<WatchtowerDetails>(ZRContent::Methods(),
        { { std::string(UPDATE_PROGRESS), &WatchtowerDetails::updateProgress }, { "OnRallyOpen", &WatchtowerDetails::OnRallyOpen },
            { "OnRallyClose", &WatchtowerDetails::OnRallyClose }, { "OnClickRallyAvatar", &WatchtowerDetails::OnClickRallyAvatar },
            { "OnBonus", &WatchtowerDetails::OnBonus } });
    return t;
}

void WatchtowerDetails::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    for (auto* w : { &lblName, &lblLevel, &lblMarchType, &lblProgress, &lblResName, &lblTitle, &lblTroopCount, &lblTroopHint, &lblWood, &lblFood, &lblStone,
             &lblOre, &lblWoodName, &lblFoodName, &lblStoneName, &lblOreName, &lblBonus })
        map.Remap(*w);
    for (auto* w : { &avatar, &targetTexture })
        map.Remap(*w);
    for (auto* w : { &towerPart, &throneIcon, &titleObj, &topGroup, &resourceGroup, &bottomGroup })
        map.Remap(*w);
    for (auto* w : { &btnRallyOpen, &btnRallyClose, &btnBonus })
        map.Remap(*w);
    for (auto* w : { &troopList, &rallyList })
        map.Remap(*w);
    map.Remap(linkCoord);
    map.Remap(progressBar);
    map.Remap(barBg);
    map.Remap(castleSlot);
    map.Remap(troopTemplate);
    map.Remap(rallyTemplate);
    map.Remap(bonusPanel);
}

void WatchtowerDetails::Awake()
{
    (void)registered;
    auto self = std::static_pointer_cast<WatchtowerDetails>(shared_from_this());
    if (auto link = linkCoord.Get()) {
        const engine::Weak<WatchtowerDetails> page = self;
        // The record is read at the time of the click, so the one handler added here serves
        // whichever march the page shows by then.
        link->OnLinkHandler.Add([page](int, int, int) {
            auto p = page.Get();
            auto scenes = SceneProxy::Instance();
            if (p && p->record && scenes)
                scenes->GoToMap(p->record->start_x, p->record->start_y, -1, true, nullptr);
        });
    }
    if (auto list = troopList.Get())
        Bind<WatchtowerDetails>(*list, self, [](const WatchtowerDetails& d) { return d.troopRows.size(); }, &WatchtowerDetails::GetTroopItem);
    if (auto list = rallyList.Get())
        Bind<WatchtowerDetails>(
            *list, self, [](const WatchtowerDetails& d) { return d.record ? d.record->rally_playerlist.size() : size_t { 0 }; },
            &WatchtowerDetails::GetRallyItem);
    SetText(lblBonus, ZR::Translate("dialogs.report.bonusdetails.title"));
    if (auto panel = bonusPanel.Get()) {
        const engine::Weak<engine::UIButton> button = btnBonus;
        // Counterpart of OnBonus, which hides the button while the panel is open. Only the
        // button's weak handle is captured, so the panel does not hold on to the page.
        panel->onClose = [button] { SetActive(button, true); };
        SetActive(bonusPanel, false);
    }
    SetText(lblTroopHint, ZR::Translate("building.watchtower.tips"));
    SetText(lblWoodName, ZR::Translate("common.wood.name"));
    SetText(lblFoodName, ZR::Translate("common.food.name"));
    SetText(lblStoneName, ZR::Translate("common.stone.name"));
    SetText(lblOreName, ZR::Translate("common.ore.name"));
}

void WatchtowerDetails::OnDestroy()
{
    // Stops the repeating call before the base class tears the page down.
    CancelInvoke(std::string(UPDATE_PROGRESS));
    ZRContent::OnDestroy();
}

std::shared_ptr<IListItem> WatchtowerDetails::GetTroopItem(ZRListView& list, int index)
{
    // Takes a used row of this type if the list has one and copies the template only otherwise.
    // Without a template the list gets null.
    auto row = std::dynamic_pointer_cast<MapInfoItem>(list.DequeueReusableItem(std::string(MapInfoItem::TYPE_NAME)));
    if (!row) {
        auto templ = troopTemplate.Get();
        row = templ ? list.CreateNewItem(templ) : nullptr;
        if (!row)
            return nullptr;
        // Copies of the hidden template start hidden.
        row->SetVisible(true);
    }
    // The list may ask with an index that troopRows no longer covers; the row then comes back
    // without new data.
    if (index >= 0 && static_cast<size_t>(index) < troopRows.size()) {
        const auto& r = troopRows[static_cast<size_t>(index)];
        // Below its level the tower tells the types but not how many.
        row->SetData(r.ico, L < COUNTS_LEVEL ? 0 : r.num, r.name, r.level);
    }
    return row;
}

std::shared_ptr<IListItem> WatchtowerDetails::GetRallyItem(ZRListView& list, int index)
{
    auto row = std::dynamic_pointer_cast<WatchTowerRallyItem>(list.DequeueReusableItem(std::string(WatchTowerRallyItem::TYPE_NAME)));
    if (!row) {
        auto templ = rallyTemplate.Get();
        row = templ ? list.CreateNewItem(templ) : nullptr;
        if (!row)
            return nullptr;
        // Copies of the hidden template start hidden.
        row->SetVisible(true);
    }
    // Rows copy the participant, selection flag included, which is why a change of selection needs
    // a reload.
    if (record && index >= 0 && static_cast<size_t>(index) < record->rally_playerlist.size())
        row->SetData(record->rally_playerlist[static_cast<size_t>(index)]);
    return row;
}

void WatchtowerDetails::ReloadTroops()
{
    if (auto list = troopList.Get()) {
        // troopRows may have been replaced by a shorter set, so the list goes back to its start
        // before it asks for rows again.
        list->ResetPosition();
        list->ReloadData();
    }
}

// Can be called again for another march: everything is reset first, then rebuilt. The order
// matters, because the level checks at the end return early and whatever they do not reach stays
// as the earlier steps left it.
void WatchtowerDetails::SetData(const std::shared_ptr<ZRView::WatchTowerVO>& vo)
{
    record = vo;
    // Comes before the null check, so that clearing the page also stops the repeating call of the
    // previous march.
    CancelInvoke(std::string(UPDATE_PROGRESS));
    if (!record)
        return;
    const auto& r = *record;
    // Read once per march. GetTroopItem uses the same value later, so a tower upgraded while the
    // page is open shows its effect at the next SetData.
    L = WatcherTowerProxy::watchtowerLevel();

    // Hides everything that depends on type or level. The code below mostly just switches parts
    // on, so a widget missing from these lists would stay visible from the previous march.
    for (const auto* w : { &lblLevel, &lblTroopCount, &lblProgress, &lblTroopHint })
        SetActive(*w, false);
    for (const auto* w : { &titleObj, &resourceGroup, &topGroup })
        SetActive(*w, false);
    for (const auto* w : { &troopList, &rallyList })
        SetActive(*w, false);
    for (const auto* w : { &btnRallyOpen, &btnRallyClose, &btnBonus })
        SetActive(*w, false);
    SetActive(linkCoord, false);
    SetActive(progressBar, false);
    SetActive(bonusPanel, false);
    SetActive(bottomGroup, true);
    // Index 0 is the leader, the participant a freshly seeded record marks as selected.
    lastSelectIndex = 0;

    const int32_t type = r.attack_type;
    // This chain sets the layout by march type, before any tower level is considered. A type that
    // matches no branch keeps the top group hidden and the bottom group shown.
    if (Is(type, MarchSubType::ATTACK) || Is(type, MarchSubType::REINFORCE)) {
        SetText(lblTitle, ZR::Translate("common.totaltroops"));
        SetActive(topGroup, true);
        SetActive(lblTroopHint, true);
    } else if (Is(type, MarchSubType::RESOURCEHELP)) {
        // The resources of a help march are shown at any tower level.
        SetText(lblTitle, ZR::Translate("common.resource"));
        SetActive(titleObj, true);
        SetText(lblWood, ExtraMethods::FormatWithComma(r.wood));
        SetText(lblFood, ExtraMethods::FormatWithComma(r.food));
        SetText(lblStone, ExtraMethods::FormatWithComma(r.stone));
        SetText(lblOre, ExtraMethods::FormatWithComma(r.ore));
        SetActive(resourceGroup, true);
        SetActive(topGroup, true);
    } else if (Is(type, MarchSubType::SPY)) {
        SetActive(topGroup, true);
        // A spy march gets no bottom group.
        SetActive(bottomGroup, false);
    } else if (Is(type, MarchSubType::RALLY_JOIN)) {
        SetText(lblTitle, ZR::Translate("common.totaltroops"));
        SetActive(topGroup, true);
    } else if (Is(type, MarchSubType::RALLY_ATTACK_MASTER)) {
        SetText(lblTitle, ZR::Translate("common.totaltroops"));
        SetActive(lblTroopHint, true);
        SetActive(topGroup, true);
        SetActive(resourceGroup, false);
        SetActive(rallyList, false);
        // A rally starts folded: merged troops below, the avatar list hidden, and only the opening
        // button offered.
        SetActive(btnRallyOpen, true);
        SetActive(btnRallyClose, false);
    }

    const engine::Weak<engine::UITexture> target = avatar;
    // Captures the texture widget weakly, so an icon arriving after the page is gone is ignored.
    PlayerProxy::loadIconTexture(r.attacker_avatar, this, [target](std::shared_ptr<engine::Texture> texture) {
        if (auto t = target.Get(); t && texture)
            t->SetMainTexture(std::move(texture));
    });
    WatchtowerLook::ShowTarget({ targetTexture, towerPart, castleSlot, throneIcon }, r, true);
    SetActive(lblResName, false);

    SetText(lblName, r.lorder_name());
    SetText(lblMarchType, WatchtowerLook::MarchTypeText(type));
    const auto colors = WatchtowerLook::DetailColors(type);
    for (const auto* w : { &lblMarchType, &lblProgress })
        if (auto l = w->Get()) {
            l->SetColor(colors.text);
            l->SetEffectColor(colors.outline);
        }
    if (auto bg = barBg.Get())
        bg->SetSpriteName(colors.bar);

    // Filled whatever the tower level is; the list stays hidden until TYPES_LEVEL is reached.
    // OnRallyClose builds the same merged rows again.
    troopRows = r.getAllRallyTroops();
    ReloadTroops();

    SetActive(progressBar, true);
    // Called directly once so that the bar is right at once and not only after the first interval.
    // It may cancel the repeating call, so it has to come before that call is set up.
    updateProgress();
    // With less than a second left there is nothing to repeat.
    if (record && record->arrive_lefttime() >= 1)
        InvokeRepeating(std::string(UPDATE_PROGRESS), 1, 1);

    // From here on each check ends the method at the first level the tower lacks, so the
    // thresholds must stay in ascending order. A level 8 tower shows the link, the arrival and the
    // troop total, but stops before the leader's level.
    if (L < LINK_LEVEL)
        return;
    if (auto link = linkCoord.Get()) {
        SetActive(linkCoord, true);
        link->SetLinkText(r.start_x, r.start_y, -1);
        auto name = lblName.Get();
        auto text = link->lblText.Get();
        if (auto* o = link->Object(); o && name && name->Object()) {
            // Places the link to the right of the name; the half width of its text suggests a
            // centred origin, and right-to-left languages count half the name's width. With the
            // name at x 10 and 100 wide and a link text 60 wide, x becomes 10 + 100 + 30 plus
            // LINK_GAP, or 10 + 50 + 30 plus LINK_GAP from right to left. Both texts must be set
            // before their widths are read.
            const float nameWidth = static_cast<float>(name->Width()) * (LanguageManager::isGameLangRTL() ? 0.5f : 1.f);
            const float half = text ? static_cast<float>(text->Width()) / 2 : 0.f;
            auto at = o->LocalPosition();
            at.x = name->Object()->LocalPosition().x + nameWidth + half + LINK_GAP;
            o->SetLocalPosition(at);
        }
    }
    if (L < ARRIVAL_LEVEL)
        return;
    SetActive(lblProgress, true);
    if (L < TOTAL_LEVEL)
        return;
    SetActive(lblTroopCount, true);
    // Needed here as well, since only the resource branch above shows the title.
    SetActive(titleObj, true);
    SetText(lblTroopCount, CountText(r.troopsTotalPower()));
    if (L < LEADER_LEVEL)
        return;
    SetActive(lblLevel, true);
    SetText(lblLevel, ZR::Translate("common.lv") + std::to_string(r.attacker_level()));
    if (L < TYPES_LEVEL)
        return;
    // The hint stands in for the troop list until the tower can tell the types.
    SetActive(lblTroopHint, false);
    SetActive(troopList, true);
    // The earlier reload ran while the list was hidden; this one fills it now that it is active.
    ReloadTroops();
    if (L < BONUS_LEVEL)
        return;
    // Bonuses are offered only for attacks and for the rally master's attack.
    if (Is(type, MarchSubType::RALLY_ATTACK_MASTER) || Is(type, MarchSubType::ATTACK))
        SetActive(btnBonus, true);
}

void WatchtowerDetails::updateProgress()
{
    // Serves both the direct call in SetData and the repeating one. It ends the repetition by
    // itself once ProgressStep reports false or the record is gone.
    if (!record || !WatchtowerLook::ProgressStep(*record, lblProgress, progressBar))
        CancelInvoke(std::string(UPDATE_PROGRESS));
}

// Switches the lower part to one participant. The same index is used for avatars, troops and sums,
// since Seed keeps them in one order. If the server sent fewer troop lists than ids, the rows are
// empty and the count is 0.
void WatchtowerDetails::ShowParticipant(int32_t index)
{
    if (!record || index < 0 || static_cast<size_t>(index) >= record->rally_playerlist.size())
        return;
    troopRows = record->getMapTabListByOtherTroops(static_cast<size_t>(index));
    ReloadTroops();
    SetText(lblTitle, record->rally_playerlist[static_cast<size_t>(index)].name);
    const auto i = static_cast<size_t>(index);
    SetText(lblTroopCount, ExtraMethods::FormatWithComma(i < record->other_troopsPower.size() ? record->other_troopsPower[i] : 0));
}

void WatchtowerDetails::OnRallyOpen()
{
    if (!record)
        return;
    // The list is made visible before it is reloaded.
    SetActive(rallyList, true);
    if (auto list = rallyList.Get())
        list->ReloadData();
    // Returns to the participant chosen before the list was last closed, or to the leader after a
    // new SetData.
    ShowParticipant(lastSelectIndex);
    SetActive(topGroup, false);
    SetActive(btnRallyOpen, false);
    SetActive(btnRallyClose, true);
}

void WatchtowerDetails::OnClickRallyAvatar(int32_t tag)
{
    // A tap on the avatar already selected does nothing, and the range check keeps a stale tag
    // from reaching past the list.
    if (!record || tag == lastSelectIndex || tag < 0 || static_cast<size_t>(tag) >= record->rally_playerlist.size())
        return;
    auto& players = record->rally_playerlist;
    // Moves the mark within the record itself: going from 0 to 2 clears players[0] and sets
    // players[2]. Both flags must change before the reload, because rows copy them.
    if (lastSelectIndex >= 0 && static_cast<size_t>(lastSelectIndex) < players.size())
        players[static_cast<size_t>(lastSelectIndex)].isSelect = false;
    players[static_cast<size_t>(tag)].isSelect = true;
    if (auto list = rallyList.Get())
        list->ReloadData();
    ShowParticipant(tag);
    // Stored last, as the old value was needed above to clear the previous mark.
    lastSelectIndex = tag;
}

void WatchtowerDetails::OnRallyClose()
{
    if (!record)
        return;
    SetActive(rallyList, false);
    SetActive(topGroup, true);
    // Undoes what ShowParticipant changed: rows, title and count go back to the whole rally.
    // lastSelectIndex is kept for the next opening.
    troopRows = record->getAllRallyTroops();
    ReloadTroops();
    SetText(lblTitle, ZR::Translate("common.totaltroops"));
    SetText(lblTroopCount, ExtraMethods::FormatWithComma(record->troopsTotalPower()));
    SetActive(btnRallyOpen, true);
    SetActive(btnRallyClose, false);
}

void WatchtowerDetails::OnBonus()
{
    if (!record)
        return;
    // The rows are built from the record at each tap, and the panel keeps its own copy.
    if (auto panel = bonusPanel.Get())
        panel->Show(record->Bonus());
    // Stays hidden until the panel's onClose shows it again.
    SetActive(btnBonus, false);
}

WatchtowerDetailsMediator::WatchtowerDetailsMediator(const std::shared_ptr<WatchtowerDetails>& view) : ZRContentMediator(NAME, view) { }

void WatchtowerDetailsMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("common.watchtower"));
    // The pointer form of any_cast yields null on a type mismatch and does not throw. The data
    // must hold exactly a shared_ptr to WatchTowerVO; with anything else the page gets its title
    // but no march.
    const auto* vo = std::any_cast<std::shared_ptr<ZRView::WatchTowerVO>>(&data);
    auto view = std::dynamic_pointer_cast<WatchtowerDetails>(Page());
    if (vo && *vo && view)
        view->SetData(*vo);
}
