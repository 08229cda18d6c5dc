// The bookmark dialogs against the devserver: the add dialog's change test and its save,
// fly effect and share, the list's tabs and order, edit mode and the batch delete.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/services/IChrome.h"
#include "core/services/Service.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "game/march/AddBookMark.h"
#include "game/march/BookMarkInfoList.h"
#include "game/march/BookMarkListItem.h"
#include "game/march/BookMarkNavigation.h"
#include "game/march/BookmarkProxy.h"
#include "game/march/BookmarkTemplates.h"
#include "net/records/BookmarkRecords.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "tests/game/catalogue/MoreJournal.h"
#include "tests/support/OutsideTexts.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Ids = std::vector<int64_t>;
// The frame and content names are views here; the frame manager's Show is given std::string copies
// of them.
constexpr std::string_view ADD = "add_book_mark_dialog";
// The location board shows the bookmarks as a page of its own window (the search dialog
// opens them in "bookmark_dialog").
constexpr std::string_view LIST = "gps_board_view_dialog";

// The fly effects the dialog asks the HUD for.
class FlyRecorder final : public IChrome, public IChrome::ICollectItemEffect {
public:
    engine::SceneObject* Object() override { return nullptr; }
    IChrome::ICollectItemEffect* collectItemEffect() override { return this; }
    IChrome::ICollectionEffect* collectionEffect() override { return nullptr; }
    void collectionItems(engine::Vector3, std::shared_ptr<engine::Texture>, int32_t, float) override { }
    void collectionItems(engine::Vector3, engine::Vector3, std::shared_ptr<engine::Texture>, int32_t, float) override { }
    void collectionItems(engine::SceneObject*, int32_t, float) override { }
    void collectionItems(engine::SceneObject*, engine::Vector3, float) override { }
    void collectionItems(engine::Vector3, engine::Vector3, const std::string&, int32_t, float) override { }
    void collectionResItems(engine::Vector3, engine::Vector3, const std::string&, int32_t, float) override { }
    // Records the name of the icon's parent, since that is the toggle and tells which kind was
    // chosen. An icon that is null or has no parent is noted as "?".
    void collectionBookMarkIco(engine::SceneObject* ico, float) override { flown.push_back(ico && ico->Parent() ? ico->Parent()->Name() : "?"); }
    void collectionEquipment(engine::SceneObject*, int32_t, float) override { }
    std::vector<std::string> flown;
};

// One bookmark as the server sends it, in world 1. The name goes in unescaped, so it must already
// be valid inside a JSON string.
std::string Mark(int64_t id, int type, const std::string& name, int x, int y)
{
    return "{\"id\":" + std::to_string(id) + ",\"type\":" + std::to_string(type) + ",\"name\":\"" + name + "\",\"world_id\":1,\"x\":" + std::to_string(x)
        + ",\"y\":" + std::to_string(y) + "}";
}

class BookmarkDialogsTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        FrameTemplates::Register();
        BookmarkTemplates::Register();
        // The library is filled from the registered templates and stored under LIB_PATH before the
        // PrefabManager proxy is registered.
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        BookmarkTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<NetProxy>());
        // The proxy is the fixture's own object, so tests can seed and read the held bookmarks
        // directly.
        facade.RegisterProxy(marks);
        // Writes the proxy's list notification into the same journal lines as the dialogs, where
        // it appears as "updatebookmarklist" and can be counted.
        facade.RegisterMediator(std::make_shared<cataloguetest::MoreJournal>(journal->lines,
            std::vector<std::pair<std::string_view, cataloguetest::MoreJournal::Line>> {
                { BookmarkProxy::UPDATE_BOOKMARK_LIST, cataloguetest::MoreJournal::Name() } }));
        Service<IChrome>::Install(fly);
        MakeFrame();
        Settle();
        // The default replies: 13403 is the whole list, 13404 the bookmark just added, 13406 the
        // delete. The list puts 8101 before 8102, which lets the order shown by the dialog be told
        // from the order sent.
        server.SetReply(13403, "{\"bookmark_list\":[" + Mark(8101, 1, "Gold mine", 120, 230) + "," + Mark(8102, 0, "Lake", 90, 180) + "]}");
        server.SetReply(13404, "{\"bookmark_info\":" + Mark(8200, 1, "Farm", 50, 60) + "}");
        server.SetReply(13406, "{}");
        // Drops what the setup itself has written, so the tests start with an empty journal.
        journal->lines.clear();
    }
    void TearDown() override
    {
        // Taken out first, so that neither the closing dialogs nor a later test reach this test's
        // recorder.
        Service<IChrome>::Install(nullptr);
        DestroyObjects();
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }
    // Puts a bookmark straight into the proxy without a request. The last entry is returned, which
    // relies on seeding to append. Without a coordinate it lies at 10, 20, and its name is "mark"
    // with the id.
    ZRClient::BookMarkPtr Hold(int64_t id, BookMarkType type, int x = 10, int y = 20)
    {
        ZRServer::ApiReceiveBookMarkVO record;
        record.id = id;
        record.type = static_cast<int32_t>(type);
        record.name = "mark" + std::to_string(id);
        record.world_id = 1;
        record.x = x;
        record.y = y;
        marks->SeedBookmark(record);
        return marks->BookMarkList().back();
    }
    // Opens the dialog through the frame manager on a fresh copy of the bookmark, so nothing the
    // dialog changes gets back to the caller's object. The result has to be tested, since it is
    // null when the page did not come up.
    std::shared_ptr<AddBookMark> OpenAdd(const ZRClient::BookMarkVO& vo)
    {
        ZRFrameManager::Instance()->Show(std::string(ADD), "add_bookmark", std::any(std::make_shared<ZRClient::BookMarkVO>(vo)), "popsmallwindow");
        Settle();
        return Current<AddBookMark>(ADD);
    }
    // The server's whole list: the world's two bookmarks and these.
    void ServerLists(const std::vector<std::string>& more)
    {
        // Has to be called before OpenList, which is what fetches the list.
        std::string list = Mark(8101, 1, "Gold mine", 120, 230) + "," + Mark(8102, 0, "Lake", 90, 180);
        for (const auto& mark : more)
            list += "," + mark;
        server.SetReply(13403, "{\"bookmark_list\":[" + list + "]}");
    }
    std::shared_ptr<BookMarkInfoList> OpenList()
    {
        ZRFrameManager::Instance()->Show(std::string(LIST), "bookmark_navigation", {}, "popwindow");
        Settle();
        // One more frame after the reply before the page and its rows are read.
        app.Step();
        // Kept in the fixture because the tabs are switched through it; the returned page is the
        // list inside it.
        navigation = Current<BookMarkNavigation>(LIST);
        return navigation ? navigation->bookMarkInfo.Get() : nullptr;
    }
    // The ids the page lists under its current tab, in display order. Held gives those of the
    // proxy, so comparing the two shows whether a change reached the stored list or just the page.
    static Ids Listed(const BookMarkInfoList& page)
    {
        Ids ids;
        for (const auto& m : page.bookmarkList)
            ids.push_back(m->id);
        return ids;
    }
    Ids Held() const
    {
        Ids ids;
        for (const auto& m : marks->BookMarkList())
            ids.push_back(m->id);
        return ids;
    }
    static std::shared_ptr<BookMarkListItem> Row(const BookMarkInfoList& page, int64_t id)
    {
        // Searches the rows on screen, so a bookmark scrolled out of view gives null even though
        // it is listed. A row without a bookmark is passed over.
        for (const auto& r : page.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<BookMarkListItem>(r); row && row->vo && row->vo->id == id)
                return row;
        return nullptr;
    }
    // The row, the list dragged up a row at a time until it shows.
    std::shared_ptr<BookMarkListItem> ScrolledTo(const BookMarkInfoList& page, int64_t id)
    {
        auto list = page.listView.Get();
        // Looks first and drags afterwards, at most ten times, so a missing id ends in null
        // instead of an endless loop. It moves in one direction, so ids have to be asked for from
        // the top of the list down.
        for (int rows = 0; rows < 10; ++rows) {
            if (auto row = Row(page, id))
                return row;
            list->dragPanel.Get()->MoveRelative({ 0, list->cellHeight, 0 });
            Settle();
        }
        return nullptr;
    }
    // Imitates a tap on the row's box: the value flips without raising its event, then the handler
    // is called once by hand. A second Tick on the same row therefore unticks it.
    static void Tick(BookMarkListItem& row)
    {
        row.cbxEdit.Get()->Set(!row.cbxEdit.Get()->Value(), false);
        row.OnClickToggle();
    }
    void Type(AddBookMark& page, const std::string& text)
    {
        page.txtName.Get()->SetValue(text);
        // The handler is called by hand, so the dialog compares the new text with the one it was
        // opened with.
        page.OnNameChange();
    }
    // Turns on the toggle with this index and turns off the rest, then calls the handler once.
    // With -1 no index matches, which leaves no kind chosen.
    void Choose(AddBookMark& page, int kind)
    {
        for (size_t i = 0; i < page.toggles.size(); ++i)
            page.toggles[i].Get()->Set(static_cast<int>(i) == kind, false);
        page.OnSelect();
    }
    std::vector<int32_t> Requests() const
    {
        auto codes = Sent();
        std::erase(codes, MARKER);
        return codes;
    }

    std::shared_ptr<BookmarkProxy> marks { std::make_shared<BookmarkProxy>() };
    std::shared_ptr<FlyRecorder> fly { std::make_shared<FlyRecorder>() };
    std::shared_ptr<BookMarkNavigation> navigation;
};

TEST_F(BookmarkDialogsTest, ANewBookmarkIsSavedSilentlyAndTheNextOpeningShowsIt)
{
    // The arguments are id, world, x, y, name, kind and isNew. An id of 0 stands for a bookmark
    // not saved yet.
    auto page = OpenAdd(ZRClient::BookMarkVO(0, 1, 50, 60, "Farm", BookMarkType::FAVORITE, true));
    ASSERT_TRUE(page);
    EXPECT_EQ(Title(ADD), "common.bookmark");
    EXPECT_EQ(Text(page->lblCoord), "K:1 X:50 Y:60");
    EXPECT_EQ(Text(page->lblTypeDesc), "common.selectbookmarktype");
    EXPECT_EQ(Text(page->labels[2]), "common.enemies");
    EXPECT_TRUE(page->toggles[0].Get()->Value());
    EXPECT_FALSE(page->toggles[1].Get()->Value());
    EXPECT_TRUE(page->isChange) << "a new bookmark with a kind and a name";
    // Moves from the first toggle to the second, so the type 1 in the request and the flown
    // "toggle1" must come from the choice and not from the opened bookmark.
    Choose(*page, 1);
    EXPECT_EQ(SentBy([&] { page->OnAddBookMark(); }), std::vector<int32_t> { 13404 });
    EXPECT_EQ(Body(13404), R"({"world_id":1,"x":50,"y":60,"name":"Farm","type":1})");
    EXPECT_FALSE(IsOpen(ADD));
    EXPECT_EQ(fly->flown, Lines { "toggle1" }) << "the chosen kind's icon";
    // Just the bookmark from the reply is held, since the list itself has not been fetched up to
    // here.
    EXPECT_EQ(Held(), Ids { 8200 });
    // Adding raises no list notification, unlike an update, which raises one each time.
    EXPECT_EQ(std::count(journal->lines.begin(), journal->lines.end(), "updatebookmarklist"), 0);

    // This list lacks 8200 on purpose: if the page relied on what is held, 8200 would still be
    // shown.
    server.SetReply(13403, "{\"bookmark_list\":[" + Mark(8101, 1, "Gold mine", 120, 230) + "]}");
    auto list = OpenList();
    ASSERT_TRUE(list);
    EXPECT_EQ(Title(LIST), "common.bookmark");
    EXPECT_EQ(Listed(*list), (Ids { 8101 })) << "fetched again: the reply is the whole list, and it lacks 8200";
}

TEST_F(BookmarkDialogsTest, OnlyAChangedNameOrKindIsSaved)
{
    // Seeded with the same name, kind and coordinate as the bookmark opened in each case, so
    // "unchanged" really matches what is held.
    Hold(8101, BookMarkType::FRIEND);
    struct Case {
        const char* what;
        std::string name;
        int kind;
        std::vector<int32_t> sent;
    };
    // The kind is the index of the toggle, which equals the type sent: 2 in the last case gives
    // "type":2. An empty name or a missing kind sends nothing, even though it differs from the
    // start.
    const std::vector<Case> cases {
        { "unchanged", "mark8101", 1, {} },
        { "name cleared", "", 1, {} },
        { "no kind", "other", -1, {} },
        { "renamed", "other", 1, { 13405 } },
        { "another kind", "mark8101", 2, { 13405 } },
    };
    server.SetReply(13405, "{\"bookmark_info\":" + Mark(8101, 1, "mark8101", 10, 20) + "}");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // isNew is true here as it is for an unsaved bookmark, yet the title is the one for an
        // update, so the title does not follow isNew.
        auto page = OpenAdd(ZRClient::BookMarkVO(8101, 1, 10, 20, "mark8101", BookMarkType::FRIEND, true));
        ASSERT_TRUE(page);
        EXPECT_EQ(Title(ADD), "common.updatebookmark");
        Type(*page, c.name);
        Choose(*page, c.kind);
        EXPECT_EQ(SentBy([&] { page->OnAddBookMark(); }), c.sent);
        EXPECT_FALSE(IsOpen(ADD)) << "closed either way";
        // Gives the closed dialog a frame before the next case opens it again.
        app.Step();
    }
    // Body shows the latest request, that of "another kind": the old name with the new type 2.
    EXPECT_NE(Body(13405).find(R"("id":8101,"x":10,"y":20,"name":"mark8101","type":2)"), std::string::npos) << Body(13405);
    // Two of the five cases sent an update, and each of those raised one notification.
    EXPECT_EQ(std::count(journal->lines.begin(), journal->lines.end(), "updatebookmarklist"), 2) << "each update";
}

TEST_F(BookmarkDialogsTest, ANewBookmarkNeedsAName)
{
    auto page = OpenAdd(ZRClient::BookMarkVO(0, 1, 50, 60, "", BookMarkType::FAVORITE, true));
    ASSERT_TRUE(page);
    // A kind is chosen, but without a name the dialog sees nothing to save, so the save sends no
    // request.
    EXPECT_FALSE(page->isChange);
    EXPECT_EQ(SentBy([&] { page->OnAddBookMark(); }), std::vector<int32_t> {});
}

TEST_F(BookmarkDialogsTest, AFullListSavesButFliesNothing)
{
    // Fills the list to the limit of 100 without a request, each bookmark on a cell of its own.
    for (int i = 1; i <= 100; ++i)
        Hold(i, BookMarkType::FAVORITE, i, i);
    auto page = OpenAdd(ZRClient::BookMarkVO(0, 1, 50, 60, "Farm", BookMarkType::FAVORITE, true));
    ASSERT_TRUE(page);
    EXPECT_EQ(SentBy([&] { page->OnAddBookMark(); }), std::vector<int32_t> { 13404 });
    EXPECT_TRUE(fly->flown.empty()) << "no row 101013: the limit is 100";
    // The limit holds back the effect and not the save: the request goes out, and the bookmark in
    // the reply becomes the 101st.
    EXPECT_EQ(marks->BookMarkList().size(), 101u) << "the server decides";
}

TEST_F(BookmarkDialogsTest, SharingOpensChatWithTheCellAndSendsNoBookmarkRequest)
{
    auto page = OpenAdd(ZRClient::BookMarkVO(0, 1, 50, 60, "Farm", BookMarkType::FAVORITE, true));
    ASSERT_TRUE(page);
    // Drops the lines of opening the dialog, so what is found below comes from sharing.
    journal->lines.clear();
    EXPECT_EQ(SentBy([&] { page->OnShareBookMark(); }), std::vector<int32_t> {});
    EXPECT_FALSE(IsOpen(ADD));
    EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "show chat_navigation_dialog chat_navigation popbigtabwindow"), journal->lines.end());
    const auto* text = std::any_cast<std::string>(&journal->lastShown);
    ASSERT_TRUE(text);
    // The chat gets plain text built from the name and the coordinate, without the world.
    EXPECT_EQ(*text, "Farm: 50,60");
}

TEST_F(BookmarkDialogsTest, TheTileMenuFindsTheFirstBookmarkOnACell)
{
    Hold(5, BookMarkType::FRIEND, 7, 8);
    // Both bookmarks lie on 7, 8, and the one held first wins, so 5 is found and not 9. The world
    // has to match as well: the same cell in world 2 finds nothing.
    Hold(9, BookMarkType::ENEMIES, 7, 8);
    ASSERT_TRUE(marks->GetBookMarkByXY(1, 7, 8));
    EXPECT_EQ(marks->GetBookMarkByXY(1, 7, 8)->id, 5);
    EXPECT_FALSE(marks->GetBookMarkByXY(2, 7, 8));
}

TEST_F(BookmarkDialogsTest, TheAllTabListsEveryBookmarkNewestFirstAndAKindTabItsKind)
{
    // Adds a bookmark of the third kind, so that each kind tab has exactly one entry to show.
    ServerLists({ Mark(3, static_cast<int>(BookMarkType::ENEMIES), "mark3", 10, 20) });
    auto list = OpenList();
    ASSERT_TRUE(list);
    auto panel = navigation->tabPage.Get();
    ASSERT_EQ(panel->NumPages(), 4);
    std::vector<std::string> tabs;
    for (int i = 0; i < 4; ++i)
        tabs.push_back(*panel->GetPageAt(i)->id + " " + *panel->GetPageAt(i)->title);
    EXPECT_EQ(tabs, (Lines { "ALL common.all", "FAVORITE common.favorite", "FRIEND common.friend", "ENEMIES common.enemies" }));
    EXPECT_EQ(navigation->currentIndex, 0);
    EXPECT_EQ(Text(list->lblAll), "common.all");
    EXPECT_EQ(Listed(*list), (Ids { 8102, 8101, 3 }));
    // The server sent 8101, 8102, 3. That the proxy now holds the displayed order means the
    // sorting was done on the held list itself and not on a copy.
    EXPECT_EQ(Held(), (Ids { 8102, 8101, 3 })) << "the all tab orders the held list";
    EXPECT_FALSE(Shown(list->empty));
    auto row = Row(*list, 8101);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->icoType.Get()->SpriteName(), "bm_friend");
    EXPECT_EQ(Text(row->lblgoto), "common.goto");

    // Calls the tab handler with the index and the id of the tab, as a tap on it would.
    navigation->Tab_ToggleSelected(2, std::string("FRIEND"));
    Settle();
    EXPECT_EQ(list->tab, BookMarkType::FRIEND);
    EXPECT_EQ(Listed(*list), (Ids { 8101 }));
    navigation->Tab_ToggleSelected(3, std::string("ENEMIES"));
    EXPECT_EQ(Listed(*list), (Ids { 3 }));
    navigation->Tab_ToggleSelected(1, std::string("FAVORITE"));
    EXPECT_EQ(Listed(*list), (Ids { 8102 }));
    // Added behind the page's back and absent from the server's reply. That it shows up right
    // after the tab change means the kind tabs are filled from the held list.
    Hold(1, BookMarkType::FRIEND);
    navigation->Tab_ToggleSelected(2, std::string("FRIEND"));
    EXPECT_EQ(Listed(*list), (Ids { 8101, 1 }));
}

TEST_F(BookmarkDialogsTest, ABookmarksNamePrintsAsTypedAndMakesNoLinkAndIsSharedAsTyped)
{
    const auto& names = testsupport::OUTSIDE_TEXTS;
    // This local list of JSON texts hides the fixture's proxy of the same name within the test.
    std::vector<std::string> marks;
    for (size_t i = 0; i < names.size(); ++i)
        marks.push_back(Mark(static_cast<int>(9001 + i), static_cast<int>(BookMarkType::FRIEND), names[i], 10, 20));
    ServerLists(marks);
    auto list = OpenList();
    ASSERT_TRUE(list);
    // Newest first: down the list from the last sent.
    for (size_t i = names.size(); i-- > 0;) {
        SCOPED_TRACE(names[i]);
        // The ids rise from 9001 in the order sent and the list shows the highest first. Going
        // from the last name to the first therefore matches the one direction in which ScrolledTo
        // drags.
        auto row = ScrolledTo(*list, static_cast<int64_t>(9001 + i));
        ASSERT_TRUE(row);
        const auto& label = *row->lblName.Get();
        EXPECT_EQ(testsupport::Printed(label), names[i]);
        EXPECT_TRUE(testsupport::PrintsAsTyped(label, names[i]));
    }
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        auto page = OpenAdd(ZRClient::BookMarkVO(0, 1, 50, 60, name, BookMarkType::FAVORITE, true));
        ASSERT_TRUE(page);
        EXPECT_EQ(page->txtName.Get()->Value(), name) << "the input holds the name as typed";
        // Sharing also closes the dialog, so the next name starts with a fresh one.
        page->OnShareBookMark();
        const auto* text = std::any_cast<std::string>(&journal->lastShown);
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, name + ": 50,60") << "the chat input takes it as typed, not as markup";
    }
}

TEST_F(BookmarkDialogsTest, SelectAllIsOnExactlyWhileEveryRowIsTickedAndTheLastUntickClosesEditMode)
{
    auto list = OpenList();
    ASSERT_TRUE(list);
    ASSERT_FALSE(list->editMode);
    // The first tick is what switches edit mode on; there is no separate step for it.
    Tick(*Row(*list, 8101));
    EXPECT_TRUE(list->editMode);
    EXPECT_EQ(Text(list->lblDelete), "(1)");
    // With one of the two rows ticked the select-all box stays off. The second tick turns it on,
    // and unticking that row turns it off again while edit mode remains.
    EXPECT_FALSE(list->cbxEdit.Get()->Value());
    Tick(*Row(*list, 8102));
    EXPECT_TRUE(list->cbxEdit.Get()->Value());
    EXPECT_EQ(Text(list->lblDelete), "(2)");
    Tick(*Row(*list, 8102));
    EXPECT_FALSE(list->cbxEdit.Get()->Value());
    EXPECT_TRUE(list->editMode);
    Tick(*Row(*list, 8101));
    EXPECT_FALSE(list->editMode) << "nothing ticked";
    EXPECT_TRUE(list->selectIds.empty());

    Tick(*Row(*list, 8102));
    // Sets the select-all box without its event and calls the handler by hand. The row already
    // ticked must not be counted twice, so the number is 2 and not 3.
    list->cbxEdit.Get()->Set(true, false);
    list->OnEdit();
    EXPECT_EQ(list->selectIds.size(), 2u);
    EXPECT_EQ(Text(list->lblDelete), "(2)");
    EXPECT_TRUE(Row(*list, 8101)->cbxEdit.Get()->Value());
    list->OnCloseEdit();
    EXPECT_FALSE(list->editMode);
    // The mark for deletion is kept on the held bookmark itself, so closing edit mode has to clear
    // it there and not just on the rows.
    EXPECT_FALSE(marks->BookMarkList()[0]->showDelete);
}

TEST_F(BookmarkDialogsTest, ARowInEditModeTicksInsteadOfActing)
{
    auto list = OpenList();
    ASSERT_TRUE(list);
    auto row = Row(*list, 8101);
    ASSERT_TRUE(row);
    journal->lines.clear();
    row->OnEdit();
    EXPECT_EQ(journal->lines, Lines { "show add_book_mark_dialog add_bookmark popsmallwindow" });
    const auto* copy = std::any_cast<ZRClient::BookMarkPtr>(&journal->lastShown);
    ASSERT_TRUE(copy && *copy);
    // Editing works on a copy, so a cancelled change cannot alter the held bookmark the row shows.
    EXPECT_NE(*copy, row->vo) << "a copy";
    EXPECT_TRUE((*copy)->isNew);
    EXPECT_EQ((*copy)->name.Raw(), "Gold mine");
    // After this tick the same handler has another effect: it flips the row's tick and opens no
    // dialog.
    Tick(*row);
    ASSERT_TRUE(list->editMode);
    journal->lines.clear();
    row->OnEdit();
    EXPECT_TRUE(journal->lines.empty());
    EXPECT_FALSE(list->editMode) << "the tap unticked the only ticked row";
}

TEST_F(BookmarkDialogsTest, ThreeTickedRowsGoInOneDeleteAndAFailureReenablesTheButton)
{
    ServerLists({ Mark(3, static_cast<int>(BookMarkType::ENEMIES), "mark3", 10, 20) });
    auto list = OpenList();
    ASSERT_TRUE(list);
    // Ticked in another order than the list shows, 8102, 8101, 3, so the request can prove that it
    // follows the ticks.
    for (int64_t id : { 8101, 8102, 3 })
        Tick(*Row(*list, id));
    auto button = list->DeleteButton();
    ASSERT_TRUE(button);
    journal->lines.clear();
    server.SetError(13406, 1, "nope");
    EXPECT_EQ(SentBy([&] {
        list->OnDelete();
        // Checked inside the action, because the reply has been handled by the time SentBy returns
        // and the button is enabled again.
        EXPECT_FALSE(button->IsEnabled()) << "until the reply";
    }),
        std::vector<int32_t> { 13406 });
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_EQ(Held().size(), 3u) << "a failure removes nothing";
    // The ticks survive the failure, so the second delete below needs no new selection.
    EXPECT_EQ(list->selectIds.size(), 3u);

    server.ClearError(13406);
    EXPECT_EQ(SentBy([&] { list->OnDelete(); }), std::vector<int32_t> { 13406 });
    EXPECT_EQ(Body(13406), R"({"id":[8101,8102,3]})") << "in the order ticked";
    // The held bookmarks go when the delete succeeds, and the page then rebuilds itself, shows the
    // empty note and leaves edit mode.
    EXPECT_TRUE(Held().empty());
    EXPECT_TRUE(Shown(list->empty)) << "rebuilt on the notification";
    EXPECT_FALSE(list->editMode);
    EXPECT_TRUE(button->IsEnabled());
}

TEST_F(BookmarkDialogsTest, AKindOutsideTheThreeShowsItsNumberAndNoToggle)
{
    // Type 7 lies outside the three kinds. The row falls back to the number in its sprite name,
    // "bm_7", instead of failing.
    ServerLists({ Mark(8300, 7, "mark8300", 10, 20) });
    auto list = OpenList();
    ASSERT_TRUE(list);
    auto row = Row(*list, 8300);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->icoType.Get()->SpriteName(), "bm_7");
    auto page = OpenAdd(*row->vo);
    ASSERT_TRUE(page);
    // No toggle has the index 7, so none is on, and with no toggle chosen there is no icon for the
    // fly effect either.
    for (const auto& toggle : page->toggles)
        EXPECT_FALSE(toggle.Get()->Value());
    EXPECT_FALSE(page->ChosenIco()) << "no icon to fly";
}

}
