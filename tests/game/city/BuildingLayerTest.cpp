// The building layer: which slots show by the field-area locks and the castle level, the
// unlock tips, the routing of a tap and the slot's highlight and messages, the factory's
// templates and the ground and wall views.
#include "content/GDSManager.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "content/tables/GDS.h"
#include "core/services/Service.h"
#include "ui/widgets/DepthAdjust.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UICamera.h"
#include "game/city/BigShip.h"
#include "game/city/BuildingElement.h"
#include "game/city/BuildingFacatory.h"
#include "game/city/BuildingGoddess.h"
#include "game/city/City.h"
#include "game/city/CityBlockArea.h"
#include "game/city/CityProxy.h"
#include "game/city/GroundElement.h"
#include "game/city/MerchantEffect.h"
#include "game/city/UnlockFlag.h"
#include "game/city/WallElement.h"
#include "game/city/WindmillBuilding.h"
#include "game/hud/MenuListNotifications.h"
#include "game/hud/effects/FadeInAndOut.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/quest/TutorialSlotTargetMarker.h"
#include "net/records/CityRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/game/city/CityCameraFixture.h"
#include "tests/game/city/CitySlots.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/LogCapture.h"
#include "ui/alert/AlertVO.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/ZRFrameManager.h"
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
// Three types are known here, with a MAX_LEVEL of 30. Type 99, which the factory test asks for,
// has no row, and that absence is what makes it unknown.
constexpr const char* TYPES = "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n1,Castle,0,1,1,30\n2,Walls,0,2,1,30\n16,Farm,1,16,5,30\n";

// Every dialog shown: "window content", and an alert's text.
struct Frames final : ZR::MVC::Mediator {
    Frames() : Mediator("BuildingLayerFrames") { }
    std::vector<std::string> shown;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { ShowFrameNotication::NAME, [this](const ZR::MVC::NotificationPtr& n) {
                      auto f = std::dynamic_pointer_cast<ShowFrameNotication>(n);
                      // any_cast on a pointer yields null instead of throwing when Data holds
                      // another type. A plain dialog is therefore recorded as its ID and
                      // ContentId, such as "cityrssnavigationdialog cityrss_navigation", and an
                      // alert by its text alone.
                      const auto* alert = std::any_cast<std::shared_ptr<ZRClient::AlertVO>>(&f->Data);
                      shown.push_back(alert && *alert ? (*alert)->desc : f->ID + " " + f->ContentId);
                  } } };
    }
};

// Every slot message that reaches the city object.
struct Messages final : engine::Cloneable<Messages> {
    std::vector<std::string> got;
    void PreClick() { got.push_back("PreClick"); }
    void ClickSlot(int32_t id) { got.push_back("ClickSlot " + std::to_string(id)); }
    void ClickSlotCenter(int32_t id) { got.push_back("ClickSlotCenter " + std::to_string(id)); }
    // The strings are the names under which the methods are found, so they must match the message
    // names exactly. The table is built once and extends the one of Component.
    const engine::MethodTable& Methods() const override
    {
        static const engine::MethodTable t = engine::MethodTable::Of<Messages>(Component::Methods(),
            { { "PreClick", &Messages::PreClick }, { "ClickSlot", &Messages::ClickSlot }, { "ClickSlotCenter", &Messages::ClickSlotCenter } });
        return t;
    }
    bool WantsUpdate() const override { return false; }
};

// Order matters in a test: the castle and proxy->City.lockSlots are set first, then MakeLayer
// builds the layer from them. A later lock map is handed to UpdateFieldAreaSlots. Tests that
// rebuild the layer for several cases destroy the old one at the end of each round.
class BuildingLayerTest : public citytest::CityCameraFixture {
protected:
    void SetUp() override
    {
        // The facade and the resource registry are shared by the whole process, so leftovers of an
        // earlier test are cleared before anything registers.
        testsupport::EmptyFacade();
        engine::Resources::Clear();
        CityCameraFixture::SetUp();
        TouchCamera::cachedCamera = camera;
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_buildings, TYPES);
        auto lib = std::make_shared<PrefabLib>();
        // The entry gives the path without a number; the wall templates below are registered under
        // that path plus "_1" to "_4". The ground has one template under its plain path.
        lib->buildings.push_back({ "walls", "Prefabs/Building/walls" });
        lib->buildings.push_back({ "ground", "Prefabs/Building/ground" });
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        for (int i = 1; i <= 4; ++i)
            engine::Resources::RegisterTemplate("Prefabs/Building/walls_" + std::to_string(i), [](const std::shared_ptr<SceneObject>& root) {
                SceneObject::Create("s", SceneObject::Create("Walls", root))->AddComponent<engine::SpriteRenderer>()->SetSharedMaterial(
                    engine::Material::Create("Unlit/Transparent Colored"));
                root->AddComponent<WallElement>();
            });
        engine::Resources::RegisterTemplate("Prefabs/Building/ground", [](const std::shared_ptr<SceneObject>& root) {
            SceneObject::Create("Slot", root)->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Unlit/Transparent Colored"));
            root->AddComponent<GroundElement>();
        });
        auto& facade = ZR::MVC::Facade::Instance();
        // The element type is spelled out because the proxies have different pointer types, from
        // which no common list type could be deduced. The static table text is already in gds at
        // this point.
        for (ZR::MVC::ProxyPtr p : std::initializer_list<ZR::MVC::ProxyPtr> { gds, std::make_shared<PrefabManager>(), proxy, std::make_shared<CircleMenuProxy>(),
                 std::make_shared<ZRFrameManager>() })
            facade.RegisterProxy(p);
        facade.RegisterMediator(names);
        facade.RegisterMediator(frames);
        // The echo service gives back keys instead of translated text, which is why expected
        // alerts read like "alert.notice.unlock level=10".
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        cityObject = SceneObject::Create("City");
        city = cityObject->AddComponent<City>();
        city->cityCamera = touch;
        messages = cityObject->AddComponent<Messages>();
    }
    void TearDown() override
    {
        Service<II18n>::Install(nullptr);
        // The city goes while its camera and the registered proxies still exist; the base fixture
        // and the facade are taken down after it.
        SceneObject::DestroyImmediate(cityObject);
        CityCameraFixture::TearDown();
        testsupport::EmptyFacade();
        engine::Resources::Clear();
    }
    // Repeated calls reuse id 1, so a loop over levels has one castle whose level changes, not
    // several castles.
    void Castle(int32_t level)
    {
        ZRServer::ApiBuildingVO b;
        b.building_id = 1;
        b.type_id = 1;
        b.level = level;
        b.slot = 0;
        proxy->SeedBuildings({ b });
    }
    // The layer with slots 0, 1, 7, 15 and the field slots 100 to 109, three blocks and tips.
    void MakeLayer()
    {
        // "x" is not a number; it ends up as the slot with id -100 that closes the expected lists
        // of visible slots. Slot 15 is made too but stays hidden until the castle is high enough.
        layer = citytest::MakeLayer(cityObject, { "0", "1", "7", "15", "100", "101", "102", "103", "104", "105", "106", "107", "108", "109", "x" });
        // Index i in blockAreas and unlockFlags belongs to area 4 + i, so index 0 is area 4 and
        // index 2 is area 6. Tips() and the blocked-area test rely on this order.
        for (int32_t area : { 4, 5, 6 }) {
            auto block = SceneObject::Create("block" + std::to_string(area), layer->ObjectPtr());
            auto effect = SceneObject::Create("effect", block);
            auto cover = block->AddComponent<CityBlockArea>();
            cover->blockIndex = area;
            cover->effect = effect;
            cover->boxColliders.emplace_back(block->AddComponent<engine::BoxCollider>());
            layer->blockAreas.emplace_back(cover);
            auto tip = SceneObject::Create("tip" + std::to_string(area), layer->ObjectPtr())->AddComponent<UnlockFlag>();
            tip->index = area;
            layer->unlockFlags.emplace_back(tip);
        }
        city->buildings = layer;
        app.StepFrames(1);
    }
    std::vector<int32_t> Shown() const
    {
        std::vector<int32_t> ids;
        for (const auto& slot : layer->VisibleSlots())
            ids.push_back(slot->Id());
        return ids;
    }
    // An entry is true only when both the tip and the effect of its block are active. False
    // therefore does not tell which of the two is off.
    std::vector<bool> Tips() const
    {
        std::vector<bool> shown;
        for (size_t i = 0; i < 3; ++i)
            shown.push_back(layer->unlockFlags[i].Get()->Object()->ActiveSelf() && layer->blockAreas[i].Get()->effect.Get()->ActiveSelf());
        return shown;
    }
    // A view with a render object "Slot" in the slot; the picked object is that render object.
    std::shared_ptr<SceneObject> Building(int32_t slotId, int32_t type)
    {
        auto o = SceneObject::Create("view");
        auto render = SceneObject::Create("Slot", o);
        render->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Unlit/Transparent Colored"));
        render->AddComponent<engine::BoxCollider>();
        auto view = o->AddComponent<BuildingElement>();
        view->type_id = type;
        layer->FindSlot(slotId)->AddBuilding(view, true);
        return render;
    }
    // The press is at x = 100 and the release at 100 + moved, so moved is the finger's travel in
    // pixels along one axis.
    void Tap(SceneObject* picked, float moved) { layer->OnClickSlot(picked, { 100, 100 }, { 100 + moved, 100 }); }
    size_t Hides() const { return static_cast<size_t>(std::count(names->seen.begin(), names->seen.end(), "HideMenuListNotification")); }

    std::shared_ptr<CityProxy> proxy { std::make_shared<CityProxy>() };
    std::shared_ptr<gametest::Names> names { std::make_shared<gametest::Names>(std::vector<std::string> { "HideMenuListNotification" }) };
    std::shared_ptr<Frames> frames { std::make_shared<Frames>() };
    std::shared_ptr<SceneObject> cityObject;
    std::shared_ptr<City> city;
    std::shared_ptr<Messages> messages;
    std::shared_ptr<BuildingLayer> layer;
};

TEST_F(BuildingLayerTest, FieldAreasOpenByTheLockMap)
{
    struct Case {
        ZR::IdCounts locks;
        std::vector<int32_t> shown;
    };
    // Area 1 covers the five slots 100 to 104. A number that has no slots here, such as 9, opens
    // nothing, and an empty map leaves the field closed.
    for (const Case& c : { Case { { { "1", 1 }, { "2", 0 } }, { 0, 1, 7, 100, 101, 102, 103, 104, -100 } },
                           Case { { { "9", 1 } }, { 0, 1, 7, -100 } }, Case { {}, { 0, 1, 7, -100 } } }) {
        SCOPED_TRACE(c.locks.size());
        proxy->City.lockSlots = c.locks;
        LogCapture log;
        MakeLayer();
        EXPECT_EQ(Shown(), c.shown);
        // Areas take five slots each from 100 on, so area 6 starts at 100 + 5 * 5 = 125.
        EXPECT_EQ(layer->fieldAreaStartSlotID.at(6), 125);
        SceneObject::DestroyImmediate(layer->ObjectPtr());
    }
    // A later map changes only the areas it names.
    proxy->City.lockSlots = ZR::IdCounts { { "1", 1 } };
    MakeLayer();
    // Area 1 is not named in this map and stays open: 3 city slots, 10 field slots and the -100
    // slot make 14.
    layer->UpdateFieldAreaSlots({ { "2", 1 } });
    EXPECT_EQ(Shown().size(), 14u);
    layer->UpdateFieldAreaSlots({ { "1", 0 } });
    EXPECT_EQ(Shown(), (std::vector<int32_t> { 0, 1, 7, 105, 106, 107, 108, 109, -100 }));
}

TEST_F(BuildingLayerTest, TipsShowForLockedAreasUpToTheCastleLevel)
{
    struct Case {
        int32_t level;
        ZR::IdCounts locks;
        std::vector<bool> tips;
    };
    // Area 4 needs castle level 2 and area 6 level 10, as the blocked-area test shows. At level 4
    // area 4 gets its tip and area 5 does not yet. An area missing from the map, like 5 in the
    // third case, gets no tip even at level 10.
    for (const Case& c : { Case { 4, { { "4", 0 }, { "5", 0 } }, { true, false, false } },
                           Case { 10, { { "4", 0 }, { "5", 0 }, { "6", 0 } }, { true, true, true } },
                           Case { 10, { { "4", 1 }, { "6", 0 } }, { false, false, true } }, Case { 1, { { "4", 0 } }, { false, false, false } } }) {
        SCOPED_TRACE(c.level);
        Castle(c.level);
        proxy->City.lockSlots = c.locks;
        MakeLayer();
        EXPECT_EQ(Tips(), c.tips);
        // A missing entry counts as not open, so the block stays. The end() test must come first
        // because the second find is dereferenced.
        const bool open = c.locks.find("4") != c.locks.end() && c.locks.find("4")->second == 1;
        EXPECT_EQ(layer->blockAreas[0].Get()->Object()->ActiveSelf(), !open) << "an open area's block goes";
        if (c.tips[0]) {
            EXPECT_FALSE(layer->blockAreas[0].Get()->boxColliders[0].Get()->Enabled()) << "taps go to the tip";
        }
        SceneObject::DestroyImmediate(layer->ObjectPtr());
    }
}

TEST_F(BuildingLayerTest, TheMiracleOpensAtTheConfiguredCastleLevel)
{
    // 24 and 25 are the two sides of the limit. The castle is seeded before the layer is built, so
    // slot 15 is judged against the new level.
    for (auto [level, shown] : { std::pair { 24, false }, std::pair { 25, true } }) {
        Castle(level);
        MakeLayer();
        EXPECT_EQ(layer->FindSlot(15)->Visible(), shown) << level;
        SceneObject::DestroyImmediate(layer->ObjectPtr());
    }
}

TEST_F(BuildingLayerTest, ATapIsAFingerThatMovedAtMost24Pixels)
{
    MakeLayer();
    auto picked = Building(0, 16);
    // The limit is inclusive: 25 pixels is refused, 24 accepted. The refused gesture runs first,
    // while nothing is highlighted yet.
    for (auto [moved, tapped] : { std::pair { 25.f, false }, std::pair { 24.f, true } }) {
        SCOPED_TRACE(moved);
        names->seen.clear();
        messages->got.clear();
        Tap(picked.get(), moved);
        EXPECT_EQ(Hides(), tapped ? 1u : 0u) << "an ignored gesture leaves the menu open";
        EXPECT_EQ(!messages->got.empty(), tapped);
    }
    // Nothing picked, a hidden layer, or a UI camera that takes no input: ignored.
    names->seen.clear();
    layer->OnClickSlot(nullptr, {}, {});
    auto ui = uiObject->GetComponent<engine::UICamera>();
    ui->UseMouse = ui->UseTouch = false;
    Tap(picked.get(), 0);
    // Input is restored so that the inactive layer is the one reason left for ignoring the next
    // tap.
    ui->UseMouse = ui->UseTouch = true;
    layer->Object()->SetActive(false);
    Tap(picked.get(), 0);
    // One zero covers all three gestures, because seen was last cleared before the first of them.
    EXPECT_EQ(Hides(), 0u);
}

TEST_F(BuildingLayerTest, ABuildingReportsAtOnceAndGroundWhenItsFlashEnds)
{
    MakeLayer();
    std::vector<std::string> raised;
    city->OnClickSlot.Add([&](int32_t id, bool centred) { raised.push_back(std::to_string(id) + (centred ? " centred" : "")); });
    auto farm = Building(0, 16);
    Tap(farm.get(), 0);
    EXPECT_EQ(messages->got, (std::vector<std::string> { "PreClick", "ClickSlot 0" }));
    EXPECT_EQ(raised, std::vector<std::string> { "0" });
    auto slot = layer->FindSlot(0);
    ASSERT_TRUE(slot->hitEffect);
    EXPECT_TRUE(slot->hitEffect->loop);
    // The highlight puts a material with a fading shader on the renderer. RemoveHightLight has to
    // bring the original back, which the check after it confirms.
    EXPECT_EQ(farm->GetComponent<engine::MeshRenderer>()->SharedMaterial()->Shader()->Name(), "Mobile/FadeState");
    // 120 frames is six times the 20-frame flash of bare ground, so a highlight that ended by
    // itself would be gone by now.
    app.StepFrames(120);
    EXPECT_TRUE(slot->isHitted) << "a building's highlight loops until the menu closes";
    slot->RemoveHightLight();
    EXPECT_FALSE(slot->isHitted);
    EXPECT_EQ(farm->GetComponent<engine::MeshRenderer>()->SharedMaterial()->Shader()->Name(), "Unlit/Transparent Colored");

    messages->got.clear();
    auto ground = Building(7, -1);
    Tap(ground.get(), 0);
    EXPECT_EQ(messages->got, std::vector<std::string> { "PreClick" });
    // Type -1 is bare ground. After 19 frames its flash is one short, so PreClick is still the
    // sole message; the 20th frame brings ClickSlot.
    app.StepFrames(19);
    EXPECT_EQ(messages->got.size(), 1u);
    app.StepFrames(1);
    EXPECT_EQ(messages->got, (std::vector<std::string> { "PreClick", "ClickSlot 7" })) << "after the 20-frame flash";
    EXPECT_FALSE(layer->FindSlot(7)->isHitted);

    // A slot marked for the tutorial: the press, then the click.
    std::vector<std::string> tutorial;
    // The override records the call in place of the base behaviour. out must be set before a click
    // reaches the marker, as it is used without a check.
    struct RecordingMarker final : TutorialSlotTargetMarker {
        std::vector<std::string>* out { nullptr };
        void RaiseTutorialClick(bool isPressClick) override { out->push_back(isPressClick ? "press" : "click"); }
    };
    layer->FindSlot(0)->Object()->AddComponent<RecordingMarker>()->out = &tutorial;
    // The true makes this a centred tap: the city object gets ClickSlotCenter, and the marker gets
    // the press but not the click.
    layer->AutoClickSlot(layer->FindSlot(0), true);
    EXPECT_EQ(tutorial, (std::vector<std::string> { "press" })) << "a centred tap sends no ClickSlot";
    EXPECT_EQ(messages->got.back(), "ClickSlotCenter 0");
    // The list is not cleared before this tap, so the earlier press still leads the expected three
    // entries.
    Tap(farm.get(), 0);
    EXPECT_EQ(tutorial, (std::vector<std::string> { "press", "press", "click" }));
}

TEST_F(BuildingLayerTest, ATapOnTheWallsSlotHighlightsTheWallSprites)
{
    MakeLayer();
    auto view = SceneObject::Create("walls");
    auto walls = SceneObject::Create("Walls", view);
    auto sprite = SceneObject::Create("piece", walls);
    sprite->AddComponent<engine::SpriteRenderer>()->SetSharedMaterial(engine::Material::Create("Unlit/Transparent Colored"));
    // The picked object hangs under "part", beside "Walls" and not below it, so the highlight
    // target has to be found from the view above both.
    auto picked = SceneObject::Create("hit", SceneObject::Create("part", view));
    auto element = view->AddComponent<BuildingElement>();
    element->type_id = 2;
    layer->FindSlot(1)->AddBuilding(element, true);
    Tap(picked.get(), 0);
    EXPECT_EQ(layer->FindSlot(1)->hitEffect->g_gameObject.Get(), walls);
    // Without a "Walls" above, the picked object itself.
    SceneObject::DestroyImmediate(walls);
    // The first tap's highlight was aimed at the object just destroyed, so this tap has to set a
    // new target.
    Tap(picked.get(), 0);
    EXPECT_EQ(layer->FindSlot(1)->hitEffect->g_gameObject.Get(), picked);
}

TEST_F(BuildingLayerTest, SpecialBuildingsHighlightMoveTheCameraThenOpenTheirDialog)
{
    MakeLayer();
    // A local struct cannot reach the function's variables, so the count comes in through a
    // pointer, which must be set before the dialog opens.
    struct Opened final : engine::Cloneable<Opened, SpecialBuilding> {
        int* opened { nullptr };
        void OpenDialog() override { ++*opened; }
    };
    int opened = 0;
    // The component argument serves only to name the type; the component on the object is made by
    // AddComponent. The tapped "hit" object is a child, so the building has to be found from
    // below.
    auto make = [&](auto component, engine::Vector3 at) {
        auto o = SceneObject::Create("special", cityObject);
        o->SetPosition(at);
        SceneObject::Create("Slot", o)->AddComponent<engine::MeshRenderer>();
        auto picked = SceneObject::Create("hit", o);
        auto building = o->AddComponent<decltype(component)>();
        return std::pair { building, picked };
    };
    auto [shrine, shrinePick] = make(BuildingGoddess {}, { 1, 0, 1 });
    auto [ship, shipPick] = make(BigShip {}, { 2, 0, 1 });
    auto [mill, millPick] = make(WindmillBuilding {}, { 3, 0, 1 });
    Tap(shrinePick.get(), 0);
    Tap(shipPick.get(), 0);
    Tap(millPick.get(), 0);
    EXPECT_TRUE(shrine->hitEffect && shrine->hitEffect->loop);
    EXPECT_TRUE(ship->hitEffect && ship->hitEffect->loop);
    ASSERT_TRUE(mill->hitEffect);
    EXPECT_FALSE(mill->hitEffect->loop);
    // This is one frame more than the 20 of a flash. The ship's loop outlasts it and goes when it
    // is removed.
    app.StepFrames(21);
    EXPECT_FALSE(mill->hitEffect) << "a flash is dropped when it ends";
    EXPECT_TRUE(ship->hitEffect);
    ship->RemoveHightLight();
    EXPECT_FALSE(ship->hitEffect);

    auto [other, otherPick] = make(Opened {}, { 0, 0, 0 });
    other->opened = &opened;
    Tap(otherPick.get(), 0);
    EXPECT_EQ(opened, 0) << "after the camera move";
    app.StepFor(2.1);
    EXPECT_EQ(opened, 1);
    // The shrine's alert: the test city has no castle at the runes' level.
    EXPECT_EQ(frames->shown, (std::vector<std::string> { "alert.warning.rune.limitlevel", "cityrssnavigationdialog cityrss_navigation" }))
        << "the windmill's, after its move";
}

TEST_F(BuildingLayerTest, ABlockedAreaTellsTheLevelThatOpensIt)
{
    MakeLayer();
    // Index 2 is area 6 and index 0 is area 4. No castle is seeded, so the level in the text comes
    // from the area and not from the player's progress.
    for (auto [i, text] : { std::pair { 2, "alert.notice.unlock level=10" }, std::pair { 0, "alert.notice.unlock level=2" } }) {
        frames->shown.clear();
        auto picked = SceneObject::Create("hit", layer->blockAreas[static_cast<size_t>(i)].Get()->ObjectPtr());
        Tap(picked.get(), 0);
        EXPECT_EQ(frames->shown, std::vector<std::string> { text });
    }
    // An object with no slot, building or block above it ends in one log line that names it. It
    // stands outside the city, so the test destroys it itself.
    auto stray = SceneObject::Create("stray");
    LogCapture log;
    Tap(stray.get(), 0);
    EXPECT_EQ(log.Count("pickedObj = stray"), 1);
    SceneObject::DestroyImmediate(stray);
}

TEST_F(BuildingLayerTest, TheFactoryPicksTheWallTemplateByLevelAndGroundForAnUnknownType)
{
    struct Case {
        int32_t level;
        const char* name;
    };
    // The levels sit on both sides of two steps: 5 and 6 separate the first two templates, 17 and
    // 18 the last two. The cases leave open where between 6 and 17 the second template gives way
    // to the third.
    for (const Case& c : { Case { 5, "walls_1(Clone)" }, Case { 6, "walls_2(Clone)" }, Case { 17, "walls_3(Clone)" }, Case { 18, "walls_4(Clone)" } }) {
        auto view = BuildingFacatory::CreateBuilding(2, c.level);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->Object()->Name(), c.name);
        SceneObject::DestroyImmediate(view->ObjectPtr());
    }
    auto ground = BuildingFacatory::CreateBuilding(99, 1);
    ASSERT_TRUE(std::dynamic_pointer_cast<GroundElement>(ground));
    EXPECT_EQ(ground->Object()->Name(), "ground(Clone)");
    SceneObject::DestroyImmediate(ground->ObjectPtr());
}

TEST_F(BuildingLayerTest, GroundCutsItsPlotBySlotAndWallsTintTheirSprites)
{
    proxy->City.lockSlots = ZR::IdCounts { { "1", 1 } };
    MakeLayer();
    struct Case {
        int32_t slot;
        engine::Vector2 offset;
        engine::Vector3 scale;
    };
    for (const Case& c : { Case { 0, { 0.46289f, 0.725586f }, { 256, 0, 142 } }, Case { 100, { 0.42188f, 0.607422f }, { 237, 0, 121 } } }) {
        auto slot = layer->FindSlot(c.slot);
        // Type -1 at level 0 asks for bare ground. The slot then holds a GroundElement whose
        // texture offset and scale depend on the slot id, so slots 0 and 100 get different plots.
        city->UpdateSlot(slot, -1, 0, ZRClient::BuildingState::NORMAL, false);
        auto ground = std::dynamic_pointer_cast<GroundElement>(slot->Building());
        ASSERT_TRUE(ground);
        EXPECT_EQ(ground->SlotId(), c.slot);
        EXPECT_EQ(ground->renderMaterial()->MainTextureOffset(), c.offset);
        EXPECT_EQ(ground->renderSlot()->LocalScale(), c.scale);
    }
    // Slot 7's plot is drawn above its neighbours when its render object adjusts depth.
    auto lifted = SceneObject::Create("g");
    // The registered ground template has no DepthAdjust, so this plot is put together by hand. The
    // type is set before the plot enters the slot.
    SceneObject::Create("Slot", lifted)->AddComponent<DepthAdjust>();
    auto plot = lifted->AddComponent<GroundElement>();
    plot->type_id = -1;
    layer->FindSlot(7)->AddBuilding(plot, true);
    EXPECT_TRUE(lifted->Find("Slot")->GetComponent<DepthAdjust>()->setorder);
    EXPECT_EQ(lifted->Find("Slot")->GetComponent<DepthAdjust>()->sortingOrder, 1);

    auto slot = layer->FindSlot(1);
    city->UpdateSlot(slot, 2, 5, ZRClient::BuildingState::NORMAL, false);
    auto wall = std::dynamic_pointer_cast<WallElement>(slot->Building());
    ASSERT_TRUE(wall);
    wall->UpdateColor({ 0.5f, 0.5f, 0.5f, 1 });
    EXPECT_EQ(wall->wallsRenderers().front().Get()->Material()->GetColor(), (engine::Color { 0.5f, 0.5f, 0.5f, 1 }));
    city->UpdateSlot(slot, 2, 5, ZRClient::BuildingState::NORMAL, false);
    EXPECT_EQ(slot->Building(), wall) << "the same level keeps the wall";
    // Level 6 is the first that uses the second wall template, so a new view has to take the place
    // of the old one.
    city->UpdateSlot(slot, 2, 6, ZRClient::BuildingState::NORMAL, false);
    EXPECT_NE(slot->Building(), wall);
    EXPECT_EQ(slot->Building()->Object()->Name(), "walls_2(Clone)");
}

}

namespace {

class MerchantEffectTest : public ::testing::Test {
protected:
    engine::Application app { engine::Clock::Mode::Manual };
};

TEST_F(MerchantEffectTest, TheGlowFlashesAndGrowsOncePerSecond)
{
    auto o = engine::SceneObject::Create("glow");
    // The glow is inactive during the set-up and the first frame. The first expected row is still
    // the starting value, so that frame must not count towards its time.
    o->SetActive(false);
    auto material = engine::Material::Create("Unlit/Transparent Colored");
    material->SetColor({ 0.2f, 0.4f, 0.6f, 1 });
    o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    auto effect = o->AddComponent<MerchantEffect>();
    effect->isFlash = true;
    effect->isScale = true;
    o->SetLocalScale({ 1, 3, 1 });
    app.GetClock().SetFrameLength(0.25);
    app.Step();
    o->SetActive(true);
    // The rows follow t = 0, 0.25, 0.5, 0.75, then 0 again. Alpha climbs from 0.5 to 1 at half
    // time and falls back, so t = 0.25 and t = 0.75 both give 0.75. Width is 0.1 + 0.9 * t, so t =
    // 0.25 gives 0.325.
    struct Step {
        float alpha, width;
    };
    // Each frame writes with the time reached at the frame before.
    for (const Step& s : { Step { 0.5f, 0.1f }, Step { 0.75f, 0.325f }, Step { 1, 0.55f }, Step { 0.75f, 0.775f }, Step { 0.5f, 0.1f } }) {
        app.Step();
        const auto c = o->GetComponent<engine::MeshRenderer>()->Material()->GetColor();
        EXPECT_NEAR(c.a, s.alpha, 1e-4f);
        EXPECT_NEAR(c.r, 0.2f, 1e-4f) << "the colour stays";
        EXPECT_NEAR(o->LocalScale().x, s.width, 1e-4f);
        EXPECT_NEAR(o->LocalScale().z, s.width, 1e-4f);
        EXPECT_FLOAT_EQ(o->LocalScale().y, 3);
    }
    engine::SceneObject::DestroyImmediate(o);
}

}
