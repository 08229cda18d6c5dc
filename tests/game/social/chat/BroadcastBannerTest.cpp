/*
 * Checks broadcast banners from the notice or chat line that causes them to the label on screen.
 * BroadcastProxy turns a notice into a BroadCastVO, the toaster factory shows it in its grid or
 * queues it, and each ZRBroadcast removes itself when its text has looped often enough. The tests
 * read banners back from the grid, and use a recording mediator where the converted values matter
 * more than the picture. Time moves only by stepping the app, so lifetimes can be checked to a
 * fraction of a second.
 */
#include "content/GDSManager.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/text/ChatText.h"
#include "engine/ui/UIGrid.h"
#include "game/social/chat/BroadcastProxy.h"
#include "game/social/chat/ChatConstants.h"
#include "game/social/chat/ChatProxy.h"
#include "net/records/PushRecords.h"
#include "game/social/chat/ChatTemplates.h"
#include "game/social/chat/ZRBroadcast.h"
#include "tests/game/GameFakes.h"
#include "tests/support/OutsideTexts.h"
#include "tests/ui/FrameFixture.h"
#include "ui/toast/ToasterFactory.h"
#include <boost/json/value.hpp>
#include <gtest/gtest.h>

namespace {

// Adds the broadcast model and a recording mediator to a built screen, so a broadcast is both
// shown in the grid and kept in banners->shown.
class BroadcastBannerTest : public uitest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        ChatTemplates::Register();
        factory = screen->toaster_factory.Get();
        // A failed assertion leaves SetUp at once, so the template is not assigned through a null
        // factory.
        ASSERT_TRUE(factory);
        // The screen was built before the banner's template was registered here.
        factory->Broadcast = engine::Resources::LoadTemplate(std::string(FrameTemplates::BROADCAST));
        ZR::MVC::Facade::Instance().RegisterProxy(broadcasts);
        ZR::MVC::Facade::Instance().RegisterMediator(banners);
    }
    void TearDown() override
    {
        Service<II18n>::Install(nullptr);
        FrameFixture::TearDown();
    }
    // Returns the banners in the order of the grid's children, skipping any child without the
    // component, so index 0 is the one shown longest and back() the latest.
    std::vector<std::shared_ptr<ZRBroadcast>> Shown() const
    {
        std::vector<std::shared_ptr<ZRBroadcast>> out;
        auto grid = factory->grid.Get();
        for (int i = 0; i < grid->Object()->ChildCount(); ++i)
            if (auto banner = grid->Object()->GetChild(i)->GetComponent<ZRBroadcast>())
                out.push_back(banner);
        return out;
    }
    std::vector<std::string> ShownTexts() const
    {
        std::vector<std::string> out;
        for (const auto& banner : Shown())
            out.push_back(banner->broadcast.content);
        return out;
    }

    std::shared_ptr<ToasterFactory> factory;
    std::shared_ptr<BroadcastProxy> broadcasts { std::make_shared<BroadcastProxy>() };
    std::shared_ptr<gametest::Banners> banners { std::make_shared<gametest::Banners>() };
};

TEST_F(BroadcastBannerTest, TwoBannersShowAtOnceAndTheRestWaitInOrder)
{
    // The two -1 values mean that the banner has no place on the map.
    for (const char* text : { "a", "the second banner", "third", "fourth" })
        broadcasts->ShowBroadcast(BroadCastVO(text, -1, -1));
    EXPECT_EQ(ShownTexts(), (std::vector<std::string> { "a", "the second banner" }));
    EXPECT_EQ(factory->broadcast_queue.size(), 2u);
    EXPECT_EQ(Shown()[0]->Object()->Name(), "1");
    // "a" is the shortest: it goes first, and "third" takes its place.
    const float life = Shown()[0]->looptext.Get()->duration * 3;
    app.StepFor(life + 0.1);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string> { "the second banner", "third" }));
    EXPECT_EQ(factory->broadcast_queue.size(), 1u);
    // Long enough for the remaining banners to run out, including "fourth", which starts only when
    // a place is free.
    app.StepFor(120);
    EXPECT_TRUE(ShownTexts().empty());
    EXPECT_TRUE(factory->broadcast_queue.empty());
}

TEST_F(BroadcastBannerTest, ABannerLivesItsFirstPassTimesTheLoopCount)
{
    broadcasts->ShowBroadcast(BroadCastVO("wide", -1, -1));
    auto banner = Shown().at(0);
    auto label = banner->lblContent.Get();
    // A 300-wide label at x 0: its first pass takes 5 s, three of them 15 s.
    label->SetOverflow(engine::UILabel::Overflow::ShrinkContent);
    label->SetWidth(300);
    label->Object()->SetLocalPosition({ 0, 0, 0 });
    // Shown again because the duration is worked out in Show, from the width and position just
    // set.
    banner->Show(BroadCastVO("wide", -1, -1));
    EXPECT_FLOAT_EQ(banner->looptext.Get()->duration, 5);
    // 14.9 s is just short of the 15 s life and the 0.2 s that follow pass it, which pins the end
    // to within that gap.
    app.StepFor(14.9);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(banner->IsInvoking("OnDelete"));
    app.StepFor(0.2);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(BroadcastBannerTest, CoordinatesBecomeLinksToTheMap)
{
    const std::string marker(Utils::COORD_LINK_MARKER);
    struct Case {
        std::string content, label;
    };
    // Both "123:456" and "5,7" count as places, and the link carries the two numbers after the
    // marker as *x*y. Digits joined to a letter, as in "x12:5", are left as text.
    const Case cases[] = {
        { "meet at 123:456 then 5,7", "[EBE9E5FF]meet at [url=" + marker + "*123*456][u][00519d]123:456[-][/u][/url] then [url=" + marker
                  + "*5*7][u][00519d]5,7[-][/u][/url]" },
        { "800:100", "[EBE9E5FF]800:100" }, // east of this kingdom, and never its tail (0, 100)
        { "x12:5 or 7:8", "[EBE9E5FF]x12:5 or [url=" + marker + "*7*8][u][00519d]7:8[-][/u][/url]" },
        { "no place", "[EBE9E5FF]no place" },
    };
    for (const auto& c : cases) {
        broadcasts->ShowBroadcast(BroadCastVO(c.content, -1, -1));
        EXPECT_EQ(Shown().back()->lblContent.Get()->Text(), c.label) << c.content;
        // Removed by hand and stepped once, so that the next case finds its own banner and not a
        // queue.
        Shown().back()->OnDelete();
        app.Step();
    }
}

TEST_F(BroadcastBannerTest, ANoticesArgumentsAreConvertedKeyByKey)
{
    using boost::json::value;
    // Numbers and numeric strings both serve as coordinates, and 30.0 prints as 30. The two ids
    // are replaced by names, which are empty here. The fake texts print the key followed by its
    // arguments, so the whole conversion can be read from one string.
    broadcasts->ParseBroadcast("broadcast.king",
        { { "x", value(120) }, { "y", value("455") }, { "left_seconds", value(30.0) }, { "title_id", value(1) }, { "chest_id", value(999999) },
            { "name", value("Rex") }, { "power", value(12) } });
    ASSERT_EQ(banners->shown.size(), 1u);
    EXPECT_EQ(banners->shown[0].x, 120);
    EXPECT_EQ(banners->shown[0].y, 455);
    EXPECT_EQ(banners->shown[0].content, "broadcast.king left_seconds=30 name=Rex pack_name= power=12 title_name= x=120 y=455");

    // Numbers that are not whole leave their entry out; the banner still shows.
    broadcasts->ParseBroadcast("broadcast.bad", { { "x", value(1.5) }, { "y", value("north") }, { "chest_id", value(true) } });
    ASSERT_EQ(banners->shown.size(), 2u);
    // An entry that cannot be converted leaves the coordinate at its default of -1 and does not
    // stop the notice.
    EXPECT_EQ(banners->shown[1].x, -1);
    EXPECT_EQ(banners->shown[1].y, -1);
    EXPECT_EQ(banners->shown[1].content, "broadcast.bad");
    EXPECT_EQ(BroadCastVO().x, -1);
    EXPECT_EQ(BroadCastVO().content, "");
}


TEST_F(BroadcastBannerTest, WhatPlayersWrotePrintsAsTypedInTheBanner)
{
    auto chat = std::make_shared<ChatProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(chat);
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        // A notice naming a player, and a kingdom line sent as a broadcast.
        broadcasts->ParseBroadcast("broadcast.king", { { "name", boost::json::value(typed) } });
        ZRServer::ChatServerVO line;
        line.player_id = 7;
        line.player_name = typed;
        line.alliance_name = typed;
        // The prefix is what makes a kingdom chat line appear as a banner as well.
        line.msg = std::string(ChatConstants::PUSH_BROADCAST) + typed;
        chat->SeedKingdomMsg(line);
        const auto shown = Shown();
        // Two is also the number shown at once, so neither banner is waiting in the queue; the
        // notice comes first and the chat line second.
        ASSERT_EQ(shown.size(), 2u);
        for (const auto& banner : shown) {
            const auto& label = *banner->lblContent.Get();
            EXPECT_TRUE(testsupport::PrintsAsTyped(label, typed)) << label.Text();
            banner->OnDelete();
        }
        // The chat line reads as alliance, name and message: with "ab" typed for all three,
        // "(ab)ab: ab".
        EXPECT_NE(testsupport::Printed(*shown[1]->lblContent.Get()).find("(" + typed + ")" + typed + ": " + typed), std::string::npos);
        // The step lets the deleted banners leave the grid before the next text is tried.
        app.Step();
    }
    ZR::MVC::Facade::Instance().RemoveProxy(ChatProxy::NAME);
}
}
