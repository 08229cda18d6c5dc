/*
 * Draws one row of a map point list and answers its buttons. SetData stores the entry and the
 * list's main type; an empty entry becomes a description or a blank row, and any other goes on to
 * ShowPoint, which switches groups and icons and then fills in name, flag and figures for that
 * type. The click handlers work from what was stored there, so they depend on SetData having run.
 * The two callbacks to the surrounding list may be unset and are tested before use.
 */
#include "game/march/MapTowerItem.h"
#include "core/text/PlayerText.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/text/TextCompose.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/CityProxy.h"
#include "game/city/MoveSlotNotication.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapProxy.h"
#include "game/map/MapTypeConstants.h"
#include "game/map/TileMenuActions.h"
#include "game/march/MonsterProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/PropertyProxy.h"
#include "game/property/ResearchProxy.h"
#include "core/mvc/Facade.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/list/LinkButton.h"
#include "ui/widgets/UICastleSlot.h"
#include "ui/widgets/ViewEvents.h"
#include <exception>
#include <string>

namespace {

// Without the proxy the level reads as 0, the same as when nothing has been researched.
int32_t FogResearchLevel()
{
    const auto research = ResearchProxy::Instance();
    return research ? research->getPlayerResearchLevel(std::string(MapTowerItem::FOG_RESEARCH)) : 0;
}

std::string Level(int32_t level) { return " " + ZR::Translate("common.lv") + std::to_string(level); }

// Null both when the table cannot be read, which is logged as an error, and when the row is
// missing, which is a warning. The pointer leads into the table's own row, so the caller does not
// own it.
const MonsterGDS* MonsterRow(int32_t id)
{
    const auto gds = GDSManager::Instance();
    try {
        if (gds)
            if (const auto* row = gds->monsterGDS().Find(id); row && *row)
                return &**row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("MapTowerItem: monster row: ") + e.what());
        return nullptr;
    }
    ZRLog::PrintfWarning("MapTowerItem: no GDS_monster row " + std::to_string(id) + ": no name");
    return nullptr;
}

// Fails in the same two ways as MonsterRow; ShowPoint answers null with an empty name and a red
// flag.
const CampsiteGDS* CampRow(int32_t id)
{
    const auto gds = GDSManager::Instance();
    try {
        if (gds)
            if (const auto* row = gds->campsiteGDS().Find(id); row && *row)
                return &**row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("MapTowerItem: camp row: ") + e.what());
        return nullptr;
    }
    ZRLog::PrintfWarning("MapTowerItem: no GDS_campsite row " + std::to_string(id) + ": no name");
    return nullptr;
}

}

const engine::MethodTable& MapTowerItem::Methods() const
{
    // Static, so it is built on the first call and shared by all rows from then on.
    static const engine::MethodTable table = engine::MethodTable::Of<MapTowerItem>(ViewListItem::Methods(),
        { { "onClickGoto", &MapTowerItem::onClickGoto }, { "onClickDetail", &MapTowerItem::onClickDetail }, { "onClickJoin", &MapTowerItem::onClickJoin } });
    return table;
}

void MapTowerItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    // The loops run over addresses, since the members themselves have to be remapped and not
    // copies of them. A scene reference added to the class needs an entry in this method too, or
    // it goes unmapped.
    for (auto* o : { &descGroup, &infoGroup, &towerGroup, &castleGroup })
        map.Remap(*o);
    for (auto* l : { &lblDesc, &lblName, &lblEnemy, &lblAllies, &lblPower, &lblGoto, &lblDetail, &lblJoin })
        map.Remap(*l);
    map.Remap(linkCoord);
    map.Remap(icoTexture);
    map.Remap(icoTower);
    map.Remap(flag);
    map.Remap(castle);
    map.Remap(btnGoto);
    map.Remap(btnDetail);
    map.Remap(btnJoin);
}

void MapTowerItem::Awake()
{
    ViewEvents::SetText(lblGoto, ZR::Translate("common.goto"));
    // The handler is added here and not in SetData, which can run many times for one row and would
    // add another handler each time. It captures nothing and takes its place from the click's own
    // arguments.
    if (auto link = linkCoord.Get())
        link->OnLinkHandler.Add([](int x, int y, int kid) {
            if (auto scenes = SceneProxy::Instance())
                scenes->GoToMap(x, y, kid, false, nullptr);
        });
}

void MapTowerItem::SetFlag(std::string_view sprite)
{
    if (auto f = flag.Get())
        f->SetSpriteName(std::string(sprite));
}

void MapTowerItem::SetData(const MapViewPointPtr& entry, int32_t index, int32_t type)
{
    point = entry;
    mainType = type;
    // Cleared for each new entry, so that a reused row does not keep an earlier tower's id; only a
    // tower row sets it again.
    objID = 0;
    if (!point) {
        // Of the empty entries only the one at index 0 shows the description; at another index all
        // four groups are hidden and the row is blank.
        const bool description = index == 0;
        ViewEvents::SetActive(infoGroup, false);
        ViewEvents::SetActive(towerGroup, false);
        ViewEvents::SetActive(castleGroup, false);
        ViewEvents::SetActive(descGroup, description);
        if (description) {
            // The goto button is offered only while the research is lacking, because onClickGoto
            // then leads to the college. With the research done, an empty row has no place to go
            // to.
            const bool researched = FogResearchLevel() > 0;
            ViewEvents::SetText(lblDesc, ZR::Translate(researched ? "common.nobuildtowerdesc" : "common.notechtowerdesc"));
            ViewEvents::SetActive(btnGoto, !researched);
        } else {
            ViewEvents::SetActive(btnGoto, false);
        }
        return;
    }
    ViewEvents::SetActive(descGroup, false);
    ViewEvents::SetActive(infoGroup, true);
    if (auto link = linkCoord.Get())
        link->SetLinkText(point->x, point->y, -1);
    ShowPoint(index);
}

void MapTowerItem::ShowPoint(int32_t index)
{
    const auto& p = *point;
    const bool tower = mainType == 3, castleRow = mainType == 4;
    // A type outside 1 to 5 returns before anything is switched, so groups, icons and texts stay
    // as they were.
    if (mainType < 1 || mainType > 5)
        return;
    // Each group and icon is set whether it is to be shown or hidden, because the row may have
    // been drawn for another type before.
    ViewEvents::SetActive(towerGroup, tower);
    ViewEvents::SetActive(castleGroup, castleRow);
    ViewEvents::SetActive(icoTower, tower);
    ViewEvents::SetActive(icoTexture, mainType == 1 || mainType == 2 || mainType == 5);
    ViewEvents::SetActive(castle, castleRow);
    ViewEvents::SetActive(btnGoto, !tower);
    // Off for all types at first; only a tower with cities to list turns it on again below.
    ViewEvents::SetActive(btnDetail, false);
    auto texture = icoTexture.Get();
    // The same fields carry different things by type: hp is the level of resources and monsters, a
    // value tested against 99 for towers, and the power of castles, whose level is in r.
    switch (mainType) {
    case 1: {
        if (auto map = MapProxy::Instance(); map && texture)
            map->setAtlasTexture(*texture, p.id);
        // An id without a type name falls back to its number, so a nameless id 99 would look up
        // the text common.99.name.
        const auto obj_type_name = MapTypeName(p.id);
        ViewEvents::SetText(lblName, ZR::Translate("common." + obj_type_name.value_or(std::to_string(p.id)) + ".name") + Level(p.hp));
        // Green marks a point that no player holds, which is a playerId below 1.
        SetFlag(p.playerId < 1 ? GREEN_FLAG : RED_FLAG);
        break;
    }
    case 2: {
        if (texture)
            texture->SetMainTexture(MapProxy::MapMonsterIco());
        const MonsterGDS* row = MonsterRow(p.id);
        // The label is emptied when the row is missing, so that a reused item does not show the
        // name of an earlier point.
        ViewEvents::SetText(lblName, row ? MonsterProxy::getMonsterName(row) + Level(p.hp) : std::string());
        const auto research = ResearchProxy::Instance();
        SetFlag(research && research->checkMatchAttackMonster(p.hp) ? GREEN_FLAG : RED_FLAG);
        break;
    }
    case 3: {
        // Kept in raw form because onClickDetail passes it on as a title; Markup is applied only
        // for the label. A player called Rook at index 0 gives "Rook #1".
        towerName = ZR::OutsideText(p.playerName().Raw() + " #" + std::to_string(index + 1));
        ViewEvents::SetText(lblName, towerName.Markup());
        // Either limit alone turns the flag red: 599 left is red at full hp, while 600 left with
        // hp 100 is green.
        SetFlag(p.left_time() < 600 || p.hp <= 99 ? RED_FLAG : GREEN_FLAG);
        ViewEvents::SetActive(btnDetail, p.enemy_count > 0 || p.alliance_count > 0);
        ViewEvents::SetText(lblEnemy, ZR::Translate("common.enemycity") + ": " + std::to_string(p.enemy_count));
        ViewEvents::SetText(lblAllies, ZR::Translate("common.alliescity") + ": " + std::to_string(p.alliance_count));
        objID = p.obj_id;
        break;
    }
    case 4: {
        if (auto slot = castle.Get())
            slot->ShowLevel(p.city_count);
        ViewEvents::SetText(lblName, p.playerName().Markup() + Level(p.r));
        SetFlag(p.isAllysCastle ? GREEN_FLAG : RED_FLAG);
        ViewEvents::SetText(lblPower, ZR::Translate("common.power") + ": " + ExtraMethods::FormatWithComma(p.hp));
        break;
    }
    case 5: {
        const CampsiteGDS* row = CampRow(p.id);
        const bool allianceCamp = row && row->isAllianceCampsite();
        if (texture)
            texture->SetMainTexture(allianceCamp ? MapProxy::MapAllianceCampsiteIco() : MapProxy::MapCampsiteIco());
        // Without the row there is neither a level nor a cost to judge by, so the case ends here,
        // with the ordinary camp icon already set.
        if (!row) {
            ViewEvents::SetText(lblName, "");
            SetFlag(RED_FLAG);
            break;
        }
        ViewEvents::SetText(lblName, Utils::GetCampsiteName(row->LEVEL));
        const auto player = PlayerProxy::Instance();
        const auto properties = PropertyProxy::Instance();
        // The row works out its cost through this callback, which adjusts a base value by the
        // player's properties; without the proxy the base value holds.
        const int32_t cost = row->ActionCost([properties](PropertyConstants property, float base) { return properties ? properties->GetProperty1(property, base) : base; });
        // Lacking a player, enough action points or a high enough attacked level each suffices. A
        // camp of level 5 asks for an attacked level of at least 4, so 3 is too low.
        const bool short_ = !player || player->campsiteAction() < cost || player->campsiteAttackedLv() < row->LEVEL - 1;
        // Red is decided first, so an alliance camp shows blue only when the player can take it
        // on.
        SetFlag(short_ ? RED_FLAG : (allianceCamp ? BLUE_FLAG : GREEN_FLAG));
        break;
    }
    default:
        break;
    }
}

void MapTowerItem::onClickGoto()
{
    // In a tower list without the fog research, the button leads to the college in the city and
    // not to a point on the map.
    if (mainType == 3 && FogResearchLevel() == 0) {
        const auto city = CityProxy::Instance();
        const auto college = city ? city->City.FindCollegeBuilding() : nullptr;
        // Tested before the window is closed, so that a city without a college leaves the list
        // open under the notice.
        if (!college) {
            TileMenuActions::Notice("attack.research.level");
            return;
        }
        if (closeParentWindow)
            closeParentWindow();
        if (auto scenes = SceneProxy::Instance())
            scenes->ChangeScene(SceneState::CITY);
        // The research dialog is not opened here but from the callback sent along with the
        // college's slot, after the change to the city has been asked for.
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<MoveSlotNotication>(college->slot, 1.f, [] {
            ZRFrameManager::Open(WindowID::RESEARCHMAPFOGVIEW_DIALOG, ContentID::RESEARCHFOGVIEW_CONTENT, {}, WindowStyle::POP_WINDOW);
        }));
        return;
    }
    // The link may still hold an earlier entry's coordinates, so a row without a point stops here
    // even though its link exists.
    auto link = linkCoord.Get();
    if (!link || !point)
        return;
    if (auto scenes = SceneProxy::Instance())
        scenes->GoToMap(link->x, link->y, link->kingdomId, false, nullptr);
}

void MapTowerItem::onClickDetail()
{
    if (mainType != 3 || !openCastleGpsList)
        return;
    // Asks for the castles, main type 4, that belong to this tower. The reader has to cast each
    // value to exactly the type stored, here int32_t, int64_t and ZR::OutsideText, as any_cast
    // does not convert between types.
    openCastleGpsList({ { "mainType", std::any(int32_t { 4 }) }, { "id", std::any(objID) }, { "name", std::any(towerName) } });
}

void MapTowerItem::onClickJoin()
{
    ZRFrameManager::Open(WindowID::ALLIANCE_TUTORIAL_DIALOG, ContentID::ALLIANCE_TUTORIAL_CONTENT, {}, WindowStyle::POP_ALLIANCE_WINDOW);
    // Tested first, because calling an empty std::function throws.
    if (closeParentWindow)
        closeParentWindow();
}
