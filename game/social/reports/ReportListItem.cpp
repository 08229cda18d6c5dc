/*
 * Fills one battle report row and runs its folding details section. SetData does the main work: it
 * closes the row, writes the headline and map link, picks one of three arrangements by report
 * type, then lets Layout place the two sides and SetDetails fill and measure them. The measured
 * contentHeight drives the tween, the clip region, the collider and the height sent to the list.
 * OnDetails starts the tween and TweenComplete finishes it, the open state changing only at the
 * end. Callbacks hold the row weakly, so a pending one neither keeps it alive nor touches it once
 * gone.
 */
#include "game/social/reports/ReportListItem.h"
#include "content/LanguageManager.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/CityProxy.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapTypeConstants.h"
#include "game/player/PlayerProxy.h"
#include "game/social/reports/BonusReport.h"
#include "game/social/reports/ReportShare.h"
#include "game/social/reports/PlayerInfoReport.h"
#include "game/social/reports/ReportCampsite.h"
#include "game/social/reports/ReportContent.h"
#include "game/social/reports/ResourceReport.h"
#include "game/social/reports/TroopsReport.h"
#include "ui/list/LinkButton.h"
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using T = PvPReportTypeConstants;

// The avatar of the mail's non-player sender.
constexpr int32_t NPC_AVATAR = 0;

// A reference that is unset or whose object is gone is skipped, so a row template may leave out
// parts.
void Show(const engine::Weak<engine::SceneObject>& o, bool shown)
{
    if (auto object = o.Get())
        object->SetActive(shown);
}

template <typename C>
void ShowOf(const engine::Weak<C>& c, bool shown)
{
    if (auto component = c.Get())
        component->ObjectPtr()->SetActive(shown);
}

void Place(const engine::Weak<engine::SceneObject>& o, engine::Vector3 at)
{
    if (auto object = o.Get())
        object->SetLocalPosition(at);
}

// Moves only sideways; y and z stay as the template placed them.
template <typename C>
void SetX(const engine::Weak<C>& c, float x)
{
    if (auto component = c.Get()) {
        auto o = component->ObjectPtr();
        const auto at = o->LocalPosition();
        o->SetLocalPosition({ x, at.y, at.z });
    }
}

// Works for any block with a border reference. A missing block or border counts as 0, so it adds
// nothing to the details height.
template <typename C>
int BorderHeight(const engine::Weak<C>& panel)
{
    auto p = panel.Get();
    auto frame = p ? p->border.Get() : nullptr;
    return frame ? frame->Height() : 0;
}

}

const engine::MethodTable& ReportListItem::Methods() const
{
    // Built once, on the first call, on top of the base class's table. The handlers are looked up
    // by these strings, so renaming one here breaks whatever refers to it by name.
    static const engine::MethodTable table = engine::MethodTable::Of<ReportListItem>(ViewListItem::Methods(),
        { { "OnDetails", &ReportListItem::OnDetails }, { "TweenComplete", &ReportListItem::TweenComplete }, { "Share", &ReportListItem::Share } });
    return table;
}

void ReportListItem::Awake()
{
    // The subscription number doubles as a guard: once it is 0 or more, a second Awake adds no
    // second handler, and a click on the link isn't handled twice.
    auto link = linkCoord.Get();
    if (!link || m_linkSubscription >= 0)
        return;
    std::weak_ptr<ReportListItem> weak = std::static_pointer_cast<ReportListItem>(shared_from_this());
    m_linkSubscription = link->OnLinkHandler.Add([weak](int x, int y, int kingdom) {
        if (auto self = weak.lock())
            self->OnLinkHandler(x, y, kingdom);
    });
}

// The attacker parameter hides the member block of that name in this method; the flag is stored in
// isAttacker, and the block itself is reached in Layout and SetDetails. A null report closes the
// row and leaves the rest as it was.
void ReportListItem::SetData(const std::shared_ptr<const ZRClient::ReportContent>& reportContent, bool attacker, PvPReportTypeConstants type)
{
    content = reportContent;
    isAttacker = attacker;
    data = reportContent;
    // A row filled again for another report starts closed, as a new one does.
    isOpen = false;
    // A row reused in the middle of a tween would otherwise keep this flag set, and OnDetails
    // would ignore its clicks.
    istweening = false;
    if (auto arrow = icoArrow.Get())
        arrow->ObjectPtr()->SetLocalScale({ 1, 1, 1 });
    if (!content)
        return;
    auto title = lblTitle.Get();
    // The title text goes in first because the link is placed by the title's width below.
    if (title)
        title->SetText(content->subTitle());
    if (auto link = linkCoord.Get()) {
        const int32_t target = content->TargetType();
        // Cities and both kinds of campsite show no coordinates; for other targets the link
        // follows the title.
        const bool hidden = target == static_cast<int32_t>(MapTypeConstants::CITY) || content->IsCampsite() || content->IsAllianceCampsite();
        link->ObjectPtr()->SetActive(!hidden);
        if (!hidden) {
            const auto at = link->ObjectPtr()->LocalPosition();
            // Ten units after the title's end: a title at x 40 that is 200 wide puts the link at
            // 250. Without a title the link keeps its place.
            const float x = title ? title->ObjectPtr()->LocalPosition().x + static_cast<float>(title->Width()) + 10 : at.x;
            link->ObjectPtr()->SetLocalPosition({ x, at.y, at.z });
            link->SetLinkText(content->x(), content->y(), -1);
        }
    }
    if (auto time = lblTime.Get())
        time->SetText(content->formatTime());
    // Here a tip stands in for the details button. The row still goes on to Layout and SetDetails,
    // unlike in the next case.
    if (type == T::ATTACK_FAILED_COMPLETELY) {
        Show(playerInfo, false);
        Show(resGroup, false);
        Show(otherGroup, true);
        Place(otherGroup, { 0, 124, 0 });
        Show(noReportGroup, true);
        if (auto tip = lblNoReportTip.Get())
            tip->SetText(ZR::Translate("dialogs.pvpreport.noreport"));
        ShowOf(btnDetails, false);
        ShowOf(campsite, false);
    } else if (type == T::PROTECTION_FAILED) {
        Show(playerInfo, true);
        Show(resGroup, false);
        Show(otherGroup, false);
        // The icon may arrive after the row is gone, hence the weak pointer; a failed load gives
        // no texture and leaves the picture as it is.
        std::weak_ptr<ReportListItem> weak = std::static_pointer_cast<ReportListItem>(shared_from_this());
        PlayerProxy::loadIconTexture(NPC_AVATAR, this, [weak](std::shared_ptr<engine::Texture> texture) {
            auto self = weak.lock();
            if (self && texture)
                if (auto picture = self->npc_ico.Get())
                    picture->SetMainTexture(std::move(texture));
        });
        if (auto desc = lblfailDesc.Get())
            desc->SetText(ZR::Translate("dialogs.pvpreport.haveprotect"));
        // otherGroup is hidden in this case, so the two sides are neither placed nor filled.
        return;
    } else {
        // Each group is set explicitly, shown or hidden, because a reused row still carries the
        // arrangement of its previous report.
        Show(playerInfo, false);
        Show(resGroup, true);
        Show(otherGroup, true);
        Show(noReportGroup, false);
        ShowOf(btnDetails, true);
        ShowOf(campsite, false);
        if (content->HaveResource()) {
            Place(resGroup, { 0, -60, 0 });
            // The sides sit 50 units lower when stone is displayed, at -60 instead of -10, which
            // leaves the resource block more room.
            Place(otherGroup, { 0, CityProxy::IsResDisplay(ResourceConstants::STONE) ? -60.0f : -10.0f, 0 });
            if (auto block = resource.Get())
                block->SetData(content);
        } else {
            // Without resources the sides move up to 124, into the freed space, unless a
            // campsite's rewards need it; then they go down to -72.
            Show(resGroup, false);
            Place(otherGroup, { 0, 124, 0 });
            if (content->IsCampsite() || content->IsAllianceCampsite()) {
                ShowOf(campsite, true);
                if (auto rewards = campsite.Get())
                    rewards->SetData(content->getCampsiteRewards());
                Place(otherGroup, { 0, -72, 0 });
            }
        }
    }
    Layout();
    SetDetails(type);
}

void ReportListItem::Layout()
{
    if (content)
        ChangePos(content->GetRoleByPlayerId() != 1);
}

// With attackerLeft the attacker's three blocks go to x 0 and the defender's to 527; otherwise the
// two swap. All three blocks of a side must move together to stay in one column.
void ReportListItem::ChangePos(bool attackerLeft)
{
    const float a = attackerLeft ? 0.0f : xcoord;
    const float d = attackerLeft ? xcoord : 0.0f;
    SetX(attacker, a);
    SetX(attackerTroops, a);
    SetX(attackerBonus, a);
    SetX(defender, d);
    SetX(defenderTroops, d);
    SetX(defenderBonus, d);
}

void ReportListItem::SetDetails(PvPReportTypeConstants type)
{
    if (!content)
        return;
    if (auto block = attacker.Get())
        block->SetData(content, true, type);
    if (auto block = attackerTroops.Get()) {
        block->SetData(*content, true);
        // The bonus block is given the troops block of its side, so the troops are filled first,
        // and without them the bonus isn't filled either.
        if (auto bonus = attackerBonus.Get())
            bonus->SetData(*content, true, *block);
    }
    if (auto block = defender.Get())
        block->SetData(content, false, type);
    if (auto block = defenderTroops.Get()) {
        block->SetData(*content, false);
        if (auto bonus = defenderBonus.Get())
            bonus->SetData(*content, false, *block);
    }
    // Measured only now, after the blocks have been filled. The taller side wins: borders of 300
    // and 180 give 500, borders of 260 and 100 give 380, so contentHeight becomes 500.
    const float a = static_cast<float>(BorderHeight(attackerTroops) + BorderHeight(attackerBonus) + 20);
    const float d = static_cast<float>(BorderHeight(defenderTroops) + BorderHeight(defenderBonus) + 20);
    contentHeight = std::max(a, d);
    // The closed position is one full details height up, so it has to follow every new
    // measurement; the details are then put there at once, matching isOpen being false after
    // SetData.
    if (auto tween = detailsTween.Get())
        tween->From = { 0, contentHeight, 0 };
    Place(details, { 0, contentHeight, 0 });
    // The first two numbers are the centre and the last two the size: a height of 500 gives a
    // region from y 0 down to -500.
    if (auto clip = detailsPanel.Get())
        clip->SetBaseClipRegion({ 520, -contentHeight / 2, 1040, contentHeight });
    if (auto self = ObjectPtr()) {
        // Converting a float beyond the range of int is undefined, so it is limited first; the
        // bound also leaves room to add CLOSED_HEIGHT.
        const int h = static_cast<int>(std::clamp(contentHeight, -1.0e9f, 1.0e9f));
        // A refilled row resizes the collider it already has. At a height of 500 the centre is at
        // -650 and the size 1300, which spans y 0 to -1300: the closed row and its details
        // together.
        auto box = self->GetOrAddComponent<engine::BoxCollider>();
        box->SetCenter({ 519, static_cast<float>((-CLOSED_HEIGHT - h) / 2), 0 });
        box->SetSize({ 1038, static_cast<float>(h + CLOSED_HEIGHT), 0 });
    }
}

void ReportListItem::OnLinkHandler(int x, int y, int kingdomID)
{
    if (auto scene = SceneProxy::Instance())
        scene->GoToMap(x, y, -1, true, nullptr);
}

void ReportListItem::OnDetails()
{
    if (istweening)
        return;
    // Clicks are ignored from here until TweenComplete. isOpen still holds the state being left,
    // so false means the row is opening, and the arrow is flipped to y scale -1.
    istweening = true;
    if (auto tween = detailsTween.Get()) {
        if (isOpen)
            tween->PlayReverse();
        else
            tween->PlayForward();
    }
    if (auto arrow = icoArrow.Get())
        arrow->ObjectPtr()->SetLocalScale(isOpen ? engine::Vector3 { 1, 1, 1 } : engine::Vector3 { 1, -1, 1 });
}

// Must run at the end of each tween: it lets clicks through again and turns isOpen over. That
// happens even when nobody listens for the height.
void ReportListItem::TweenComplete()
{
    istweening = false;
    isOpen = !isOpen;
    if (OnHeightChange.Empty())
        return;
    // With a contentHeight of 500.7 an open row reports 500 + 800 = 1300, and a closed one 800.
    // The limit keeps the conversion to int in range.
    const int height = isOpen ? static_cast<int>(std::floor(std::clamp(contentHeight, 0.0f, 1.0e9f))) + CLOSED_HEIGHT : CLOSED_HEIGHT;
    OnHeightChange.Raise(height);
}

void ReportListItem::Share()
{
    // The player may answer after the row is gone, in which case nothing is sent. ConfirmShare
    // reads the content held at the moment of the answer.
    std::weak_ptr<ReportListItem> weak = std::static_pointer_cast<ReportListItem>(shared_from_this());
    ReportShare::Ask([weak] {
        if (auto self = weak.lock())
            self->ConfirmShare();
    });
}

void ReportListItem::ConfirmShare()
{
    // The empty row is ruled out first, so the alliance check, which may lead to a tutorial, isn't
    // run for nothing.
    if (!content || !ReportShare::InAllianceElseTutorial())
        return;
    const bool rtl = LanguageManager::isGameLangRTL();
    // The chat row that shows the share line escapes what the players wrote.
    const std::string a = (rtl ? content->attackernamenoAllianceTag() : content->attackername()).Raw();
    const std::string d = (rtl ? content->defendernamenoAllianceTag() : content->defendername()).Raw();
    // The reader's own side is named first: a defender reading a fight of A against D gets player1
    // = D and player2 = A.
    const bool mine = content->isAttacker();
    const std::string names = ZR::Translate("share.battlefield.name", { { "player1", mine ? a : d }, { "player2", mine ? d : a } });
    // The report is sent as id, type and side joined by asterisks: id 812 of type 5 shared by its
    // attacker becomes 812*5*1.
    ReportShare::Send(names, std::to_string(content->id) + "*" + std::to_string(content->type) + "*" + (mine ? "1" : "0"), rtl);
}

// Every engine reference of the row needs a line here; one added to the class but not to this list
// would be left out of the remapping.
void ReportListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(lblTime);
    map.Remap(linkCoord);
    map.Remap(playerInfo);
    map.Remap(lblfailDesc);
    map.Remap(npc_ico);
    map.Remap(resGroup);
    map.Remap(resource);
    map.Remap(otherGroup);
    map.Remap(attacker);
    map.Remap(defender);
    map.Remap(attackerTroops);
    map.Remap(defenderTroops);
    map.Remap(attackerBonus);
    map.Remap(defenderBonus);
    map.Remap(campsite);
    map.Remap(details);
    map.Remap(detailsPanel);
    map.Remap(noReportGroup);
    map.Remap(lblNoReportTip);
    map.Remap(btnDetails);
    map.Remap(lblDetails);
    map.Remap(icoArrow);
    map.Remap(detailsTween);
    map.Remap(shardBtn);
}
