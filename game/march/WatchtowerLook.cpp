/*
 * Turns a march's type and target into what the watchtower views show: colours, a type text, a
 * target picture and a countdown step. The functions keep no state and work only on the record and
 * the widgets passed in, so several views can share them. ShowTarget sets the visibility of every
 * target widget before it fills the one in use, which lets a reused widget change from one target
 * kind to another. ProgressStep tells its caller whether another step is needed.
 */
#include "game/march/WatchtowerLook.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "game/city/BuildingVO.h"
#include "game/city/CityProxy.h"
#include "game/map/MapProxy.h"
#include "game/march/MarchSubType.h"
#include "game/march/WatchTowerVO.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "ui/widgets/UICastleSlot.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <cctype>

namespace WatchtowerLook {

namespace {

// ParseColor writes into an argument, and this wrapper returns the result so that it can stand
// inside the brace lists below.
engine::Color Hex(std::string_view hex)
{
    engine::Color c;
    engine::TextMeasurer::ParseColor(hex, c);
    return c;
}

// The first three are compared with target_objtype. TOWER_TYPE_ID is compared with
// target_objtypeid instead, and only for an alliance building.
constexpr int32_t CITY = 2, THRONE = 11, ALLIANCE_BUILDING = 13, TOWER_TYPE_ID = 3;

// The names end up in translation keys, so changing a string here changes which text is looked up.
// A type without a case gives null.
const char* KindName(int32_t type)
{
    switch (static_cast<MarchSubType>(type)) {
    case MarchSubType::ATTACK: return "ATTACK";
    case MarchSubType::BACK: return "BACK";
    case MarchSubType::REINFORCE: return "REINFORCE";
    case MarchSubType::RESOURCEHELP: return "RESOURCEHELP";
    case MarchSubType::SPY: return "SPY";
    case MarchSubType::GATHER: return "GATHER";
    case MarchSubType::RESIDE: return "RESIDE";
    case MarchSubType::RALLY_STARTUP: return "RALLY_STARTUP";
    case MarchSubType::RALLY_JOIN: return "RALLY_JOIN";
    case MarchSubType::RALLY_ATTACK_MASTER: return "RALLY_ATTACK_MASTER";
    case MarchSubType::REINFORCE_RESIDE: return "REINFORCE_RESIDE";
    case MarchSubType::RALLY_RESIDE: return "RALLY_RESIDE";
    case MarchSubType::RALLY_ATTACK_SLAVE: return "RALLY_ATTACK_SLAVE";
    case MarchSubType::RALLY_ATTACK_DONE: return "RALLY_ATTACK_DONE";
    case MarchSubType::BUILD_FOG_TOWER: return "BUILD_FOG_TOWER";
    }
    return nullptr;
}

}

// The list has no use for the third colour, which is left at its default.
Colors ListColors(int32_t marchType)
{
    switch (static_cast<MarchSubType>(marchType)) {
    case MarchSubType::REINFORCE:
    case MarchSubType::RALLY_JOIN: return { "lantiao", Hex("52a4ff"), {} };
    case MarchSubType::RESOURCEHELP: return { "lvtiao", Hex("66ff71"), {} };
    case MarchSubType::SPY: return { "zitiao", Hex("cc45e6"), {} };
    // Takes in plain attacks and also every type not named above, so an unknown march looks like
    // an attack in the list.
    default: return { "hongtiao", Hex("ff6815"), {} };
    }
}

Colors DetailColors(int32_t marchType)
{
    switch (static_cast<MarchSubType>(marchType)) {
    case MarchSubType::ATTACK:
    case MarchSubType::RALLY_ATTACK_MASTER: return { "hongtiao", Hex("ff6815"), Hex("061b12") };
    case MarchSubType::REINFORCE:
    case MarchSubType::RALLY_JOIN: return { "lantiao", Hex("52a4ff"), Hex("061B12") };
    case MarchSubType::RESOURCEHELP: return { "lvtiao", Hex("66ff71"), Hex("494217") };
    case MarchSubType::SPY: return { "zitiao", Hex("cc45e6"), Hex("191605") };
    // Unlike the list, the details give an unlisted type no bar sprite name and plain white, so
    // GATHER is hongtiao there but has an empty name here.
    default: return { "", engine::Color::White(), engine::Color::White() };
    }
}

std::string MarchTypeText(int32_t marchType)
{
    const char* name = KindName(marchType);
    // An unknown type shows as its bare number, so 999 becomes "999", and no translation is looked
    // up.
    if (!name)
        return std::to_string(marchType);
    std::string kindName(name);
    // tolower is undefined for negative values, hence the unsigned char. RALLY_JOIN becomes
    // rally_join and the key common.rally_join.
    std::transform(kindName.begin(), kindName.end(), kindName.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ZR::Translate("common." + kindName);
}

void ShowTarget(const TargetPicture& target, const ZRView::WatchTowerVO& vo, bool details)
{
    using ViewEvents::SetActive;
    auto texture = target.texture.Get();
    // All four are switched on every call, so nothing from an earlier target stays visible. Type
    // 13 with type id 3 shows the tower part and the texture together, while type 13 with another
    // id shows the texture alone.
    SetActive(target.castleSlot, vo.target_objtype == CITY);
    SetActive(target.throneIcon, vo.target_objtype == THRONE);
    SetActive(target.towerPart, vo.target_objtype == ALLIANCE_BUILDING && vo.target_objtypeid == TOWER_TYPE_ID);
    SetActive(target.texture, vo.target_objtype != CITY && vo.target_objtype != THRONE);
    if (vo.target_objtype == CITY) {
        auto city = CityProxy::Instance();
        // A city target is drawn with the castle from the player's own city data. If the proxy or
        // the building is absent, level 1 is shown.
        auto castle = city ? city->City.getCastleBuilding() : nullptr;
        if (auto slot = target.castleSlot.Get())
            slot->ShowLevel(castle ? castle->level : 1);
        return;
    }
    // The throne is complete with its icon, so there is no texture to load.
    if (vo.target_objtype == THRONE || !texture)
        return;
    if (vo.target_objtype == ALLIANCE_BUILDING) {
        texture->SetMainTexture(engine::Resources::Load<engine::Texture2D>(AllianceTerritoryProxy::GetBuildingIco(vo.target_objtypeid, false)));
        // The building icon is a whole image, so the details reset the texture rectangle from 0,0
        // to the full size of 1,1.
        if (details)
            texture->SetUVRect({ 0, 0, 1, 1 });
        return;
    }
    // Other target types get their picture from the map's atlas, chosen by type.
    if (auto map = MapProxy::Instance())
        map->setAtlasTexture(*texture, vo.target_objtype);
}

bool ProgressStep(const ZRView::WatchTowerVO& vo, const engine::Weak<engine::UILabel>& label, const engine::Weak<engine::UIProgressBar>& bar)
{
    // Read once, so the test and the displayed time use the same value even if the clock moves on
    // between them.
    const int32_t left = vo.arrive_lefttime();
    // With 1 second left the countdown still shows. At 0 or below the text changes to arrived, the
    // bar is set to full and false tells the caller to stop repeating.
    if (left < 1) {
        ViewEvents::SetText(label, ZR::Translate("dialog.watchtower.havearrive"));
        if (auto b = bar.Get())
            b->SetValue(1);
        return false;
    }
    ViewEvents::SetText(label, ZR::Translate("dialog.watchtower.arrivein") + ": " + Formatter::FormatTime(left, false));
    if (auto b = bar.Get())
        b->SetValue(static_cast<float>(vo.arrive_progress()));
    return true;
}

}
