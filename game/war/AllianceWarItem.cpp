/*
 * Shows one war row and keeps its rally clock running. SetData checks the value's type and hands
 * on to initData, which stores the record, paints the attacker and the counts, starts a one-second
 * timer and lets ShowTarget paint the target by its kind. On each tick refreshRallyTime moves the
 * bar from the stored record and, once the phase is over, asks for a fresh list. That request and
 * the clicks leave the row by method name through War::CallEnclosing.
 */
#include "game/war/AllianceWarItem.h"
#include "core/text/OutsideText.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/text/TextCompose.h"
#include "core/time/Settings.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "game/player/PlayerProxy.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "game/war/EnclosingCall.h"
#include "ui/widgets/UICastleSlot.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <array>
#include <exception>

namespace {

constexpr int32_t RESOURCE_TOWER = 3;
constexpr float REFRESH_DELAY = 0.2f;
constexpr std::string_view ASK_LIST = "askRallyList";
// Indexed by rallyStatues, so the order must match rallyStatus(): 0 gathering, 1 on the way, 2
// returning.
constexpr std::string_view STATUS_KEYS[] { "common.rallytime.title", "common.rally_attack_master", "common.returning" };

std::string Comma(int64_t value) { return ExtraMethods::FormatWithComma(value); }

// A missing row or a failed read is logged and gives level 0, so the rest of the target still gets
// painted.
int32_t CampsiteLevel(int32_t id)
{
    const auto gds = GDSManager::Instance();
    try {
        if (gds)
            if (const auto* row = gds->campsiteGDS().Find(id); row && *row)
                return (*row)->LEVEL;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("AllianceWarItem: campsite row: ") + e.what());
        return 0;
    }
    ZRLog::PrintfWarning("AllianceWarItem: no GDS_campsite row " + std::to_string(id));
    return 0;
}

}

const engine::MethodTable& AllianceWarItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<AllianceWarItem>(ViewListItem::Methods(), {
        { std::string(REFRESH_TIME), &AllianceWarItem::refreshRallyTime },
        { std::string(ASK_LIST), &AllianceWarItem::askRallyList },
        { "OnClickItem", &AllianceWarItem::OnClickItem },
        { "OnClickDefense", &AllianceWarItem::OnClickDefense },
        { "initData", &AllianceWarItem::initData },
    });
    return t;
}

void AllianceWarItem::SetData(const std::any& value)
{
    // The pointer form of any_cast gives null on a wrong type instead of throwing. The match is
    // exact: a shared_ptr to a derived record does not pass, so callers must wrap an
    // AllianceWarItemPtr.
    if (const auto* vo = std::any_cast<AllianceWarItemPtr>(&value); vo && *vo) {
        ViewListItem::SetData(value);
        initData(*vo);
    }
}

void AllianceWarItem::initData(const AllianceWarItemPtr& vo)
{
    if (!vo)
        return;
    record = vo;
    data = std::any(vo);
    rallyStatues = vo->rallyStatus();
    defenseX = vo->d_x;
    defenseY = vo->d_y;

    if (auto avatar = attackAvatar.Get()) {
        // Held weakly: if the icon arrives after the widget is gone, it is dropped.
        const engine::Weak<engine::UITexture> target(avatar);
        PlayerProxy::loadIconTexture(vo->a_player_icon, this, [target](std::shared_ptr<engine::Texture> texture) {
            if (auto t = target.Get())
                t->SetMainTexture(std::move(texture));
        });
    }
    ViewEvents::SetText(lblAttackName, Utils::AddBrackets(vo->a_alliance_tag.Markup(), vo->a_player_name.Markup()));
    ViewEvents::SetText(lblAttackCount, Comma(vo->a_member_count));

    const std::string mid = vo->midIcoName();
    if (auto sprite = midIco.Get()) {
        sprite->SetSpriteName(mid);
        const bool vs = mid == "vs";
        sprite->SetDimensions(vs ? VS_WIDTH : DESTROY_WIDTH, vs ? VS_HEIGHT : DESTROY_HEIGHT);
    }
    const std::string troops = ZR::Translate("common.troops");
    ViewEvents::SetText(lblTroops, troops + ": " + Comma(vo->GetTroopCount()) + "/" + Comma(vo->GetCapacity()));

    // A row filled again still has its old timer, so that one is stopped first. The direct call
    // paints bar and time without waiting for a tick; it reads record and rallyStatues, which must
    // be set by now.
    CancelInvoke(std::string(REFRESH_TIME));
    InvokeRepeating(std::string(REFRESH_TIME), 0, 1);
    refreshRallyTime();

    // Runs after the troops text, which it may replace for a building under destruction, and
    // before the position text, because the throne cases overwrite defenseX and defenseY.
    ShowTarget(*vo);
    ViewEvents::SetText(lblDefenseCount, Comma(vo->d_member_count));
    ViewEvents::SetText(lblDefensePos, "X:" + std::to_string(defenseX) + " Y:" + std::to_string(defenseY));
}

void AllianceWarItem::ShowTarget(const AllianceWarItemVO& vo)
{
    using ViewEvents::SetActive;
    // Not every case below sets these two, so a row that last showed a throne or a tower must
    // start with both off.
    SetActive(towerPart, false);
    SetActive(throneIco, false);
    auto texture = defenseTexture.Get();
    const auto picture = [&](std::shared_ptr<engine::Texture> t) {
        // The test has to come before the move below, which empties t. A null texture hides the
        // widget and also clears its old picture.
        SetActive(defenseTexture, t != nullptr);
        if (texture)
            texture->SetMainTexture(std::move(t));
    };
    switch (vo.d_objtype) {
    case AllianceWarItemVO::THRONE:
    case AllianceWarItemVO::THRONE_TOWER:
        ViewEvents::SetText(lblDefenseName, ZR::Translate("common.throne"));
        SetActive(throneIco, true);
        picture(nullptr);
        SetActive(castleSlot, false);
        // The throne's place comes from the map and not from the record; OnClickDefense sends this
        // pair too.
        defenseX = ZRClient::MapVO::MIDDLE.x;
        defenseY = ZRClient::MapVO::MIDDLE.y;
        break;
    case AllianceWarItemVO::ALLIANCE_CAMPSITE:
        ViewEvents::SetText(lblDefenseName, Utils::GetCampsiteName(CampsiteLevel(vo.d_obj_typeid)));
        picture(MapProxy::MapAllianceCampsiteIco());
        SetActive(castleSlot, false);
        break;
    case AllianceWarItemVO::ALLIANCE_BUILDING: {
        ViewEvents::SetText(lblDefenseName, Utils::AddBrackets(vo.d_alliance_tag.Markup(), (vo.d_alliance_id > 0 ? vo.d_alliance_name : vo.d_player_name).Markup()));
        const std::string path = AllianceTerritoryProxy::GetBuildingIco(vo.d_obj_typeid, false);
        picture(path.empty() ? nullptr : engine::Resources::Load<engine::Texture2D>(path));
        SetActive(castleSlot, false);
        SetActive(towerPart, vo.d_obj_typeid == RESOURCE_TOWER);
        // A building standing under destruction: its troops, no room.
        if (vo.a_march_type == AllianceWarItemVO::REINFORCE_RESIDE)
            ViewEvents::SetText(lblTroops, ZR::Translate("common.troops") + ": " + Comma(vo.GetTroopCount()));
        break;
    }
    default:
        ViewEvents::SetText(lblDefenseName, Utils::AddBrackets(vo.d_alliance_tag.Markup(), vo.d_player_name.Markup()));
        picture(nullptr);
        SetActive(castleSlot, true);
        if (auto slot = castleSlot.Get())
            slot->ShowLevel(vo.d_city_level);
        break;
    }
}

void AllianceWarItem::refreshRallyTime()
{
    if (!record)
        return;
    // Widened before subtracting, so the difference can't overflow int32. With start 1000, end
    // 1300 and server time 1225, span is 300 and passed 225: the bar stands at 0.75 and 75
    // remains. At 1400 passed is held at 300, so the time left stops at 0.
    const int64_t span = int64_t { record->a_rally_end } - record->a_rally_start;
    const int64_t passed = std::min<int64_t>(int64_t { Settings::ServerTime() } - record->a_rally_start, span);
    // A phase without length reads as over: a full bar, never a division by 0.
    if (auto bar = timeBar.Get())
        bar->SetValue(span > 0 ? std::clamp(static_cast<float>(passed) / static_cast<float>(span), 0.0f, 1.0f) : 1.0f);
    std::string_view key = STATUS_KEYS[0];
    if (record->NoDetails())
        key = "common.status.destroying";
    else if (rallyStatues >= 0 && rallyStatues < static_cast<int32_t>(std::size(STATUS_KEYS)))
        key = STATUS_KEYS[rallyStatues];
    ViewEvents::SetText(lblTime, ZR::Translate(key) + ": " + Formatter::FormatTime(span - passed, false));
    if (passed < span) {
        refreshCount = 0;
        return;
    }
    // Requests go out at count 0 and 1 and stop at 2, though the timer ticks on. initData leaves
    // the count alone, so fresh data whose phase is over as well does not start an endless round
    // of requests.
    if (refreshCount <= 1) {
        Invoke(std::string(ASK_LIST), REFRESH_DELAY);
        ++refreshCount;
    }
}

void AllianceWarItem::askRallyList() { War::CallEnclosing(Object(), "refreshRallyList"); }

void AllianceWarItem::OnClickItem()
{
    if (record && !record->NoDetails())
        War::CallEnclosing(Object(), "clickWarRallyItem", std::any(record));
}

void AllianceWarItem::OnClickDefense() { War::CallEnclosing(Object(), "clickDefenseIco", std::any(std::array<int32_t, 2> { defenseX, defenseY })); }

void AllianceWarItem::OnDestroy() { CancelInvoke(); }

// Each widget reference has to be listed here, or a cloned row would go on pointing at the widgets
// of the row it was copied from.
void AllianceWarItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(attackAvatar);
    map.Remap(lblAttackName);
    map.Remap(lblAttackCount);
    map.Remap(midIco);
    map.Remap(defenseTexture);
    map.Remap(castleSlot);
    map.Remap(throneIco);
    map.Remap(towerPart);
    map.Remap(lblDefenseName);
    map.Remap(lblDefensePos);
    map.Remap(lblDefenseCount);
    map.Remap(lblTroops);
    map.Remap(lblTime);
    map.Remap(timeBar);
}
