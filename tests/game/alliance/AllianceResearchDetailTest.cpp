// The research detail through its template's scene tree: its states, the effect rows, the
// count colours, who may recommend, the castle test for gold, and the crit labels.
#include "content/GDSManager.h"
#include "content/GameConfigGDS.h"
#include "content/tables/GDS.h"
#include "core/constants/ColorConstants.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "content/LanguageManager.h"
#include "engine/Resources.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/alliance/AllianceResearchDetail.h"
#include "game/alliance/AllianceResearchItem.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/alliance/AllianceResearchVO.h"
#include "game/alliance/AllianceStoreTemplates.h"
#include "game/player/PlayerProxy.h"
#include "net/records/AllianceServiceRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/toast/ToasterProxy.h"
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr const char* RESEARCHS = "ID,TYPE,NAME,MAX_LEVEL\n"
                                  "801,1,alliance.research.801,2\n";
// The two levels differ so that a test can tell which row was read. DR and DG are the prices
// (1,500 and 20 at level one), SU the points to fill (2,000 at level two), and SR and SG head the
// reward columns, followed by the third numbers of RR and RG. EFFECTS gives 5% and then 8%.
constexpr const char* LEVELS = "ID,TYPE,LEVEL,T,DR,DG,SU,SR,SG,RR,RG,EFFECTS\n"
                               "801,1,1,60,\"{{1,1500}}\",20,1000,50,80,\"{{1,1,4},{2,1,6}}\",\"{{1,1,9},{2,1,11}}\",\"{{3010010,5}}\"\n"
                               "801,1,2,60,\"{{1,2500}}\",30,2000,50,80,\"{{1,1,4},{2,1,6}}\",\"{{1,1,9},{2,1,11}}\",\"{{3010010,8}}\"\n";

// Opens the detail from its real template for research 801, with state written straight into the
// proxy. Seed and Counts come before Open, or are followed by ALLIANCE_RESEARCH_CHANGE when the
// view is already open, since that notification is what makes it read the proxy again.
class AllianceResearchDetailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        gds->SetGDSText(GDS::GDS_alliance_research, RESEARCHS);
        gds->SetGDSText(GDS::GDS_alliance_research_level, LEVELS);
        auto& facade = ZR::MVC::Facade::Instance();
        for (ZR::MVC::ProxyPtr p : std::initializer_list<ZR::MVC::ProxyPtr> { gds, proxy, player, std::make_shared<ToasterProxy>() })
            facade.RegisterProxy(p);
        facade.RegisterMediator(toasts);
        AllianceStoreTemplates::Register();
        Settings::SetServerTime(NOW);
        // The castle level comes from a replaceable global function. Twelve is the default for
        // these tests; the test of the gold limit lowers it to 9.
        GameConfigGDS::castleLevel = [] { return 12; };
    }
    void TearDown() override
    {
        if (root)
            engine::SceneObject::DestroyImmediate(root);
        engine::Resources::Clear();
        GameConfigGDS::castleLevel = held;
        testsupport::EmptyFacade();
    }
    // Sets how far the research is. Under status 1 it takes donations, under 2 its points are
    // complete and it can be started, and under 3 it is running. Points count towards the level
    // after the one given.
    void Seed(int32_t level, int32_t status = 1, int32_t recommend = 0, int32_t points = 0)
    {
        ZRServer::ApiAllianceResearchVO r;
        r.type = 801;
        r.level = level;
        r.status = status;
        r.is_recommend = recommend;
        r.c_point = points;
        proxy->SeedAllianceResearch(r);
    }
    // Both times equal the server clock, so the counts show as seeded: Counts(4, 2) gives 4/15 and
    // 2/15. The zero unlock time means that no countdown stands in the way of donating.
    void Counts(int32_t res, int32_t gold)
    {
        ZRServer::ApiallianceResearchContVO state;
        state.r_count = res;
        state.r_time = NOW;
        state.g_count = gold;
        state.g_time = NOW;
        state.unlock_time = 0;
        proxy->SeedContribute(state);
    }
    // The mediator gets the research at the given level as its opening data. The level is passed
    // separately from Seed, so a test that seeds a level must open the same one.
    void Open(int32_t level)
    {
        root = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(FrameTemplates::ContentPath(AllianceResearchDetail::CONTENT_ID)));
        view = root->GetComponent<AllianceResearchDetail>();
        ASSERT_TRUE(view);
        mediator = std::dynamic_pointer_cast<AllianceResearchDetailMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(AllianceResearchDetailMediator::NAME));
        ASSERT_TRUE(mediator);
        mediator->OnCreate(std::any(proxy->getResearchVO(801, level)));
        app.StepFrames(1);
    }
    // A scene object holds the active flag itself, while a component has to ask the object it sits
    // on; the branch is picked at compile time. A part that no longer exists counts as not shown.
    template <typename T> static bool Shown(const engine::Weak<T>& part)
    {
        auto p = part.Get();
        if constexpr (std::is_same_v<T, engine::SceneObject>)
            return p && p->ActiveSelf();
        else
            return p && p->ObjectPtr()->ActiveSelf();
    }
    static std::string Text(const engine::Weak<engine::UILabel>& label) { return label.Get()->Text(); }

    static constexpr int32_t NOW = 1'800'000'000;
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<AllianceResearchProxy> proxy { std::make_shared<AllianceResearchProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<gametest::Toasts> toasts { std::make_shared<gametest::Toasts>() };
    // Filled while the fixture is constructed, which is before SetUp replaces the function, so it
    // holds the earlier one for TearDown to put back.
    std::function<int32_t()> held { GameConfigGDS::castleLevel };
    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<AllianceResearchDetail> view;
    std::shared_ptr<AllianceResearchDetailMediator> mediator;
};

TEST_F(AllianceResearchDetailTest, AtLevelZeroThisRankIsZeroWithTheUnitAndTheNextTheLevelOneEffect)
{
    Open(0);
    EXPECT_EQ(view->level, 0);
    // The table has no row for level 0, so level one stands in as both the current and the next
    // entry. Only the view's own level tells them apart, giving 0% now and 5% next.
    EXPECT_EQ(view->nextVO, view->currVO);
    EXPECT_EQ(Text(view->thisRankValue), "0%");
    EXPECT_TRUE(Shown(view->nextRankValue));
    EXPECT_EQ(Text(view->nextRankValue), "5%");
    EXPECT_TRUE(Shown(view->donateGo));
    EXPECT_EQ(Text(view->resValue), "1,500");
    EXPECT_EQ(Text(view->goldValue), "20");
    EXPECT_EQ(Text(view->resRewards[0]), "50");
    EXPECT_EQ(Text(view->goldRewards[2]), "11");
    EXPECT_EQ(Text(view->thisRank), "this.rank:");
    EXPECT_EQ(Text(view->resCount), "") << "no donation state: no count, never -1/15";
    EXPECT_EQ(view->resCount.Get()->GetColor(), ColorConstants::COST_GREEN_COLOR_TINT);
}

TEST_F(AllianceResearchDetailTest, AtTheMaximumLevelOnlyItsOwnEffectShowsAndTheCellSaysSo)
{
    Seed(2);
    // Rank 5 may recommend, so the hidden button below is due to the maximum level and not to the
    // player's rank.
    player->setAlliancePos(5);
    Open(2);
    EXPECT_EQ(Text(view->thisRankValue), "8%");
    EXPECT_FALSE(Shown(view->nextRankValue));
    EXPECT_FALSE(Shown(view->donateGo));
    EXPECT_FALSE(Shown(view->researchBtn));
    EXPECT_FALSE(Shown(view->recommendBtn));
    EXPECT_FALSE(Shown(view->donateCountdownGo));
    auto cell = view->allianceResearchItem.Get();
    EXPECT_TRUE(Shown(cell->maxLevelGO));
    EXPECT_EQ(Text(cell->lblMaxlevel), "common.maxlevel");
    EXPECT_EQ(Text(cell->lblName), "alliance.research.801.desc");
}

TEST_F(AllianceResearchDetailTest, ACountOfZeroIsRedAndTheNextLevelIsTheOneBeingFilled)
{
    // 400 points at level 1 count towards level 2, whose target is 2000, so the cell must read
    // 400/2,000 and not use level one's 1000.
    Seed(1, 1, 0, 400);
    Counts(0, 3);
    Open(1);
    EXPECT_EQ(view->nextVO->level, 2);
    EXPECT_EQ(Text(view->thisRankValue), "5%");
    EXPECT_EQ(Text(view->nextRankValue), "8%");
    EXPECT_EQ(Text(view->resCount), "0/15");
    EXPECT_EQ(view->resCount.Get()->GetColor(), ColorConstants::COST_RED_COLOR_TINT);
    EXPECT_EQ(view->resCount.Get()->EffectColor(), ColorConstants::COST_RED_COLOR_OUTLINE);
    EXPECT_EQ(view->goldCount.Get()->GetColor(), ColorConstants::COST_GREEN_COLOR_TINT);
    auto cell = view->allianceResearchItem.Get();
    EXPECT_EQ(Text(cell->donatingCount), "400/2,000");
}

TEST_F(AllianceResearchDetailTest, OnlyR4AndR5SeeTheRecommendButtonForAnOpenResearchInStatusOne)
{
    struct Case {
        int32_t rank, status, recommend;
        bool shown;
        const char* label;
    };
    // The last case has the highest rank but status 2, so the status alone hides the button. The
    // label names what a press would do: an already recommended research offers to cancel.
    for (const Case& c : { Case { 3, 1, 0, false, "" }, Case { 4, 1, 0, true, "common.recommended" }, Case { 5, 1, 1, true, "common.cancel" },
             Case { 5, 2, 0, false, "" } }) {
        SCOPED_TRACE(c.rank * 10 + c.status);
        Seed(1, c.status, c.recommend);
        player->setAlliancePos(c.rank);
        Open(1);
        EXPECT_EQ(Shown(view->recommendBtn), c.shown);
        if (c.shown) {
            EXPECT_EQ(Text(view->recommendDonate), c.label);
        }
        // Each round opens a new view, so the old one has to go first. The pointer is reset as
        // well, so that TearDown does not destroy the last root a second time.
        engine::SceneObject::DestroyImmediate(root);
        root.reset();
    }
}

TEST_F(AllianceResearchDetailTest, PointsCompleteShowTheResearchButtonEnabledAndARunningResearchDisabled)
{
    Seed(1, 2);
    Open(1);
    EXPECT_FALSE(Shown(view->donateGo));
    EXPECT_TRUE(Shown(view->researchBtn));
    EXPECT_TRUE(view->researchBtn.Get()->IsEnabled());
    // The status changes under an open view. No frame is stepped after the notification, so the
    // button has to be updated within the call itself.
    Seed(1, 3);
    DefaultNotication::Send(DefaultNotication::ALLIANCE_RESEARCH_CHANGE);
    EXPECT_FALSE(view->researchBtn.Get()->IsEnabled());
}

TEST_F(AllianceResearchDetailTest, BeforeTheUnlockTimeTheCountdownRunsAndAtItsEndDonationOpens)
{
    ZRServer::ApiallianceResearchContVO state;
    state.unlock_time = NOW + 2;
    proxy->SeedContribute(state);
    Open(0);
    EXPECT_FALSE(Shown(view->donateGo));
    EXPECT_TRUE(Shown(view->donateCountdownGo));
    EXPECT_TRUE(view->IsInvoking("updateDonateCountdownTime"));
    // Puts the clock exactly on the unlock time. The next run of the countdown finds nothing left,
    // stops itself, shows the donation part and starts the repeating count refresh.
    Settings::SetServerTime(NOW + 2);
    app.StepFor(1.1);
    EXPECT_FALSE(view->IsInvoking("updateDonateCountdownTime"));
    EXPECT_TRUE(Shown(view->donateGo));
    EXPECT_TRUE(view->IsInvoking("updateDonateCount"));
}

TEST_F(AllianceResearchDetailTest, AGoldDonationBelowTheCastleLevelOnlyToastsEvenWithNoCountLeft)
{
    // The gold count is zero on purpose: the castle level has to be tested first, or the click
    // would go on to the purchase prompt instead of the toast.
    Counts(5, 0);
    GameConfigGDS::castleLevel = [] { return 9; };
    Open(0);
    view->OnClickGoldDonate();
    ASSERT_EQ(toasts->shown.size(), 1u);
    EXPECT_NE(toasts->shown[0].message.find("toaster.research.alliance.castle_level_not_enough"), std::string::npos);
    EXPECT_EQ(toasts->shown[0].icon, "common_tanhao");
    EXPECT_TRUE(view->goldDonateBtn.Get()->IsEnabled()) << "no purchase prompt";
}

TEST_F(AllianceResearchDetailTest, WithoutTheDonationStateNoCountShowsAndNoDonationIsOffered)
{
    ASSERT_FALSE(proxy->contribute);
    Open(0);
    ASSERT_TRUE(Shown(view->donateGo));
    EXPECT_EQ(Text(view->resCount), "") << "no -1/15";
    EXPECT_EQ(Text(view->goldCount), "");
    view->OnClickResDonate();
    view->OnClickGoldDonate();
    EXPECT_TRUE(view->resDonateBtn.Get()->IsEnabled()) << "no purchase prompt";
    EXPECT_TRUE(view->goldDonateBtn.Get()->IsEnabled());
    // Six seconds let the repeating refresh run, which must not write a count either while the
    // state is missing.
    app.StepFor(6);
    EXPECT_EQ(Text(view->resCount), "") << "nor from the repeating refresh";

    // The state's reply refreshes the view through its notification.
    Counts(4, 2);
    DefaultNotication::Send(DefaultNotication::ALLIANCE_RESEARCH_CHANGE);
    EXPECT_EQ(Text(view->resCount), "4/15");
    EXPECT_EQ(Text(view->goldCount), "2/15");
}

TEST_F(AllianceResearchDetailTest, CritsAbove1EachGetALabelOneAfterAnotherThatGrowsToItsScaleAndGoes)
{
    Open(0);
    // Finds the labels still alive beside the template: the copies share its parent and the start
    // of its name, so the template itself is left out by its full name.
    auto crits = [this] {
        std::vector<std::shared_ptr<engine::SceneObject>> found;
        for (const auto& child : view->donateEffectTemp.Get()->ObjectPtr()->Parent()->Children())
            if (child->Name().rfind("donateEffect", 0) == 0 && child->Name() != "donateEffectTemp" && !child->IsDestroyed())
                found.push_back(child);
        return found;
    };
    // A crit of 1 gets no label, so four values make two: 3, growing to scale 2, and then 7,
    // growing to 2.5. After one frame only the first exists, and 0.35 seconds later the second has
    // joined it.
    view->playDonateEffects({ 1, 3, 1, 7 });
    app.StepFrames(1);
    auto now = crits();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0]->GetComponent<engine::UILabel>()->Text(), "common.crit x 3");
    EXPECT_EQ(now[0]->GetComponent<engine::TweenScale>()->To, (engine::Vector3 { 2.0f, 2.0f, 1 }));
    app.StepFor(0.35);
    auto later = crits();
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[1]->GetComponent<engine::UILabel>()->Text(), "common.crit x 7");
    EXPECT_EQ(later[1]->GetComponent<engine::TweenScale>()->To, (engine::Vector3 { 2.5f, 2.5f, 1 }));
    EXPECT_FLOAT_EQ(AllianceResearchDetail::CritScale(2), 1.5f);
    app.StepFor(1.5);
    // The label has left the scene by now, but the pointer in later keeps the object readable, so
    // its final scale can still be checked.
    EXPECT_EQ(later[1]->LocalScale(), (engine::Vector3 { 2.5f, 2.5f, 1 })) << "grown to its end scale";
    EXPECT_TRUE(crits().empty()) << "each label goes when its tween ends";
}

TEST_F(AllianceResearchDetailTest, RightToLeftTheCritLabelGrowsMirrored)
{
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    Open(0);
    view->playDonateEffects({ 4 });
    app.StepFrames(1);
    std::shared_ptr<engine::TweenScale> scale;
    for (const auto& child : view->donateEffectTemp.Get()->ObjectPtr()->Parent()->Children())
        if (child->Name() == "donateEffect0")
            scale = child->GetComponent<engine::TweenScale>();
    ASSERT_NE(scale, nullptr);
    // Mirroring turns only the x scale negative, at both ends of the tween: a crit of 4 grows from
    // -1 to -2 across and from 1 to 2 upwards. If only one end were negative, the label would flip
    // over while growing.
    EXPECT_EQ(scale->From, (engine::Vector3 { -1, 1, 1 }));
    EXPECT_EQ(scale->To, (engine::Vector3 { -2.0f, 2.0f, 1 }));
    EXPECT_LT(scale->Object()->LocalScale().x, 0) << "drawn mirrored";
}

TEST_F(AllianceResearchDetailTest, ADonationsRewardRisesFromTheBarsThumbFadesAndHides)
{
    Seed(0);
    Counts(5, 5);
    Open(0);
    view->showDonateSuccessToaster(AllianceResearchDetail::TYPE_RES, 0, { 2 });
    auto reward = view->rewardEffect.Get();
    auto progress = view->progressEffect.Get()->ObjectPtr();
    EXPECT_TRUE(reward->ActiveSelf());
    EXPECT_TRUE(progress->ActiveSelf());
    EXPECT_EQ(Text(view->progressEffect).rfind("[66FF71]+", 0), 0u);
    auto thumb = view->allianceResearchItem.Get()->donatingProgress.Get()->Thumb.Get();
    ASSERT_NE(thumb, nullptr);
    // Compared in world positions, because the thumb and the reward text sit under different
    // parents.
    EXPECT_FLOAT_EQ(progress->Position().x, thumb->Position().x) << "at the thumb";
    auto move = progress->GetComponent<engine::TweenPosition>();
    EXPECT_FLOAT_EQ(move->From.x, move->To.x) << "rises straight";
    EXPECT_GT(move->To.y, move->From.y);
    // At 0.6 seconds the text is still rising and the fade is running; after another second both
    // have ended and the objects are hidden.
    app.StepFor(0.6);
    EXPECT_GT(progress->LocalPosition().y, move->From.y) << "rising";
    EXPECT_TRUE(reward->GetComponent<engine::TweenAlpha>()->IsRunning());
    app.StepFor(1.0);
    EXPECT_FALSE(reward->ActiveSelf());
    EXPECT_FALSE(progress->ActiveSelf());
    EXPECT_FLOAT_EQ(progress->LocalPosition().y, move->From.y) << "back at its start for the next donation";
}

// Status 3 says the research is running, but this fixture seeds no job for it. The cell must then
// go without a worker and must not start its time refresh.
TEST_F(AllianceResearchDetailTest, AResearchRunningWithoutItsJobLeavesTheCellAsItWas)
{
    Seed(1, 3);
    Open(1);
    auto cell = view->allianceResearchItem.Get();
    EXPECT_EQ(cell->worker, nullptr);
    EXPECT_FALSE(cell->IsInvoking("UpdateResearchingTime"));
}

}
