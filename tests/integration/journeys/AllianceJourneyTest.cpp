// The alliance: the HUD's alliance button opens the player's alliance, whose first opening
// speaks the join tutorial; its store and research; its management pages (the donation
// ranking, the player search and an invitation, the gifts, the members, the block list),
// the comment board and the help list.
#include "tests/integration/Journey.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/UIInput.h"
#include "game/alliance/AllianceBlockList.h"
#include "game/alliance/AllianceCommentView.h"
#include "game/alliance/AllianceCommentViewCell.h"
#include "game/alliance/AllianceDialog.h"
#include "game/alliance/AllianceDonateRank.h"
#include "game/alliance/AllianceGift.h"
#include "game/alliance/AllianceHelp.h"
#include "game/alliance/AllianceInvites.h"
#include "game/alliance/AllianceInvitesItem.h"
#include "game/alliance/AllianceMembersView.h"
#include "game/alliance/AlliancePageItems.h"
#include "game/alliance/AllianceResearchBoardView.h"
#include "game/alliance/AllianceResearchDetail.h"
#include "game/alliance/AllianceResearchItem.h"
#include "game/alliance/AllianceResearchListView.h"
#include "game/alliance/AllianceResearchVO.h"
#include "game/alliance/AllianceStore.h"
#include "game/alliance/AllianceStoreHistory.h"
#include "game/alliance/AllianceStoreList.h"
#include "game/hud/Chrome.h"
#include "game/mainscene/MainGame.h"
#include "game/player/PlayerVO.h"
#include "game/quest/SmallFTEMonitorMediator.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

class AllianceJourneyTest : public Journey {
protected:
    // Logged in, the returning player's dialogs closed, a player who has seen the city's
    // small tutorials: they start at any check of the idle city, and a tap on the HUD could
    // land on a speech box come a moment before.
    void EnterTheCity()
    {
        Journey::EnterTheCity();
        using Keys = SmallFTEMonitorMediator::Keys;
        for (auto suffix : { Keys::WISH_TREE, Keys::MARKET, Keys::BLACKSMITH, Keys::HALL_OF_WAR, Keys::EMBASSY, Keys::LEADERBOARD, Keys::VIP,
                 Keys::HOSPITAL, Keys::TENT, Keys::MEDICAL_TENT, Keys::COLLEGE, Keys::SKILL, Keys::FORGE, Keys::RUNE, Keys::SPEEDUP, Keys::SMALL_DRAGON })
            engine::PlayerPrefs::SetString(SmallFTEMonitorMediator::Key(suffix), "1");
    }
    // The shown button under root whose tap calls method; null when none does.
    static engine::SceneObject* ButtonCalling(const engine::SceneObject* root, std::string_view method)
    {
        if (!root)
            return nullptr;
        for (const auto& button : root->GetComponentsInChildren<engine::UIButton>())
            for (const auto& d : button->OnClick)
                if (d.MethodName() == method)
                    return button->Object();
        return nullptr;
    }
    static engine::SceneObject* HudButton(std::string_view method)
    {
        auto game = MainGame::Instance();
        auto chrome = game ? game->chrome.Get() : nullptr;
        return chrome ? ButtonCalling(chrome->Object(), method) : nullptr;
    }
    // A tap on the button of the alliance dialog's window calling method.
    void TapInTheDialog(std::string_view method)
    {
        auto window = Window(WindowID::ALLIANCE_DIALOG);
        ASSERT_NE(window, nullptr) << "the alliance dialog is open";
        auto* button = ButtonCalling(window->Object(), method);
        ASSERT_NE(button, nullptr) << "nothing in the alliance dialog calls " << method;
        Click(button);
    }
    // The alliance dialog's front page of the player's alliance, as the HUD's button opens
    // it, past the join tutorial its first opening speaks.
    std::shared_ptr<AllianceDialog> OpenTheAlliance()
    {
        auto* button = HudButton("OnAlliance");
        EXPECT_NE(button, nullptr) << "the HUD's alliance button";
        if (!button)
            return nullptr;
        Click(button);
        std::shared_ptr<AllianceDialog> dialog;
        EXPECT_TRUE(Until([&] { return (dialog = Shown<AllianceDialog>(WindowID::ALLIANCE_DIALOG)) && dialog->allianceVO && dialog->pages.size() == 3u; }))
            << "the player's own alliance";
        EXPECT_TRUE(Until([] { return SpeechBox() != nullptr; })) << "the join tutorial of the first opening";
        PastTheSpeech();
        EXPECT_TRUE(Until([&] { return Answered(); }));
        return dialog;
    }
    // The controls of the alliance dialog's shown page.
    static std::vector<std::shared_ptr<engine::Collider>> DialogControls()
    {
        auto window = Window(WindowID::ALLIANCE_DIALOG);
        auto page = window ? window->getCurrentContent() : nullptr;
        return page ? reach::Controls(*page->Object()) : std::vector<std::shared_ptr<engine::Collider>> {};
    }
    // Back from a page to the dialog's front page, by the window's back button.
    std::shared_ptr<AllianceDialog> Back()
    {
        for (int step = 0; step < 5 && Window(WindowID::ALLIANCE_DIALOG) && !Shown<AllianceDialog>(WindowID::ALLIANCE_DIALOG); ++step) {
            TapInTheDialog("OnBack");
            Run(0.5f);
        }
        return WaitShown<AllianceDialog>(WindowID::ALLIANCE_DIALOG);
    }
    // The front page's management page, which its right arrow turns to.
    void ToTheManagementPage(AllianceDialog& dialog)
    {
        if (dialog.currentIndex == 0)
            TapInTheDialog("OnClickRightArrow");
        Run(1); // the turn of the page
        ASSERT_EQ(dialog.currentIndex, 1) << "the management page";
    }
};

// The first opening from the HUD speaks the join tutorial, which holds every control of the
// dialog until the player taps its speech away; then each takes a tap where it is drawn.
// The opening is recorded, so the next one speaks nothing.
TEST_F(AllianceJourneyTest, TheJoinTutorialHoldsTheDialogsControlsOnlyUntilItsSpeechIsTapped)
{
    EnterTheCity();
    auto* button = HudButton("OnAlliance");
    ASSERT_NE(button, nullptr);
    const auto asked = Mark();
    Click(button);
    ASSERT_TRUE(Replied(13109, asked)) << "the first opening recorded";
    ASSERT_TRUE(Until([] { return SpeechBox() != nullptr; })) << "the join tutorial speaks";
    Run(2);
    EXPECT_TRUE(DialogControls().empty()) << "the speech holds every control of the dialog";
    PastTheSpeech();
    const auto controls = DialogControls();
    EXPECT_GE(controls.size(), 10u) << "the front page's controls";
    for (const auto& collider : controls)
        EXPECT_EQ(reach::Fault(*collider->Object(), reach::Measure(*collider)), "");
    CloseAll();

    Click(HudButton("OnAlliance"));
    ASSERT_NE(WaitShown<AllianceDialog>(WindowID::ALLIANCE_DIALOG), nullptr);
    Run(2);
    EXPECT_EQ(SpeechBox(), nullptr) << "the second opening speaks nothing";
    EXPECT_FALSE(DialogControls().empty());
    CloseAll();
}

// Its store button leads to the store's front page, then its store with the world's stock,
// its catalogue and its history, then the production research list, in the same window.
TEST_F(AllianceJourneyTest, TheAlliancesStoreAndResearchShowTheWorldsStockAndResearchs)
{
    EnterTheCity();
    auto dialog = OpenTheAlliance();
    ASSERT_NE(dialog, nullptr);
    auto functions = dialog->pageOne.lock();
    ASSERT_NE(functions, nullptr);
    CollectUntranslated();
    Click(functions->Object()->Find("btnStore").get());
    ASSERT_NE(WaitShown<AllianceStore>(WindowID::ALLIANCE_DIALOG), nullptr);
    CollectUntranslated();
    TapInTheDialog("OnStoreList");
    auto storeList = WaitShown<AllianceStoreList>(WindowID::ALLIANCE_DIALOG);
    ASSERT_NE(storeList, nullptr);
    EXPECT_TRUE(Until([&] { return storeList->storeList.size() == 2u; })) << "always on sale, then the world's stock";
    CollectUntranslated();
    TapInTheDialog("OnBack");
    ASSERT_NE(WaitShown<AllianceStore>(WindowID::ALLIANCE_DIALOG), nullptr);
    TapInTheDialog("OnCataLogList");
    ASSERT_NE(WaitShown<AllianceStoreList>(WindowID::ALLIANCE_DIALOG), nullptr);
    EXPECT_TRUE(Until([&] { return Answered() && !storeList->storeList.empty(); })) << "the catalogue's sections";
    CollectUntranslated();
    TapInTheDialog("OnStoreHistory");
    EXPECT_NE(WaitShown<AllianceStoreHistory>(WindowID::ALLIANCE_DIALOG), nullptr);
    ASSERT_TRUE(Until([&] { return Answered(); }));
    CollectUntranslated();
    // The research board, whose production button opens that group's list.
    dialog = Back();
    ASSERT_NE(dialog, nullptr);
    Click(dialog->pageOne.lock()->Object()->Find("btnResearch").get());
    auto researchBoard = WaitShown<AllianceResearchBoardView>(WindowID::ALLIANCE_DIALOG);
    ASSERT_NE(researchBoard, nullptr);
    EXPECT_TRUE(Until([&] { return researchBoard->goRecommend.Get()->ActiveSelf(); })) << "the world recommends a research";
    CollectUntranslated();
    TapInTheDialog("onProductionClick");
    std::shared_ptr<AllianceResearchListView> researchs;
    ASSERT_TRUE(Until([&] { return (researchs = Shown<AllianceResearchListView>(WindowID::ALLIANCE_DIALOG)) && !researchs->datas.empty(); }))
        << "the world's production researchs";
    std::vector<std::shared_ptr<AllianceResearchItem>> researchCells;
    ASSERT_TRUE(Until([&] { return !(researchCells = researchs->Object()->GetComponentsInChildren<AllianceResearchItem>(false)).empty(); }));
    CollectUntranslated();
    // A cell's tap opens the research's detail with its donation area.
    const auto tapped = researchCells.front()->vo;
    ASSERT_NE(tapped, nullptr);
    Click(researchCells.front()->Object());
    std::shared_ptr<AllianceResearchDetail> researchDetail;
    ASSERT_TRUE(Until([&] { return (researchDetail = Shown<AllianceResearchDetail>(WindowID::ALLIANCE_DIALOG)) && researchDetail->currVO; }));
    EXPECT_EQ(researchDetail->currVO->id, tapped->id);
    EXPECT_TRUE(Until([&] { return researchDetail->donateGo.Get()->ActiveSelf(); })) << "the world's research collects donations";
    CollectUntranslated();
    CloseAll();
}

// The management page: the donation ranking by its three tabs, the player search with the
// world's matches and one invitation, the gifts, the members by their ranks, and the block
// list with the player lifted.
TEST_F(AllianceJourneyTest, TheAlliancesManagementPagesShowTheWorldsRankingMembersGiftsAndBlocks)
{
    EnterTheCity();
    auto dialog = OpenTheAlliance();
    ASSERT_NE(dialog, nullptr);
    ToTheManagementPage(*dialog);
    TapInTheDialog("OnDonateRank");
    auto ranking = WaitShown<AllianceDonateRank>(WindowID::ALLIANCE_DIALOG);
    ASSERT_NE(ranking, nullptr);
    EXPECT_TRUE(Until([&] { return ranking->rankList.size() == 5u; })) << "the world's day ranking";
    Run(0.5f);
    CollectUntranslated();
    const std::pair<const char*, size_t> tabs[] { { "OnWeekClick", 3 }, { "OnBeforeClick", 0 } };
    for (const auto& [method, rows] : tabs) {
        SCOPED_TRACE(method);
        const auto asked = Mark();
        TapInTheDialog(method);
        EXPECT_TRUE(Until([&] { return Mark() > asked && Answered() && ranking->rankList.size() == rows; })) << "the world's ranking of the tab";
        Run(0.5f);
        CollectUntranslated();
    }
    dialog = Back();
    ASSERT_NE(dialog, nullptr);
    ToTheManagementPage(*dialog);
    TapInTheDialog("OnSendInvites");
    auto invites = WaitShown<AllianceInvites>(WindowID::ALLIANCE_DIALOG);
    ASSERT_NE(invites, nullptr);
    // Typed, not tapped.
    invites->input.Get()->SetValue("Dev");
    TapInTheDialog("OnClickSearch");
    ASSERT_TRUE(Until([&] { return invites->playerList.size() == 2u; })) << "the world's matches";
    Run(0.5f);
    CollectUntranslated();
    const auto invited = invites->playerList.front();
    std::shared_ptr<AllianceInvitesItem> row;
    for (const auto& item : invites->Object()->GetComponentsInChildren<AllianceInvitesItem>())
        if (item->player == invited)
            row = item;
    ASSERT_NE(row, nullptr) << "the first match's row";
    Click(row->btnInvite.Get()->Object());
    EXPECT_TRUE(Until([&] { return invited->haveInvite; }));
    // The gifts from the dialog's header: the world's openable and opened gift.
    dialog = Back();
    ASSERT_NE(dialog, nullptr);
    Click(dialog->btnGift.Get()->Object());
    auto gifts = WaitShown<AllianceGift>(WindowID::ALLIANCE_DIALOG);
    ASSERT_NE(gifts, nullptr);
    ASSERT_TRUE(Until([&] { return gifts->giftVO && gifts->giftVO->items.size() == 2u; })) << "the world's two gifts";
    Run(0.5f);
    CollectUntranslated();
    // The member list from the dialog: the world's leader and recruit in their rank
    // sections, every section opened by its title.
    dialog = Back();
    ASSERT_NE(dialog, nullptr);
    Click(dialog->btnMembers.Get()->Object());
    auto members = WaitShown<AllianceMembersView>(WindowID::ALLIANCE_DIALOG);
    ASSERT_NE(members, nullptr);
    EXPECT_TRUE(Until([&] { return members->ranks[0].Get()->count == 1 && members->ranks[4].Get()->count == 1; })) << "the world's leader and recruit";
    for (const auto& rank : members->ranks) {
        auto* title = rank.Get()->lblTitle.Get()->Object()->Parent();
        Click(title);
        EXPECT_TRUE(rank.Get()->isExtend) << title->Path();
    }
    Run(0.5f);
    CollectUntranslated();
    // The block list from the management page: the world's blocked player and alliance,
    // the player lifted.
    dialog = Back();
    ASSERT_NE(dialog, nullptr);
    ToTheManagementPage(*dialog);
    TapInTheDialog("OnManageBlock");
    std::shared_ptr<AllianceBlockList> blocks;
    ASSERT_TRUE(Until([&] {
        blocks = Shown<AllianceBlockList>(WindowID::ALLIANCE_DIALOG);
        return blocks && blocks->ranks[0].Get() && blocks->ranks[0].Get()->count > 0;
    })) << "the block list and its answer";
    ASSERT_EQ(blocks->ranks[0].Get()->count, 1) << "the world's blocked player";
    EXPECT_EQ(blocks->ranks[1].Get()->count, 1) << "the world's blocked alliance";
    for (const auto& rank : blocks->ranks)
        Click(rank.Get()->lblTitle.Get()->Object()->Parent());
    Run(0.5f);
    CollectUntranslated();
    ASSERT_EQ(blocks->ranks[0].Get()->rows.size(), 1u);
    Click(blocks->ranks[0].Get()->rows[0].Get()->Object());
    EXPECT_TRUE(Until([&] { return blocks->ranks[0].Get()->count == 0; })) << "the world's reply lifts the player";
    Run(0.5f);
    CollectUntranslated();
    CloseAll();
}

// The comment board from the alliance dialog: the world's comments in their rows; then the
// help list as the HUD's help button opens it.
TEST_F(AllianceJourneyTest, TheCommentBoardAndTheHelpListShowTheWorldsComments)
{
    EnterTheCity();
    auto dialog = OpenTheAlliance();
    ASSERT_NE(dialog, nullptr);
    Click(dialog->btnComments.Get()->Object());
    std::shared_ptr<AllianceCommentView> board;
    ASSERT_TRUE(Until([&] { return (board = Shown<AllianceCommentView>(WindowID::ALLIANCE_DIALOG)) && board->CommentList.size() == 3u; }))
        << "the world's comments";
    EXPECT_TRUE(Until([&] { return board->Object()->GetComponentsInChildren<AllianceCommentViewCell>(false).size() == 3u; }));
    EXPECT_FALSE(board->empty.Get()->ActiveSelf());
    CollectUntranslated();
    CloseAll();

    auto* help = HudButton("OnAllianceHelpClick");
    ASSERT_NE(help, nullptr) << "the HUD's alliance help button";
    Click(help);
    EXPECT_NE(WaitShown<AllianceHelp>(WindowID::ALLIANCE_HELP_LIST), nullptr);
    Run(0.5f);
    CollectUntranslated();
    CloseAll();
}

}
