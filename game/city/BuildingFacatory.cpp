/*
 * Turns a building type and level into a view component on a new scene object. The type is
 * resolved to a name, the name to a template path and the path to a template that is instantiated.
 * When a step yields nothing, Bare puts the matching component on an empty object instead, so a
 * failed lookup is logged and still ends in a view.
 */
#include "game/city/BuildingFacatory.h"
#include "core/logging/LoggedOnce.h"
#include "content/GDSManager.h"
#include "content/resources/PrefabManager.h"
#include "content/resources/ResourceManager.h"
#include "content/tables/BuildingConstants.h"
#include "core/logging/ZRLog.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "game/city/BaseBuilding.h"
#include "game/city/BuildingElement.h"
#include "game/city/GroundElement.h"
#include "game/city/WallElement.h"
#include "game/troops/HospitalBuilding.h"
#include <exception>
#include <string>

namespace {

// Without a template the view is a bare one of the right class.
std::shared_ptr<BaseBuilding> Bare(int32_t type_id)
{
    auto object = engine::SceneObject::Create("building");
    if (type_id == static_cast<int32_t>(BuildingConstants::GROUND))
        return object->AddComponent<GroundElement>();
    if (type_id == static_cast<int32_t>(BuildingConstants::WALLS))
        return object->AddComponent<WallElement>();
    if (type_id == static_cast<int32_t>(BuildingConstants::HOSPITAL)) {
        auto hospital = object->AddComponent<HospitalBuilding>();
        // Made by hand so that the hospital's two light fields are set even without a template.
        hospital->blueLights = engine::SceneObject::Create("blueLights", object);
        hospital->redLights = engine::SceneObject::Create("redLights", object);
        return hospital;
    }
    return object->AddComponent<BuildingElement>();
}

}

std::shared_ptr<BaseBuilding> BuildingFacatory::CreateBuilding(int32_t type_id, int32_t level)
{
    auto gds = GDSManager::Instance();
    auto templates = PrefabManager::Instance();
    // Stays in force when there is no table manager or when its lookup throws, since the
    // assignment then never happens.
    std::string name = "ground";
    try {
        if (gds)
            name = gds->FindBuildingType(type_id);
    } catch (const std::exception& e) {
        // Without the building table every view is a bare one.
        ZRLog::PrintfError(std::string("BuildingFacatory: ") + e.what());
    }
    std::string path;
    try {
        if (templates)
            path = templates->GetBuildingPath(name);
    } catch (const std::exception& e) {
        // A building without its template in the prefab list shows as a bare view; said once
        // for each kind.
        static LoggedOnce<std::string> told;
        if (told.First(name))
            ZRLog::PrintfWarning(std::string("BuildingFacatory: ") + e.what());
    }
    // The walls have a template for each texture index: index 2 turns the path "p" into "p_2".
    if (type_id == static_cast<int32_t>(BuildingConstants::WALLS))
        path += "_" + std::to_string(ResourceManager::Instance().GetCityBuildingTextureIndexByLevel(level));
    const auto tmpl = path.empty() ? nullptr : engine::Resources::LoadTemplate(path);
    if (!tmpl)
        return Bare(type_id);
    auto object = engine::SceneObject::Instantiate(*tmpl);
    auto view = object->GetComponent<BaseBuilding>();
    // The instance is already in the scene, so it is destroyed before the bare view replaces it;
    // otherwise it would stay behind with nobody holding it as a building.
    if (!view) {
        engine::SceneObject::DestroyImmediate(object);
        return Bare(type_id);
    }
    return view;
}
