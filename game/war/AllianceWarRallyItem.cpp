/*
 * Draws one rally slot in the state it is given and reports taps to the view above through
 * messages sent upwards. initData may run again on the same slot: it resets the state flags, stops
 * the old timer and rebuilds what is shown. For a marching member a timer calls UpdateTime each
 * second, and once the time is up that asks the parent for a new list. The open or closed state of
 * the troop grid outlives initData, and the parent reads SlotHeight to place the slots below.
 */
#include "game/war/AllianceWarRallyItem.h"
#include "core/text/OutsideText.h"
#include "core/time/Settings.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/city/Worker.h"
#include "game/dragon/DragonReportItem.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/war/AllianceWarTroopItem.h"
#include "game/war/AllianceWaryRallyItemVO.h"
#include "ui/frame/ContentID.h"
#include "ui/popup/QuickWindow.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <cmath>

namespace {

// Shared by the method table, InvokeRepeating and CancelInvoke, which must name the same method or
// the timer would not start or stop.
constexpr const char* TIMER = "UpdateTime";

// Replaces the first {0} only; a text without it comes back unchanged.
std::string Filled(std::string text, const std::string& value)
{
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, value);
    return text;
}

// Summed in 64 bits, so that many large troop counts do not overflow.
int64_t TroopSum(const ZRServer::RallyMemberVO& m)
{
    int64_t sum = 0;
    for (const auto& [type, count] : m.troops)
        sum += count;
    return sum;
}

}

const engine::MethodTable& AllianceWarRallyItem::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<AllianceWarRallyItem>(Component::Methods(),
        { { TIMER, &AllianceWarRallyItem::UpdateTime }, { "OnClickItem", &AllianceWarRallyItem::OnClickItem },
            { "OnClickSpeedup", &AllianceWarRallyItem::OnClickSpeedup } });
    return table;
}

// Reads the sizes that all later layout starts from. They come from box and the templates, not
// from background or frame, whose heights ResizeBackground changes.
void AllianceWarRallyItem::Measure()
{
    if (auto b = box.Get()) {
        bodyHeight = static_cast<float>(b->Height());
        bodyWidth = static_cast<float>(b->Width());
    }
    if (auto cell = troopTemplate.Get())
        if (auto size = cell->Object() ? cell->Object()->GetComponent<engine::UIWidget>() : nullptr)
            troopItemHeight = static_cast<float>(size->Height());
    if (auto lower = lowerTimeBarObject.Get())
        rallingPercentHeight = static_cast<float>(lower->Height());
    ViewEvents::SetText(lblSpeedup, ZR::Translate("common.speedup"));
    ViewEvents::SetText(lblLowerSpeedup, ZR::Translate("common.speedup"));
}

void AllianceWarRallyItem::initData(const std::optional<ZRServer::RallyMemberVO>& slotMember, const std::optional<std::pair<std::string, ZR::OutsideText>>& slot,
    int32_t status, bool attack)
{
    // A height of 0 means not measured yet. Without a box it stays 0 and the next initData tries
    // again.
    if (bodyHeight == 0)
        Measure();
    isAttack = attack;
    member = slotMember;
    // A joined status without a member leaves all four views hidden. The later reads of *member
    // rely on this test.
    isJoined = status == AllianceWaryRallyItemVO::STATUS_JOINED && member.has_value();
    isUnlocked = status == AllianceWaryRallyItemVO::STATUS_UNLOCKED;
    isLocked = status == AllianceWaryRallyItemVO::STATUS_LOCKED;
    isClosed = status == AllianceWaryRallyItemVO::STATUS_CLOSED;
    // Hidden first, so that a reused slot does not keep the dragon of its former member; a
    // negative dragon_type leaves it hidden.
    ViewEvents::SetActive(dragon, false);
    ViewEvents::SetActive(joinedView, isJoined);
    ViewEvents::SetActive(unlockedView, isUnlocked);
    ViewEvents::SetActive(lockedView, isLocked);
    ViewEvents::SetActive(closedView, isClosed);

    // A reused slot may still have its timer running, and a second one would tick beside it.
    CancelInvoke(TIMER);
    // Known before the expansion, which places the lower bar by it.
    isRallied = false;
    if (isJoined) {
        const auto& m = *member;
        // No end time, an end already reached, or a march type of 8 or above 9 counts as arrived.
        // Type 9 with an end still ahead is marching, while type 10 is not.
        isRallied = m.end_time == 0 || Settings::ServerTime() >= m.end_time || m.march_type == 8 || m.march_type > 9;
    }

    if (isJoined) {
        const auto& m = *member;
        ViewEvents::SetActive(troopTemplate, false);
        ViewEvents::SetActive(lowerTimeBarObject, false);
        // Held weakly, since the slot may be gone when the texture is delivered.
        engine::Weak<engine::UITexture> target = avatar;
        PlayerProxy::loadIconTexture(m.player_icon, this, [target](std::shared_ptr<engine::Texture> texture) {
            if (auto picture = target.Get(); picture && texture)
                picture->SetMainTexture(std::move(texture));
        });
        ViewEvents::SetText(lblName, m.player_name.Markup());
        ViewEvents::SetText(lblTroops, ZR::Translate("common.troops") + ": " + ExtraMethods::FormatWithComma(TroopSum(m)));
        // isExtended is kept from before, so a slot the player opened stays open and gets its
        // cells refilled with the new troops.
        ApplyExpansion();
        if (m.dragon_type >= 0)
            if (auto d = dragon.Get()) {
                ViewEvents::SetActive(d, true);
                d->SetData(m.dragon_type, m.dragon_level);
            }
    } else if (isUnlocked) {
        ViewEvents::SetText(lblUnlocked, slot ? Filled(ZR::Translate("tap.to.join.for"), slot->second.Markup()) : ZR::Translate("tap.to.join"));
    } else if (isLocked) {
        ViewEvents::SetText(lblLocked, ZR::Translate("tap.unlock.war.slot"));
    } else if (isClosed) {
        ViewEvents::SetText(lblClosed, ZR::Translate("war.slot.closed"));
    }
    // A joined slot has already been resized by ApplyExpansion.
    if (!isJoined)
        ResizeBackground();

    if (isJoined && isRallied) {
        ViewEvents::SetText(lblRallied, ZR::Translate(isAttack ? "common.rallied" : "common.reinforcing"));
        ViewEvents::SetActive(lblRallied, true);
        ViewEvents::SetActive(timeBarObject, false);
        if (auto d = dragon.Get(); d && d->Object())
            d->Object()->SetLocalPosition(DRAGON_RALLIED);
    } else if (isJoined) {
        ViewEvents::SetActive(lblRallied, false);
        // Shown before UpdateTime, which returns at once while this object is inactive.
        ViewEvents::SetActive(timeBarObject, true);
        if (auto d = dragon.Get(); d && d->Object())
            d->Object()->SetLocalPosition(DRAGON_MARCHING);
        // Drawn now, because the repeating call first comes a second later and the bar would show
        // old values until then.
        UpdateTime();
        InvokeRepeating(TIMER, 1, 1);
    }
}

void AllianceWarRallyItem::UpdateTime()
{
    if (!member || !timeBarObject.Get() || !timeBarObject.Get()->ActiveSelf())
        return;
    const int64_t start = member->start_time;
    const int64_t span = int64_t { member->end_time } - start;
    // Capped at the span so the time left never falls below 0. With start 1000, end 1600 and
    // server time 1150, passed is 150, the bar stands at 0.25 and 450 seconds are left. A server
    // time before the start gives a negative value, which the clamp below turns into an empty bar.
    const int64_t passed = std::min<int64_t>(Settings::ServerTime() - start, span);
    // A march of no length has arrived: a full bar, never a division by 0.
    const float value = span > 0 ? std::clamp(static_cast<float>(passed) / static_cast<float>(span), 0.0f, 1.0f) : 1.0f;
    const std::string text = Formatter::FormatTime(span - passed, false);
    if (auto bar = timeBar.Get())
        bar->SetValue(value);
    ViewEvents::SetText(lblTime, text);
    if (auto lower = lowerTimeBarObject.Get(); lower && lower->Object()->ActiveSelf()) {
        if (auto bar = lowerTimeBar.Get())
            bar->SetValue(value);
        ViewEvents::SetText(lblLowerTime, text);
    }
    // Asked on every tick until the new list rebuilds this slot.
    if (passed >= span)
        if (auto* o = Object())
            o->SendMessageUpwards("refreshRallyList");
}

// Only opening the grid is handled here; joining and unlocking are left to the parent, which finds
// its methods by these names. A closed slot does nothing.
void AllianceWarRallyItem::OnClickItem()
{
    auto* o = Object();
    if (isJoined) {
        isExtended = !isExtended;
        // Applied before the message, as the parent then places the slots by their new heights.
        ApplyExpansion();
        if (o)
            o->SendMessageUpwards("refreshAllianceWarListTransform");
    } else if (isUnlocked) {
        if (o)
            o->SendMessageUpwards("clickUnlockItem");
    } else if (isLocked) {
        if (o)
            o->SendMessageUpwards("clickLockedItem");
    }
}

void AllianceWarRallyItem::OnClickSpeedup()
{
    auto quick = QuickWindow::instance.Get();
    if (!member || !quick)
        return;
    // Any member's march, by its job id alone.
    auto job = std::make_shared<ZRClient::Worker>();
    job->id = member->job_id;
    quick->TopWindow::Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT),
        std::any(std::make_shared<GetAndUseItemData>(ItemProxy::getMarchSpeedUpItem(), std::any(job), std::string(), nullptr, nullptr, nullptr)));
}

// Brings arrow, cells, background and lower bar in line with isExtended. It reads isRallied, so
// that flag must be set first.
void AllianceWarRallyItem::ApplyExpansion()
{
    if (auto a = arrow.Get())
        a->SetLocalEulerAngles({ 0, 0, isExtended ? 0.0f : 90.0f });
    auto layout = grid.Get();
    if (layout) {
        // Cells are made only when the grid is opened. Closing hides them and keeps them for the
        // next time.
        if (isExtended)
            FillTroopCells();
        else
            for (const auto& child : layout->ObjectPtr()->Children())
                child->SetActive(false);
        layout->Reposition();
    }
    ResizeBackground();
    const bool lowerShown = isExtended && !isRallied;
    ViewEvents::SetActive(lowerTimeBarObject, lowerShown);
    if (auto lower = lowerTimeBarObject.Get(); lower && lowerShown) {
        const auto was = lower->Object()->LocalPosition();
        // Set below the body and the grid, with x and z kept. A body of 100 and a grid of 80 give
        // y = -(100 + 80 - 8) = -172.
        lower->Object()->SetLocalPosition({ was.x, -(bodyHeight + GridHeight() - BLANK), was.z });
    }
}

// Cells are named by their index, "0", "1" and so on, so a later fill finds and reuses them.
void AllianceWarRallyItem::FillTroopCells()
{
    auto layout = grid.Get();
    auto tmpl = troopTemplate.Get();
    if (!layout || !member)
        return;
    auto holder = layout->ObjectPtr();
    const auto cellAt = [&](size_t index) -> std::shared_ptr<AllianceWarTroopItem> {
        const std::string name = std::to_string(index);
        if (auto existing = holder->Find(name)) {
            existing->SetActive(true);
            return existing->GetComponent<AllianceWarTroopItem>();
        }
        if (!tmpl || !tmpl->Object())
            return nullptr;
        auto copy = engine::SceneObject::Instantiate(*tmpl->Object(), holder);
        if (!copy)
            return nullptr;
        copy->SetName(name);
        // The template was hidden in initData, so its copy must be switched on.
        copy->SetActive(true);
        return copy->GetComponent<AllianceWarTroopItem>();
    };
    size_t used = 0;
    for (const auto& [key, count] : member->troops) {
        // A key that is no troop id gives an empty cell.
        if (auto cell = cellAt(used))
            cell->initData(ParseIdText<int32_t>(key).value_or(0), count);
        // Counted even when no cell could be made, so the names keep following the troop order.
        ++used;
    }
    // An odd count gets one blank cell to complete the last row of two: three kinds use cells 0 to
    // 3.
    if (used % 2 == 1) {
        if (auto cell = cellAt(used))
            cell->initData(0, 0);
        ++used;
    }
    // Beyond the cells in use: out of the grid, hidden and gone.
    std::vector<std::shared_ptr<engine::SceneObject>> surplus;
    // Collected first and destroyed afterwards, so the child list does not change while it is
    // walked. A child whose name is no number goes too, so nothing else may be kept under the
    // grid.
    for (const auto& child : holder->Children()) {
        const auto index = ParseIdText<int64_t>(child->Name());
        if (!index || *index < 0 || static_cast<size_t>(*index) >= used)
            surplus.push_back(child);
    }
    for (const auto& child : surplus) {
        child->SetActive(false);
        engine::SceneObject::DestroyImmediate(child);
    }
}

// Two cells a row, rounded up: three or four kinds make 2 rows, five make 3.
float AllianceWarRallyItem::GridHeight() const
{
    const int32_t n = TroopKinds();
    return n < 1 ? 0.0f : troopItemHeight * static_cast<float>((n + 1) / 2);
}

// With a body of 100, a grid of 80 and a lower bar of 30, an open slot takes 210 while marching
// and 180 once rallied.
float AllianceWarRallyItem::SlotHeight() const
{
    float height = bodyHeight;
    if (isJoined && isExtended) {
        height += GridHeight();
        if (!isRallied)
            height += rallingPercentHeight;
    }
    return height;
}

void AllianceWarRallyItem::ResizeBackground()
{
    // With no troops the grid has no height, and the background keeps the body's size even when
    // tapped open.
    const bool open = isJoined && isExtended && GridHeight() != 0;
    const int height = static_cast<int>(std::lround((open ? SlotHeight() : bodyHeight) - BLANK));
    if (auto b = background.Get())
        b->SetHeight(height);
    if (auto f = frame.Get())
        f->SetHeight(height);
}

void AllianceWarRallyItem::OnDestroy() { CancelInvoke(TIMER); }

// Moves the references over through the map when the slot is cloned. Each Weak field of the class
// is listed, and a new one must be added here. The loops group fields by type, since one list can
// hold only one pointer type.
void AllianceWarRallyItem::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    for (auto* part : { &joinedView, &unlockedView, &lockedView, &closedView, &timeBarObject, &arrow })
        map.Remap(*part);
    for (auto* part : { &lblUnlocked, &lblLocked, &lblClosed, &lblName, &lblTroops, &lblRallied, &lblTime, &lblSpeedup, &lblLowerTime, &lblLowerSpeedup })
        map.Remap(*part);
    for (auto* part : { &lowerTimeBarObject, &box, &background, &frame })
        map.Remap(*part);
    map.Remap(avatar);
    map.Remap(timeBar);
    map.Remap(lowerTimeBar);
    map.Remap(grid);
    map.Remap(troopTemplate);
    map.Remap(dragon);
}
