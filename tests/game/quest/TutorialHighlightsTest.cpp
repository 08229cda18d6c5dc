// The highlights over the targets a step names: one per marker, the default template,
// blocking and restoring colliders, following a scene camera, turning, and the ids the
// markers compute.
#include "engine/render/Camera.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIScrollView.h"
#include "game/city/BaseBuilding.h"
#include "game/city/BuildListItem.h"
#include "game/city/BuildingVO.h"
#include "game/city/City.h"
#include "game/city/Slot.h"
#include "game/property/ResearchNode.h"
#include "game/quest/TutorialBuildingItemMarker.h"
#include "game/quest/TutorialCircleMenuItemMarker.h"
#include "game/quest/TutorialCitySlotTargetMarker.h"
#include "game/quest/TutorialResearchItemMarker.h"
#include "game/quest/TutorialTroopItemMarker.h"
#include "game/troops/TroopListItem.h"
#include "tests/game/quest/TutorialFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace tutorialtest;

// Runs highlights through the fixture's view, proxy and UI instead of calling the handler alone. A
// test places marked targets, starts a task whose steps name them, settles, and then reads the
// handler's highlights or the scene to see what the step did. Taps go in as screen points, so
// colliders and blocking take part in the result. Tests that run several tasks stop the current
// one before the next pass, since highlights and markers left over would be counted again.
class TutorialHighlightsTest : public TutorialFixture {
protected:
    std::shared_ptr<TutorialHighlightsHandler> Handler() { return view->HighlightsHandler(); }
    // Copies the objects out in the container's own order, which says nothing about where they
    // stand on screen. A test that expects more than one highlight has to sort or match them
    // itself.
    std::vector<std::shared_ptr<engine::SceneObject>> Shown()
    {
        std::vector<std::shared_ptr<engine::SceneObject>> out;
        for (const auto& [object, marker] : Handler()->highlights)
            out.push_back(object);
        return out;
    }
    // Reads the sprite on the highlight's root object without a null check, so callers assert the
    // number of highlights first.
    static std::string Sprite(const std::shared_ptr<engine::SceneObject>& o) { return o->GetComponent<engine::UISprite>()->SpriteName(); }
};

TEST_F(TutorialHighlightsTest, TwoMarkersOfOneIdGetAHighlightEachAndATapOnEitherCompletes)
{
    // The first pass taps the left target and the second the right one, so neither marker can be
    // the only one that completes the step.
    for (const float x : { -200.f, 200.f }) {
        SCOPED_TRACE(x);
        auto a = Target("t", -200, 0);
        auto b = Target("t", 200, 0);
        Target("other", 0, 200);
        Start({ Targets({ On("t") }), Speech("done") });
        Settle();
        const auto shown = Shown();
        ASSERT_EQ(shown.size(), 2u);
        std::vector<float> xs;
        for (const auto& o : shown) {
            xs.push_back(o->Position().x);
            EXPECT_EQ(o->Parent(), view->Object()) << "under the view";
        }
        // The highlights come in no promised order. Sorted by x, the first belongs to the target
        // at -200 and the second to the one at 200.
        std::sort(xs.begin(), xs.end());
        EXPECT_NEAR(xs[0], a->Object()->Position().x, 1e-4);
        EXPECT_NEAR(xs[1], b->Object()->Position().x, 1e-4);
        Tap(Screen(x, 0));
        EXPECT_EQ(journal->lines.back(), "TriggerTutorialStep done");
        EXPECT_TRUE(Handler()->highlights.empty()) << "the step's highlights go with it";
        // The speech step "done" is still running here, so the task is stopped and the view
        // emptied before the next pass starts its own.
        proxy->StopCurrentTask();
        view->Clear();
        Settle();
        // Each pass creates its own targets. Those of this pass would still carry the id "t" in
        // the next one and spoil its count of 2.
        for (const auto& o : uiRoot->Children())
            if (o->Name().rfind("target_", 0) == 0)
                engine::SceneObject::Destroy(o);
        Frames(1);
    }
}

TEST_F(TutorialHighlightsTest, WithNoTemplateMarkedDefaultTheFirstBecomesAndStaysTheDefault)
{
    Target("t", 0, 0);
    // With every flag cleared, a step that names no template finds no default and the handler has
    // to choose one.
    for (auto& p : view->HighlightPrefabs)
        p.IsDefault = false;
    auto named = On("t");
    named.PrefabID = "CircleDefault";
    // The first and third steps name no template and the second does. The third shows that using a
    // named template in between does not move the default.
    Start({ Targets({ On("t") }), Targets({ named }), Targets({ On("t") }) });
    Settle();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Sprite(Shown()[0]), "tutorial_highlight_slot");
    // The choice is written back into the view's own list, so later steps find it there instead of
    // choosing again.
    EXPECT_TRUE(view->HighlightPrefabs[0].IsDefault);
    Tap(Screen(0, 0));
    Settle();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Sprite(Shown()[0]), "tutorial_highlight_circle") << "a named template";
    Tap(Screen(0, 0));
    Settle();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Sprite(Shown()[0]), "tutorial_highlight_slot");
    EXPECT_TRUE(view->HighlightPrefabs[0].IsDefault);
}

TEST_F(TutorialHighlightsTest, AnEmptyTemplateListOrAnUnknownTemplateMakesNoHighlightAndLogs)
{
    Target("t", 0, 0);
    auto unknown = On("t");
    unknown.PrefabID = "Nowhere";
    // Created before the first start and alive through both halves, so it catches the warning of
    // either task.
    LogCapture log;
    Start({ Targets({ unknown }) });
    Settle();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "Nowhere"));
    proxy->StopCurrentTask();
    view->HighlightPrefabs.clear();
    Start({ Targets({ On("t") }) });
    Settle();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "no highlight templates"));
    // The target lies at this very point. If the tap got through, it would complete the only step
    // and the task would be gone.
    Tap(Screen(0, 0));
    EXPECT_TRUE(proxy->CurrentTask()) << "without its highlight a target stays blocked";
}

TEST_F(TutorialHighlightsTest, ABlockingStepDisablesEveryOtherColliderAndRestoresEachFlagAfterwards)
{
    auto target = Target("t", 0, 0);
    auto on = Target("on", 200, 0)->Object()->GetComponent<engine::Collider>();
    auto off = Target("off", -200, 0)->Object()->GetComponent<engine::Collider>();
    // Switched off before the step begins, so a restore that simply enabled every collider would
    // fail the last checks.
    off->SetEnabled(false);
    // A scroll view is not a collider, but a blocking step has to switch it off and on again as
    // well.
    auto scroll = engine::SceneObject::Create("scroll", uiRoot)->AddComponent<engine::UIScrollView>();
    // The step has both a target and a text, so the speech box is up with its button while the
    // rest is blocked.
    Start({ Targets({ On("t") }, "Tap it") });
    Settle();
    auto button = TutorialSpeechBox::Button();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->Object()->GetComponent<engine::Collider>()->Enabled()) << "the box's button is spared";
    EXPECT_FALSE(on->Enabled());
    EXPECT_FALSE(off->Enabled());
    EXPECT_TRUE(target->Collider()->Enabled()) << "a clickable target stays tappable";
    EXPECT_FALSE(scroll->Enabled());
    Tap(Screen(200, 0));
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 0) << "a blocked collider takes no tap";
    // Completes the only step, which ends the task. The flags below are those after the blocking
    // is lifted.
    Tap(Screen(0, 0));
    EXPECT_FALSE(proxy->CurrentTask());
    EXPECT_TRUE(on->Enabled());
    EXPECT_FALSE(off->Enabled()) << "disabled before, disabled after";
    EXPECT_TRUE(target->Collider()->Enabled());
    EXPECT_TRUE(scroll->Enabled());
}

TEST_F(TutorialHighlightsTest, ATargetInTheCitySitsOverItOnScreenAndFollowsTheCityCamera)
{
    auto cityObject = engine::SceneObject::Create("city");
    cityObject->AddComponent<City>();
    auto cityCamera = engine::SceneObject::Create("cityCamera", cityObject)->AddComponent<engine::Camera>();
    cityCamera->SetOrthographic(true);
    cityCamera->SetOrthographicSize(5);
    cityCamera->Object()->SetLocalPosition({ 0, 0, -10 });
    auto building = engine::SceneObject::Create("building", cityObject);
    // Seen from the camera at (0, 0) the building is offset by (3, 1). After the camera moves to
    // (2, -1) the offset is (1, 2), so the highlight has to move on both axes.
    building->SetLocalPosition({ 3, 1, 0 });
    building->AddComponent<engine::BoxCollider>();
    building->AddComponent<TutorialHighlightTargetMarker>()->ID = "farm";
    Start({ Targets({ On("farm", false) }) });
    Settle();
    ASSERT_EQ(Shown().size(), 1u);
    auto highlight = Shown()[0];
    const auto ui = camera->CachedCamera();
    // Reads the highlight's position anew on each call, so the same lambda measures it before and
    // after the camera moves.
    const auto onScreen = [&] { return ui->WorldToScreenPoint(highlight->Position()); };
    const auto expected = cityCamera->WorldToScreenPoint(building->Position());
    EXPECT_NEAR(onScreen().x, expected.x, 0.5);
    EXPECT_NEAR(onScreen().y, expected.y, 0.5);
    cityCamera->Object()->SetLocalPosition({ 2, -1, -10 });
    Frames(4);
    const auto moved = cityCamera->WorldToScreenPoint(building->Position());
    // Makes sure the move shows on screen at all. Without it, a highlight that never followed
    // could pass the two checks below.
    EXPECT_GT(std::abs(moved.x - expected.x), 10);
    EXPECT_NEAR(onScreen().x, moved.x, 0.5);
    EXPECT_NEAR(onScreen().y, moved.y, 0.5);
    // The city was created without a parent, so the test removes it itself, and its camera and
    // building with it.
    engine::SceneObject::DestroyImmediate(cityObject);
}

TEST_F(TutorialHighlightsTest, AngleTurnsTheHighlightAboutTheScreenAxis)
{
    Target("t", 0, 0);
    for (const float angle : { 180.f, -90.f, 90.f }) {
        SCOPED_TRACE(angle);
        auto turned = On("t");
        turned.Angle = angle;
        Start({ Targets({ turned }) });
        Settle();
        ASSERT_EQ(Shown().size(), 1u);
        // Turning the x axis by the angle gives (cos, sin): 90 yields (0, 1), -90 yields (0, -1)
        // and 180 yields (-1, 0). The two quarter turns pin down the direction, which 180 alone
        // could not.
        const auto right = Shown()[0]->LocalRotation() * engine::Vector3 { 1, 0, 0 };
        const float radians = angle * 3.14159265f / 180;
        EXPECT_NEAR(right.x, std::cos(radians), 1e-4);
        EXPECT_NEAR(right.y, std::sin(radians), 1e-4);
        proxy->StopCurrentTask();
        view->Clear();
        Settle();
    }
}

TEST_F(TutorialHighlightsTest, AClickableTargetWithoutColliderIsLoggedEveryPeriod)
{
    // Has a sprite and a marker but no collider of its own, so there is nothing a tap could hit.
    auto bare = engine::SceneObject::Create("bare", uiRoot);
    bare->AddComponent<engine::UISprite>()->SetDimensions(40, 40);
    bare->AddComponent<TutorialHighlightTargetMarker>()->ID = "bare";
    LogCapture log;
    Start({ Targets({ On("bare") }) });
    Settle();
    const std::string line = "Couldn't find collider for clickable tutorial highlight bare";
    // Lines logged while settling are taken off below. Only the growth during the next StepFor
    // counts, and two more lines show that the message repeats.
    const int before = log.Count(line);
    EXPECT_GT(before, 0);
    app.StepFor(0.1);
    EXPECT_GE(log.Count(line) - before, 2);
    EXPECT_EQ(Shown().size(), 1u) << "shown though it cannot be tapped";
}

TEST_F(TutorialHighlightsTest, TheMarkersComputeTheirIdsFromWhatTheyMark)
{
    // A build list row.
    auto row = engine::SceneObject::Create("row", uiRoot);
    auto item = row->AddComponent<BuildListItem>();
    item->buildingVO = std::make_shared<ZRClient::BuildingVO>();
    item->buildingVO->type_id = 16;
    auto building = row->AddComponent<TutorialBuildingItemMarker>();
    // A radial menu item two levels below its position object.
    auto menuItem = engine::SceneObject::Create("item", engine::SceneObject::Create("holder", engine::SceneObject::Create("slot3", uiRoot)));
    auto circle = menuItem->AddComponent<TutorialCircleMenuItemMarker>();
    // Inside a research node named by its research id.
    auto node = engine::SceneObject::Create("1001", uiRoot);
    node->AddComponent<ResearchNode>();
    // The marker is on the child "ico", while the number in its id is the name of the node above
    // it.
    auto research = engine::SceneObject::Create("ico", node)->AddComponent<TutorialResearchItemMarker>();
    // A troop row.
    auto troopRow = engine::SceneObject::Create("troop", uiRoot);
    auto troopItem = troopRow->AddComponent<TroopListItem>();
    troopItem->data = std::make_shared<ZRClient::TroopVO>();
    troopItem->data->type_id = 3;
    auto troop = troopRow->AddComponent<TutorialTroopItemMarker>();
    // City slots, one inside the walls and one in the fields.
    const auto slot = [&](const std::string& number, int32_t type) {
        auto o = engine::SceneObject::Create(number, uiRoot);
        auto s = o->AddComponent<Slot>();
        auto view = engine::SceneObject::Create("view", o)->AddComponent<BaseBuilding>();
        view->type_id = type;
        s->_building = view;
        return o->AddComponent<TutorialCitySlotTargetMarker>();
    };
    // The number in the id is the building's type, 5 or 16, and not the slot's name, 12 or 103.
    auto town = slot("12", 5);
    auto field = slot("103", 16);
    // Refresh is called through the base type, so one list can hold all five marker classes.
    for (const auto& marker : std::vector<std::shared_ptr<TutorialHighlightTargetMarker>> { building, circle, research, troop, town, field })
        marker->Refresh();
    EXPECT_EQ(building->ID, "BuildListItem_ground") << "the type name of a building without its table row";
    EXPECT_EQ(circle->ID, "CircleMenu_slot3");
    EXPECT_EQ(research->ID, "ResearchItem_1001");
    EXPECT_EQ(troop->ID, "TroopItem_3");
    EXPECT_EQ(town->ID, "CitySlot_town_5");
    EXPECT_EQ(field->ID, "CitySlot_field_16");
}

TEST_F(TutorialHighlightsTest, ARefreshPutsTheClickCallbackOnceIntoTheCollidersTrigger)
{
    auto parent = Target("parent", 0, 0);
    auto child = engine::SceneObject::Create("label", parent->ObjectPtr())->AddComponent<TutorialHighlightTargetMarker>();
    child->ID = "child";
    EXPECT_EQ(child->Collider(), parent->Collider()) << "the parents' collider when it has none";
    child->Refresh();
    // A second call must find the callback already there. If each call added one, the list would
    // hold more than the single entry expected below.
    child->Refresh();
    auto trigger = parent->Object()->GetComponent<engine::UIEventTrigger>();
    ASSERT_TRUE(trigger);
    EXPECT_EQ(trigger->OnClick.size(), 1u);
    // The raw pointer stays valid because uiRoot keeps its child alive.
    auto* bare = engine::SceneObject::Create("bare", uiRoot).get();
    auto none = bare->AddComponent<TutorialHighlightTargetMarker>();
    EXPECT_FALSE(none->Collider());
    // With no collider on the object or its parents, the refresh has nowhere to put the callback
    // and must not add a trigger.
    none->Refresh();
    EXPECT_FALSE(bare->GetComponent<engine::UIEventTrigger>());
}

}
