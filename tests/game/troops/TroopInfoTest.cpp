// The troop information: the statistics and stars of the type shown, the arrows and dots
// through the list, and the avatar that loads per type.
#include "content/bundles/Bundles.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/troops/TroopGroup.h"
#include "game/troops/TroopInfo.h"
#include "game/troops/TroopInfoPage.h"
#include "tests/game/troops/TroopDialogFixture.h"
#include <map>

namespace trooptest {
namespace {

// Opens the information view over a family of three tiers and a chariot family of one, which gives
// a list to page through and a list without neighbours.
class TroopInfoTest : public TroopDialogTest {
public:
    void SetUp() override
    {
        TroopDialogTest::SetUp();
        Tables({ { .id = 1001, .level = 1, .attack = 10, .hp = 100 }, { .id = 1002, .level = 2, .attack = 20, .hp = 200 },
            { .id = 1003, .level = 3, .attack = 30, .hp = 300 }, { .id = 4001, .type = 4, .level = 1 } });
        // The 1200 is there for the owner label, which must group the digits as "1,200"; the other
        // types just need a record in the city.
        city->SeedTroops({ { "1001", 1200 }, { "1002", 1 }, { "1003", 1 }, { "4001", 1 } });
    }
    std::vector<ZRClient::TroopPtr> Family(TroopTypeConstants type) const
    {
        // The pointers are the city's own records, not copies, so setting totalCount here changes
        // the city's data as well. It is filled by hand because this helper does not go through
        // the troop proxy, which would add the marches' troops.
        std::vector<ZRClient::TroopPtr> list;
        for (const auto& t : city->City.troops)
            if (t->TroopType() == type) {
                t->totalCount = t->count;
                list.push_back(t);
            }
        return list;
    }
    std::shared_ptr<TroopInfo> OpenInfo(std::any troops, int32_t index)
    {
        // A std::any gives back its value only under the exact type stored, so the map type and
        // the int32_t index have to match what the dialog asks for. The troops stay an any of
        // their own, which lets a test pass something that is no list.
        Open(WindowID::TRAIN_TROOPS, ContentID::TROOP_INFO, std::any(std::map<std::string, std::any> { { "troops", troops }, { "index", index } }));
        return Current<TroopInfo>(WindowID::TRAIN_TROOPS);
    }
    static std::string Dots(const TroopInfo& view)
    {
        // One character for each of the four page points: "*" for the lit sprite and "." for
        // another, so "..*." means the third type is shown.
        std::string text;
        for (size_t i = 0; i < 4; ++i)
            text += view.points[i].Get()->SpriteName() == "common_lighton" ? "*" : ".";
        return text;
    }
    static std::string Stars(const TroopInfoPage::Stars& row)
    {
        // "-" is a hidden star, "h" a half one and "o" any other visible star. A half star must be
        // both flipped and filled to 0.5; comparing the float exactly works because 0.5 has an
        // exact binary form.
        std::string text;
        for (const auto& s : row) {
            auto star = s.Get();
            if (!star->Object()->ActiveSelf())
                text += "-";
            else if (star->GetFlip() == engine::UISprite::Flip::Horizontally && star->FillAmount() == 0.5f)
                text += "h";
            else
                text += "o";
        }
        return text;
    }
};

TEST_F(TroopInfoTest, ArrowsAndDotsFollowTheTypeShown)
{
    auto view = OpenInfo(Family(TroopTypeConstants::BARRACKS), 0);
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::TRAIN_TROOPS), "troops.1001.name");
    EXPECT_FALSE(Shown(view->btnLeft));
    EXPECT_TRUE(Shown(view->btnRight));
    EXPECT_EQ(Dots(*view), "*...");
    EXPECT_EQ(Text(view->troopInfo.Get()->txtOwner), "1,200");
    EXPECT_EQ(Text(view->troopInfo.Get()->lblAttack), "common.attack");
    view->OnRight();
    EXPECT_EQ(view->currentIndex, 1);
    EXPECT_EQ(Title(WindowID::TRAIN_TROOPS), "troops.1002.name");
    EXPECT_FALSE(Shown(view->btnRight)) << "hidden until the move ends";
    // Called by hand in place of the end of the move, which is when the arrows are worked out for
    // the new index.
    view->ShowArrows();
    EXPECT_TRUE(Shown(view->btnLeft));
    // Two steps from index 1 in a list of three: the first reaches index 2, the second has nowhere
    // to go and must leave it there.
    view->OnRight();
    view->OnRight();
    EXPECT_EQ(view->currentIndex, 2);
    view->ShowArrows();
    EXPECT_FALSE(Shown(view->btnRight));
    EXPECT_EQ(Dots(*view), "..*.");
    // A dot moves the avatar and the dots only; the title stays until an arrow or a drag.
    view->OnClickPagePoint(std::any(view->points[0].Get()->ObjectPtr()));
    EXPECT_EQ(view->currentIndex, 0);
    EXPECT_EQ(Dots(*view), "*...");
    EXPECT_EQ(view->group.Get()->vo->type_id, 1001);
    EXPECT_EQ(Title(WindowID::TRAIN_TROOPS), "troops.1003.name");
}

TEST_F(TroopInfoTest, OneTypeShowsNoArrowAndOneDotAndAnIndexOutsideIsClamped)
{
    // Index 5 in a list of one is brought back to 0, the last valid index, so the view never reads
    // past the list.
    auto view = OpenInfo(Family(TroopTypeConstants::CHARIOT), 5);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->currentIndex, 0);
    EXPECT_FALSE(Shown(view->btnLeft));
    EXPECT_FALSE(Shown(view->btnRight));
    EXPECT_EQ(Dots(*view), "*...");
}

TEST_F(TroopInfoTest, DataThatIsNoListOfTroopsShowsAnEmptyDialog)
{
    // Has to exist before the dialog opens, since the message is logged while the data is read.
    LogCapture log;
    auto view = OpenInfo(std::any(std::string("troops")), 0);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->troops.empty());
    EXPECT_FALSE(Shown(view->btnLeft));
    EXPECT_FALSE(Shown(view->btnRight));
    EXPECT_EQ(log.Count("TroopInfoMediator: the dialog data holds no troop records"), 1);
}

TEST_F(TroopInfoTest, RatingsShowHalfAStarForOddValues)
{
    struct Case {
        int32_t rating;
        const char* stars;
    };
    // Two points make one star: 7 gives three full stars, a half one for the odd point and a
    // hidden fifth. The cases share one row, so going from 10 to 1 also checks that stars left
    // from a higher rating are hidden again.
    const Case cases[] = { { 7, "oooh-" }, { 10, "ooooo" }, { 1, "h----" }, { 4, "oo---" }, { 0, "-----" } };
    auto view = OpenInfo(Family(TroopTypeConstants::BARRACKS), 0);
    ASSERT_TRUE(view);
    const auto& row = view->troopInfo.Get()->AttackStars;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rating);
        TroopInfoPage::SetStars(row, c.rating);
        EXPECT_EQ(Stars(row), c.stars);
    }
}

TEST_F(TroopInfoTest, TheAvatarFadesToTheNextTypeAndTheChariotsSitsLower)
{
    // Pictures are registered for 1001 and 4001 and left out for 1002, which is the type that must
    // end up with no texture.
    for (const char* id : { "1001", "4001" })
        engine::Resources::Register<engine::Texture2D>(std::string("Textures/localbundle/troop_avatar_") + id, std::make_shared<engine::Texture2D>(4, 4));
    auto view = OpenInfo(Family(TroopTypeConstants::BARRACKS), 0);
    ASSERT_TRUE(view);
    auto group = view->group.Get();
    ASSERT_TRUE(group);
    // Gives the loading and the fade time to finish before the texture is looked at.
    Advance(1);
    auto picture = group->img.Get();
    ASSERT_TRUE(picture->MainTexture());
    EXPECT_TRUE(Shown(group->platform));
    EXPECT_EQ(picture->ObjectPtr()->Parent()->LocalPosition().y, -426);

    // A type without an avatar shows none.
    view->OnRight();
    Advance(1);
    EXPECT_EQ(group->vo->type_id, 1002);
    EXPECT_FALSE(picture->MainTexture());

    // Sets the chariot on the avatar directly, as the open dialog pages through the barracks
    // family alone.
    group->SetData(Family(TroopTypeConstants::CHARIOT)[0]);
    Advance(1);
    EXPECT_TRUE(picture->MainTexture());
    // The chariot's parent object sits at -470 against -426 for infantry, 44 units lower.
    EXPECT_EQ(picture->ObjectPtr()->Parent()->LocalPosition().y, -470);
}

}
}
