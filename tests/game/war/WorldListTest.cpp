// The kingdom list: every listed kingdom's item filled from the server list (labels, king
// and flag), cleared on closing, and a tap that closes the list and moves the map to another
// known kingdom.
#include "core/constants/ColorConstants.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "core/scene/WorldNotication.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/catalogue/ServerProxy.h"
#include "game/mainscene/SceneProxy.h"
#include "game/war/WorldList.h"
#include "game/war/WorldListItem.h"
#include "game/war/WorldListMediator.h"
#include "game/war/WorldListTemplate.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/OutsideTexts.h"
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Obj = std::shared_ptr<engine::SceneObject>;

// Sets the id, name, open status and population; the king and throne contest fields keep their
// defaults unless a test fills them in afterwards.
std::shared_ptr<ZRClient::ServerVO> Kingdom(int32_t id, std::string name, int32_t open, int32_t population)
{
    auto k = std::make_shared<ZRClient::ServerVO>();
    k->world_id = id;
    k->world_name = std::move(name);
    k->open_status = open;
    k->population = population;
    return k;
}

class WorldListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The facade is one object for the whole process, so whatever an earlier test registered
        // has to go before this test's proxies and mediators come in.
        testsupport::EmptyFacade();
        // Texts come back as their own keys, which is why the expected labels read
        // "worldlist.public" or "common.kingdom" instead of real words.
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        // kid is the player's own kingdom and CurrentKid the one on view. Both start at 1, so a
        // tap on world_0 is a tap on the kingdom already viewed.
        ZRGameVO::kid = 1;
        ZRGameVO::CurrentKid = 1;
        auto crowned = Kingdom(2, "East", 2, 3);
        crowned->has_throne_contest = 1;
        crowned->king_alliance_name = "Crown";
        crowned->king_player_name = "Rex";
        crowned->king_flag = 5;
        // The ids have gaps on purpose: 1, 2 and 5 give world_0, world_1 and world_4, with nothing
        // between. Kingdom 5 has an empty name, which brings out the fallback label
        // "common.kingdom #5".
        servers->servers = { Kingdom(1, "North", 1, 1), crowned, Kingdom(5, "", 1, 0) };
        auto& facade = ZR::MVC::Facade::Instance();
        // The server list must be filled and registered before Build runs, because the builder is
        // handed the root alone and makes its items from the kingdoms listed by then.
        facade.RegisterProxy(servers);
        facade.RegisterProxy(std::make_shared<SceneProxy>());
        facade.RegisterMediator(jumps);
        facade.RegisterMediator(closes);
        root = engine::SceneObject::Create("UI Root");
        list = WorldListTemplate::Build(root);
        view = list->GetComponent<WorldList>();
        // Listed after the list was built: it has no item.
        servers->servers.push_back(Kingdom(3, "South", 1, 2));
    }
    void TearDown() override
    {
        // The scene goes first, while the facade and the text service are still in place for
        // anything that runs as the list is destroyed.
        engine::SceneObject::DestroyImmediate(root);
        testsupport::EmptyFacade();
        Service<II18n>::Install(nullptr);
        engine::Resources::Clear();
        // The two ids are static and outlive the test, so they go back to the values the next one
        // starts from.
        ZRGameVO::kid = 1;
        ZRGameVO::CurrentKid = 1;
    }

    // Shown as the HUD shows it: its mediator registers then.
    void Show() { list->SetActive(true); }

    // Gives null when the layer has no object of that name, which tests use to show that a kingdom
    // got no item.
    Obj Item(const std::string& name) const { return view->worldLayer.Get()->Find(name); }
    std::shared_ptr<WorldListItem> ItemView(const std::string& name) const
    {
        auto item = Item(name);
        return item ? item->GetComponent<WorldListItem>() : nullptr;
    }
    // "(none)" keeps a label that was not made, or is already destroyed, apart from one that
    // exists with empty text.
    static std::string Text(const engine::Weak<engine::UILabel>& label) { return label ? label.Get()->Text() : "(none)"; }
    // Needs both the item and its holder to exist, since neither lookup is checked. It cannot be
    // asked about world_2, nor about an item whose holder a test has destroyed.
    int HolderChildren(const std::string& name) const { return Item(name)->Find(WorldListItem::HOLDER)->ChildCount(); }

    // Declared first, so it is built before the other members and destroyed after them. No test
    // here steps a frame, so each expected change has to happen within the call that causes it.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<ServerProxy> servers { std::make_shared<ServerProxy>() };
    std::shared_ptr<gametest::Jumps> jumps { std::make_shared<gametest::Jumps>() };
    // Records the close notification by name; comparing the whole list with a single entry also
    // proves that it was sent exactly once.
    std::shared_ptr<gametest::Names> closes { std::make_shared<gametest::Names>(std::vector<std::string> { std::string(WorldNotication::EXIT_WORLD) }) };
    Obj root, list;
    std::shared_ptr<WorldList> view;
};

TEST_F(WorldListTest, TheBuilderMakesAnItemForEachListedKingdomNamedByItsIdMinusOne)
{
    for (const char* name : { "world_0", "world_1", "world_4" }) {
        auto item = Item(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_NE(item->GetComponent<WorldListItem>(), nullptr) << name;
        EXPECT_NE(item->Find(WorldListItem::HOLDER), nullptr) << name;
    }
    // Kingdom 3 would be world_2, but it joined the server list after the build.
    EXPECT_EQ(Item("world_2"), nullptr);
    EXPECT_FALSE(list->ActiveSelf()) << "hidden until the HUD shows it";
    EXPECT_FALSE(ZR::MVC::Facade::Instance().HasMediator(std::string(WorldListMediator::NAME)));
}

// ItemName and KingdomOf are inverses for positive ids: 5 becomes "world_4", and "world_4" is read
// back as 4 + 1 = 5.
TEST_F(WorldListTest, ItemNamesAndTheirKingdoms)
{
    EXPECT_EQ(WorldList::ItemName(5), "world_4");
    EXPECT_EQ(WorldList::ItemName(-5), "world_4") << "the absolute value of the id";
    EXPECT_EQ(WorldList::ItemName(1), "world_0");
    // The number must follow "world_" directly and run to the end of the name. The id is that
    // number plus one and must fit in int32_t: 2147483646 gives 2147483647, the largest value,
    // while 2147483647 would overflow and gives no kingdom. The 20-digit name is too long even for
    // 64 bits.
    const std::vector<std::pair<std::string, std::optional<int32_t>>> cases {
        { "world_4", 5 }, { "world_0", 1 }, { "world_", std::nullopt }, { "world_x", std::nullopt }, { "world_4x", std::nullopt },
        { "kingdom_4", std::nullopt }, { "world", std::nullopt }, { "world_99999999999", std::nullopt }, { "world_ 4", std::nullopt },
        { "world_99999999999999999999", std::nullopt }, { "world_2147483647", std::nullopt }, { "world_2147483646", 2147483647 },
    };
    for (const auto& [name, kid] : cases)
        EXPECT_EQ(WorldList::KingdomOf(name), kid) << name;
}

TEST_F(WorldListTest, RegistrationAttachesTheCloseAndFillsOnce)
{
    // Activating the list is enough to register its mediator and fill the items; no ENTER_WORLD is
    // sent here.
    Show();
    EXPECT_TRUE(ZR::MVC::Facade::Instance().HasMediator(std::string(WorldListMediator::NAME)));
    EXPECT_EQ(Text(ItemView("world_0")->worldName), "North #1");
    view->Close();
    EXPECT_EQ(closes->seen, std::vector<std::string> { "exitworldnotification" });
    EXPECT_EQ(HolderChildren("world_0"), 0) << "the closing empties it";
}

TEST_F(WorldListTest, EachKingdomsItemShowsItsNameKingStateAndFlag)
{
    Show();
    struct Case {
        std::string item, name, king, state;
        std::optional<std::string> flag;
    };
    // Open status 1 reads as public and 2 as protected; population 0, 1 and 3 read as low, medium
    // and veryhigh, each with its own colour code. Kingdom 2 has a king, so his alliance "Crown"
    // stands in place of "East". Without a king the king label holds a single space and no flag is
    // made.
    const std::vector<Case> cases {
        { "world_0", "North #1", " ", "worldlist.public\ncommon.population: [fff843]worldlist.medium", std::nullopt },
        { "world_1", "Crown #2", "common.thronetitle.gw: Rex", "worldlist.protected\ncommon.population: [ff6815]worldlist.veryhigh", "fr" },
        { "world_4", "common.kingdom #5", " ", "worldlist.public\ncommon.population: [66ff71]worldlist.low", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto item = ItemView(c.item);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Text(item->worldName), c.name);
        EXPECT_EQ(Text(item->worldKing), c.king);
        EXPECT_EQ(Text(item->worldState), c.state);
        EXPECT_EQ(static_cast<bool>(item->flag), c.flag.has_value());
        if (c.flag) {
            EXPECT_EQ(item->flag.Get()->SpriteName(), *c.flag);
        }
    }
}

TEST_F(WorldListTest, TheKingsAllianceAndNamePrintAsTyped)
{
    Show();
    // This is the same record the list reads, so changing it here shows at the next fill.
    auto crowned = servers->GetServerById(2);
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        crowned->king_alliance_name = typed;
        crowned->king_player_name = typed;
        // The labels do not follow the record by themselves; this notification makes the list fill
        // its items again.
        DefaultNotication::Send(DefaultNotication::UPDATE_SERVER_FLAG);
        auto item = ItemView("world_1");
        // The whole line is compared, so the fixed " #2" is checked to survive next to whatever
        // the alliance typed.
        EXPECT_TRUE(testsupport::PrintsAsTyped(*item->worldName.Get(), typed + " #2")) << Text(item->worldName);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*item->worldKing.Get(), "common.thronetitle.gw: " + typed)) << Text(item->worldKing);
    }
}

TEST_F(WorldListTest, TheLabelsAndTheFlagAreMadeUnderBtnWorldAsTheListDrawsThem)
{
    Show();
    // The one item with a king, and so the one that carries all three labels and a flag.
    auto item = ItemView("world_1");
    auto holder = Item("world_1")->Find(WorldListItem::HOLDER);
    auto state = item->worldState.Get();
    auto king = item->worldKing.Get();
    auto name = item->worldName.Get();
    ASSERT_TRUE(state && king && name);
    for (const auto& label : { state, king, name }) {
        SCOPED_TRACE(label->Object()->Name());
        EXPECT_EQ(label->Object()->Parent(), holder.get());
        EXPECT_EQ(label->EffectStyle(), engine::UILabel::Effect::Outline);
        EXPECT_EQ(label->EffectColor(), RgbColor(0x061B12));
        EXPECT_EQ(label->GetPivot(), engine::UIWidget::Pivot::Bottom);
        EXPECT_EQ(label->GetAlignment(), engine::UILabel::Alignment::Automatic);
        EXPECT_EQ(label->GetOverflow(), engine::UILabel::Overflow::ResizeFreely);
        EXPECT_FALSE(label->ApplyGradient());
        EXPECT_EQ(label->Depth(), 5);
        EXPECT_EQ(label->Object()->LocalScale(), (engine::Vector3 { 1, 1, 1 }));
    }
    EXPECT_EQ(state->FontSize(), 18);
    EXPECT_EQ(state->GetColor(), RgbColor(0xFFF3DE));
    EXPECT_EQ(state->Object()->LocalPosition(), (engine::Vector3 { 0, -110, 0 }));
    EXPECT_EQ(king->FontSize(), 24);
    EXPECT_EQ(king->GetColor(), RgbColor(0xFF6815));
    EXPECT_EQ(name->FontSize(), 24);
    EXPECT_EQ(name->GetColor(), RgbColor(0xFFF3DE));
    // Each bottom on the top of the one below.
    EXPECT_EQ(king->BottomAnchor.target.Get(), state->ObjectPtr());
    // A relative of 1 is the target's top edge; 0 would be its bottom.
    EXPECT_EQ(king->BottomAnchor.relative, 1);
    // The labels are siblings at scale 1, so rect edge plus local y can be compared directly. With
    // the state label at y -110 and a height of h, the king label's bottom has to lie at -110 + h.
    EXPECT_FLOAT_EQ(king->LocalRect().bottom + king->Object()->LocalPosition().y, state->LocalRect().top + state->Object()->LocalPosition().y);
    EXPECT_EQ(name->BottomAnchor.target.Get(), king->ObjectPtr());
    EXPECT_FLOAT_EQ(name->LocalRect().bottom + name->Object()->LocalPosition().y, king->LocalRect().top + king->Object()->LocalPosition().y);

    auto flag = item->flag.Get();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->Object()->Name(), "flag");
    EXPECT_EQ(flag->Object()->Parent(), holder.get());
    ASSERT_NE(flag->Atlas(), nullptr);
    EXPECT_EQ(flag->Atlas()->Name(), "Atlas/kingflagref");
    EXPECT_TRUE(flag->IsValid()) << "the atlas has every flag";
    EXPECT_EQ(flag->Object()->LocalPosition(), (engine::Vector3 { 0, 70, 0 }));
    EXPECT_EQ(flag->GetType(), engine::UISprite::Type::Simple);
    EXPECT_EQ(flag->GetFlip(), engine::UISprite::Flip::Nothing);
    EXPECT_EQ(flag->GetPivot(), engine::UIWidget::Pivot::Center);
    // One above the labels' depth of 5, so the flag draws over them where they overlap.
    EXPECT_EQ(flag->Depth(), 6);
    EXPECT_EQ(flag->Width(), 80);
    EXPECT_EQ(flag->Height(), 54);
}

TEST_F(WorldListTest, TheBorderSitsOnTheViewedKingdomAndTheMarkerOnTheOwn)
{
    // Set before the list is shown, because the fill places the border from the CurrentKid it
    // finds then.
    ZRGameVO::CurrentKid = 5;
    Show();
    EXPECT_EQ(view->border.Get()->LocalPosition(), Item("world_4")->LocalPosition());
    EXPECT_EQ(view->playerPosition.Get()->LocalPosition(), Item("world_0")->LocalPosition());
    ZRGameVO::CurrentKid = 3; // no item: the border stays
    view->SetData();
    EXPECT_EQ(view->border.Get()->LocalPosition(), Item("world_4")->LocalPosition());
}

TEST_F(WorldListTest, AKingdomWithoutAnItemOrWithoutItsHolderIsSkipped)
{
    // The item and its WorldListItem stay; what goes is the object under which the labels would be
    // made.
    engine::SceneObject::DestroyImmediate(Item("world_4")->Find(WorldListItem::HOLDER));
    // A null entry, behind kingdom 3 which has no item: the fill has to pass over both and still
    // finish the others.
    servers->servers.push_back(nullptr);
    Show();
    EXPECT_EQ(Text(ItemView("world_0")->worldName), "North #1");
    EXPECT_EQ(Text(ItemView("world_1")->worldName), "Crown #2");
    EXPECT_FALSE(ItemView("world_4")->worldName);
    EXPECT_EQ(Item("world_2"), nullptr) << "nothing made for kingdom 3";
    // Emptying walks the same incomplete list, so it too must get past the missing holder and the
    // null entry.
    view->ClearData();
    EXPECT_EQ(HolderChildren("world_1"), 0);
}

TEST_F(WorldListTest, ClosingDestroysTheLabelsAndFlagsAndTheNextOpeningMakesThemAgain)
{
    Show();
    // A strong pointer, so the label object can still be asked whether it was destroyed once the
    // item's weak reference has gone empty.
    auto before = ItemView("world_1")->worldName.Get();
    // Three labels and the flag.
    EXPECT_EQ(HolderChildren("world_1"), 4);
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<WorldNotication>(WorldNotication::EXIT_WORLD));
    for (const char* item : { "world_0", "world_1", "world_4" })
        EXPECT_EQ(HolderChildren(item), 0) << item;
    EXPECT_TRUE(before->IsDestroyed());
    EXPECT_FALSE(ItemView("world_1")->flag);
    // ENTER_WORLD alone fills the items again; the list is not activated a second time.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<WorldNotication>(WorldNotication::ENTER_WORLD));
    EXPECT_EQ(HolderChildren("world_1"), 4);
    EXPECT_EQ(Text(ItemView("world_1")->worldName), "Crown #2");
}

TEST_F(WorldListTest, ANewKingsFlagRefillsTheListAndAFallenKingLeavesTheFlagWhileItIsOpen)
{
    Show();
    auto crowned = servers->GetServerById(2);
    // Flag 1 is the sprite "us", where SetUp's flag 5 was "fr".
    crowned->king_flag = 1;
    DefaultNotication::Send(DefaultNotication::UPDATE_SERVER_FLAG);
    auto item = ItemView("world_1");
    EXPECT_EQ(item->flag.Get()->SpriteName(), "us");
    // Clearing the player name alone ends the reign: the label returns to "East" although the
    // alliance name is still "Crown".
    crowned->king_player_name.clear();
    DefaultNotication::Send(DefaultNotication::UPDATE_SERVER_FLAG);
    EXPECT_EQ(Text(item->worldKing), " ");
    EXPECT_EQ(Text(item->worldName), "East #2");
    ASSERT_TRUE(item->flag);
    EXPECT_EQ(item->flag.Get()->SpriteName(), "us") << "left from the earlier fill";
    // Both refills reused the existing labels and flag. A fill that made new ones would leave more
    // than 4 children under the holder.
    EXPECT_EQ(HolderChildren("world_1"), 4) << "nothing made twice";
}

// A tap on the item's button (as the user's) closes the list; only another known kingdom
// moves the view and the map there, with the tile menu at the middle cell.
TEST_F(WorldListTest, ATapClosesTheListAndMovesTheMapOnlyToAnotherKnownKingdom)
{
    Show();
    // Unlisted kingdom 8 and names that are no kingdom's.
    for (const char* name : { "world_7", "world_x", "worldx" }) {
        // Made after the fill and without a holder, so these items have a name and a position but
        // no button.
        auto stray = engine::SceneObject::Create(name, view->worldLayer.Get());
        stray->SetLocalPosition({ 900, 900, 0 });
        stray->AddComponent<WorldListItem>();
    }
    struct Case {
        std::string item;
        int32_t currentAfter;
        std::vector<std::string> jumps;
    };
    // The rows run in order and share CurrentKid, so each starts where the last one ended: 1 until
    // world_4 is tapped, then 5, where a second tap on world_4 moves nothing, then back to 1.
    const std::vector<Case> cases {
        { "world_0", 1, {} }, // the kingdom viewed
        { "world_7", 1, {} },
        { "world_x", 1, {} },
        { "worldx", 1, {} },
        { "world_4", 5, { "5:399,399 menu" } },
        { "world_4", 5, {} }, // now the viewed one
        { "world_0", 1, { "1:399,399 menu" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Both records are emptied so that each row is judged by its own tap.
        jumps->seen.clear();
        closes->seen.clear();
        auto item = Item(c.item);
        // Closing empties the holder but leaves it in place, so listed items can be tapped again
        // in later rows. Strays have none, and their OnClick is called directly.
        auto holder = item->Find(WorldListItem::HOLDER);
        if (holder)
            EXPECT_TRUE(engine::UICamera::Notify(holder.get(), "OnClick"));
        else
            item->GetComponent<WorldListItem>()->OnClick();
        EXPECT_EQ(closes->seen, std::vector<std::string> { "exitworldnotification" });
        EXPECT_EQ(ZRGameVO::CurrentKid, c.currentAfter);
        EXPECT_EQ(jumps->seen, c.jumps);
        // The border goes to the tapped item in every row, even for a name that is no known
        // kingdom's and leaves CurrentKid as it was.
        EXPECT_EQ(view->border.Get()->LocalPosition(), item->LocalPosition());
    }
}

TEST_F(WorldListTest, ATapArgumentThatIsNoItemDoesNothing)
{
    Show();
    const auto at = view->border.Get()->LocalPosition();
    // The argument is type-erased, so three things can go wrong: no value at all, a value of
    // another type, and the right pointer type holding null. Each must return before the close is
    // sent or the border moves.
    view->OnClickItem(std::any {});
    view->OnClickItem(std::any(42));
    view->OnClickItem(std::any(std::shared_ptr<WorldListItem> {}));
    EXPECT_TRUE(closes->seen.empty());
    EXPECT_EQ(view->border.Get()->LocalPosition(), at);
}

TEST_F(WorldListTest, ARemovedMediatorNoLongerHearsTheClose)
{
    Show();
    ZR::MVC::Facade::Instance().RemoveMediator(std::string(WorldListMediator::NAME));
    view->Close();
    // The recorder is still registered, so its silence shows that the exit notification is sent by
    // the list's mediator and not by the view's Close itself.
    EXPECT_TRUE(closes->seen.empty());
}

}
