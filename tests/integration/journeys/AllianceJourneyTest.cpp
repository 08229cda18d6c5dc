// The alliance: the alliance button opens the player's alliance; its store and research;
// its management pages (the donation ranking, the player search and an invitation, the
// gifts, the members, the block list), the comment board and the help list.
#include "tests/integration/Journey.h"
#include "core/reward/AllianceButton.h"
#include "engine/ui/UIInput.h"
#include "game/alliance/AllianceBlockList.h"
#include "game/alliance/AllianceCommentView.h"
#include "game/alliance/AllianceCommentViewCell.h"
#include "game/alliance/AllianceDialog.h"
#include "game/alliance/AllianceDonateRank.h"
#include "game/alliance/AllianceGift.h"
#include "game/alliance/AllianceInvites.h"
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
#include "game/player/PlayerProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include <gtest/gtest.h>
#include <any>
#include <map>
#include <string>

namespace {

class AllianceJourneyTest : public Journey {
protected:
    // The alliance dialog's front page of the player's alliance, as its button opens it.
    std::shared_ptr<AllianceDialog> OpenTheAlliance()
    {
        Utils::PressAllianceButton(false);
        std::shared_ptr<AllianceDialog> dialog;
        EXPECT_TRUE(Until([&] { return (dialog = Shown<AllianceDialog>(WindowID::ALLIANCE_DIALOG)) && dialog->allianceVO && dialog->pages.size() == 3u; }))
            << "the player's own alliance";
        return dialog;
    }
    // Back from a page to the dialog's front page.
    std::shared_ptr<AllianceDialog> Back()
    {
        Window(WindowID::ALLIANCE_DIALOG)->OnBack();
        return WaitShown<AllianceDialog>(WindowID::ALLIANCE_DIALOG);
    }
};

// Its store button leads to the store's front page, then its store with the world's stock,
// its catalogue and its history, then the production research list, in the same window.
TEST_F(AllianceJourneyTest, TheAlliancesStoreAndResearchShowTheWorldsStockAndResearchs)
{
    Enter();
    auto dialog = OpenTheAlliance();
    ASSERT_NE(dialog, nullptr);
    auto window = Window(WindowID::ALLIANCE_DIALOG);
    auto functions = dialog->pageOne.lock();
    ASSERT_NE(functions, nullptr);
    Run(0.5f);
    CollectUntranslated();
    ClickUnchecked(functions->Object()->Find("btnStore").get());
    EXPECT_NE(WaitShown<AllianceStore>(WindowID::ALLIANCE_DIALOG), nullptr);
    CollectUntranslated();
    window->ShowContent(std::string(ContentID::ALLIANCE_STORE_LIST_CONTENT), std::any(0));
    auto storeList = WaitShown<AllianceStoreList>(WindowID::ALLIANCE_DIALOG);
    ASSERT_NE(storeList, nullptr);
    EXPECT_TRUE(Until([&] { return storeList->storeList.size() == 2u; })) << "always on sale, then the world's stock";
    CollectUntranslated();
    window->ShowContent(std::string(ContentID::ALLIANCE_STORE_LIST_CONTENT), std::any(1));
    EXPECT_TRUE(Until([&] { return Answered() && !storeList->storeList.empty(); })) << "the catalogue's sections";
    CollectUntranslated();
    window->ShowContent(std::string(ContentID::ALLIANCE_STORE_HISTORY_CONTENT), std::any());
    EXPECT_NE(WaitShown<AllianceStoreHistory>(WindowID::ALLIANCE_DIALOG), nullptr);
    ASSERT_TRUE(Until([&] { return Answered(); }));
    CollectUntranslated();
    // The research board, whose production button opens that group's list.
    window->ShowContent(std::string(ContentID::ALLIANCE_RESEARCH_BOARD_VIEW), std::any());
    auto researchBoard = WaitShown<AllianceResearchBoardView>(WindowID::ALLIANCE_DIALOG);
    ASSERT_NE(researchBoard, nullptr);
    EXPECT_TRUE(Until([&] { return researchBoard->goRecommend.Get()->ActiveSelf(); })) << "the world recommends a research";
    CollectUntranslated();
    researchBoard->onProductionClick();
    std::shared_ptr<AllianceResearchListView> researchs;
    ASSERT_TRUE(Until([&] { return (researchs = Shown<AllianceResearchListView>(WindowID::ALLIANCE_DIALOG)) && !researchs->datas.empty(); }))
        << "the world's production researchs";
    std::vector<std::shared_ptr<AllianceResearchItem>> researchCells;
    ASSERT_TRUE(Until([&] { return !(researchCells = researchs->Object()->GetComponentsInChildren<AllianceResearchItem>(false)).empty(); }));
    CollectUntranslated();
    // A cell's tap opens the research's detail with its donation area.
    researchCells.front()->OnClick();
    std::shared_ptr<AllianceResearchDetail> researchDetail;
    ASSERT_TRUE(Until([&] { return (researchDetail = Shown<AllianceResearchDetail>(WindowID::ALLIANCE_DIALOG)) && researchDetail->currVO; }));
    EXPECT_EQ(researchDetail->currVO->id, researchCells.front()->vo->id);
    EXPECT_TRUE(Until([&] { return researchDetail->donateGo.Get()->ActiveSelf(); })) << "the world's research collects donations";
    CollectUntranslated();
    CloseAll();
}

// The management page: the donation ranking by its three tabs, the player search with the
// world's matches and one invitation, the gifts, the members by their ranks, and the block
// list with the player lifted.
TEST_F(AllianceJourneyTest, TheAlliancesManagementPagesShowTheWorldsRankingMembersGiftsAndBlocks)
{
    Enter();
    ASSERT_NE(OpenTheAlliance(), nullptr);
    auto window = Window(WindowID::ALLIANCE_DIALOG);
    window->ShowContent(std::string(ContentID::ALLIANCE_DIALOG), std::any(std::map<std::string, std::any> {
        { "id", int64_t { PlayerProxy::Instance()->allianceID() } }, { "from", int32_t { 1 } } }));
    auto dialog = WaitShown<AllianceDialog>(WindowID::ALLIANCE_DIALOG);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Until([&] { return Answered(); }));
    dialog->OnDonateRank();
    auto ranking = WaitShown<AllianceDonateRank>(WindowID::ALLIANCE_DIALOG);
    ASSERT_NE(ranking, nullptr);
    EXPECT_TRUE(Until([&] { return ranking->rankList.size() == 5u; })) << "the world's day ranking";
    Run(0.5f);
    CollectUntranslated();
    const size_t tabRows[] = { 3, 0 };
    size_t tab = 0;
    for (auto click : { &AllianceDonateRank::OnWeekClick, &AllianceDonateRank::OnBeforeClick }) {
        const auto asked = Mark();
        ((*ranking).*click)();
        const size_t rows = tabRows[tab++];
        EXPECT_TRUE(Until([&] { return Mark() > asked && Answered() && ranking->rankList.size() == rows; })) << "the world's ranking of tab " << tab;
        Run(0.5f);
        CollectUntranslated();
    }
    dialog = Back();
    ASSERT_NE(dialog, nullptr);
    dialog->OnSendInvites();
    auto invites = WaitShown<AllianceInvites>(WindowID::ALLIANCE_DIALOG);
    ASSERT_NE(invites, nullptr);
    invites->input.Get()->SetValue("Dev");
    invites->OnClickSearch();
    ASSERT_TRUE(Until([&] { return invites->playerList.size() == 2u; })) << "the world's matches";
    Run(0.5f);
    CollectUntranslated();
    invites->OnInvitePlayerHandler(invites->playerList.front()->id);
    EXPECT_TRUE(Until([&] { return invites->playerList.front()->haveInvite; }));
    // The gifts from the dialog: the world's openable and opened gift.
    dialog = Back();
    ASSERT_NE(dialog, nullptr);
    dialog->OnAllianceGift();
    auto gifts = WaitShown<AllianceGift>(WindowID::ALLIANCE_DIALOG);
    ASSERT_NE(gifts, nullptr);
    ASSERT_TRUE(Until([&] { return gifts->giftVO && gifts->giftVO->items.size() == 2u; })) << "the world's two gifts";
    Run(0.5f);
    CollectUntranslated();
    // The member list from the dialog: the world's leader and recruit in their rank
    // sections, every section opened.
    dialog = Back();
    ASSERT_NE(dialog, nullptr);
    dialog->OnAllianceMembers();
    auto members = WaitShown<AllianceMembersView>(WindowID::ALLIANCE_DIALOG);
    ASSERT_NE(members, nullptr);
    EXPECT_TRUE(Until([&] { return members->ranks[0].Get()->count == 1 && members->ranks[4].Get()->count == 1; })) << "the world's leader and recruit";
    members->expandTitle();
    Run(0.5f);
    CollectUntranslated();
    // The block list from the dialog: the world's blocked player and alliance, the player
    // lifted.
    dialog = Back();
    ASSERT_NE(dialog, nullptr);
    dialog->OnManageBlock();
    std::shared_ptr<AllianceBlockList> blocks;
    ASSERT_TRUE(Until([&] {
        blocks = Shown<AllianceBlockList>(WindowID::ALLIANCE_DIALOG);
        return blocks && blocks->ranks[0].Get() && blocks->ranks[0].Get()->count > 0;
    })) << "the block list and its answer";
    ASSERT_EQ(blocks->ranks[0].Get()->count, 1) << "the world's blocked player";
    EXPECT_EQ(blocks->ranks[1].Get()->count, 1) << "the world's blocked alliance";
    blocks->OnClickPlayer();
    blocks->OnClickAlliance();
    Run(0.5f);
    CollectUntranslated();
    ASSERT_EQ(blocks->ranks[0].Get()->rows.size(), 1u);
    blocks->ranks[0].Get()->rows[0].Get()->OnClick();
    EXPECT_TRUE(Until([&] { return blocks->ranks[0].Get()->count == 0; })) << "the world's reply lifts the player";
    Run(0.5f);
    CollectUntranslated();
    CloseAll();
}

// The comment board from the alliance dialog: the world's comments in their rows; then the
// help list.
TEST_F(AllianceJourneyTest, TheCommentBoardAndTheHelpListShowTheWorldsComments)
{
    Enter();
    auto dialog = OpenTheAlliance();
    ASSERT_NE(dialog, nullptr);
    dialog->OnComments();
    std::shared_ptr<AllianceCommentView> board;
    ASSERT_TRUE(Until([&] { return (board = Shown<AllianceCommentView>(WindowID::ALLIANCE_DIALOG)) && board->CommentList.size() == 3u; }))
        << "the world's comments";
    EXPECT_TRUE(Until([&] { return board->Object()->GetComponentsInChildren<AllianceCommentViewCell>(false).size() == 3u; }));
    EXPECT_FALSE(board->empty.Get()->ActiveSelf());
    CollectUntranslated();
    CloseAll();

    OpensAndShows({ std::string(WindowID::ALLIANCE_HELP_LIST), std::string(ContentID::ALLIANCE_HELP_CONTENT), std::string(WindowStyle::POP_BIG_WINDOW) });
}

}
