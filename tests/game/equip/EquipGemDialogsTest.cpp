// The dialogs of one owned piece on a real frame against the devserver: its dismantling,
// its gem holes with the gem selection, and its detail.
#include "tests/game/equip/EquipGemFixture.h"

namespace {

using equipgemtest::EquipGemDialogsTest;
using equipgemtest::Slots;

// Dismantling

TEST_F(EquipGemDialogsTest, DismantlingShowsTheRowsItemsAndClosesBeforeTheAnswer)
{
    // One flag per reward cell, then the counts of the shown cells only. In the second row the
    // middle reward names item 0, so cell 1 hides while cells 0 and 2 read 2 and 3; cell 3 has no
    // reward behind it.
    struct Case {
        const char* name;
        int32_t equipId;
        std::vector<bool> shown;
        std::vector<std::string> counts;
    } cases[] = {
        { "a row without rewards", 1001, { false, false, false, false }, {} },
        { "item 0 and the cells past the triples stay hidden", 1003, { true, false, true, false }, { "2", "3" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto piece = Own(7002, c.equipId);
        EquipProxy::OnBreakEquip(piece, nullptr, nullptr);
        app.Step();
        auto view = Current<EquipDisassembleView>(WindowID::EQUIP_DISASSEMBLE_DIALOG);
        ASSERT_TRUE(view);
        EXPECT_EQ(Title(WindowID::EQUIP_DISASSEMBLE_DIALOG), "common.warning");
        EXPECT_EQ(Text(view->lblRewardsTitle), "alert.warning.break.unequipitem");
        EXPECT_EQ(Text(view->lblConfirm), "common.breakitem");
        std::vector<bool> shown;
        std::vector<std::string> counts;
        for (const auto& cell : view->cells) {
            shown.push_back(Shown(cell));
            if (Shown(cell))
                counts.push_back(Text(cell.Get()->lblNumber));
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(counts, c.counts);

        // Drops the requests of the row before, so the body read below belongs to this tap.
        server.ClearReceived();
        Tap(view->btnConfirm.Get());
        EXPECT_FALSE(IsOpen(WindowID::EQUIP_DISASSEMBLE_DIALOG)) << "closed before any answer";
        Settle();
        EXPECT_EQ(Body(13625), "{\"e_id\":7002}");
        // Runs frames until the answer has taken the piece out of the model. The next row can then
        // seed 7002 anew with another equipment id.
        Pump([&] { return !equip->getPlayerEquipVO(7002); });
        EXPECT_FALSE(equip->getPlayerEquipVO(7002)) << "the answer removes the piece";
    }
}

// Gem holes

class InlayTest : public EquipGemDialogsTest {
public:
    // The holes are content of the equipment list's window, so the title and the closing go by
    // that window's id.
    std::shared_ptr<EquipInlayDetail> OpenInlay(const std::shared_ptr<ZRClient::EquipVO>& piece, bool dismiss)
    {
        return Open<EquipInlayDetail>(WindowID::PLAYER_EQUIP_LIST_DIALOG, ContentID::EQUIP_INLAY_DETAIL_CONTENT, EquipInlayData { piece, dismiss },
            WindowStyle::POP_BIG_WINDOW);
    }
    static std::vector<std::shared_ptr<engine::SceneObject>> Rows(const EquipInlayDetail& view)
    {
        std::vector<std::shared_ptr<engine::SceneObject>> rows;
        // An empty reference stays in as null, so place n of the result is still hole n.
        for (const auto& row : view.items)
            rows.push_back(row.Get() ? row.Get()->ObjectPtr() : nullptr);
        return rows;
    }
};

TEST_F(InlayTest, HolesShowLockedOpenAndNoneInOrder)
{
    // The values cover the three states of a hole: 100 is locked, 3 is open with shape 3, and 0 is
    // no hole, whose row hides. The shape of an open hole also names its sprite, "o_3".
    auto view = OpenInlay(Own(7001, 1001, { 100, 3, 0, 0 }), false);
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::PLAYER_EQUIP_LIST_DIALOG), "common.equipment.detail");
    ASSERT_EQ(view->items.size(), 4u);
    EXPECT_EQ(Active(Rows(*view)), (std::vector<bool> { true, true, false, false }));
    const auto& locked = *view->items[0].Get();
    EXPECT_EQ(locked.status, EquipInlayDetail::LOCKED);
    EXPECT_EQ(Text(locked.lblText), "equip.press_punch");
    EXPECT_EQ(Sprite(locked.hole), "hole_lock_bg");
    EXPECT_TRUE(Shown(locked.lockMark));
    EXPECT_FALSE(Shown(locked.add));
    EXPECT_FALSE(Shown(locked.iconBg));
    const auto& open = *view->items[1].Get();
    EXPECT_EQ(open.status, EquipInlayDetail::OPEN_HOLE);
    EXPECT_EQ(Text(open.lblText), "equip.press_inlay");
    EXPECT_EQ(Sprite(open.hole), "o_3");
    EXPECT_TRUE(Shown(open.add));
    EXPECT_FALSE(Shown(open.lockMark));
    // The last two numbers are the shape and the position counted from 1, which a tap on the hole
    // passes on to the gem selection. The first stays 0 in this empty hole.
    EXPECT_EQ(open.data, (std::array<int32_t, 3> { 0, 3, 2 }));
    EXPECT_FALSE(open.dragArea.Get()->Enabled());
    EXPECT_EQ(open.scrollView.Get()->Object()->LocalPosition().y, -36);

    auto row = view->equipItem.Get();
    EXPECT_EQ(Text(row->lblName), "equipment.10 common.lv5");
    auto strip = row->icon.Get()->Object()->ParentPtr()->GetComponentInChildren<EquipInlay>(true);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->Object()->LocalScale().x, 0.8f);
    EXPECT_EQ(strip->Object()->LocalPosition().x, 45);
    EXPECT_EQ(strip->Object()->LocalPosition().y, -192);
}

TEST_F(InlayTest, AHoleWithoutARowInTheTemplateIsLeftOut)
{
    auto view = OpenInlay(Own(7001, 1001, { 1, 1, 1, 1 }), false);
    ASSERT_TRUE(view);
    // The template has four rows. Taking the last away and filling the view again leaves the
    // fourth hole with no row to be drawn in, and the first three must not suffer from it.
    view->items.resize(3);
    view->initData({ equip->getPlayerEquipVO(7001), false });
    EXPECT_EQ(Active(Rows(*view)), (std::vector<bool> { true, true, true }));
    EXPECT_EQ(view->items[2].Get()->data, (std::array<int32_t, 3> { 0, 1, 3 }));
}

TEST_F(InlayTest, AGemShowsItsBonusLinesAndScrollsEvenWithoutAny)
{
    // The property names come from the helper, so only the format is fixed here: one bonus reads
    // as a percentage and the other as a plain number, with a line break between them and none at
    // the end. A value without a gem row still counts as inlaid, with level 0.
    struct Case {
        const char* name;
        int32_t gem;
        std::string text;
        std::string level;
    } cases[] = {
        { "two bonuses, a percent and a count", 50101,
            Utils::getPropertyName(3010020) + " 3.0%\n" + Utils::getPropertyName(3010031) + " 40.0", "+1" },
        { "no bonus", 50102, "", "+2" },
        { "a value without a gem row", 4001, "", "+0" },
    };
    int64_t id = 7100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = OpenInlay(Own(++id, 1001, { 1, 0, 0, 0 }, { c.gem, 0, 0, 0 }), true);
        ASSERT_TRUE(view);
        const auto& row = *view->items[0].Get();
        EXPECT_EQ(row.status, EquipInlayDetail::INLAYED);
        EXPECT_EQ(Text(row.lblText), c.text);
        EXPECT_EQ(Text(row.lblGemLevel), c.level);
        EXPECT_TRUE(row.dragArea.Get()->Enabled());
        // The scroll area of a filled hole lies at -48, against -36 for an open one, even when the
        // gem has no text.
        EXPECT_EQ(row.scrollView.Get()->Object()->LocalPosition().y, -48);
        EXPECT_TRUE(Shown(row.gem));
        EXPECT_TRUE(Shown(row.btnRemove));
        ZRFrameManager::Instance()->Hide(std::string(WindowID::PLAYER_EQUIP_LIST_DIALOG));
        app.Step();
    }
}

TEST_F(InlayTest, DismantlingIsOfferedOnlyWhenAskedAndMovesTheEquipButton)
{
    for (const bool dismiss : { false, true }) {
        SCOPED_TRACE(dismiss);
        auto view = OpenInlay(Own(7001, 1005, { 1, 0, 0, 0 }), dismiss);
        ASSERT_TRUE(view);
        EXPECT_EQ(Shown(view->btnBreak), dismiss);
        // The equip button stands at 175 without the dismantle button and moves to 88 when that
        // one is shown.
        EXPECT_EQ(X(view->btnEquip), dismiss ? 88 : 175);
        EXPECT_TRUE(Shown(view->btnSetHelp)) << "1005 is of a set";
        ZRFrameManager::Instance()->Hide(std::string(WindowID::PLAYER_EQUIP_LIST_DIALOG));
        app.Step();
    }
    auto plain = OpenInlay(Own(7003, 1001, { 1, 0, 0, 0 }), false);
    EXPECT_FALSE(Shown(plain->btnSetHelp));
}

TEST_F(InlayTest, AnOpenHoleLeadsToTheGemsOfItsShapeWithTheHelpButtonAway)
{
    Hold({ { 50101, 1 }, { 50102, 2 }, { 50201, 1200 } });
    auto view = OpenInlay(Own(7001, 1001, { 100, 3, 10, 0 }), false);
    ASSERT_TRUE(view);
    ASSERT_TRUE(Shown(view->btnHelp));
    journal->lines.clear();
    // Taps the second hole, so the selection must receive shape 3 and position 2, not the values
    // of the shape 10 hole after it.
    view->ClickItem(view->items[1].Get());
    app.Step();
    EXPECT_EQ(Shows(), (std::vector<std::string> { "show gem_select_dialog gem_select_content bigtransformwindow" }));
    EXPECT_FALSE(Shown(view->btnHelp));
    auto select = Current<GemSelectView>(WindowID::GEM_SELECT_DIALOG);
    ASSERT_TRUE(select);
    EXPECT_EQ(select->equip_id, 7001);
    EXPECT_EQ(select->shape, 3);
    EXPECT_EQ(select->hole_pos, 2);

    // The button comes back on the selection window's close notification, so sending it by hand is
    // enough and no frame has to pass.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<CloseWindowNotication>(std::string(WindowID::GEM_SELECT_DIALOG)));
    EXPECT_TRUE(Shown(view->btnHelp));
}

TEST_F(InlayTest, TheDialogFollowsThePiece)
{
    auto view = OpenInlay(Own(7001, 1001, { 100, 0, 0, 0 }), false);
    ASSERT_TRUE(view);
    EXPECT_EQ(Active(Rows(*view)), (std::vector<bool> { true, false, false, false }));
    // The hole opened: the proxy's change redraws.
    Own(7001, 1001, { 3, 0, 0, 0 });
    // The new hole was already seeded above. The empty list changes no piece and is there for the
    // change notice the dialog listens to.
    equip->ChangePlayerEquip(std::vector<ZRServer::PlayerEqupment> {});
    app.Step();
    EXPECT_EQ(view->items[0].Get()->status, EquipInlayDetail::OPEN_HOLE);
    EXPECT_EQ(Sprite(view->items[0].Get()->hole), "o_3");
}

// Gem selection

class GemSelectTest : public EquipGemDialogsTest {
public:
    std::shared_ptr<GemSelectView> OpenSelect(int32_t shape)
    {
        // The dialog takes its target as three numbers: the player's piece, the shape of the hole
        // and its position, here 2.
        return Open<GemSelectView>(WindowID::GEM_SELECT_DIALOG, ContentID::GEM_SELECT_CONTENT, std::vector<int64_t> { 7001, shape, 2 },
            WindowStyle::TRANSFORM_BIG_WINDOW);
    }
    static std::vector<int64_t> Listed(const GemSelectView& view)
    {
        // The view groups the gems into rows for its list, and this joins them again in order. The
        // unchecked cast relies on the rows holding gem records only.
        std::vector<int64_t> ids;
        for (const auto& row : view.datas)
            for (const auto& record : row)
                ids.push_back(std::static_pointer_cast<ZRClient::EquipGemVO>(record)->ID);
        return ids;
    }
};

TEST_F(GemSelectTest, AHoleListsTheHeldGemsOfItsShapeAndSelectsTheFirst)
{
    // Held out of order and with 4001, which is no gem, mixed in: the lists must come out sorted
    // by id and without it. Shape 10 lists all three gems, shape 3 two of them and shape 7 none.
    Hold({ { 50201, 1200 }, { 50101, 1 }, { 50102, 2 }, { 4001, 3 } });
    struct Case {
        int32_t shape;
        std::vector<int64_t> listed;
    } cases[] = { { 10, { 50101, 50102, 50201 } }, { 3, { 50102, 50201 } }, { 7, {} } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        auto view = OpenSelect(c.shape);
        ASSERT_TRUE(view);
        EXPECT_EQ(Text(view->lblTitle), "common.gem.select");
        EXPECT_EQ(Listed(*view), c.listed);
        EXPECT_EQ(Shown(view->infoGroup), !c.listed.empty());
        EXPECT_EQ(Shown(view->buttons), !c.listed.empty());
        EXPECT_EQ(Shown(view->emptyWarning), c.listed.empty());
        EXPECT_EQ(view->currItem, c.listed.empty() ? -1 : c.listed.front());
        ZRFrameManager::Instance()->Hide(std::string(WindowID::GEM_SELECT_DIALOG));
        app.Step();
    }
}

TEST_F(GemSelectTest, AGemCellShowsItsLevelAndItsCount)
{
    Hold({ { 50101, 1 }, { 50201, 1200 } });
    auto view = OpenSelect(10);
    ASSERT_TRUE(view);
    // Gives the list a frame to lay out its rows before the visible ones are read.
    app.Step();
    auto list = view->listView.Get();
    ASSERT_FALSE(list->VisibleItems().empty());
    auto row = std::dynamic_pointer_cast<GemSelectGridItem>(list->VisibleItems().front());
    ASSERT_TRUE(row);
    auto first = row->getItem(50101);
    auto second = row->getItem(50201);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Text(first->lblCount), "1");
    EXPECT_EQ(Text(second->lblCount), "1,200");
    EXPECT_EQ(Text(second->lblLevel), "+4");
}

TEST_F(GemSelectTest, InlayingSendsOnceAndClosesAtOnce)
{
    Hold({ { 50102, 2 } });
    auto view = OpenSelect(3);
    ASSERT_TRUE(view);
    server.ClearReceived();
    // The window's close takes the view with it; the button is kept to be read.
    auto button = view->btnInlay.Get();
    auto sent = SentBy([&] {
        Tap(button);
        Tap(button);
    });
    // Counts this one command, so anything else sent meanwhile does not matter. The first tap
    // disables the button, and the second then sends nothing.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 13631), 1);
    EXPECT_EQ(Body(13631), "{\"equip_id\":7001,\"hole_pos\":2,\"gem_type\":50102}");
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_FALSE(IsOpen(WindowID::GEM_SELECT_DIALOG));
}

TEST_F(GemSelectTest, ADescriptionMeasuresItsLinesByTheFontSize)
{
    Hold({ { 50101, 1 } });
    auto view = OpenSelect(10);
    ASSERT_TRUE(view);
    auto names = view->lblBuffNames.Get();
    const int size = names->FontSize();
    // Counts whole lines, as the rest is dropped. With a font size of 20 and a height of 70, n is
    // 3: the background is (3 - 1) x 20 = 40 high and 3 - 2 = 1 entry of lines shows. Without the
    // lower bound of 0, an empty label would ask for a negative height.
    const int n = names->Height() / size;
    EXPECT_EQ(view->buffBg.Get()->Height(), std::max(0, (n - 1) * size));
    for (size_t i = 0; i < view->lines.size(); ++i)
        EXPECT_EQ(Shown(view->lines[i]), static_cast<int>(i) < n - 2) << i;
}

TEST_F(GemSelectTest, AShortHoleArrayShowsNothingAndSaysSo)
{
    // Only the piece is given; without a shape and a position there is nothing to list.
    auto view = Open<GemSelectView>(WindowID::GEM_SELECT_DIALOG, ContentID::GEM_SELECT_CONTENT, std::vector<int64_t> { 7001 }, WindowStyle::TRANSFORM_BIG_WINDOW);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->datas.empty());
    EXPECT_TRUE(log.Count("GemSelectViewMediator: no hole to fill") == 1);
}

// The detail dialog

class DetailTest : public EquipGemDialogsTest {
public:
    std::shared_ptr<EquipmentDetailView> OpenDetail(int32_t type, std::any equipVO, std::any itemVO = {})
    {
        // Either record may stay empty: type 3 is opened with an item, the other types used here
        // with a piece.
        EquipmentDetailData data;
        data.type = type;
        data.equipVO = std::move(equipVO);
        data.itemVO = std::move(itemVO);
        return Open<EquipmentDetailView>(WindowID::EQUIP_DETAIL_DIALOG, ContentID::EQUIP_DETAIL_CONTENT, data, WindowStyle::TRANSFORM_WINDOW);
    }
    void Close() { Window(WindowID::EQUIP_DETAIL_DIALOG)->OnClose(); }
};

TEST_F(DetailTest, AnOwnedPieceLaysOutItsButtonsBySet)
{
    // Two buttons stand 200 apart and three stand 163 apart, in the order equip, dismantle, set.
    struct Case {
        const char* name;
        int32_t equipId;
        bool set;
        std::vector<float> xs;
    } cases[] = { { "no set", 1001, false, { 172, 372 } }, { "of a set", 1005, true, { 111, 274, 437 } } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = OpenDetail(0, Own(7001, c.equipId));
        ASSERT_TRUE(view);
        EXPECT_EQ(Text(view->lblTitle), "common.equipment.detail");
        EXPECT_TRUE(Shown(view->equip));
        EXPECT_FALSE(Shown(view->iap));
        EXPECT_FALSE(Shown(view->collection));
        EXPECT_EQ(Shown(view->btnSet), c.set);
        std::vector<float> xs { X(view->btnEquip), X(view->btnBreak) };
        if (c.set)
            xs.push_back(X(view->btnSet));
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(Text(view->lblEquip), "common.equip");
        // Waits out the opening, because a close during it does nothing and the dialog would still
        // be there for the next row.
        Wait(0.2);
        Close();
        Wait(0.2);
    }
}

TEST_F(DetailTest, TheOpeningTakesLongerForANewPieceAndAnEarlyCloseDoesNothing)
{
    struct Case {
        int32_t type;
        double opening;
        std::string title;
    } cases[] = { { 1, 0.3, "common.congratulation" }, { 2, 0.15, "common.equipment.detail" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto view = OpenDetail(c.type, Own(7001, 1001));
        ASSERT_TRUE(view);
        EXPECT_EQ(Text(view->lblTitle), c.title);
        // Kept by shared pointer, since the object is still looked at after the window has closed.
        auto windowObject = Window(WindowID::EQUIP_DETAIL_DIALOG)->ObjectPtr();
        EXPECT_LT(windowObject->LocalScale().x, 0.3f) << "from a quarter";
        // Stops 0.05 s short of the end, closes and runs on for 0.1 s. For the new piece that is
        // 0.25 s and then 0.35 s of an opening of 0.3 s, so the close falls inside it and the
        // checks after it.
        Wait(c.opening - 0.05);
        EXPECT_FALSE(view->isReverse);
        Close();
        Wait(0.1);
        EXPECT_TRUE(IsOpen(WindowID::EQUIP_DETAIL_DIALOG)) << "a close during the opening does nothing";
        // The flag turns once the opening has ended, and from then on a close takes effect.
        EXPECT_TRUE(view->isReverse);
        EXPECT_FLOAT_EQ(windowObject->LocalScale().x, 1);
        Close();
        Wait(c.opening + 0.05);
        EXPECT_FALSE(IsOpen(WindowID::EQUIP_DETAIL_DIALOG));
        EXPECT_FALSE(windowObject->GetComponent<engine::TweenScale>()) << "the tween goes with the close";
    }
}

TEST_F(DetailTest, ANewPieceShowsItsBoostedValuesAndAPreviewThePlainOnes)
{
    // Weapons +10 %: a fresh piece shows it.
    properties->effectDic[602001][static_cast<int32_t>(PropertySourceConstants::BUFF)][1] = { 1, 6020010, 10 };
    std::vector<std::string> values;
    // The same piece under the same bonus, so only the type sets the values apart: 100 plus 10 %
    // reads 110.0 for type 1, while type 2 leaves the bonus out.
    for (const int32_t type : { 1, 2 }) {
        auto view = OpenDetail(type, Own(7001, 1001));
        ASSERT_TRUE(view);
        ASSERT_FALSE(view->buffs.empty());
        values.push_back(view->buffs[0][1]);
        Wait(0.4);
        Close();
        Wait(0.4);
    }
    EXPECT_EQ(values, (std::vector<std::string> { "110.0", "100.0" }));
}

TEST_F(DetailTest, APreviewDrawsTheRowsHolesAndAnOwnedPieceItsOwn)
{
    struct Case {
        const char* name;
        int32_t type;
        Slots holes;
        Slots gems;
    } cases[] = { { "a reward preview", 2, { 3, 0, 0, 0 }, { 0, 0, 0, 0 } }, { "an owned piece", 0, { 1, 100, 0, 0 }, { 50101, 0, 0, 0 } } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both rows hand over the same piece. Type 2 passes over its holes and gems and draws
        // those of the equipment's table row, while type 0 draws the piece's own, locked hole and
        // gem included.
        auto view = OpenDetail(c.type, Own(7001, 1001, { 1, 100, 0, 0 }, { 50101, 0, 0, 0 }));
        ASSERT_TRUE(view);
        auto strip = view->icon.Get()->Object()->ParentPtr()->GetComponentInChildren<EquipInlay>(true);
        ASSERT_TRUE(strip);
        EXPECT_EQ(strip->holes, c.holes);
        EXPECT_EQ(strip->gems, c.gems);
        Wait(0.4);
        Close();
        Wait(0.4);
    }
}

TEST_F(DetailTest, AGemPreviewShowsItsBonusesAndNoHoles)
{
    auto view = OpenDetail(3, {}, items->getGdsItemRecord(50101));
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->lblTitle), "common.gem.detail");
    EXPECT_TRUE(Shown(view->iap));
    EXPECT_EQ(view->buffs.size(), 2u);
    EXPECT_TRUE(Shown(view->lblGemLevel));
    EXPECT_EQ(Text(view->lblGemLevel), "");
    EXPECT_EQ(Text(view->lblName), items->getGdsItemRecord(50101)->name());
}

TEST_F(DetailTest, ARecordMissingForItsTypeShowsNothingAndSaysSo)
{
    struct Case {
        const char* name;
        int32_t type;
        std::any equipVO;
        std::any itemVO;
    } cases[] = {
        { "no piece", 0, {}, {} },
        { "an item that is no gem", 3, {}, std::any(items->getGdsItemRecord(4001)) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.lines.clear();
        auto view = OpenDetail(c.type, c.equipVO, c.itemVO);
        ASSERT_TRUE(view);
        EXPECT_FALSE(view->equipVO);
        EXPECT_FALSE(view->itemVO);
        EXPECT_TRUE(view->buffs.empty());
        // The text is the shared beginning of both messages, so one count covers the missing piece
        // and the missing gem. Clearing the log first keeps the rows apart.
        EXPECT_TRUE(log.Count("EquipmentDetailView: no") == 1);
        Wait(0.4);
        Close();
        Wait(0.4);
    }
}

TEST_F(DetailTest, EquippingFromTheDetailClosesItOnTheAnswer)
{
    auto view = OpenDetail(0, Own(7002, 1001));
    ASSERT_TRUE(view);
    // Past the opening, so that the close the answer brings is not ignored.
    Wait(0.2);
    auto sent = SentBy([&] { Tap(view->btnEquip.Get()); });
    EXPECT_EQ(sent, (std::vector<int32_t> { 13626 }));
    EXPECT_EQ(Body(13626), "{\"e_id\":7002}");
    // Dismantling and inlaying close at the tap, but this dialog waits for its answer; the time
    // covers the answer and the closing tween.
    Wait(0.2);
    EXPECT_FALSE(IsOpen(WindowID::EQUIP_DETAIL_DIALOG));
}

}
