// A title's meaning from its rows, and the title badge.
#include "game/war/ThroneKingBuff.h"
#include "game/war/ThroneTitleIco.h"
#include "engine/ui/UIButton.h"
#include "game/war/ThroneVO.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tests/game/map/MapFixture.h"
#include <gtest/gtest.h>

namespace {

// Supplies small title and buff tables, so the expected values in these tests can be read off the
// rows below.
class ThroneTitlesTest : public maptest::MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        // Title 1 has no buff, 9 is a gain (class 0) and 10 a penalty (class 1). Title 30 has a
        // row but lies outside 1 to 17, and titles such as 4 and 5 have no row, which gives the
        // tests both kinds of odd input.
        gds->SetGDSText(GDS::GDS_title, "ID,NAME,ICON_NAME,BUFF,CLASS\n1,title.1,ico_king,0,0\n9,title.9,ico_nine,71,0\n"
                                        "10,title.10,ico_ten,72,1\n30,title.30,ico_far,0,0\n");
        // Buff 71 mixes usable effects with an id of 0 and an id of -1, each with a value beside
        // it. This shows that an effect is dropped because of its id and not because of its value.
        gds->SetGDSText(GDS::GDS_buffs, "ID,NAME,TYPE,SUBTYPE,LIFETIME,EFFECT_1,EFFECT_1_VALUE,EFFECT_2,EFFECT_2_VALUE,EFFECT_3,EFFECT_3_VALUE,"
                                        "EFFECT_4,EFFECT_4_VALUE,EFFECT_5,EFFECT_5_VALUE\n"
                                        "71,b,1,1,3600,8010070,1,3010010,5,0,9,3010020,-3,-1,4\n72,b,1,1,7200,3010020,-3,0,0,0,0,0,0,0,0\n");
    }

    // A badge with a ribbon, a name and the three effects; the king's with two tweened children.
    std::shared_ptr<ThroneTitleIco> Badge(bool effects)
    {
        auto o = engine::SceneObject::Create("badge");
        objects.push_back(o);
        auto ico = o->AddComponent<ThroneTitleIco>();
        ico->icon = o->AddComponent<engine::UISprite>();
        ico->titleBg = engine::SceneObject::Create("bg", o)->AddComponent<engine::UISprite>();
        // A sprite name that no case expects, so a badge that never sets its ribbon is noticed.
        ico->titleBg.Get()->SetSpriteName("start");
        ico->lblTitle = engine::SceneObject::Create("name", o)->AddComponent<engine::UILabel>();
        if (effects) {
            // The king's effect gets two children with a scale and an alpha tween each, as
            // restarting works on tweens below the effect object.
            auto king = engine::SceneObject::Create("king", o);
            ico->effectKing = king;
            for (const char* n : { "a", "b" }) {
                auto child = engine::SceneObject::Create(n, king);
                child->AddComponent<engine::TweenScale>();
                child->AddComponent<engine::TweenAlpha>();
            }
            ico->effectUp = engine::SceneObject::Create("up", o);
            ico->effectDown = engine::SceneObject::Create("down", o);
        }
        return ico;
    }
    // Joins the names of the active effects. Two at once would read "king up", so comparing with a
    // single name also proves that the others are off. Effects that were not assigned are skipped.
    static std::string Effects(const ThroneTitleIco& ico)
    {
        std::string on;
        for (const auto& [name, o] : { std::pair { "king", ico.effectKing }, std::pair { "up", ico.effectUp }, std::pair { "down", ico.effectDown } })
            if (o.Get() && o.Get()->ActiveSelf())
                on += std::string(on.empty() ? "" : " ") + name;
        return on;
    }

    // Holds the root objects made by the helpers until the test ends, so they do not go away when
    // a helper returns.
    std::vector<std::shared_ptr<engine::SceneObject>> objects;
};

// The cases run in order on one badge, and the last two depend on it. Title 30 keeps the red
// ribbon left by title 1, and title 5, having no row, keeps everything drawn for title 30.
TEST_F(ThroneTitlesTest, TheBadgeDrawsIconNameRibbonAndEffectFromTheRow)
{
    struct Case {
        int32_t title;
        const char* icon;
        const char* ribbon;
        const char* effects;
    };
    const Case cases[] = {
        { 9, "ico_nine", "iap_title_bg", "up" },
        { 10, "ico_ten", "yellow_piaodai", "down" },
        { 1, "ico_king", "red_piaodai", "king" },
        { 30, "ico_far", "red_piaodai", "up" }, // outside 1 to 17: the ribbon stays
        { 5, "ico_far", "red_piaodai", "up" },  // no row: unchanged
    };
    auto ico = Badge(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ico->SetThroneTitle(c.title);
        EXPECT_EQ(ico->icon.Get()->SpriteName(), c.icon);
        EXPECT_EQ(ico->titleBg.Get()->SpriteName(), c.ribbon);
        EXPECT_EQ(Effects(*ico), c.effects);
    }
    // Title 5 was requested last but had no row, so the badge still reports 30, in step with what
    // it draws.
    EXPECT_EQ(ico->title, 30);
    EXPECT_EQ(ico->lblTitle.Get()->Text(), "title.30");

    auto plain = Badge(false);
    plain->SetThroneTitle(10);
    EXPECT_EQ(plain->icon.Get()->SpriteName(), "ico_ten");
    EXPECT_EQ(plain->titleBg.Get()->SpriteName(), "yellow_piaodai") << "no effects: the rest drawn";
}

// Showing the king's title must play the effect from its beginning, even if the tweens were part
// way through.
TEST_F(ThroneTitlesTest, TheKingsTweensRestart)
{
    auto ico = Badge(true);
    auto child = ico->effectKing.Get()->GetChild(0);
    auto scale = child->GetComponent<engine::TweenScale>();
    auto alpha = child->GetComponent<engine::TweenAlpha>();
    // Half way is neither end of a tween, so a factor of 0 afterwards can come only from the
    // restart.
    scale->SetTweenFactor(0.5f);
    alpha->SetTweenFactor(0.5f);
    ico->SetThroneTitle(1);
    EXPECT_EQ(scale->TweenFactor(), 0.f);
    EXPECT_EQ(alpha->TweenFactor(), 0.f);
    EXPECT_TRUE(ico->effectKing.Get()->ActiveSelf());
}

// Covers what a title reads from its own row and from the buff row it points to.
TEST_F(ThroneTitlesTest, EffectsAreTheBuffRowsPositiveIdsInColumnOrder)
{
    ZRClient::ThroneTitleVO nine;
    nine.titleType = 9;
    EXPECT_EQ(nine.BuffId(), 71);
    // Of the five columns, ids 0 and -1 drop out and the other three keep their order. The
    // negative value -3 stays, since the filter looks at the id.
    EXPECT_EQ(nine.buff(), (std::vector<std::pair<int32_t, int32_t>> { { 8010070, 1 }, { 3010010, 5 }, { 3010020, -3 } }));
    EXPECT_EQ(nine.Duration(), 3600);
    EXPECT_EQ(nine.ico(), "ico_nine");
    EXPECT_TRUE(nine.is_gain());
    ZRClient::ThroneTitleVO ten;
    ten.titleType = 10;
    EXPECT_FALSE(ten.is_gain());
    EXPECT_EQ(ten.Duration(), 7200);
    ZRClient::ThroneTitleVO none;
    // A title without a row answers with zeros and empty texts. It is not a gain either, although
    // 0 is the class that marks one, so a missing row must not be read as class 0.
    none.titleType = 4;
    EXPECT_EQ(none.BuffId(), 0);
    EXPECT_TRUE(none.buff().empty());
    EXPECT_EQ(none.Duration(), 0);
    EXPECT_EQ(none.titleName(), "");
    EXPECT_EQ(none.ico(), "");
    EXPECT_FALSE(none.is_gain());
}


class ThroneKingBuffTest : public ThroneTitlesTest {
protected:
    // Builds a panel with the given number of effect lines. Titles and values are pushed in pairs,
    // because the same index in both lists makes up one line.
    std::shared_ptr<ThroneKingBuff> Panel(size_t lines)
    {
        auto o = engine::SceneObject::Create("buffs");
        objects.push_back(o);
        auto panel = o->AddComponent<ThroneKingBuff>();
        panel->lblLeftTime = engine::SceneObject::Create("time", o)->AddComponent<engine::UILabel>();
        panel->lblPlayerName = engine::SceneObject::Create("name", o)->AddComponent<engine::UILabel>();
        panel->btnPlayerinfo = engine::SceneObject::Create("btn", o)->AddComponent<engine::UIButton>();
        for (size_t i = 0; i < lines; ++i) {
            panel->lblBuffTitles.push_back(engine::SceneObject::Create("t", o)->AddComponent<engine::UILabel>());
            panel->lblBuffTitleValues.push_back(engine::SceneObject::Create("v", o)->AddComponent<engine::UILabel>());
        }
        return panel;
    }
    // The end is a point on the game clock, not a length of time, so callers add to or subtract
    // from NOW. The alliance tag is filled in so that its absence from the name label means
    // something.
    static ZRClient::ThroneTitleVO Holder(int32_t type, int32_t player, int32_t end)
    {
        ZRClient::ThroneTitleVO vo;
        vo.titleType = type;
        vo.playerId = player;
        vo.playerName = "Ann";
        vo.allianceTag = "AB";
        vo.endTime = end;
        return vo;
    }
    static std::vector<std::string> Values(const ThroneKingBuff& panel)
    {
        std::vector<std::string> v;
        for (const auto& l : panel.lblBuffTitleValues)
            v.push_back(l.Get()->Text());
        return v;
    }
};

// Title 9 has three effects. 8010070 gets no line, so 5 and -3 fill two lines as "+5%" and "-3%".
// With a single line "+5%" stays and the other is dropped without writing past the list.
TEST_F(ThroneKingBuffTest, EffectLinesSkipTheTitleBonusAndDropWhatFindsNoLine)
{
    auto two = Panel(2);
    two->SetData(Holder(9, 4, maptest::NOW + 10), {});
    EXPECT_EQ(Values(*two), (std::vector<std::string> { "+5%", "-3%" }));
    EXPECT_FALSE(two->lblBuffTitles[1].Get()->Text().empty());
    EXPECT_EQ(two->lblPlayerName.Get()->Text(), "Ann") << "the name alone";
    auto one = Panel(1);
    one->SetData(Holder(9, 4, maptest::NOW + 10), {});
    EXPECT_EQ(Values(*one), (std::vector<std::string> { "+5%" }));
    // The same panel is used again so that the "+5%" from before is there to be cleared.
    one->SetData(Holder(4, 4, maptest::NOW + 10), {});
    EXPECT_EQ(Values(*one), (std::vector<std::string> { "" })) << "no row: emptied";
}

// One panel goes through the cases in turn, with a single condition of the player button changed
// at a time: a holder, the place it was opened from and the kingdom in view.
TEST_F(ThroneKingBuffTest, TheTimeCountsDownAndStopsAndThePlayerButtonNeedsTheKingPageAtHome)
{
    // No effect lines at all, although title 9 has effects, so SetData must also cope with empty
    // lists.
    auto panel = Panel(0);
    panel->Show(1);
    panel->SetData(Holder(9, 4, maptest::NOW + 2), {});
    EXPECT_EQ(panel->lblLeftTime.Get()->Text(), "common.ending: 00:00:02");
    EXPECT_TRUE(panel->btnPlayerinfo.Get()->Object()->ActiveSelf());
    // Slightly more than a second, so that the one-second tick has surely run. The second step
    // passes the end, where the text is emptied and the timer cancelled.
    app.StepFor(1.05);
    EXPECT_EQ(panel->lblLeftTime.Get()->Text(), "common.ending: 00:00:01");
    app.StepFor(1.05);
    EXPECT_EQ(panel->lblLeftTime.Get()->Text(), "");
    EXPECT_FALSE(panel->IsInvoking("UpdateTime"));

    // An end that has already passed must give an empty text straight away, without waiting for a
    // tick and without showing a negative time.
    panel->SetData(Holder(9, 4, maptest::NOW - 5), {});
    EXPECT_EQ(panel->lblLeftTime.Get()->Text(), "") << "past its end at once";
    panel->SetData(Holder(9, 0, maptest::NOW + 50), {});
    EXPECT_FALSE(panel->btnPlayerinfo.Get()->Object()->ActiveSelf()) << "vacant";
    panel->Show(0);
    panel->SetData(Holder(9, 4, maptest::NOW + 50), {});
    EXPECT_FALSE(panel->btnPlayerinfo.Get()->Object()->ActiveSelf()) << "from a report or the profile";
    // Back to the king page first, so the kingdom alone can be the reason for the hidden button.
    panel->Show(1);
    ZRGameVO::CurrentKid = 2;
    panel->SetData(Holder(9, 4, maptest::NOW + 50), {});
    EXPECT_FALSE(panel->btnPlayerinfo.Get()->Object()->ActiveSelf()) << "another kingdom viewed";

    int closed = 0;
    // The closing callback belongs to one showing. The second Hide finds it used up, so the count
    // stays at 1 and the caller is not told twice.
    panel->SetData(Holder(9, 4, maptest::NOW + 50), [&] { ++closed; });
    panel->Hide();
    panel->Hide();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel->Object()->ActiveSelf());
}

}
