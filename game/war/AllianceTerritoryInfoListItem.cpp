/*
 * Shows one list row in one of three states and lets a joined row unfold to reveal its troops.
 * SetData unpacks a Row and passes it to the setter for its kind, which sets the three state
 * flags, switches the matching object on and has RefreshTroopView redo the arrow, the troop grid
 * and the frame heights. The member is looked up again through member() at each use, and its open
 * or folded state is kept in the building's data rather than in the row. Taps are sent upwards as
 * named messages for the owner to act on, and a timer runs for joined rows only.
 */
#include "game/war/AllianceTerritoryInfoListItem.h"
#include "core/text/OutsideText.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/Worker.h"
#include "game/dragon/DragonReportItem.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/war/AllianceWarTroopItem.h"
#include "ui/frame/ContentID.h"
#include "ui/popup/QuickWindow.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// The one name used to register, start and cancel the timer; InvokeRepeating finds UpdateJoinTime
// through the Methods table under this string.
constexpr const char* JOIN_TIMER = "UpdateJoinTime";

// The first "{0}" of a translation filled; a translation is outside text, so no format parser.
std::string Filled(std::string text, const std::string& value)
{
    // Only the first placeholder is replaced, and the inserted value is not scanned again, so a
    // name that itself contains "{0}" stays as it is. Text without a placeholder comes back
    // unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, value);
    return text;
}

}

const engine::MethodTable& AllianceTerritoryInfoListItem::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<AllianceTerritoryInfoListItem>(ViewListItem::Methods(),
        { { "OnTapJoin", &AllianceTerritoryInfoListItem::OnTapJoin }, { "OnClickAddSpeed", &AllianceTerritoryInfoListItem::OnClickAddSpeed },
            { JOIN_TIMER, &AllianceTerritoryInfoListItem::UpdateJoinTime },
            { "setRallingSliderExt", &AllianceTerritoryInfoListItem::setRallingSliderExt } });
    return table;
}

void AllianceTerritoryInfoListItem::initUI()
{
    // SetData calls this for every new value, and a known collider height marks the work as done.
    // While no collider has been found the height stays 0 and the next call tries again.
    if (bodyHeight != 0)
        return;
    ViewEvents::SetText(lblSpeedUp, ZR::Translate("common.speedup"));
    if (auto* o = Object())
        if (auto collider = o->GetComponent<engine::BoxCollider>())
            bodyHeight = collider->Size().y;
}

// The pointer leads into the building's joinMembers vector, so it is good only until that vector
// changes or the building is released. Callers fetch it anew instead of storing it.
ZRClient::AllianceBuildingMember* AllianceTerritoryInfoListItem::member() const
{
    if (!isJoined || !m_building || m_memberIndex >= m_building->joinMembers.size())
        return nullptr;
    return &m_building->joinMembers[m_memberIndex];
}

int32_t AllianceTerritoryInfoListItem::ExtensionHeight(const ZRClient::AllianceBuildingMember& member)
{
    // Bounded by what a reply can list, so the product stays in range.
    const auto kinds = static_cast<int64_t>(member.troops.size());
    // Adding one before halving rounds up to whole lines: 1 or 2 kinds give 88, 3 give 176, none
    // gives 0. The cap at half the int32 range leaves room for the offset and base height that
    // setBgSize adds.
    return static_cast<int32_t>(std::min<int64_t>((kinds + 1) / 2 * TROOP_LINE_HEIGHT, INT32_MAX / 2));
}

void AllianceTerritoryInfoListItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    initUI();
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so
    // unexpected data ends up as a locked row.
    const auto* row = std::any_cast<Row>(&value);
    if (!row) {
        SetLockedData();
        return;
    }
    switch (row->kind) {
    case Row::Kind::Joined: SetJoinedData(row->building, row->memberIndex, row->text); break;
    case Row::Kind::Free: SetUnLockedData(row->reservedFor); break;
    case Row::Kind::Locked: SetLockedData(); break;
    }
}

void AllianceTerritoryInfoListItem::ShowKind()
{
    // The setters must update the three flags before calling this; exactly one is true by then, so
    // one of the objects shows and the other two are hidden.
    ViewEvents::SetActive(joinedObject, isJoined);
    ViewEvents::SetActive(unlockedObject, isUnlocked);
    ViewEvents::SetActive(lockedObject, isLocked);
}

void AllianceTerritoryInfoListItem::SetJoinedData(const std::shared_ptr<ZRClient::AllianceBuildingVO>& building, size_t index,
    const std::string& statusDesc)
{
    m_building = building;
    m_memberIndex = index;
    isJoined = true;
    isUnlocked = isLocked = false;
    // member() depends on the flag, building and index set just above. A null building or an index
    // past the end of the list turns the row into a locked one.
    const auto* m = member();
    if (!m) {
        SetLockedData();
        return;
    }
    ShowKind();
    // Rows are reused, so the former member's portrait is cleared first; otherwise it would stay
    // visible until the new one has loaded, or for good if none arrives.
    if (auto picture = joinedIco.Get())
        picture->SetMainTexture(nullptr);
    // The lambda captures a weak link to the picture rather than the row, so a texture that
    // arrives after the picture is gone is simply dropped.
    engine::Weak<engine::UITexture> target = joinedIco;
    PlayerProxy::loadIconTexture(m->player_icon, this, [target](std::shared_ptr<engine::Texture> texture) {
        if (auto picture = target.Get(); picture && texture)
            picture->SetMainTexture(std::move(texture));
    });
    ViewEvents::SetText(joinedName, m->player_name.Markup());
    ViewEvents::SetText(joinedTroops, ZR::Translate("common.troops") + ": " + ExtraMethods::FormatWithComma(m->TroopCount));
    // A marching member supplies its own status; for the others the text handed in by the owner is
    // shown.
    ViewEvents::SetText(joinedRallied, m->IsMarching() ? m->statusDesc() : statusDesc);
    // This entry is the template that setGrid copies, so it must not appear as a troop itself.
    ViewEvents::SetActive(joinedTroopItem, false);
    // A reused row may still have its timer running; cancelling before the restart keeps it to a
    // single one, ticking after one second and each second from then on.
    CancelInvoke(JOIN_TIMER);
    RefreshTroopView();
    InvokeRepeating(JOIN_TIMER, 1, 1);
    if (auto d = dragon.Get()) {
        // A negative type stands for no dragon, and its part is hidden.
        ViewEvents::SetActive(d, m->dragon_type >= 0);
        if (m->dragon_type >= 0)
            d->SetData(m->dragon_type, m->dragon_level);
    }
}

void AllianceTerritoryInfoListItem::SetUnLockedData(const ZR::OutsideText& name)
{
    // Without a building member() returns null, so the refresh below folds the grid and brings the
    // frames back to their base heights.
    m_building.reset();
    isUnlocked = true;
    isJoined = isLocked = false;
    ShowKind();
    ViewEvents::SetText(lblJoin, name.empty() ? ZR::Translate("tap.to.join") : Filled(ZR::Translate("tap.to.join.for"), name.Markup()));
    CancelInvoke(JOIN_TIMER);
    RefreshTroopView();
}

// Also the fallback for data of the wrong type and for a joined row whose member cannot be found.
void AllianceTerritoryInfoListItem::SetLockedData()
{
    m_building.reset();
    isLocked = true;
    isJoined = isUnlocked = false;
    ShowKind();
    ViewEvents::SetText(lockedText, ZR::Translate("tap.unlock.war.slot"));
    CancelInvoke(JOIN_TIMER);
    RefreshTroopView();
}

void AllianceTerritoryInfoListItem::UpdateJoinTime()
{
    const auto* m = member();
    // Ticks change nothing while at least one unit of time is left. Once it drops below 1, or the
    // member has gone, the timer stops and the troop view is refreshed one last time.
    if (m && m->leftTime() >= 1)
        return;
    CancelInvoke(JOIN_TIMER);
    RefreshTroopView();
}

void AllianceTerritoryInfoListItem::OnTapJoin()
{
    auto* o = Object();
    if (!o)
        return;
    if (isUnlocked) {
        o->SendMessageUpwards("clickUnlockItem");
    } else if (isJoined) {
        if (auto* m = member()) {
            // The flag belongs to the member, so it outlives this row being reused for another.
            // The row takes its new height first, and only then is the owner told to lay out the
            // list again.
            m->isExtended = !m->isExtended;
            RefreshTroopView();
            o->SendMessageUpwards("refreshAllianceWarListTransform");
        }
    } else if (isLocked) {
        o->SendMessageUpwards("clickLockedItem");
    }
}

void AllianceTerritoryInfoListItem::OnClickAddSpeed()
{
    const auto* m = member();
    auto quick = QuickWindow::instance.Get();
    if (!m || !quick)
        return;
    // Any member's march, by its job id alone.
    auto job = std::make_shared<ZRClient::Worker>();
    job->id = m->job_id;
    // The qualified name calls TopWindow's own Show, bypassing any override in QuickWindow.
    quick->TopWindow::Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT),
        std::any(std::make_shared<GetAndUseItemData>(ItemProxy::getMarchSpeedUpItem(), std::any(job), std::string(), nullptr, nullptr, nullptr)));
}

bool AllianceTerritoryInfoListItem::IsOpen() const
{
    const auto* m = member();
    return m && m->isExtended;
}

void AllianceTerritoryInfoListItem::RefreshTroopView()
{
    setExtendStatus();
    setGrid();
    setBgSize();
}

void AllianceTerritoryInfoListItem::setExtendStatus()
{
    if (auto arrow = joinedExtendStatus.Get())
        arrow->SetLocalEulerAngles({ 0, 0, IsOpen() ? 0.0f : 90.0f });
}

void AllianceTerritoryInfoListItem::setGrid()
{
    auto grid = joinedGrid.Get();
    // Every entry is hidden before the early returns and shown again only when used. If the last
    // member had 5 troop kinds and this one has 3, the final two stay hidden.
    for (const auto& entry : itemList)
        ViewEvents::SetActive(entry, false);
    if (!grid)
        return;
    const auto* m = member();
    if (!IsOpen() || !m) {
        ViewEvents::SetActive(grid, false);
        grid->Reposition();
        return;
    }
    ViewEvents::SetActive(grid, true);
    // With dead links removed, a new entry is needed only when used equals the list's size, so
    // push_back places it exactly at index used.
    std::erase_if(itemList, [](const auto& weak) { return !weak.Get(); });
    auto tmpl = joinedTroopItem.Get();
    size_t used = 0;
    for (const auto& [key, count] : m->troops) {
        std::shared_ptr<AllianceWarTroopItem> entry = used < itemList.size() ? itemList[used].Get() : nullptr;
        if (!entry) {
            // Without a template no further entry can be made; the loop ends and the grid is
            // arranged with those it has.
            if (!tmpl || !tmpl->Object())
                break;
            auto copy = engine::SceneObject::Instantiate(*tmpl->Object(), grid->ObjectPtr());
            entry = copy ? copy->GetComponent<AllianceWarTroopItem>() : nullptr;
            if (!entry)
                break;
            copy->SetName(std::to_string(used));
            copy->SetLocalScale({ 1, 1, 1 });
            itemList.push_back(entry);
        }
        ViewEvents::SetActive(entry, true);
        // A key that is no troop id gives an empty entry.
        entry->initData(ParseIdText<int32_t>(key).value_or(0), count);
        ++used;
    }
    grid->Reposition();
}

void AllianceTerritoryInfoListItem::setBgSize()
{
    // Heights are worked out from the base each time, so repeated calls do not add up. An open
    // member with 3 kinds gives 176 + 10 = 186: the default frame goes from 150 to 336 and the
    // inner background from 135 to 321.
    int32_t extra = 0;
    if (const auto* m = member(); m && m->isExtended)
        extra = ExtensionHeight(*m) + OFFSET;
    if (auto s = bg.Get())
        s->SetHeight(frameHeight + extra);
    if (auto s = frame.Get())
        s->SetHeight(frameHeight + extra);
    if (auto s = inbg.Get())
        s->SetHeight(inbgHeight + extra);
}

void AllianceTerritoryInfoListItem::OnDestroy() { CancelInvoke(JOIN_TIMER); }

void AllianceTerritoryInfoListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    // The loops group links by type, because a braced list of pointers needs a single element
    // type. A new link joins the loop of its type or gets a line of its own.
    for (auto* part : { &joinedObject, &joinedExtendStatus, &unlockedObject, &lockedObject })
        map.Remap(*part);
    for (auto* part : { &joinedName, &joinedTroops, &joinedRallied, &lblJoin, &lockedText, &lblSpeedUp })
        map.Remap(*part);
    for (auto* part : { &frame, &bg, &inbg })
        map.Remap(*part);
    map.Remap(joinedIco);
    map.Remap(joinedGrid);
    map.Remap(joinedTroopItem);
    map.Remap(dragon);
}
