// The growth fund's, the seven-day and the dragon's seven-day claims apply the whole reward
// block of their reply, not only its items.
#include "tests/game/catalogue/CatalogueFixture.h"
#include <algorithm>
#include <functional>

namespace cataloguetest {
namespace {

class ClaimRewardsTest : public CatalogueTest {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        ResetModels();
        journal->lines.clear();
    }
};

// Items, and gold 1,500 with the rest of the resources.
constexpr const char* REWARDS = R"({"inventory":{"4001":2},"player_resource":{"food":7,"wood":0,"stone":0,"ore":0,"gold":1500}})";

TEST_F(ClaimRewardsTest, AClaimWhoseReplyCarriesGoldShowsItAtOnce)
{
    struct Case {
        const char* name;
        int32_t code;
        std::function<void(ClaimRewardsTest&)> call;
    };
    const Case cases[] = {
        { "a growth fund level", 13602, [](auto& t) { t.net.ClaimCastleAchievement(1, [](const auto&) { }); } },
        { "a seven-day login day", 13801, [](auto& t) { t.net.OnClaimSevenDaysItem(2, [](const auto&) { }, t.Busy()); } },
        { "a dragon's seven-day day", 13411, [](auto& t) { t.net.OnClaimDragonSevenDaysItem(0, 1, [](const auto&) { }); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModels();
        journal->lines.clear();
        server.SetReply(c.code, std::string(R"({"rewards":)") + REWARDS + "}");
        ASSERT_TRUE(Handled(c.code, [&] { c.call(*this); }));
        EXPECT_EQ(Resources(), "food 7 wood 0 gold 1500");
        EXPECT_EQ(Items(), "4001=2");
        EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "resource_change"), journal->lines.end()) << "the HUD hears of it";
    }
}

}
}
