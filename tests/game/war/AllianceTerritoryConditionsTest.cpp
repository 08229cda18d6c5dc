// The conditions dialog of the alliance city and the resource tower: which rows it fills
// with what the alliance has against what it needs, and which of them tick.
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/war/AllianceTerritoryTutorialView.h"
#include "tests/game/war/AllianceTerritoryFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"

namespace {

using namespace territorytest;

class AllianceTerritoryConditionsTest : public TerritoryTest {
protected:
    // Closes what is open and lets a frame pass first, so each call reads a dialog filled anew.
    // The type id travels in the std::any as int32_t and decides which conditions are shown.
    std::shared_ptr<AllianceTerritoryTutorialView> Open(int32_t typeId)
    {
        frame->CloseAllOpenWindows();
        app.Step();
        ZRFrameManager::Open(WindowID::ALLIANCE_TERRITORY_TUTORIAL_DIALOG, ContentID::ALLIANCE_TERRITORY_TUTORIAL_CONTENT, std::any(typeId),
            WindowStyle::POP_ALLIANCE_WINDOW);
        app.Step();
        return Current<AllianceTerritoryTutorialView>(WindowID::ALLIANCE_TERRITORY_TUTORIAL_DIALOG);
    }
    // The shown rows, "index icon: text = value" with " ok" when ticked.
    static std::vector<std::string> Rows(const AllianceTerritoryTutorialView& view)
    {
        // The index in front is the row's place in the view. Hidden rows are skipped without
        // renumbering, so a gap in the shown rows would be seen.
        std::vector<std::string> rows;
        for (size_t i = 0; i < AllianceTerritoryTutorialView::ROWS; ++i)
            if (Shown(view.conditions[i]))
                rows.push_back(std::to_string(i) + " " + view.icons[i].Get()->SpriteName() + ": " + Text(view.lblDescs[i]) + " = " + Text(view.lblValues[i])
                    + (Shown(view.sprOKs[i]) ? " ok" : ""));
        return rows;
    }
    void Seed(const std::string& reply)
    {
        // The reply has to be in place before the request goes out; the frame after it lets the
        // territory take the answer in before a dialog is opened.
        server.SetReply(16201, reply);
        SentBy([this] { territory->GetAllianceBuildingInfo(std::vector<int32_t> { 1, 3 }); });
        app.Step();
    }
};

TEST_F(AllianceTerritoryConditionsTest, AFlagShowsNothing)
{
    // Type 2 has no conditions, so rows, texts and window title all stay empty.
    auto view = Open(2);
    ASSERT_TRUE(view);
    EXPECT_TRUE(Rows(*view).empty());
    EXPECT_EQ(Text(view->lblTitle), "");
    EXPECT_EQ(Text(view->lblDesc), "");
    EXPECT_EQ(Title(WindowID::ALLIANCE_TERRITORY_TUTORIAL_DIALOG), "");
    for (const auto& tick : view->sprOKs)
        EXPECT_FALSE(Shown(tick)) << "ticks start hidden";
}

TEST_F(AllianceTerritoryConditionsTest, TheTowersCityRowTicksOnlyForAFinishedCityInAnOpenTerritory)
{
    // Only the territory reply changes between the cases, so these two rows stay the same:
    // research 0 of 0 ticks, gift level 1 of 5 does not.
    const std::vector<std::string> rest { "1 alliance_tech: common.alliancetechlevel = common.lv0/common.lv0 ok",
        "2 alliance_gift: dialogs.alliancegift.title = Lv.1/Lv.5" };
    // The value names what is required and not what the alliance has, so it says finished even for
    // an unfinished city; only the tick tells the cases apart.
    const std::string city = "0 alliance_city: common.alliancecity.name = common.alliancecity.finished";
    struct Case {
        const char* name;
        std::string reply;
        bool ticks;
    };
    // The closed case has a finished city but passes 0 as the second argument of Reply, which
    // closes the territory. So a finished city is not enough by itself.
    for (const auto& c : { Case { "closed", Reply({ Finished(300, 1, 120, 220, 1000) }, 0), false },
             Case { "unfinished", Reply({ Building(300, 1, 120, 220, R"(,"place_time":)" + Now(-100)) }), false },
             Case { "finished", Reply({ Finished(300, 1, 120, 220, 1000) }), true } }) {
        SCOPED_TRACE(c.name);
        Seed(c.reply);
        auto view = Open(3);
        ASSERT_TRUE(view);
        std::vector<std::string> expected { city + (c.ticks ? " ok" : "") };
        expected.insert(expected.end(), rest.begin(), rest.end());
        EXPECT_EQ(Rows(*view), expected);
        EXPECT_EQ(Text(view->lblTitle), "common.allianceresourcetower.name");
        EXPECT_EQ(Text(view->lblDesc), "common.openalliancecity.tip typename=common.allianceresourcetower.name");
    }
}

TEST_F(AllianceTerritoryConditionsTest, TheCityTicksAPowerEqualToTheRequirementButNotOneMemberShort)
{
    // The two values sit at the edge of their conditions: power exactly equal to the requirement
    // ticks, while 59 of 60 members does not. Research at 0 of 20 stays without a tick as well.
    alliance->alliance->Power = 10000000;
    alliance->alliance->MemberCount = 59;
    auto view = Open(1);
    ASSERT_TRUE(view);
    EXPECT_EQ(Rows(*view), (std::vector<std::string> { "0 alliance_tech: common.alliancetechlevel = common.lv0/common.lv20",
                               "1 alliance_power: common.alliancepower = 10,000,000/10,000,000 ok",
                               "2 alliance_membercount: common.alliancemembercount = 59/60" }));
    EXPECT_EQ(Text(view->lblTitle), "common.alliancecity.name");
    EXPECT_EQ(Text(view->lblDesc), "common.openalliancecity.tip typename=common.alliancecity.name");
}

}
