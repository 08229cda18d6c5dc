/*
 * Turns the cached alliance and merchant territories into outline objects. DrawData gathers the
 * areas in finalDrawLineList, with MergeIntoCity folding an alliance's connected areas into its
 * city's area. UpdateDrawLine then compares that list with drawLineDic by owner id: known owners
 * are redrawn, new ones get an object, and owners no longer listed lose theirs. finalDrawLineList
 * is scratch space that DrawData and MergeIntoCity both fill, and it is emptied after drawing.
 */
#include "game/map/MapDrawLayer.h"
#include "core/map/MapGeometry.h"
#include "core/utils/ExtraMethods.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "game/map/DrawLine.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "game/war/AllianceBuildingVO.h"
#include <algorithm>
#include <string>

namespace {

bool IsCity(const DrawLineVO& area) { return area.vo && area.vo->building && area.vo->building->IsCity(); }
// An area without a record counts as alliance 0.
int64_t AllianceOf(const DrawLineVO& area) { return area.vo ? area.vo->alliance_id : 0; }
void Append(DrawLineVO& to, const DrawLineVO& from) { to.mergeList.insert(to.mergeList.end(), from.mergeList.begin(), from.mergeList.end()); }
bool Touch(const DrawLineVO& a, const DrawLineVO& b) { return Utils::IsIntersect(a.mergeList, b.mergeList, true); }

}

void MapDrawLayer::DrawData()
{
    const auto proxy = MapProxy::Instance();
    if (!proxy)
        return;
    const auto map = proxy->MapVO();
    // Has to run before the territory lists are read below, or the outlines would show the state
    // of an earlier pass.
    map->UpdateTerritory();
    // Merged on a copy: the cache keeps its lists until a cell changes, and merging into
    // them would add the same cells again at every pass.
    const std::vector<DrawLineVO> territories = map->GetAllianceBuildingTerritory();
    for (const auto& territory : territories) {
        if (IsCity(territory)) {
            DrawLineVO city = territory;
            MergeIntoCity(city, territories);
            finalDrawLineList.push_back(std::move(city));
            continue;
        }
        // Once an alliance's city is in the list, MergeIntoCity has already dealt with the
        // alliance's other areas, joined or standing alone, so adding one here would list it
        // twice.
        const bool hasCity = std::any_of(finalDrawLineList.begin(), finalDrawLineList.end(),
            [&](const DrawLineVO& area) { return IsCity(area) && AllianceOf(area) == AllianceOf(territory); });
        if (!hasCity)
            finalDrawLineList.push_back(territory);
    }
    const auto& merchants = map->GetMerchantTerritory();
    finalDrawLineList.insert(finalDrawLineList.end(), merchants.begin(), merchants.end());
    UpdateDrawLine(finalDrawLineList);
    finalDrawLineList.clear();
}

void MapDrawLayer::MergeIntoCity(DrawLineVO& city, const std::vector<DrawLineVO>& territories)
{
    // The city grows during this pass, so the result depends on order. Say B touches the city and
    // A touches only B: in the order A, B, A is put aside before B joins. The second stage then
    // finds that A touches the enlarged city and adds it.
    std::vector<DrawLineVO> leftovers;
    for (const auto& territory : territories) {
        if (IsCity(territory) || AllianceOf(territory) != AllianceOf(city))
            continue;
        if (Touch(city, territory))
            Append(city, territory);
        else
            leftovers.push_back(territory);
    }
    // Each group of leftovers connected by touching joins the city when it touches it,
    // else stands alone.
    std::vector<bool> taken(leftovers.size(), false);
    for (size_t i = 0; i < leftovers.size(); ++i) {
        if (taken[i])
            continue;
        taken[i] = true;
        bool grew = true;
        // The scan repeats until nothing is added, since a new member can link to an area already
        // passed over. If 0 touches 2 and 2 touches 1, the first round from 0 takes 2, the second
        // takes 1 and the third ends the loop.
        while (grew) {
            grew = false;
            for (size_t j = 0; j < leftovers.size(); ++j) {
                if (taken[j] || !Touch(leftovers[i], leftovers[j]))
                    continue;
                Append(leftovers[i], leftovers[j]);
                taken[j] = true;
                grew = true;
            }
        }
        // The group keeps the record of its first member, so one that stands alone is drawn under
        // that building's obj_id. Moving it out is fine because its taken flag keeps later rounds
        // from reading it.
        if (Touch(leftovers[i], city))
            Append(city, leftovers[i]);
        else
            finalDrawLineList.push_back(std::move(leftovers[i]));
    }
}

void MapDrawLayer::UpdateDrawLine(const std::vector<DrawLineVO>& list)
{
    idSet.clear();
    for (const auto& area : list) {
        // A skipped area does not enter idSet either, so an outline it had before is removed
        // below.
        if (!area.vo || area.vo->localX < 0 || area.vo->localY < 0)
            continue;
        const int64_t id = area.vo->obj_id;
        idSet.insert(id);
        if (const auto found = drawLineDic.find(id); found != drawLineDic.end() && found->second && !found->second->IsDestroyed())
            found->second->Draw(area);
        else
            AddDrawLine(area);
    }
    // The ids are collected first because RemoveDrawLine erases from drawLineDic, which must not
    // happen while the loop walks it.
    rmIdSet.clear();
    for (const auto& [id, line] : drawLineDic)
        if (!idSet.count(id))
            rmIdSet.insert(id);
    for (const int64_t id : rmIdSet)
        RemoveDrawLine(id);
}

void MapDrawLayer::AddDrawLine(const DrawLineVO& drawData)
{
    if (!drawData.vo)
        return;
    if (!drawLinePrefab)
        drawLinePrefab = engine::Resources::LoadTemplate(std::string(DRAW_LINE_PREFAB));
    auto* self = Object();
    if (!drawLinePrefab || !self)
        return;
    const auto object = engine::SceneObject::Instantiate(*drawLinePrefab, ObjectPtr());
    const auto line = object ? object->GetComponent<DrawLine>() : nullptr;
    // An instance without the DrawLine component would otherwise stay behind as a child that no
    // entry in drawLineDic refers to.
    if (!line) {
        if (object)
            engine::SceneObject::DestroyImmediate(object);
        return;
    }
    // A stale entry of a destroyed object gives way.
    drawLineDic[drawData.vo->obj_id] = line;
    ExtraMethods::Reset(object.get());
    object->SetActive(true);
    line->Draw(drawData);
}

void MapDrawLayer::RemoveDrawLine(int64_t id)
{
    const auto found = drawLineDic.find(id);
    if (found == drawLineDic.end())
        return;
    // Copied before the erase, which leaves found invalid.
    const auto line = found->second;
    drawLineDic.erase(found);
    if (line)
        if (const auto object = line->ObjectPtr())
            engine::SceneObject::Destroy(object);
}
