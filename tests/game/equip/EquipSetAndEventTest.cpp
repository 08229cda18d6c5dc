// The event equipment board and the set list and set detail on a real frame: groups and
// their rows, sets and their rows, the detail's worn pieces and lit bonuses.
#include "content/LanguageManager.h"
#include "core/reward/DisplayLookups.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenColor.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/equip/EquipActivityBoard.h"
#include "game/equip/EquipSetDetail.h"
#include "game/equip/EquipSetListView.h"
#include "game/equip/EquipTypeListView.h"
#include "tests/game/equip/CraftDialogFixture.h"
#include "ui/list/ZRListView.h"
#include <algorithm>

namespace crafttest {
namespace {

using Lines = std::vector<std::string>;

class EquipSetAndEventTest : public CraftDialogTest {
public:
    // The contents of these tests open in the same window, so moving on replaces what the window
    // holds. A frame runs before the content is read, and callers must check the result, which is
    // null if another view is current.
    template <typename View>
    std::shared_ptr<View> OpenIn(std::string_view content, std::any data = {})
    {
        ZRFrameManager::Open(WindowID::EQUIP_TYPE_BOARD_DIALOG, content, std::move(data), WindowStyle::POP_BIG_WINDOW);
        app.Step();
        return Current<View>(WindowID::EQUIP_TYPE_BOARD_DIALOG);
    }
    // Keeps the items of the wanted row type that are visible, then sorts them by index, so
    // callers may read rows[0] as the top row whatever order the list holds its items in.
    template <typename Row>
    static std::vector<std::shared_ptr<Row>> Rows(const BaseListView& view)
    {
        std::vector<std::shared_ptr<Row>> rows;
        for (const auto& item : view.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<Row>(item); row && row->Visible())
                rows.push_back(row);
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
        return rows;
    }
    // Seeds an owned piece and sets its worn flag directly, without an equipped list. No set bonus
    // has to follow from it, and the detail test supplies that separately.
    void Wear(int64_t id, int32_t equipId)
    {
        equip->SeedPlayerEquip(equipId, id, {}, {}, 1, 0, 0);
        if (auto piece = equip->getPlayerEquipVO(id))
            piece->isEquiped = true;
    }
    // A lit label differs in three ways at once: outline, active side object and quality colour.
    // The outline decides the result and the other two are checked against it, so a half-lit label
    // fails here even if the summary text matches.
    static bool Lit(const EquipSetDetail::Labels& labels, size_t q)
    {
        auto label = labels[q].Get();
        auto side = label->Object()->Find("side");
        const bool lit = label->EffectStyle() == engine::UILabel::Effect::Outline;
        EXPECT_EQ(side->ActiveSelf(), lit);
        EXPECT_EQ(label->GetColor(), lit ? Utils::getQualityColor(static_cast<int32_t>(q)) : RgbColor(0x242217));
        return lit;
    }
    // "q" of each lit label of the three groups: "2:1 4:2" ...
    static std::string LitLabels(const EquipSetDetail& view)
    {
        std::string text;
        // Pairs each tier's piece count with its labels. A two-piece and a four-piece bonus lit at
        // quality 2 read "2:2 4:2". Index 0 of each group is the heading, so qualities start at 1.
        const std::pair<int, const EquipSetDetail::Labels*> groups[] = { { 2, &view.lblbouns1 }, { 4, &view.lblbouns2 }, { 6, &view.lblbouns3 } };
        for (const auto& [count, labels] : groups)
            // The set has three rows: labels 4 to 6 stay untouched.
            for (size_t q = 1; q < labels->size() && q <= 3; ++q)
                if (Lit(*labels, q))
                    text += (text.empty() ? "" : " ") + std::to_string(count) + ":" + std::to_string(q);
        return text;
    }
};

TEST_F(EquipSetAndEventTest, TheEventBoardListsTheGroupsUntilTheFirstGapInAlternatingRows)
{
    // The job is started before the board opens. Its class, 40, is what the worker bar names
    // below.
    auto job = CraftJob(40);
    auto board = OpenIn<EquipActivityBoard>(ContentID::EQUIP_ACTIVITY_BOARD_CONTENT);
    ASSERT_TRUE(board);
    EXPECT_EQ(Title(WindowID::EQUIP_TYPE_BOARD_DIALOG), "common.event.equipment");
    // Groups 1, 2 and 4: the gap ends them at 2.
    const auto rows = Rows<EquipActivityItem>(*board);
    ASSERT_EQ(rows.size(), 2u);
    struct Expect {
        const char* sprite;
        engine::Color colour;
        float near;
        bool effect;
    } expect[] = { { "catalogbtn", EquipActivityItem::EVEN_COLOR, -10, true }, { "historybtn", EquipActivityItem::ODD_COLOR, -9.5f, false } };
    // The rows alternate in sprite, colour and camera depth. Row 0's camera covers -10 to -9.5 and
    // row 1's -9.5 to -9, so the two slices meet without overlapping and neither camera takes in
    // the other row's model.
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& row = *rows[i];
        EXPECT_EQ(row.bg.Get()->SpriteName(), expect[i].sprite);
        EXPECT_EQ(row.effectSprite.Get()->GetColor(), expect[i].colour);
        // The tween must start from the row's own colour, or the effect would jump to the other
        // row's colour as it begins.
        EXPECT_EQ(row.effectTween.Get()->From, expect[i].colour);
        EXPECT_FLOAT_EQ(row.modelCamera.Get()->NearClipPlane(), expect[i].near);
        EXPECT_FLOAT_EQ(row.modelCamera.Get()->FarClipPlane(), expect[i].near + 0.5f);
        // The effect marks the open group: row 0 can be entered below, while row 1 answers with a
        // toast.
        EXPECT_EQ(Shown(row.effect), expect[i].effect);
    }
    EXPECT_TRUE(Shown(board->workerBar));
    EXPECT_EQ(Text(board->lblWorkerDesc), "equipment.40");

    // The closed group says so; the open one lists its classes.
    journal->lines.clear();
    // The closed group is clicked by calling the board directly, whereas the open one goes through
    // a real OnClick event, which also covers the row's own wiring.
    board->clickEquipItem(rows[1]->vo);
    app.Step();
    EXPECT_EQ(Toasts(), (Lines { "toast common.comingsoon | common_tanhao" }));
    engine::UICamera::Notify(rows[0]->Object(), "OnClick");
    app.Step();
    auto list = Current<EquipTypeListView>(WindowID::EQUIP_TYPE_BOARD_DIALOG);
    ASSERT_TRUE(list);
    // The list is opened in its activity mode, and the window's title changes to the group's own
    // name.
    EXPECT_EQ(list->type, EquipMainTypeConstants::ACTIVITY);
    EXPECT_EQ(Title(WindowID::EQUIP_TYPE_BOARD_DIALOG), "activity.group.12345");

    // Back on the board, the job's cancel hides its bar.
    list->window.Get()->OnBack();
    app.Step();
    ASSERT_TRUE(Current<EquipActivityBoard>(WindowID::EQUIP_TYPE_BOARD_DIALOG));
    // The cancel travels as a notification carrying the job, the way other parts of the game would
    // send it. It must both free the job and make the board, which is listening, hide its bar.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<WorkerNotication>(WorkerNotication::WORKER_CANCEL, job));
    app.Step();
    EXPECT_TRUE(job->IsIdle());
    EXPECT_FALSE(Shown(board->workerBar));
}

TEST_F(EquipSetAndEventTest, TheSetListHasARowARunInEquipOrderAndOpensOnlyOpenSets)
{
    // Class 31 belongs to set 5, so this job has to show up twice: in the crafting panel and on
    // that set's row.
    CraftJob(31);
    auto view = OpenIn<EquipSetListView>(ContentID::EQUIP_SET_LIST_CONTENT);
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::EQUIP_TYPE_BOARD_DIALOG), "common.setequipment");
    EXPECT_TRUE(Shown(view->craftingPanel));
    // The list sits at this height while the crafting panel is shown.
    EXPECT_FLOAT_EQ(view->listView.Get()->Object()->LocalPosition().y, -97);
    const auto rows = Rows<EquipSetListItem>(*view);
    Lines names, sets;
    for (const auto& row : rows)
        names.push_back(row->Object()->Name());
    // The data holds every row, while the visible rows may be fewer. The names are therefore
    // compared with just as many leading entries of sets: with three rows on screen, "5", "6",
    // "5".
    for (const auto& record : view->datas)
        sets.push_back(std::to_string(std::static_pointer_cast<ZRClient::EquipSetVO>(record)->EquipSet));
    // Set 5 stands in two runs; set 7's class has the highest order.
    EXPECT_EQ(sets, (Lines { "5", "6", "5", "7" }));
    EXPECT_EQ(names, Lines(sets.begin(), sets.begin() + static_cast<std::ptrdiff_t>(names.size())));
    ASSERT_GE(rows.size(), 2u);
    // Set 5 holds a piece of class 31, in the forge.
    EXPECT_TRUE(Shown(rows[0]->jobGroup));
    EXPECT_FALSE(Shown(rows[1]->jobGroup));
    EXPECT_EQ(Text(rows[0]->level_desc), "common.lv5\n.desc");
    // The last row's three bonus lines, a bar behind each.
    const std::string buffs = Text(rows[0]->lblBuffs);
    // A text with n line breaks has n + 1 lines, so two breaks mean three bonuses. Exactly that
    // many background bars are shown, from the first on, and the rest stay hidden.
    const auto lines = static_cast<size_t>(std::count(buffs.begin(), buffs.end(), '\n') + 1);
    for (size_t i = 0; i < rows[0]->buffBGs.size(); ++i)
        EXPECT_EQ(Shown(rows[0]->buffBGs[i]), i < lines) << i;

    journal->lines.clear();
    // The row and its button are separate ways into a set, and a closed set must refuse both,
    // which is why two equal toasts are expected.
    view->clickEquipItem(rows[1]->equipVO);
    view->clickEquipButton(rows[1]->equipVO);
    app.Step();
    EXPECT_EQ(Toasts(), (Lines { "toast common.comingsoon | common_tanhao", "toast common.comingsoon | common_tanhao" }));
    view->clickEquipItem(rows[0]->equipVO);
    app.Step();
    auto list = Current<EquipTypeListView>(WindowID::EQUIP_TYPE_BOARD_DIALOG);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->type, EquipMainTypeConstants::SUIT);
    // In suit mode this field carries the set's id, not that of a player's piece.
    EXPECT_EQ(list->playerEquipmentID, 5);
    std::vector<int32_t> classes;
    for (const auto& record : list->datas)
        classes.push_back(std::static_pointer_cast<ZRClient::EquipVO>(record)->EquipClass());
    EXPECT_EQ(classes, (std::vector<int32_t> { 10, 31 }));
    // The detail is reached from the class list and must still show the set that was clicked two
    // steps earlier.
    list->clickSetDetail();
    app.Step();
    auto detail = Current<EquipSetDetail>(WindowID::EQUIP_TYPE_BOARD_DIALOG);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->equipVO->EquipSet, 5);
}

TEST_F(EquipSetAndEventTest, TheSetDetailFramesTheWornPiecesAndLightsTheWornBonuses)
{
    using Table = EquipProxy::SetBonusTable;
    // Worn pieces and set bonus are given independently, since the view takes the frames from the
    // first and the lit labels from the second. The bonus entries stand in the order two, four,
    // six; in each, the second value is the quality to light and the third must match the shown
    // set. { 3, 1, 9 } names 9, not 5, so it lights nothing.
    struct Case {
        const char* name;
        std::vector<std::pair<int64_t, int32_t>> worn;
        Table bonus;
        // When nothing is worn the quality frame is hidden but still has the colour of quality 1,
        // so both values are expected in every case.
        bool framed;
        int32_t frameQuality;
        // The last value of the four-piece entry decides the lower tier. { 4, 2, 5, 1 } lights two
        // and four at quality 2; with 0 there, the two-piece tier lights only through its own
        // entry, here at quality 1. A six-piece entry lights all three groups at its quality.
        const char* lit;
    } cases[] = {
        { "nothing worn", {}, {}, false, 1, "" },
        { "a quality-5 piece, four with the two-piece flag", { { 9005, 1005 } }, { std::nullopt, std::array<int32_t, 4> { 4, 2, 5, 1 }, std::nullopt }, true,
            5, "2:2 4:2" },
        { "four without the flag: two by its own entry", { { 9005, 1005 } },
            { std::array<int32_t, 9> { 3, 1, 5, 0, 0, 0, 0, 0, 0 }, std::array<int32_t, 4> { 4, 2, 5, 0 }, std::nullopt }, true, 5, "2:1 4:2" },
        { "six pieces light all three", { { 9003, 1003 } }, { std::nullopt, std::nullopt, std::array<int32_t, 3> { 6, 3, 5 } }, true, 3, "2:3 4:3 6:3" },
        { "another set's bonus", {}, { std::array<int32_t, 9> { 3, 1, 9, 0, 0, 0, 0, 0, 0 }, std::nullopt, std::nullopt }, false, 1, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Pieces of the previous case would otherwise still count as worn. The bonus needs no
        // clearing, as it is overwritten whole.
        equip->playerEquips.clear();
        for (const auto& [id, equipId] : c.worn)
            Wear(id, equipId);
        equip->currEquipedSetBonus = c.bonus;
        // The view is opened after pieces and bonus are in place, because it reads them as it is
        // filled.
        auto view = OpenIn<EquipSetDetail>(ContentID::EQUIP_SET_DETAIL_CONTENT, std::make_shared<ZRClient::EquipSetVO>(5));
        ASSERT_TRUE(view);
        EXPECT_EQ(Title(WindowID::EQUIP_TYPE_BOARD_DIALOG), "equip.set.detail");
        ASSERT_EQ(view->equips.size(), 6u);
        // Every kind falls to position 0 of the last row's one piece.
        auto cell = view->equips[0].Get();
        // The cell shows the set's piece even when it isn't worn; only the frame tells the
        // difference.
        EXPECT_EQ(cell->Object()->Name(), "1005");
        EXPECT_EQ(Shown(cell->quality), c.framed);
        EXPECT_EQ(cell->quality.Get()->GetColor(), Utils::getQualityColor(c.frameQuality));
        // No piece falls to the second cell, so it carries "1" instead of an equipment id.
        EXPECT_EQ(view->equips[1].Get()->Object()->Name(), "1");
        EXPECT_EQ(LitLabels(*view), c.lit);
        // Three rows: qualities 4 to 6 stay untouched; odd ids without "%".
        EXPECT_EQ(Text(view->lblbouns1[1]), "5.0");
        EXPECT_EQ(Text(view->lblbouns1[3]), "4.0%");
        EXPECT_EQ(Text(view->lblbouns1[4]), "");
        EXPECT_EQ(Text(view->lblbouns3[1]), "9.0%");
        EXPECT_EQ(Text(view->lblbouns1[0]), "equip.set.bonus(2): " + Utils::getPropertyName(3010011));
        EXPECT_EQ(Text(view->lblbouns2[0]), "equip.set.bonus(4): " + Utils::getPropertyName(3010020));
        // The next case opens the same window with other data, so this one is closed first.
        Close(WindowID::EQUIP_TYPE_BOARD_DIALOG);
    }
    // The headings are composed when the view opens, so the language is switched before that.
    // Arabic gets a different form, with spaces around the bracketed count.
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    auto view = OpenIn<EquipSetDetail>(ContentID::EQUIP_SET_DETAIL_CONTENT, std::make_shared<ZRClient::EquipSetVO>(5));
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->lblbouns3[0]), "equip.set.bonus (6) : " + Utils::getPropertyName(3010011));
    // The language is set through a static call and would outlast this test, so English is put
    // back for those that follow.
    LanguageManager::SetCurrentLanguage(LanguageConstants::en);
}

}
}
