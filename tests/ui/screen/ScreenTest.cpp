/*
 * Exercises the screen's loading indicator, toasts, broadcast banners and window depths on the
 * assembled scene. Indicator tests send notifications through the facade and read the mediator's
 * count and the screen's visibility. Toast tests register a proxy, ask it for a toast and then
 * look for the resulting views under the factory, stepping the app's clock where slides, fades and
 * delays matter. The fixture's tutorial flag decides whether toasts appear at all. Two tests
 * without the fixture check key and value parsing, which need no scene.
 */
#include "content/I18n.h"
#include "content/sound/SoundManager.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "net/transport/ScreenIndicatorNotification.h"
#include "tests/ui/FrameFixture.h"
#include "ui/depth/UIWindow.h"
#include "ui/toast/IBroadcastBanner.h"
#include "ui/toast/ToasterFactory.h"
#include "ui/toast/ToasterNotification.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/toast/ToasterView.h"
#include <boost/json/parse.hpp>

using namespace uitest;

namespace {
class Screen : public FrameFixture {
protected:
    void Indicator(std::string_view name, bool isCount, bool isNet)
    {
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ScreenIndicatorNotification>(name, isCount, isNet));
    }
    void Restart(int count)
    {
        ZR::MVC::Facade::Instance().SendNotification(
            std::make_shared<ScreenIndicatorNotification>(ScreenIndicatorNotification::RESTART_SCREEN_INDICATOR, count));
    }
    std::shared_ptr<ToasterFactory> Factory() { return screen->toaster_factory.Get(); }
    std::vector<std::shared_ptr<ToasterView>> Toasts()
    {
        std::vector<std::shared_ptr<ToasterView>> out;
        // A replaced toast can still hang in the tree while its destruction is pending. Without
        // the filter below, two quick toasts would count as two instead of one.
        for (auto& v : Factory()->Object()->GetComponentsInChildren<ToasterView>(true))
            if (!v->Object()->IsDestroyPending())
                out.push_back(v);
        return out;
    }
};

constexpr auto SHOW = ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR;
constexpr auto HIDE = ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR;

class FakeBanner final : public IBroadcastBanner {
public:
    void Show(const std::any& record) override { text = DataText(record); }
    std::string text;
};
}

TEST_F(Screen, TheIndicatorCounterPairsCountedShowsAndHides)
{
    struct Step {
        char op; // s show, h hide, r restart
        bool isCount, isNet;
        int count;
        // The state expected right after this step, so a wrong count in the middle of a case
        // cannot be evened out by later steps.
        int expectCount;
        bool expectShown;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // Counted shows and hides move the counter by one, not below 0, and the indicator goes when a
    // counted hide brings it to 0. In the last case the restart puts in -999: a counted show
    // leaves it there instead of making it -998, uncounted and network calls are ignored too, and
    // the counted hide goes straight to 0, after which an uncounted show works again.
    const Case cases[] = {
        { "two counted shows need two counted hides",
            { { 's', true, false, 0, 1, true }, { 's', true, false, 0, 2, true }, { 'h', true, false, 0, 1, true }, { 'h', true, false, 0, 0, false } } },
        { "a counted hide at 0 stays at 0", { { 'h', true, false, 0, 0, false } } },
        { "uncounted calls wait for counted ones",
            { { 's', true, false, 0, 1, true }, { 'h', false, false, 0, 1, true }, { 's', false, false, 0, 1, true } } },
        { "a network show resets the counter", { { 's', true, false, 0, 1, true }, { 's', false, true, 0, 0, true } } },
        { "-999 disables until a counted hide",
            { { 'r', false, false, -999, -999, false }, { 's', true, false, 0, -999, false }, { 's', false, true, 0, -999, false },
                { 'h', false, false, 0, -999, false }, { 'h', true, false, 0, 0, false }, { 's', false, false, 0, 0, true } } },
    };
    for (const auto& c : cases) {
        // The same mediator serves the whole loop, so the count is put back before each case; the
        // uncounted case, for one, ends at 1 and the next would start from there.
        Restart(0);
        for (const auto& s : c.steps) {
            if (s.op == 's')
                Indicator(SHOW, s.isCount, s.isNet);
            else if (s.op == 'h')
                Indicator(HIDE, s.isCount, s.isNet);
            else
                Restart(s.count);
            EXPECT_EQ(screenMediator->screenIndicatorCount(), s.expectCount) << c.name;
            EXPECT_EQ(screen->isShowFullIndicator(), s.expectShown) << c.name;
        }
    }
}

TEST_F(Screen, AToastSlidesHoldsFadesAndGoes)
{
    auto toaster = std::make_shared<ToasterProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(toaster);
    // An icon name without a path is shown by icon_s; a texture path, as in the delay test below,
    // goes to icon_t and switches icon_s off.
    toaster->ShowToaster("Done", "ico_train", 0);
    ASSERT_EQ(Toasts().size(), 1u);
    auto view = Toasts()[0];
    EXPECT_EQ(view->lblMsg.Get()->Text(), "Done");
    EXPECT_EQ(view->icon_s.Get()->SpriteName(), "ico_train");
    EXPECT_FALSE(view->icon_t.Get()->Object()->ActiveSelf());
    // Time adds up over the steps: at 0.54 the toast has arrived at 295, at 1.44 it is still
    // opaque, at 1.79 it is part way through its fade and at 2.09 it is gone.
    app.StepFor(0.54f);
    EXPECT_FLOAT_EQ(view->Object()->LocalPosition().y, 295);
    app.StepFor(0.9f); // holding
    EXPECT_FLOAT_EQ(view->panel.Get()->Alpha(), 1);
    app.StepFor(0.35f); // fading
    EXPECT_LT(view->panel.Get()->Alpha(), 1);
    EXPECT_GT(view->panel.Get()->Alpha(), 0.5f);
    app.StepFor(0.3f);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(Screen, ANewToastReplacesTheShowingOneAndTheTutorialDropsThem)
{
    auto toaster = std::make_shared<ToasterProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(toaster);
    toaster->ShowToaster("one", "ico_quest", 0);
    toaster->ShowToaster("two", "ico_quest", 0);
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0]->lblMsg.Get()->Text(), "two");

    fte->complete = false;
    // Long enough for the toast that is already up to run out, since one is gone after about 2.1;
    // whatever shows at the end would come from the two calls below.
    app.StepFor(3);
    toaster->ShowToaster("later", "ico_quest", 1.5f);
    toaster->ShowToaster("now", "ico_quest", 0);
    // Passes the 1.5 delay. A toast shown then would be 0.5 old and still up, so the empty list
    // means it was dropped, not finished.
    app.StepFor(2);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(Screen, EachShownToastPlaysTheToasterSoundAndTheTutorialSilencesIt)
{
    engine::Resources::Register<engine::AudioClip>("Audio/toaster", std::make_shared<engine::AudioClip>("toaster", 0.5f));
    auto object = engine::SceneObject::Create("SoundManager");
    auto player = object->AddComponent<SoundManager>();
    player->SoundLocationRootPath = "Audio/";
    auto toasterSounds = [&] {
        int n = 0;
        for (const auto& s : player->Sounds())
            n += s->soundName == "toaster" && s->channelName == "sound_effect" && !s->loop && s->priority == 0;
        return n;
    };
    auto toaster = std::make_shared<ToasterProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(toaster);

    fte->complete = false;
    toaster->ShowToaster("quiet", "ico_quest", 0);
    EXPECT_EQ(toasterSounds(), 0);
    EXPECT_TRUE(Toasts().empty());

    // The same proxy goes on after the flag changes, so the tutorial state is read at each toast
    // and not once at registration.
    fte->complete = true;
    toaster->ShowToaster("loud", "ico_quest", 0);
    EXPECT_EQ(toasterSounds(), 1);
    ASSERT_EQ(Toasts().size(), 1u);
    engine::SceneObject::DestroyImmediate(object);
}

TEST_F(Screen, ADelayedToastShowsAfterItsDelay)
{
    auto toaster = std::make_shared<ToasterProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(toaster);
    toaster->ShowToaster("later", "Textures/Item/101", 1.5f);
    app.StepFor(1.4f);
    EXPECT_TRUE(Toasts().empty());
    app.StepFor(0.2f);
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_TRUE(Toasts()[0]->icon_t.Get()->Object()->ActiveSelf());
    EXPECT_FALSE(Toasts()[0]->icon_s.Get()->Object()->ActiveSelf());
}

TEST(ToasterIcons, TheSecondPartOfTheKeyNamesTheIcon)
{
    // The key is split at its dots: toaster.war.defence.begun is looked up by war, and what
    // follows does not matter. A key without a second part, or with an empty one after a trailing
    // dot, gets common_tanhao.
    const std::pair<const char*, const char*> cases[] = {
        { "toaster.research.research_finished", "ico_research" },
        { "toaster.war.defence.begun", "ico_rally_attack" },
        { "toaster.alliancehelp.x", "common_help" },
        { "toaster.allianceresearch", "ico_alliance_research" },
        { "toaster.item.used", "common_tanhao" },
        { "toaster.quest.done", "ico_quest" },
        { "nodot", "common_tanhao" },
        { "a.", "common_tanhao" },
    };
    for (auto [key, icon] : cases)
        EXPECT_EQ(ToasterProxy::ParseIcon(key), icon) << key;
}

TEST(ToasterValues, PlainArgumentsKeepTheirTextAndBadIdsDoNotThrow)
{
    EXPECT_EQ(ToasterProxy::ParseValue("name", "Bob"), "Bob");
    EXPECT_EQ(ToasterProxy::ParseValue("my_building_id", "x1"), "x1");
    EXPECT_EQ(ToasterProxy::ParseValue("item_id", "12"), "12"); // no item model installed
}

TEST_F(Screen, AKeyWithoutADotShowsNothing)
{
    auto toaster = std::make_shared<ToasterProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(toaster);
    toaster->ParseToaster("nodot", ToasterProxy::Args {});
    toaster->ParseToaster("", ToasterProxy::Args {});
    EXPECT_TRUE(Toasts().empty());
    // A well-formed key at the end proves that the proxy and factory were ready, so the empty
    // result above is down to the keys.
    toaster->ParseToaster("toaster.train.done", ToasterProxy::Args { { "name", "Bob" } });
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0]->icon_s.Get()->SpriteName(), "ico_train");
}

TEST_F(Screen, AReplysNoticeReachesTheToastsThroughTheLowerLayersInterface)
{
    // Resets the shared texts in its destructor, which also runs when an ASSERT leaves the test
    // early.
    struct Texts {
        Texts() { ZR::I18N::I18n::Init({ { "toaster.train.done", "#{name} trained #{count}" } }); }
        ~Texts() { ZR::I18N::I18n::ResetForTests(); }
    } texts;
    ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<ToasterProxy>());
    auto toaster = IToasterProxy::Instance();
    ASSERT_NE(toaster, nullptr) << "the transport finds the toasts by name";
    // A JSON null counts as no arguments: the toast still appears, with its placeholders left as
    // written.
    toaster->ParseToaster("toaster.train.done", boost::json::value(nullptr));
    ASSERT_EQ(Toasts().size(), 1u) << "no arguments";
    EXPECT_EQ(Toasts()[0]->lblMsg.Get()->Text(), "#{name} trained #{count}");
    toaster->ParseToaster("toaster.train.done", boost::json::parse(R"({"name":"Bob","count":12})"));
    ASSERT_EQ(Toasts().size(), 1u) << "the new toast replaced the showing one";
    EXPECT_EQ(Toasts()[0]->lblMsg.Get()->Text(), "Bob trained 12") << "texts as they are, numbers as exact integers";
    EXPECT_EQ(Toasts()[0]->icon_s.Get()->SpriteName(), "ico_train");
}

TEST_F(Screen, AtMostTwoBannersShowAndTheRestWaitInOrder)
{
    Factory()->Broadcast = std::make_shared<engine::Template>(engine::Template { "banner", [](const std::shared_ptr<engine::SceneObject>& root) {
                                                                                     root->AddComponent<FakeBanner>();
                                                                                 } });
    for (const char* text : { "a", "b", "c", "d" })
        Factory()->AddBroadcast(std::string(text));
    auto grid = Factory()->grid.Get()->Object();
    ASSERT_EQ(grid->ChildCount(), 2);
    EXPECT_EQ(Factory()->broadcast_queue.size(), 2u);
    auto first = grid->GetChild(0)->GetComponent<FakeBanner>();
    EXPECT_EQ(first->text, "a");
    // The banner reports its own end under its object's name. That frees a's place at once: b
    // moves to index 0 and c leaves the queue for index 1, as the third banner made, named 3.
    first->OnRemove(first->Object()->Name());
    ASSERT_EQ(grid->ChildCount(), 2);
    EXPECT_EQ(grid->GetChild(1)->GetComponent<FakeBanner>()->text, "c");
    EXPECT_EQ(grid->GetChild(1)->Name(), "3");
    // An unknown name frees no place, so d stays queued.
    Factory()->RemoveBoradcast("nosuch");
    EXPECT_EQ(Factory()->broadcast_queue.size(), 1u);
}

TEST_F(Screen, WindowBandsCloseGapsAndTheForegroundOnlyRises)
{
    auto manager = WindowManager::Instance();
    auto make = [](const std::string& name, bool foreground, int innerDepth) {
        auto tmpl = engine::Template { name, [foreground, innerDepth](const std::shared_ptr<engine::SceneObject>& root) {
                                          root->AddComponent<engine::UIPanel>();
                                          auto inner = engine::SceneObject::Create("inner", root);
                                          inner->AddComponent<engine::UIPanel>()->SetDepth(innerDepth);
                                          root->AddComponent<UIWindow>()->_foregroundLayer = foreground;
                                      } };
        return engine::SceneObject::Instantiate(tmpl);
    };
    auto depth = [](const std::shared_ptr<engine::SceneObject>& o) { return o->GetComponent<engine::UIPanel>()->Depth(); };
    auto innerDepth = [](const std::shared_ptr<engine::SceneObject>& o) { return o->Find("inner")->GetComponent<engine::UIPanel>()->Depth(); };
    auto a = make("a", false, 1);
    auto b = make("b", false, 3);
    auto fg = make("fg", true, 0);
    // Windows stand ten apart from 10 upward in the order of their making, with the foreground one
    // above: a 10, b 20, fg 30. Making c then takes 30 and pushes fg to 40. A nested panel keeps
    // its own offset, so b's 3 becomes 23.
    EXPECT_EQ(depth(fg), 30);
    auto c = make("c", false, 0);
    EXPECT_EQ(depth(a), 10);
    EXPECT_EQ(innerDepth(a), 11);
    EXPECT_EQ(depth(b), 20);
    EXPECT_EQ(innerDepth(b), 23);
    EXPECT_EQ(depth(c), 30);
    EXPECT_EQ(depth(fg), 40);
    b->SetActive(false);
    // c moves down into b's place; fg would fit at 30 but stays.
    EXPECT_EQ(depth(c), 20);
    EXPECT_EQ(depth(fg), 40); // never lowered
    // b comes back above c, not in its old place: 20 + 10 = 30, and its nested panel 33.
    b->SetActive(true);
    EXPECT_EQ(depth(b), 30);
    EXPECT_EQ(innerDepth(b), 33);
}
