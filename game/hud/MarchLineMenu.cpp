/*
 * Shows a march as a three-line label: who marches, what it does to which target, and the time
 * left. UpdateData stores the record, composes the first two lines once and starts a one-second
 * timer; each tick of UpdateTime rebuilds only the time and joins it to the stored lines. A change
 * to the record's target therefore shows only after another UpdateData. OnDisable ends the timer
 * and deactivates the object, which the next UpdateData activates again.
 */
#include "game/hud/MarchLineMenu.h"
#include "content/GDSManager.h"
#include "core/utils/Translate.h"
#include "content/LanguageManager.h"
#include "core/map/CoordUtils.h"
#include "core/text/TextCompose.h"
#include "core/utils/Formatter.h"
#include "engine/ui/UILabel.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapTypeConstants.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchSubType.h"
#include "game/march/MonsterProxy.h"
#include "game/march/MonsterVO.h"

namespace {

// The first "{0}" of a translation filled; a translation is outside text, so no format parser.
std::string FillFirst(std::string text, const std::string& value)
{
    // The 3 is the length of "{0}": "Lv.{0}" with 12 becomes "Lv.12". A text without the
    // placeholder is returned unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, value);
    return text;
}

std::string MonsterName(int32_t typeId)
{
    const auto monster = MonsterProxy::getMonster(0, typeId);
    if (!monster || !monster->monsterGDS())
        return {};
    return FillFirst(ZR::Translate("common.level.value"), std::to_string(monster->level())) + " " + monster->name();
}

// A campsite row of that id (alliance ones only when asked); nothing without one.
std::shared_ptr<CampsiteGDS> Campsite(int32_t id)
{
    const auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    try {
        const auto* row = gds->campsiteGDS().Find(id);
        return row ? *row : nullptr;
    } catch (const std::exception&) {
        // A lookup that throws counts as no row, so callers have just the null case to handle.
        return nullptr;
    }
}

std::string CampsiteName(int32_t id)
{
    const auto row = Campsite(id);
    return row ? Utils::GetCampsiteName(row->LEVEL) : std::string();
}

}

const engine::MethodTable& MarchLineMenu::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<MarchLineMenu>(
        Component::Methods(), { { "UpdateTime", &MarchLineMenu::UpdateTime }, { "OnClickCoord", &MarchLineMenu::OnClickCoord } });
    return t;
}

std::string MarchLineMenu::TargetText() const
{
    using S = MarchSubType;
    using T = MapTypeConstants;
    // Dereferences vo unchecked; UpdateData calls this only after its null test.
    const auto& r = *vo;
    const std::string player = Utils::AddBrackets(r.target_alliance_tag, r.target_player_name);
    const std::string coords = CoordUtils::FormatCoord2D(r.endX, r.endY);
    std::string key, target;
    switch (static_cast<S>(r.march_type)) {
    case S::ATTACK:
        // The target's type picks both the verb and the name. The resource test below is an
        // inclusive range from FOOD to GOLD, so it depends on the order of those constants.
        // Whatever matches no test is treated as a player.
        if (r.target_objtype == static_cast<int32_t>(T::MONSTER)) {
            key = "common.attacking";
            target = MonsterName(r.target_objtypeid);
        } else if ((r.target_objtype >= static_cast<int32_t>(T::FOOD) && r.target_objtype <= static_cast<int32_t>(T::GOLD))
            || r.target_objtype == static_cast<int32_t>(T::NONE)) {
            key = "common.occupying";
            target = coords;
        } else if (r.target_objtype == static_cast<int32_t>(T::CAMPSITE)) {
            key = "common.attacking";
            target = CampsiteName(r.target_objtypeid);
        } else {
            key = "common.attacking";
            target = player;
        }
        break;
    case S::BACK:
        // Returns at once, so this line gets neither a target nor the link markup.
        return ZR::Translate("common.returning");
    case S::REINFORCE:
        key = "common.reinforcing";
        target = player;
        break;
    case S::RESOURCEHELP:
        key = "common.tradingto";
        target = player;
        break;
    case S::SPY:
        key = "common.scouting";
        target = player;
        break;
    case S::RALLY_JOIN:
        key = "common.rally_join";
        target = player;
        break;
    case S::RALLY_ATTACK_MASTER:
    case S::RALLY_ATTACK_SLAVE:
    case S::RALLY_ATTACK_DONE: {
        key = "common.rally_attack_master";
        // The row counts only if it is an alliance campsite; otherwise, or without a row, the
        // player's name is shown.
        const auto camp = Campsite(r.target_objtypeid);
        target = camp && camp->isAllianceCampsite() ? Utils::GetCampsiteName(camp->LEVEL) : player;
        break;
    }
    case S::BUILD_FOG_TOWER:
        key = "common.buildfogtower";
        target = coords;
        break;
    default:
        return {};
    }
    // Own marches get an underlined, coloured target, matching OnClickCoord, which reacts to own
    // marches only.
    if (r.self())
        target = "[u][00519D]" + target + "[-][/u]";
    return ZR::Translate(key) + ": " + target;
}

void MarchLineMenu::UpdateData(std::shared_ptr<ZRClient::MarchLineVO> record)
{
    vo = std::move(record);
    if (auto* object = Object())
        object->SetActive(true);
    // A null record still shows the object but leaves the label's text as it was; a timer already
    // running finds vo null and does nothing.
    if (!vo)
        return;
    title = Utils::AddBrackets(vo->alliance_tag, vo->player_name);
    to = TargetText();
    // Fills the label now, as the first tick comes a second later. Cancelling before the restart
    // keeps a second UpdateData from leaving two timers running.
    UpdateTime();
    if (IsInvoking("UpdateTime"))
        CancelInvoke("UpdateTime");
    InvokeRepeating("UpdateTime", 1, 1);
}

void MarchLineMenu::UpdateTime()
{
    if (!vo)
        return;
    // One second less than the record's time is shown, so 61 is formatted as 60. The value is
    // widened to 64 bits before the subtraction.
    time = ZR::Translate("common.arrivingin") + ": " + Formatter::FormatTime(int64_t { vo->Lefttime() } - 1, false);
    const std::string prefix = LanguageManager::isGameLangRTL() ? "[8FAFC1] " : "[8FAFC1]";
    if (auto label = lblDesc.Get())
        label->SetText(prefix + title + "\n" + to + "\n" + time);
}

void MarchLineMenu::OnClickCoord()
{
    if (!vo || !vo->self())
        return;
    if (auto scenes = SceneProxy::Instance())
        scenes->GoToMap(vo->endX, vo->endY, -1, true, nullptr);
}

void MarchLineMenu::OnDisable()
{
    // A running timer marks the menu as in use. It is cancelled before the object is deactivated,
    // so if that leads back into OnDisable, the nested call returns here.
    if (!IsInvoking("UpdateTime"))
        return;
    CancelInvoke("UpdateTime");
    if (auto* object = Object())
        object->SetActive(false);
}
