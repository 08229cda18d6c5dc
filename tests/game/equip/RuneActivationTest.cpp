// Activation and deactivation against the development server's replies: each reply swaps
// the registered bonuses of the rune sets.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "game/equip/RuneProxy.h"
#include "game/property/PropertyProxy.h"
#include "tests/game/equip/RuneFixture.h"
#include <map>
#include <string>

namespace {

using runetest::Source;

// Runs rune activation through real requests and replies, then checks which set bonuses are left
// in the property model. SetUp fills the rune and item tables and registers the proxies that the
// replies work on. Each test sends through Replies, which pumps until the wanted number of 13802
// replies is handled, and only then reads Registered.
class RuneActivationTest : public cataloguetest::CatalogueTest {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        gds->SetGDSText(GDS::GDS_rune, runetest::RUNES);
        gds->SetGDSText(GDS::GDS_items, runetest::RuneItems());
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<NetProxy>());
        facade.RegisterProxy(properties);
        facade.RegisterProxy(runes);
    }
    // The rune sets whose bonuses are registered, as "id:effect" in order.
    std::string Registered() const
    {
        // The map sorts by text and merges an effect found under several properties into one
        // entry.
        std::map<std::string, int> seen;
        for (const auto& [property, sources] : properties->effectDic)
            if (auto it = sources.find(static_cast<int32_t>(Source::RUNE_SET)); it != sources.end())
                for (const auto& [id, entry] : it->second)
                    seen[std::to_string(id) + ":" + std::to_string(static_cast<int64_t>(entry[1]))] = 1;
        std::string text;
        for (const auto& [line, _] : seen)
            text += (text.empty() ? "" : " ") + line;
        return text;
    }
    // Sends, then waits for that many replies of 13802.
    bool Replies(int count, const std::function<void()>& send)
    {
        // The count is taken before sending, so earlier replies do not satisfy the wait.
        const int before = handled[13802];
        send();
        return Pump([&] { return handled[13802] >= before + count; });
    }
    // The index is a position, not an id: Set(2) is the set with id 3.
    ZRClient::RuneSetPtr Set(size_t i) { return runes->runeSetList().at(i); }

    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<RuneProxy> runes { std::make_shared<RuneProxy>() };
};

TEST_F(RuneActivationTest, EachReplySwapsTheRegisteredSetsBonuses)
{
    // No request is made here; the active id is written directly and AddEffect registers set 1 as
    // the starting state.
    player->playerVO->activeRuneID = 1;
    runes->AddEffect();
    ASSERT_EQ(Registered(), "1:3010010 1:3010021");

    ASSERT_TRUE(Replies(1, [&] { runes->OnActivePlayerRune(Set(2)); }));
    EXPECT_EQ(Body(13802), R"({"group_id":3})");
    EXPECT_EQ(Registered(), "3:3010020");
    EXPECT_EQ(player->playerVO->activeRuneID, 3);

    // Activating the active set again does not switch it off.
    ASSERT_TRUE(Replies(1, [&] { runes->OnActivePlayerRune(Set(2)); }));
    EXPECT_EQ(Registered(), "3:3010020");

    // Deactivation uses the same command with group 0.
    ASSERT_TRUE(Replies(1, [&] { runes->OnUnActivePlayerRune(Set(2)); }));
    EXPECT_EQ(Body(13802), R"({"group_id":0})");
    EXPECT_EQ(Registered(), "");
    EXPECT_EQ(runes->registeredSet(), nullptr);
}

TEST_F(RuneActivationTest, TwoActivationsInFlightLeaveOnlyTheLastSetsBonuses)
{
    // Both requests leave before a reply is awaited, so the second reply must also clear what the
    // first registered.
    ASSERT_TRUE(Replies(2, [&] {
        runes->OnActivePlayerRune(Set(0));
        runes->OnActivePlayerRune(Set(1));
    }));
    EXPECT_EQ(Registered(), "2:2012010");
    EXPECT_EQ(runes->registeredSet(), Set(1));
}

}
