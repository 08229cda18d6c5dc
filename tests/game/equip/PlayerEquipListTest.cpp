// The player's pieces of one kind on a real frame: the grid worn first, the piece brought
// into view on opening, the worn piece's change, and the bonus panel.
#include "tests/game/equip/EquipGemFixture.h"
#include "game/equip/EquipTypeListData.h"

namespace {

using equipgemtest::EquipGemDialogsTest;
using equipgemtest::Slots;

// Opens the list of one kind and drives it through changes to the owned and worn pieces. Two sorts
// of id occur: the player's own piece ids, such as 7001, and equipment ids, such as 1005, which
// several pieces may share.
class PlayerEquipListTest : public EquipGemDialogsTest {
public:
    // The focus is the id of a piece to bring into view on opening; 0 names none, and the list
    // opens at its top.
    std::shared_ptr<PlayerEquipListView> OpenList(int32_t type, int64_t focus = 0)
    {
        return Open<PlayerEquipListView>(WindowID::PLAYER_EQUIP_LIST_DIALOG, ContentID::PLAYER_EQUIP_LIST_CONTENT,
            EquipTypeListData(type, EquipMainTypeConstants::PLAYER, focus, {}), WindowStyle::POP_BIG_WINDOW);
    }
    // Replaces the whole worn list, so pieces left out are taken off and an empty vector takes off
    // everything. Positions are keyed from "1", one above the vector's index.
    void WearOnly(std::vector<int64_t> ids)
    {
        std::map<std::string, int64_t> worn;
        for (size_t i = 0; i < ids.size(); ++i)
            worn[std::to_string(i + 1)] = ids[i];
        // The proxy announces the change itself.
        equip->SeedEquipedList(worn);
    }
    // Flattens the rows into reading order from the data, so pieces outside the view count too.
    static std::vector<int64_t> Order(const PlayerEquipListView& view)
    {
        std::vector<int64_t> ids;
        for (const auto& row : view.datas)
            for (const auto& record : row)
                ids.push_back(std::static_pointer_cast<ZRClient::EquipVO>(record)->PlayerEquipID);
        return ids;
    }
    // The tween on the cell's background is the highlight; whether it is enabled tells whether the
    // highlight is playing.
    static std::shared_ptr<engine::TweenColor> Flash(const PlayerEquipItem& cell)
    {
        return cell.Object()->Find("bg")->GetComponent<engine::TweenColor>();
    }
};

// Kinds run from 1 to 8 and the expected keys from index 0, hence the type - 1. Kinds 7 and 8
// share the last key.
TEST_F(PlayerEquipListTest, TheTitleNamesTheKindAndTheEventKindsShareOne)
{
    const std::vector<std::string> expected { "common.weapons", "common.helmets", "common.armors", "common.armor_set", "common.foot_armor",
        "common.accessories", "common.event.equipment", "common.event.equipment" };
    for (int32_t type = 1; type <= 8; ++type)
        EXPECT_EQ(PlayerEquipListMediator::TitleKey(type), expected[static_cast<size_t>(type - 1)]) << type;
    Own(7001, 1001);
    ASSERT_TRUE(OpenList(1));
    EXPECT_EQ(Title(WindowID::PLAYER_EQUIP_LIST_DIALOG), "common.weapons");
}

TEST_F(PlayerEquipListTest, APieceInTheFourthRowIsBroughtIntoViewThenHighlightedAndTheListGoesBack)
{
    // Four cells to a row (the list's view of four cells of 125 and their gap of 8).
    for (int64_t id = 7001; id <= 7012; ++id)
        Own(id, 1005);
    // The thirteenth piece: twelve of 1005 fill three rows of four, so this one of lower quality
    // stands alone in row index 3.
    Own(7100, 1001);
    auto view = OpenList(1, 7100);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->itemCount, 4);
    ASSERT_EQ(view->datas.size(), 4u);
    EXPECT_EQ(view->datas[3].front(), equip->getPlayerEquipVO(7100)) << "the lowest quality last";
    EXPECT_EQ(view->equipmentAniStatus, 2);
    auto list = view->listView.Get();
    auto content = list->dragPanel.Get()->Object();
    // The resting height, read before the first wait, serves as the base for both the scroll down
    // and the return.
    const float top = content->LocalPosition().y;
    EXPECT_TRUE(list->IsMoving());
    // Three rows take 0.24 s, so 0.25 s is just past the scroll and still before the highlight at
    // 0.32 s. The waits add up: 0.35 s finds the highlight running, 0.95 s the list on its way
    // back, and 1.65 s the list at rest.
    Wait(0.25);
    EXPECT_FALSE(list->IsMoving()) << "three rows at 0.08 s each";
    EXPECT_NEAR(content->LocalPosition().y - top, 3 * list->cellHeight, 1) << "row 3 at the top";
    auto cell = view->VisibleCell(7100);
    ASSERT_TRUE(cell);
    EXPECT_FALSE(Flash(*cell)->Enabled());
    Wait(0.1);
    EXPECT_TRUE(Flash(*cell)->Enabled()) << "highlighted at 0.32 s";
    Wait(0.6);
    EXPECT_TRUE(list->IsMoving()) << "back to the top once the highlight ended";
    Wait(0.7);
    EXPECT_FALSE(list->IsMoving());
    EXPECT_NEAR(content->LocalPosition().y, top, 1);
    // Once per opening.
    view->updatePlayerEquipList(false);
    EXPECT_EQ(view->equipmentAniStatus, 2);
    EXPECT_FALSE(list->IsMoving());
}

// The marks on the cells move at once, while the new order waits two seconds: at 1.9 s it is still
// the old one, at 2.1 s piece 7002 leads and is selected.
TEST_F(PlayerEquipListTest, WearingAnotherPiecePlaysFirstAndRebuildsTwoSecondsLater)
{
    Own(7001, 1005);
    Own(7002, 1003);
    WearOnly({ 7001 });
    auto view = OpenList(1);
    ASSERT_TRUE(view);
    EXPECT_EQ(Order(*view), (std::vector<int64_t> { 7001, 7002 }));
    EXPECT_EQ(view->currItem, 7001);
    // Holds the equipment id of the worn piece, not the player's piece id, and 0 when nothing of
    // this kind is worn.
    EXPECT_EQ(view->preEquipedID, 1005);

    WearOnly({ 7002 });
    EXPECT_EQ(Order(*view), (std::vector<int64_t> { 7001, 7002 })) << "the animation first";
    EXPECT_TRUE(Shown(view->VisibleCell(7002)->equipStatus));
    EXPECT_FALSE(Shown(view->VisibleCell(7001)->equipStatus));
    EXPECT_EQ(view->preEquipedID, 1003);
    Wait(1.9);
    EXPECT_EQ(Order(*view), (std::vector<int64_t> { 7001, 7002 }));
    Wait(0.2);
    EXPECT_EQ(Order(*view), (std::vector<int64_t> { 7002, 7001 }));
    EXPECT_EQ(view->currItem, 7002);
    EXPECT_TRUE(Shown(view->VisibleCell(7002)->select));

    // Taking it off rebuilds at once.
    WearOnly({});
    // With nothing worn, quality decides again and 7001 returns to the front.
    EXPECT_EQ(Order(*view), (std::vector<int64_t> { 7001, 7002 }));
    EXPECT_EQ(view->preEquipedID, 0);
}

// Pieces 7001 and 7002 are both equipment 1005, so the worn equipment id is the same before and
// after the change. There is no animation to wait for, and the order and selection are right
// without a wait.
TEST_F(PlayerEquipListTest, ASecondCopyOfTheWornEquipmentRebuildsWithoutTheAnimation)
{
    Own(7001, 1005);
    Own(7002, 1005);
    Own(7003, 1003);
    WearOnly({ 7001 });
    auto view = OpenList(1);
    ASSERT_TRUE(view);
    EXPECT_EQ(Order(*view).front(), 7001);
    WearOnly({ 7002 });
    EXPECT_EQ(Order(*view).front(), 7002) << "at once";
    EXPECT_EQ(view->currItem, 7002);
}

TEST_F(PlayerEquipListTest, ThePanelListsTheBonusesThenTheGemsBonusesUnderTheirHeadings)
{
    // Two sockets are open and the second holds gem 50101. That gives six rows: a heading with two
    // bonuses, then a heading with two gem bonuses.
    Own(7001, 1001, { 1, 1, 0, 0 }, { 0, 50101, 0, 0 });
    auto view = OpenList(1);
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->label_level), "common.lv5");
    auto rows = view->grid.Get()->ObjectPtr()->Children();
    ASSERT_EQ(rows.size(), 6u);
    std::vector<std::string> sprites, names;
    std::vector<bool> titles, lines;
    for (const auto& row : rows) {
        auto item = row->GetComponent<PlayerEquipBuffItem>();
        sprites.push_back(item->bg.Get()->SpriteName());
        names.push_back(Text(item->name));
        titles.push_back(item->isTitle);
        lines.push_back(Shown(item->line));
    }
    // The stripes follow the row's index, headings counted: odd rows are light and even ones dark,
    // so the first row under the second heading, index 4, is dark.
    EXPECT_EQ(sprites, (std::vector<std::string> { "common_out_bg", "common_table_light", "common_table_dark", "common_out_bg", "common_table_dark",
                           "common_table_light" }));
    EXPECT_EQ(titles, (std::vector<bool> { true, false, false, true, false, false }));
    EXPECT_EQ(lines, titles);
    EXPECT_EQ(names[0], "[242217]common.equipbonus");
    EXPECT_EQ(names[3], "[242217]common.gembonus");
    auto box = view->grid.Get()->Object()->ParentPtr()->GetComponent<engine::BoxCollider>();
    // The collider spans the rows from y 0 downwards: a height of six cells needs its centre at
    // minus three.
    EXPECT_EQ(box->Size().y, 6 * view->grid.Get()->CellHeight);
    EXPECT_EQ(box->Center().y, -3 * view->grid.Get()->CellHeight);

    // A piece without gems: no gem heading, and the surplus rows go.
    Own(7002, 1003);
    view->clickItem(equip->getPlayerEquipVO(7002));
    app.Step();
    EXPECT_EQ(view->grid.Get()->ObjectPtr()->Children().size(), 1u);
    EXPECT_EQ(view->currItem, 7002);
}

TEST_F(PlayerEquipListTest, TheButtonsWearOpenTheGemViewAndDoNothingWithoutAPiece)
{
    Own(7002, 1001, { 1, 0, 0, 0 });
    auto view = OpenList(1);
    ASSERT_TRUE(view);
    // Wearing sends one request for the selected piece.
    auto sent = SentBy([&] { view->clickItemUse(); });
    EXPECT_EQ(sent, (std::vector<int32_t> { 13626 }));
    view->clickView();
    app.Step();
    auto gems = Current<EquipInlayDetail>(WindowID::PLAYER_EQUIP_LIST_DIALOG);
    ASSERT_TRUE(gems);
    EXPECT_FALSE(Shown(gems->btnBreak));

    // An index of -1 stands for no selection; the use button must then send nothing.
    view->currItem = -1;
    EXPECT_TRUE(SentBy([&] { view->clickItemUse(); }).empty());
}

TEST_F(PlayerEquipListTest, TheGemViewGoesBackToTheListWhenItsPieceIsGone)
{
    Own(7001, 1001, { 1, 0, 0, 0 });
    Own(7002, 1003);
    auto view = OpenList(1);
    ASSERT_TRUE(view);
    view->clickItem(equip->getPlayerEquipVO(7002));
    view->clickView();
    app.Step();
    ASSERT_TRUE(Current<EquipInlayDetail>(WindowID::PLAYER_EQUIP_LIST_DIALOG));
    // Seeding the piece with zeros makes it gone. The change with an empty list comes afterwards,
    // so the views react to a stock that already lacks 7002.
    equip->SeedPlayerEquip(1003, 7002, {}, {}, 0, 0, 0);
    equip->ChangePlayerEquip(std::vector<ZRServer::PlayerEqupment> {});
    app.Step();
    // The list that comes back is the same instance as before, rebuilt with the one piece left.
    EXPECT_EQ(Current<PlayerEquipListView>(WindowID::PLAYER_EQUIP_LIST_DIALOG), view);
    EXPECT_EQ(Order(*view), (std::vector<int64_t> { 7001 }));
}

// With no piece of the kind left the window closes instead of showing an empty list.
TEST_F(PlayerEquipListTest, TheLastPieceGoneClosesTheWindow)
{
    Own(7001, 1001);
    ASSERT_TRUE(OpenList(1));
    equip->SeedPlayerEquip(1001, 7001, {}, {}, 0, 0, 0);
    equip->ChangePlayerEquip(std::vector<ZRServer::PlayerEqupment> {});
    app.Step();
    EXPECT_FALSE(IsOpen(WindowID::PLAYER_EQUIP_LIST_DIALOG));
}

}
