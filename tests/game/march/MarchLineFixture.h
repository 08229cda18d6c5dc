#pragma once
// March line views on the manual clock: the built-in template, a sound player whose
// sounds are read back, unit rows of each troop kind, and routes made as the map model
// seeds them. The server clock only moves when a test sets it.
#include "content/sound/SoundManager.h"
#include "content/tables/GDS.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/map/MapTypeConstants.h"
#include "game/march/MarchLine.h"
#include "game/march/MarchLineContainer.h"
#include "game/march/MarchLineTemplate.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchSubType.h"
#include "net/records/MapRecords.h"
#include "tests/game/map/MapFixture.h"
#include <algorithm>
#include <string>
#include <vector>

namespace marchtest {

using maptest::ME;
using maptest::NOW;
using S = MarchSubType;
using T = MapTypeConstants;

// Speeds 10 (infantry, archers), 20 (horsemen) and 5 (chariots); 120 s a cell at speed 10
// makes 12 s a cell. 50001 is a trap: no kind a column shows.
inline const std::string UNITS = "ID,TYPE,LEVEL,NAME,SPEED\n10001,1,1,inf,10\n10002,1,2,inf2,10\n20001,2,1,arch,10\n30001,3,1,cav,20\n"
                                 "30002,3,2,cav2,20\n40001,4,1,char,5\n50001,10,1,trap,0\n";

class MarchLineTest : public maptest::MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        gds->SetGDSText(GDS::GDS_units_levels, UNITS);
        MarchLineTemplate::Register();
        for (const char* sound : { "sfx_march", "sfx_fighting" })
            engine::Resources::Register<engine::AudioClip>(std::string("Audio/") + sound, std::make_shared<engine::AudioClip>(sound, 1));
        sounds = engine::SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
        sounds->SoundLocationRootPath = "Audio/";
        root = engine::SceneObject::Create("map");
        container = engine::SceneObject::Create("MarchLine", root)->AddComponent<MarchLineContainer>();
    }

    // A route as the map model holds it, seeded from the server's object.
    static std::shared_ptr<ZRClient::MarchLineVO> Route(int64_t id, S type, T target, MapCoord from, MapCoord to, int32_t start, int32_t end,
        ZR::ArrivalIdCounts troops = {}, int32_t owner = ME)
    {
        ZRServer::ApiSceneObj o;
        o.obj_type = static_cast<int32_t>(T::MARCH_ROUTE);
        o.obj_id = id;
        o.job_id = id;
        o.player_id = owner;
        o.march_type = static_cast<int32_t>(type);
        o.target_objtype = static_cast<int32_t>(target);
        o.start_x = from.x, o.start_y = from.y, o.end_x = to.x, o.end_y = to.y;
        o.start_time = start;
        o.speed_t = start;
        o.end_time = end;
        o.troops = std::move(troops);
        auto line = std::make_shared<ZRClient::MarchLineVO>();
        line->Seed(o, 1);
        // Keep the times as given: the fight's two early seconds are the map model's.
        line->end_time = end;
        return line;
    }
    // A built view of a route, under the container as the container files them.
    std::shared_ptr<MarchLine> View(const std::shared_ptr<ZRClient::MarchLineVO>& route)
    {
        auto object = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(MarchLineContainer::TEMPLATE)), container->ObjectPtr());
        object->ResetTransform();
        auto view = object->GetComponent<MarchLine>();
        view->Create(route);
        return view;
    }
    engine::Vector3 Group(const MarchLine& view) const { return view.imageGroup.Get()->LocalPosition(); }
    std::vector<std::string> Playing() const
    {
        std::vector<std::string> names;
        for (const auto& s : sounds->Sounds())
            names.push_back(s->soundName + (s->loop ? " (loop)" : ""));
        return names;
    }
    // Names and local z of the column's rows, in its order.
    static std::vector<std::string> RowNames(const MarchLine& view)
    {
        std::vector<std::string> names;
        for (const auto& row : view.soldiers)
            names.push_back(row.Get() ? row.Get()->Name() : "?");
        return names;
    }
    static std::vector<float> RowZ(const MarchLine& view)
    {
        std::vector<float> z;
        for (const auto& row : view.soldiers)
            z.push_back(row.Get() ? row.Get()->LocalPosition().z : 99.0f);
        return z;
    }

    std::shared_ptr<SoundManager> sounds;
    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<MarchLineContainer> container;
};

}
