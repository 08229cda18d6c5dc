/*
 * Pins how a page container keeps its pages, finds them by index or optional id, and tracks which
 * one is open. The fixture subscribes to PageOpened before a test adds pages, so opened records
 * the events as index and id. Tests change the page order and compare Ids, the current index and
 * that record, because the open page has to follow its own shifts without a new event. Misuse is
 * checked through ErrorOf, which turns a raised error into text.
 */
#include "tests/ui/pages/PagesFixture.h"

using namespace pagestest;

namespace {

class PageContainerTest : public PagesTest {
protected:
    void SetUp() override
    {
        // Overriding replaces the base SetUp, so it has to be called by hand, before the scene
        // object is created.
        PagesTest::SetUp();
        container = engine::SceneObject::Create("pages")->AddComponent<ZRPageViewContainer>();
        container->PageOpened.Add([this](int i, const ZRPageViewContainer::PageId& id) { opened.push_back(std::to_string(i) + " " + id.value_or("-")); });
    }
    // Ids in order, "-" for a page without one.
    std::string Ids() const
    {
        std::string out;
        for (int i = 0; i < container->NumPages(); ++i)
            out += (i ? "," : "") + container->GetPageAt(i)->id.value_or("-");
        return out;
    }
    // A null pointer stands for a page without an id and is mapped to nullopt here, because text
    // cannot be built from a null pointer.
    void Add(const char* id) { container->AddPage(id ? ZRPageViewContainer::PageId(id) : std::nullopt, "t", nullptr); }

    std::shared_ptr<ZRPageViewContainer> container;
    std::vector<std::string> opened;
};

// One misuse: the call to make and the text ErrorOf should give for it, written as kind, message,
// a bar and the parameter. Nothing follows the bar when the error names no parameter.
struct ErrorCase {
    const char* name;
    std::function<void(ZRPageViewContainer&)> operation;
    const char* error;
};

}

TEST_F(PageContainerTest, EveryMisuseRaisesItsMessageAndParameterAndChangesNothing)
{
    for (const char* id : { "0", "1", "tab_lord" })
        Add(id);
    // An open page and a cleared record give the checks something to lose: a failed call that
    // closed, shifted or opened a page would show.
    container->OpenPageAt(1, {});
    opened.clear();

    // With three pages an insert accepts 0 to 3, so 4 is the first index past the end, while open,
    // remove and get accept 0 to 2 and fail at 3. The cases share one container, so its state is
    // compared after each of them.
    const std::vector<ErrorCase> cases {
        { "add a present id", [](auto& c) { c.AddPageAt(0, "1", "t", nullptr, {}); }, "argument repate page|id" },
        { "add below 0", [](auto& c) { c.AddPageAt(-1, "x", "t", nullptr, {}); }, "range must grater than 0|index" },
        { "add past the end", [](auto& c) { c.AddPageAt(4, "x", "t", nullptr, {}); }, "range must grater than 0|index" },
        { "a present id wins over a bad index", [](auto& c) { c.AddPageAt(9, "0", "t", nullptr, {}); }, "argument repate page|id" },
        { "open below 0", [](auto& c) { c.OpenPageAt(-1, {}); }, "range out of range|id" },
        { "open at the count", [](auto& c) { c.OpenPageAt(3, {}); }, "range out of range|id" },
        { "open an unknown id", [](auto& c) { c.OpenPage("x", {}); }, "argument page not found|id" },
        { "index of an unknown id", [](auto& c) { c.GetPageIndex("x"); }, "argument page not found|id" },
        { "index of a missing id with none missing", [](auto& c) { c.GetPageIndex(std::nullopt); }, "argument page not found|id" },
        { "remove an unknown id", [](auto& c) { c.RemovePage("x"); }, "argument id not found|" },
        { "remove below 0", [](auto& c) { c.RemovePageAt(-1); }, "range out of range|index:-1" },
        { "remove at the count", [](auto& c) { c.RemovePageAt(3); }, "range out of range|index:3" },
        { "page at a bad index", [](auto& c) { c.GetPageAt(3); }, "range out of range|index" },
        { "page of an unknown id", [](auto& c) { c.GetPageByID("x"); }, "argument id not found|id" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf([&] { c.operation(*container); }), c.error) << c.name;
        EXPECT_EQ(Ids(), "0,1,tab_lord") << c.name;
        EXPECT_EQ(container->CurrentPageIndex(), 1) << c.name;
    }
    EXPECT_TRUE(opened.empty());
    // The parameter name is appended in brackets when there is one; otherwise the message stays
    // bare.
    EXPECT_STREQ(ArgumentError("repate page", "id").what(), "repate page (Parameter 'id')");
    EXPECT_STREQ(ArgumentError("id not found").what(), "id not found");
}

TEST_F(PageContainerTest, PagesWithoutIdNeverMatchAPresenceTestButAreFoundByAMissingId)
{
    Add("a");
    Add(nullptr);
    Add(nullptr);
    EXPECT_EQ(Ids(), "a,-,-") << "two pages without id may be added";
    EXPECT_FALSE(container->ContainsPage(std::nullopt));
    EXPECT_TRUE(container->ContainsPage("a"));
    EXPECT_FALSE(container->ContainsPage("A")) << "ids are exact texts";
    EXPECT_FALSE(container->ContainsPage(""));
    // Unlike ContainsPage, the lookups do match a missing id and give the first such page, here
    // index 1 of the two at 1 and 2.
    EXPECT_EQ(container->GetPageIndex(std::nullopt), 1);
    EXPECT_EQ(container->GetPageByID(std::nullopt), container->GetPageAt(1));
    container->OpenPage(std::nullopt, {});
    // The id cannot tell an open page without id from no open page, as both give nullopt; the
    // index, 1 or -1, can.
    EXPECT_EQ(container->CurrentPageID(), std::nullopt);
    EXPECT_EQ(container->CurrentPageIndex(), 1);
    container->RemovePage(std::nullopt);
    EXPECT_EQ(Ids(), "a,-");
}

TEST_F(PageContainerTest, TheOpenPageStaysOpenWhenPagesComeAndGoBeforeItAndRemovingItLeavesNoneOpen)
{
    Add("0");
    Add("1");
    EXPECT_EQ(container->CurrentPageIndex(), -1) << "a plain container opens nothing by itself";
    EXPECT_EQ(container->CurrentPageID(), std::nullopt);
    container->OpenPageAt(0, {});
    EXPECT_EQ(opened, std::vector<std::string> { "0 0" });

    // Inserting at 0 gives new,0,1 and moves the open page to index 1. Inserting at 2 gives
    // new,0,after,1 and leaves it there. Removing index 0 gives 0,after,1 and takes it back to 0.
    container->AddPageAt(0, "new", "t", nullptr, {});
    EXPECT_EQ(container->CurrentPageIndex(), 1);
    EXPECT_EQ(container->CurrentPageID(), "0");
    container->AddPageAt(2, "after", "t", nullptr, {});
    EXPECT_EQ(container->CurrentPageIndex(), 1);
    container->RemovePageAt(0);
    EXPECT_EQ(container->CurrentPageIndex(), 0);
    EXPECT_EQ(container->CurrentPageID(), "0");
    EXPECT_EQ(opened.size(), 1u) << "shifts raise no event";

    container->OpenPageAt(0, {});
    EXPECT_EQ(opened.size(), 1u) << "the open page opens no second time";
    container->OpenPage("1", {});
    EXPECT_EQ(opened.back(), "2 1");

    // The open last page removed: none is open, and the new last page opens when asked.
    EXPECT_EQ(Ids(), "0,after,1");
    container->RemovePageAt(2);
    EXPECT_EQ(container->CurrentPageIndex(), -1);
    EXPECT_EQ(container->CurrentPageID(), std::nullopt);
    EXPECT_EQ(opened.size(), 2u);
    container->OpenPageAt(1, {});
    EXPECT_EQ(opened.back(), "1 after");
    // The open page in the middle: the page after it is not taken for open either.
    container->AddPage("last", "t", nullptr);
    container->RemovePageAt(1);
    EXPECT_EQ(container->CurrentPageIndex(), -1);
    // Index 1 was open before the removal and is asked for again. Since opening the open page is
    // ignored, the event shows that the removal really forgot the old index.
    container->OpenPageAt(1, {});
    EXPECT_EQ(opened.back(), "1 last");
    // Reset closes the open page but keeps the pages.
    container->Reset();
    EXPECT_EQ(container->CurrentPageIndex(), -1);
    EXPECT_EQ(container->CurrentPageID(), std::nullopt);
    EXPECT_EQ(Ids(), "0,last");
}

TEST_F(PageContainerTest, PagesKeepTheirIdTitleAndContent)
{
    auto content = Content("c");
    container->AddPageWithData("0", "Title", content, std::string("unused"));
    // A missing title is kept as missing, not turned into empty text.
    container->AddPage("1", std::nullopt, nullptr);
    EXPECT_EQ(container->GetPageAt(0)->title, "Title");
    EXPECT_EQ(container->GetPageAt(0)->content.Get(), content);
    EXPECT_EQ(container->GetPageByID("1")->title, std::nullopt);
    EXPECT_EQ(container->NumPages(), 2);
}

TEST_F(PageContainerTest, APlainContainerAndASwapPageTake800By400WhenFirstActive)
{
    EXPECT_EQ(container->Size(), (engine::Vector2 { 800, 400 }));
    EXPECT_EQ(Swap("swap")->Size(), (engine::Vector2 { 800, 400 }));
    std::shared_ptr<engine::SceneObject> o;
    // Built on an inactive object, the container still measures 0 by 0; the default arrives with
    // the first activation. A size set afterwards replaces it, so the default is a starting value,
    // not a fixed one.
    auto later = Inactive<ZRPageViewContainer>("later", o);
    EXPECT_EQ(later->Size(), (engine::Vector2 { 0, 0 }));
    o->SetActive(true);
    EXPECT_EQ(later->Size(), (engine::Vector2 { 800, 400 }));
    later->SetSize({ 10, 20 });
    EXPECT_EQ(later->Size(), (engine::Vector2 { 10, 20 }));
}
