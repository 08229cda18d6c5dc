// The building views: picture stages and textures, the construction animation, the level
// badge, the flickering lights, and the free, castle fire, unlock and collection flags.
#include "content/GDSManager.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "content/tables/GDS.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/city/AnimElement.h"
#include "game/city/BaseSlot.h"
#include "game/city/BuildingElement.h"
#include "game/city/CastleFireFlag.h"
#include "game/city/CityProxy.h"
#include "game/city/CollectionFlag.h"
#include "game/city/DepotBuilding.h"
#include "game/city/MerchantBuilding.h"
#include "game/city/TrainingBuilding.h"
#include "engine/ui/UITexture.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/ZRFrameManager.h"
#include "tests/game/GameFakes.h"
#include "game/city/FarmAnim.h"
#include "game/city/FreeCollection.h"
#include "game/city/UnlockFlag.h"
#include "game/city/Worker.h"
#include "game/player/PlayerProxy.h"
#include "game/property/PropertyProxy.h"
#include "net/records/CityRecords.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <any>
#include <string>
#include <vector>

namespace {

// SetUp installs this as the server time, and the free flag test counts its end times from it. It
// must stay well under 2,147,483,647, because those sums are made in 32-bit integers.
constexpr int32_t NOW = 1'700'000'000;
// A header row, then one row for each type. Rows 16 and 21 are the types the tests pass to
// Element.
constexpr const char* TYPES = "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n1,Castle,0,1,1,30\n16,Farm,1,16,5,30\n21,Miracle,0,21,1,30\n";

// Receives what the flags send up.
class Receiver final : public engine::Cloneable<Receiver> {
public:
    // One line of text per message, in order of arrival, so a single comparison checks the
    // handler, its argument and the order.
    std::vector<std::string> got;
    // A null building is noted as -1 rather than dereferenced, so it shows up in the comparison
    // and does not crash the test.
    void OnCollectionClick(ZRClient::BuildingPtr b) { got.push_back("collect " + std::to_string(b ? b->id : -1)); }
    void OnUnLockSlots(int32_t area) { got.push_back("unlock " + std::to_string(area)); }
    const engine::MethodTable& Methods() const override
    {
        // Each handler is listed under its name as text, on top of the base component's table.
        // Renaming a method therefore means keeping the string in step with the message the flags
        // send.
        static const engine::MethodTable t = engine::MethodTable::Of<Receiver>(
            Component::Methods(), { { "OnCollectionClick", &Receiver::OnCollectionClick }, { "OnUnLockSlots", &Receiver::OnUnLockSlots } });
        return t;
    }
    bool WantsUpdate() const override { return false; }
};

// Each test gets a new city object and freshly registered proxies. The facade and the resources
// are shared by the whole process, so both are emptied before they are filled and again
// afterwards; otherwise one test's proxies or templates would carry over into the next.
class BuildingViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        engine::Resources::Clear();
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_buildings, TYPES);
        auto lib = std::make_shared<PrefabLib>();
        // The name maps to the path under which the template is registered below, so the two paths
        // must be the same. The template callback adds nothing, which leaves the construction
        // animation as a bare object.
        lib->buildings.push_back({ "BuildingAni", "Prefabs/Building/BuildingAni" });
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        engine::Resources::RegisterTemplate("Prefabs/Building/BuildingAni", [](const std::shared_ptr<engine::SceneObject>&) { });
        auto& facade = ZR::MVC::Facade::Instance();
        // The list type is spelled out because the elements are shared pointers to different
        // classes, from which the loop could not deduce a common type.
        for (ZR::MVC::ProxyPtr p : std::initializer_list<ZR::MVC::ProxyPtr> { gds, std::make_shared<PrefabManager>(), std::make_shared<PropertyProxy>(),
                 std::make_shared<CityProxy>() })
            facade.RegisterProxy(p);
        // Buildings and flags are created under this object, and the receiver sits on it, so a
        // message sent up from a child finds it.
        root = engine::SceneObject::Create("city");
        receiver = root->AddComponent<Receiver>();
        Settings::SetServerTime(NOW);
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
        engine::Resources::Clear();
    }
    // A slot building of a type: a render object "Slot" with a mesh, its level label with
    // the badge beside it, lights and flags; created inactive so the fields are set first.
    std::shared_ptr<BuildingElement> Element(int32_t type, int lights = 0)
    {
        auto o = engine::SceneObject::Create("building", root);
        o->SetActive(false);
        auto slot = engine::SceneObject::Create("Slot", o);
        slot->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Unlit/Transparent Colored"));
        auto badge = engine::SceneObject::Create("badge", o);
        engine::SceneObject::Create("Sprite", badge)->AddComponent<engine::UISprite>();
        auto lightsObject = engine::SceneObject::Create("lights", o);
        for (int i = 0; i < lights; ++i)
            engine::SceneObject::Create("light" + std::to_string(i), lightsObject)->AddComponent<engine::SpriteRenderer>();
        auto flags = engine::SceneObject::Create("flags", o);
        engine::SceneObject::Create("flag", flags)->AddComponent<engine::SpriteRenderer>();
        auto view = o->AddComponent<BuildingElement>();
        view->type_id = type;
        view->lblLevel = engine::SceneObject::Create("level", badge)->AddComponent<engine::UILabel>();
        view->upgradeIco = engine::SceneObject::Create("upgrade", o);
        view->lblBuildName = engine::SceneObject::Create("name", o)->AddComponent<engine::UILabel>();
        o->SetActive(true);
        return view;
    }
    // Finds the sprite by the path that Element builds, and dereferences the result without a
    // check, so it suits only buildings made there. The raw pointer owns nothing and is good only
    // while the building lives.
    static engine::UISprite* Badge(const BuildingElement& view) { return view.Object()->Find("badge/Sprite")->GetComponent<engine::UISprite>().get(); }

    // With the manual clock, time moves when a test steps it. Declared first, the application is
    // constructed before the objects below and destroyed after them.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<Receiver> receiver;
};

TEST_F(BuildingViewsTest, ASpriteSetShowsTheStageOfTheLevel)
{
    auto o = engine::SceneObject::Create("slot", root);
    o->SetActive(false);
    auto slot = o->AddComponent<BaseSlot>();
    std::vector<std::shared_ptr<engine::SceneObject>> parts;
    for (int stage = 1; stage <= 4; ++stage) {
        auto part = engine::SceneObject::Create("s" + std::to_string(stage), o);
        auto r = part->AddComponent<engine::SpriteRenderer>();
        (stage == 1 ? slot->level1 : stage == 2 ? slot->level2 : stage == 3 ? slot->level3 : slot->level4).emplace_back(r);
        parts.push_back(part);
    }
    // A part every stage draws.
    auto common = engine::SceneObject::Create("base", o);
    auto shared = common->AddComponent<engine::SpriteRenderer>();
    // The shared part stands in all four lists. Hiding the other stages after showing the current
    // one would switch it off, which the check on the common object would catch.
    for (auto* list : { &slot->level1, &slot->level2, &slot->level3, &slot->level4 })
        list->emplace_back(shared);
    o->SetActive(true);
    // Both sides of each threshold: stage 1 runs to level 5, stage 2 from 6 to 11, stage 3 from 12
    // to 17, and stage 4 starts at 18.
    for (const auto& [level, stage] : std::vector<std::pair<int, int>> { { 1, 1 }, { 5, 1 }, { 6, 2 }, { 11, 2 }, { 12, 3 }, { 17, 3 }, { 18, 4 }, { 30, 4 } }) {
        slot->ShowLevel(level);
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(parts[static_cast<size_t>(s - 1)]->ActiveSelf(), s == stage) << "level " << level << " part " << s;
        EXPECT_TRUE(common->ActiveSelf());
    }
}

TEST_F(BuildingViewsTest, ARenderedBuildingTakesItsTypesFirstTextureAndTheConstructionAnimationFollowsTheState)
{
    auto view = Element(16);
    // In a sprite set, levels 1, 9 and 25 would give stages 1, 2 and 4. A rendered building keeps
    // the first texture for all three.
    for (int level : { 1, 9, 25 }) {
        view->UpdateStatus(level, ZRClient::BuildingState::NORMAL);
        EXPECT_EQ(view->renderMaterial()->MainTexture(), engine::Resources::Load<engine::Texture>("Textures/Building/farm/farm_1"));
    }
    view->UpdateStatus(1, ZRClient::BuildingState::Building);
    // Kept in a local so that the same object can be compared later, and asked whether it is
    // destroyed after the view has let go of it.
    auto anim = view->anim.Get();
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->typeId, 16);
    view->UpdateStatus(1, ZRClient::BuildingState::Building);
    EXPECT_EQ(view->anim.Get(), anim) << "one animation";
    view->UpdateStatus(2, ZRClient::BuildingState::Idle);
    EXPECT_EQ(view->anim.Get(), anim) << "kept while idle";
    view->UpdateStatus(2, ZRClient::BuildingState::NORMAL);
    // The view drops its reference at once; the object itself is checked only after one more
    // frame.
    EXPECT_FALSE(view->anim.Get());
    app.Step();
    EXPECT_TRUE(anim->IsDestroyed());
}

TEST_F(BuildingViewsTest, TheLevelBadgeIsMirroredAboveThirtyAndForTheMiracle)
{
    struct Case {
        int32_t type, level;
        const char* sprite;
        float z, scaleX;
        int height;
    };
    // Level 30 is the last with the plain badge and 31 the first with the mirrored one. The
    // miracle has the mirrored badge even at level 1.
    for (const Case& c : { Case { 16, 30, "ico_buildlevelbg", 0, 1, 32 }, Case { 16, 31, "ico_maplevelbg2", 2.1f, -1, 43 },
             Case { 21, 1, "ico_maplevelbg2", 2.1f, -1, 43 } }) {
        auto view = Element(c.type);
        view->UpdateStatus(c.level, ZRClient::BuildingState::NORMAL);
        SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(c.level));
        auto* badge = Badge(*view);
        EXPECT_EQ(badge->SpriteName(), c.sprite);
        EXPECT_FLOAT_EQ(badge->Object()->LocalPosition().z, c.z);
        // The negative scale is on the sprite alone. The level label is its sibling under the
        // badge object, so the digits are not mirrored with it.
        EXPECT_FLOAT_EQ(badge->Object()->LocalScale().x, c.scaleX);
        EXPECT_EQ(badge->Width(), 34);
        EXPECT_EQ(badge->Height(), c.height);
        EXPECT_EQ(view->lblLevel.Get()->Text(), std::to_string(c.level));
    }
}

TEST_F(BuildingViewsTest, LightsStartHiddenAndFlickerEverySixteenthOfASecondOnceShown)
{
    // A fixed seed makes the random choices repeat from run to run, so the later check that the
    // alpha has changed cannot fail by chance now and then.
    engine::Random::InitState(7);
    auto view = Element(16, 8);
    EXPECT_FALSE(view->lightsTransform.Get()->ActiveSelf());
    EXPECT_FALSE(view->lblBuildName.Get()->Object()->ActiveSelf()) << "the name too";
    // This must be an ASSERT: calling front() on an empty list is undefined, so the test has to
    // stop here.
    ASSERT_FALSE(view->flickerLights.empty());
    const auto light = view->flickerLights.front();
    // A flicker entry holds an index into lightsSprite, not the sprite itself.
    auto sprite = view->lightsSprite[static_cast<size_t>(light.index)].Get();
    view->showLights();
    EXPECT_TRUE(view->lightsTransform.Get()->ActiveSelf());
    const float start = sprite->GetColor().a;
    // A sixteenth is exact in binary, so the frames add up without rounding drift.
    app.GetClock().SetFrameLength(0.0625);
    app.StepFor(0.95);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, start) << "the first step after 1 s";
    // Brings the total to 1.05 s, just past the first flicker at 1 s.
    app.StepFor(0.1);
    EXPECT_NE(sprite->GetColor().a, start);
    view->hideLights();
    EXPECT_FALSE(view->IsInvoking("UpdateFlickerLights"));

    view->UpdateFlagColors({ 0.5f, 0.5f, 0.5f, 1 });
    EXPECT_EQ(view->flagSprites.front().Get()->GetColor(), (engine::Color { 0.5f, 0.5f, 0.5f, 1 }));
}

TEST_F(BuildingViewsTest, AFreeFlagShowsWithinTheFreeTime)
{
    auto o = engine::SceneObject::Create("free", root);
    auto flag = o->AddComponent<FreeCollection>();
    int help = 0, removed = 0;
    flag->showHelpCallBack = [&] { ++help; };
    flag->removeHelpCallBack = [&] { ++removed; };
    // The call count is a running total: the row with 301 seconds asks for help once, and the last
    // row must not ask again.
    for (const auto& [left, shown, helpCalls] : std::vector<std::tuple<int, bool, int>> { { 250, true, 0 }, { 301, false, 1 }, { 0, false, 1 } }) {
        ZRServer::ApiJobVO job;
        job.id = 5;
        job.type = 10;
        job.status = 1;
        // The end lies one second beyond the listed time, so the row with 0 ends at NOW + 1, and
        // the flag must already be hidden.
        job.end_time = NOW + 1 + left;
        auto worker = std::make_shared<ZRClient::Worker>();
        worker->Seed(job);
        flag->worker = worker;
        // The same flag serves all rows and a row may leave it hidden, so it is switched on again
        // before each check.
        o->SetActive(true);
        flag->SetPrecent(0);
        EXPECT_EQ(o->ActiveSelf(), shown) << left;
        EXPECT_EQ(help, helpCalls) << left;
    }
    EXPECT_EQ(removed, 1);
}

TEST_F(BuildingViewsTest, TheCastleFiresShrinkAndDimAsTheFractionRises)
{
    auto o = engine::SceneObject::Create("castleFire", root);
    o->SetActive(false);
    auto flag = o->AddComponent<CastleFireFlag>();
    auto fireObject = engine::SceneObject::Create("fire", o);
    flag->fire = fireObject->AddComponent<engine::UIWidget>();
    // The flag's list of fires is not set here; it is gathered from these children, which must
    // exist before activation. With seven of them, the last valid index is 6.
    for (int i = 0; i < 7; ++i)
        engine::SceneObject::Create(std::to_string(i), fireObject)->AddComponent<engine::UISprite>()->SetDimensions(100, 100);
    o->SetActive(true);
    const auto shown = [&] {
        int n = 0;
        for (const auto& f : flag->fires)
            n += f.Get()->Object()->ActiveSelf();
        return n;
    };
    flag->SetPrecent(0);
    EXPECT_EQ(shown(), 7) << "all seven, not an eighth";
    EXPECT_EQ(flag->fires[6].Get()->Width(), 100);
    flag->SetPrecent(1);
    EXPECT_EQ(shown(), 1);
    // The widths checked fit 100 * (1 - 0.4 * fraction): 100 at 0, 80 at 0.5 and 60 at 1. The
    // alpha at 1 is the same factor, 0.6.
    EXPECT_EQ(flag->fires[0].Get()->Width(), 60);
    EXPECT_FLOAT_EQ(flag->fire.Get()->Alpha(), 0.6f);
    flag->SetPrecent(0.5f); // 3.3335 -> 3: fires 0 to 3
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(flag->fires[0].Get()->Width(), 80);
}

TEST_F(BuildingViewsTest, FlagsSendTheirMessagesUpToTheCity)
{
    auto unlock = engine::SceneObject::Create("unlock", root)->AddComponent<UnlockFlag>();
    unlock->index = 5;
    unlock->OnClick();
    auto collect = engine::SceneObject::Create("collect", root)->AddComponent<CollectionFlag>();
    collect->buildVO = std::make_shared<ZRClient::BuildingVO>();
    collect->buildVO->id = 77;
    collect->OnClick(); // no player model: the tutorial is not done
    auto player = std::make_shared<PlayerProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(player);
    // The hook is static and outlives the test, so the old one is put back right after the click;
    // otherwise later tests would see the tutorial as skipped.
    const auto saved = PlayerProxy::tutorialSkipped;
    PlayerProxy::tutorialSkipped = [] { return true; };
    collect->OnClick();
    PlayerProxy::tutorialSkipped = saved;
    // A single "collect 77" after two clicks shows that the first one sent nothing.
    EXPECT_EQ(receiver->got, (std::vector<std::string> { "unlock 5", "collect 77" }));
}

TEST_F(BuildingViewsTest, FieldWorkersWorkThenIdleForWholeRandomSeconds)
{
    app.GetClock().SetFrameLength(0.5);
    auto o = engine::SceneObject::Create("workers", root);
    o->SetActive(false);
    auto anim = o->AddComponent<FarmAnim>();
    auto animator = o->AddComponent<engine::Animator>();
    anim->animator = animator;
    anim->state = FarmAnim::AnimState::mining;
    o->SetActive(true);
    EXPECT_EQ(anim->currentState, FarmAnim::AnimState::mining);
    EXPECT_TRUE(animator->IsTriggerSet("mining"));
    // The steps add up to 29.5, 30.5, 36 and 40 s. Work ends at 30, so an idle spell of 6 to 9 s
    // ends between 36 and 39. No seed is set, so only these bounds can be checked, not the exact
    // second.
    app.StepFor(29.5);
    EXPECT_EQ(anim->currentState, FarmAnim::AnimState::mining);
    app.StepFor(1);
    EXPECT_EQ(anim->currentState, FarmAnim::AnimState::idle) << "after 30 s";
    app.StepFor(5.5);
    EXPECT_EQ(anim->currentState, FarmAnim::AnimState::idle) << "idle at least 6 s";
    app.StepFor(4);
    EXPECT_EQ(anim->currentState, FarmAnim::AnimState::mining) << "at most 9 s";
    // Deactivating must also cancel the scheduled state change, or it would go on running for a
    // hidden worker.
    o->SetActive(false);
    EXPECT_FALSE(anim->IsInvoking("UpdateState"));
    EXPECT_FALSE(animator->Enabled());
}

TEST_F(BuildingViewsTest, TheDepotShowsItsProtectionWhileTheCityHasIt)
{
    auto o = engine::SceneObject::Create("depot", root);
    o->SetActive(false);
    auto effect = engine::SceneObject::Create("safety", o);
    auto texture = effect->AddComponent<engine::UITexture>();
    auto depot = o->AddComponent<DepotBuilding>();
    depot->safetyEffect = effect;
    o->SetActive(true);
    EXPECT_FALSE(effect->ActiveSelf());
    auto city = CityProxy::Instance();
    city->City.states = { 24, 25 };
    depot->UpdateCityState();
    EXPECT_TRUE(effect->ActiveSelf());
    // Taking away 25 alone hides the effect, so that state decides and 24 has no say. The depot is
    // told to read the city again after each change.
    city->City.states = { 24 };
    depot->UpdateCityState();
    EXPECT_FALSE(effect->ActiveSelf());
    // The effect is hidden by now, and the tint must reach it all the same, so that it has the
    // right colour when next shown.
    depot->UpdateColor({ 0.5f, 0.5f, 0.5f, 1 });
    EXPECT_EQ(texture->GetColor(), (engine::Color { 0.5f, 0.5f, 0.5f, 1 }));
}

TEST_F(BuildingViewsTest, TheTrainingAnimationTakesTheTintAndShowsWhileTraining)
{
    auto o = engine::SceneObject::Create("barracks", root);
    o->SetActive(false);
    auto animation = engine::SceneObject::Create("train", o);
    auto mesh = engine::SceneObject::Create("mesh", animation)->AddComponent<engine::MeshRenderer>();
    mesh->SetSharedMaterial(engine::Material::Create("Unlit/Transparent Colored"));
    auto sprite = engine::SceneObject::Create("sprite", animation)->AddComponent<engine::UISprite>();
    auto view = o->AddComponent<TrainingBuilding>();
    view->trainAnimator = animation;
    o->SetActive(true);
    EXPECT_FALSE(animation->ActiveSelf());
    view->showTrainAnimator();
    EXPECT_TRUE(animation->ActiveSelf());
    const engine::Color tint { 0.4f, 0.5f, 0.6f, 1 };
    // One call must reach both kinds of child: the mesh takes the tint through its material, the
    // sprite through its own colour.
    view->UpdateColor(tint);
    EXPECT_EQ(mesh->Material()->GetColor(), tint);
    EXPECT_EQ(sprite->GetColor(), tint);
    view->hideTrainAnimator();
    EXPECT_FALSE(animation->ActiveSelf());
}

TEST_F(BuildingViewsTest, TheMerchantsCountdownGoesBlankUnderASecondAndAClosedStallHidesItsName)
{
    auto o = engine::SceneObject::Create("merchant", root);
    o->SetActive(false);
    engine::SceneObject::Create("Slot", o)->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Unlit/Transparent Colored"));
    // The view is not handed this group as a field, though it must hide and show it as a whole
    // along with the name inside.
    auto group = engine::SceneObject::Create("nameGroup", o);
    auto view = o->AddComponent<MerchantBuilding>();
    view->monsterName = engine::SceneObject::Create("name", group)->AddComponent<engine::UILabel>();
    auto countdown = engine::SceneObject::Create("countdown", o);
    // Starts at a depth other than the expected 2, so the check below proves that the view sets it
    // on activation.
    countdown->SetLocalPosition({ 0, 0, 5 });
    view->monsterCountDown = countdown->AddComponent<engine::UILabel>();
    view->merchantStatus = engine::SceneObject::Create("status", o)->AddComponent<engine::UISprite>();
    view->flag = engine::SceneObject::Create("flag", o)->AddComponent<engine::UISprite>();
    o->SetActive(true);
    EXPECT_FLOAT_EQ(countdown->LocalPosition().z, 2);
    EXPECT_FALSE(view->flag.Get()->Object()->ActiveSelf());
    auto material = view->renderMaterial();
    EXPECT_EQ(material->MainTextureOffset(), MerchantBuilding::TEXTURE_OFFSET);

    app.Step(); // the first frame takes no time
    MapMerchantVO merchant;
    merchant.status = MapMerchantStatus::OPEN;
    merchant.endTime = Settings::ServerTime() + 2;
    view->Show(merchant);
    EXPECT_EQ(view->merchantStatus.Get()->SpriteName(), "mapopen");
    EXPECT_TRUE(group->ActiveSelf());
    EXPECT_EQ(view->monsterCountDown.Get()->Text(), "00:00:02");
    // Four frames of a quarter second make exactly one second, so the countdown goes from 2 to 1,
    // and after four more to 0, where the text is empty rather than "00:00:00".
    app.GetClock().SetFrameLength(0.25);
    app.StepFor(1);
    EXPECT_EQ(view->monsterCountDown.Get()->Text(), "00:00:01");
    app.StepFor(1);
    EXPECT_EQ(view->monsterCountDown.Get()->Text(), "");
    merchant.status = MapMerchantStatus::CLOSE;
    view->Show(merchant);
    EXPECT_EQ(view->merchantStatus.Get()->SpriteName(), "mapclose");
    EXPECT_FALSE(group->ActiveSelf());
    view->Hide();
    // Hiding must end the repeating countdown call as well.
    EXPECT_FALSE(view->IsInvoking("updatetime"));

    ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<ZRFrameManager>());
    // Listens for the one notification that opens a frame and records it, so a size of 1 means
    // OpenDialog sent it exactly once.
    auto shown = std::make_shared<gametest::Names>(std::vector<std::string> { std::string(ShowFrameNotication::NAME) });
    ZR::MVC::Facade::Instance().RegisterMediator(shown);
    view->OpenDialog();
    EXPECT_EQ(shown->seen.size(), 1u);
}

}
