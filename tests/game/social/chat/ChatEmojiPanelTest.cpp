// The emoji picker: four pages of codes laid out in rows of seven, one dot a page, and
// the page last looked at kept for the next opening.
#include "tests/engine/ui/TestScene.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollView.h"
#include "game/social/chat/ChatEmojiElement.h"
#include "game/social/chat/ChatEmojiPageItem.h"
#include "game/social/chat/ChatEmojiPanel.h"
#include "game/social/chat/ChatTemplates.h"
#include "ui/list/ZRListView.h"
#include <memory>
#include <string>
#include <vector>

namespace {

// The panel hangs under one holder, which TearDown destroys before the scene. Tests either fill
// the whole panel with Init or make a single page from the panel's template and call Create on it.
struct ChatEmojiPanelTest : UIScene {
    std::shared_ptr<engine::SceneObject> holder;
    std::shared_ptr<ChatEmojiPanel> panel;

    void SetUp() override
    {
        UIScene::SetUp();
        holder = Make("emoji");
        panel = ChatTemplates::BuildEmojiPanel(holder);
        // Done after the building, so that the panel's children get the UI layer too.
        holder->SetLayerRecursively(engine::Layers::UI);
        app.Step();
    }
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(holder);
        UIScene::TearDown();
    }
    // A dot's name is its index. Ten names are tried, more than the four expected, so that extra
    // dots would be noticed.
    std::vector<std::shared_ptr<engine::SceneObject>> Dots() const
    {
        std::vector<std::shared_ptr<engine::SceneObject>> out;
        auto parent = panel->pagePointsParent.Get();
        for (int i = 0; i < 10; ++i)
            if (auto dot = parent->Find(std::to_string(i)))
                out.push_back(dot);
        return out;
    }
    // One digit a dot, from the left: "0010" means the third page is lit.
    std::string Lit() const
    {
        std::string lit;
        for (const auto& dot : Dots())
            lit += dot->GetComponent<engine::UISprite>()->SpriteName() == "common_lighton" ? "1" : "0";
        return lit;
    }
};

TEST_F(ChatEmojiPanelTest, PagesHoldTheirCodesInRowsOfSeven)
{
    auto page = engine::SceneObject::Instantiate(*panel->pageItemTemplate.Get()->Object(), holder)->GetComponent<ChatEmojiPageItem>();
    struct Case {
        int page;
        std::string first, last;
    };
    // A page holds 21 codes, so page 3 starts at 3 * 21 = 63 and ends at 83. The same page object
    // is filled twice, as when it is reused.
    for (const Case& c : { Case { 0, "#000", "#020" }, Case { 3, "#063", "#083" } }) {
        page->Create(c.page, 4);
        ASSERT_EQ(page->emojiList.size(), 21u) << c.page;
        auto sprite = [&](size_t i) { return page->emojiList[i]->Object()->GetComponent<engine::UISprite>()->SpriteName(); };
        EXPECT_EQ(sprite(0), c.first);
        EXPECT_EQ(sprite(20), c.last);
        auto at = [&](size_t i) { return page->emojiList[i]->Object()->LocalPosition(); };
        EXPECT_EQ(at(0), (engine::Vector3 { 0, 0, 0 }));
        EXPECT_EQ(at(6), (engine::Vector3 { 540, 0, 0 }));
        EXPECT_EQ(at(7), (engine::Vector3 { 0, -76, 0 }));
        // Index 20 is row 2, column 6. Columns are 90 apart and rows 76, which gives 6 * 90 = 540
        // and 2 * -76 = -152.
        EXPECT_EQ(at(20), (engine::Vector3 { 540, -152, 0 }));
    }
    // Counted among the children and not in emojiList, which would not show buttons left over from
    // the first filling.
    int buttons = 0;
    for (int i = 0; i < page->Object()->ChildCount(); ++i)
        buttons += page->Object()->GetChild(i)->GetComponent<ChatEmojiElement>() && page->Object()->GetChild(i)->ActiveSelf();
    EXPECT_EQ(buttons, 21) << "the old page's buttons are gone";
}

// A finger on an emoji's centre: the page behind the emoji, which spans the whole list
// cell, does not take the tap from it.
TEST_F(ChatEmojiPanelTest, ATapOnAnEmojisCentreInsertsItsCodeOnce)
{
    std::vector<std::string> got;
    panel->clickEmoji = [&](const std::string& code) { got.push_back(code); };
    panel->Init();
    app.Step();
    std::shared_ptr<ChatEmojiPageItem> page;
    // Picks page 0, where a button's place in the list is also the number of its code.
    for (const auto& item : panel->listView.Get()->VisibleItems())
        if (item && item->ItemIndex() == 0)
            page = std::dynamic_pointer_cast<ChatEmojiPageItem>(item);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->emojiList.size(), 21u);
    for (size_t i : { size_t { 0 }, size_t { 10 }, size_t { 20 } }) {
        SCOPED_TRACE(i);
        // The collider's centre is turned into a screen point, so the tap has to find its target
        // by position and is not handed to the emoji directly.
        const auto centre = page->emojiList[i]->Object()->GetComponent<engine::BoxCollider>()->WorldBounds().center;
        const auto at = ui->CachedCamera()->WorldToScreenPoint(centre);
        // Emptied each time, so a code inserted twice would show.
        got.clear();
        Tap({ at.x, at.y });
        EXPECT_EQ(got, (std::vector<std::string> { ChatEmojiPageItem::Code(static_cast<int>(i)) }));
    }
}

TEST_F(ChatEmojiPanelTest, DotsSitAroundTheCentreAndThePanelReopensOnTheLastPage)
{
    const float centre = panel->pagePointCenterX;
    panel->Init();
    const auto dots = Dots();
    ASSERT_EQ(dots.size(), 4u);
    // Four dots 38 apart around the centre: (i - 1.5) * 38 gives -57, -19, 19 and 57.
    const std::vector<float> offsets { -57, -19, 19, 57 };
    for (size_t i = 0; i < dots.size(); ++i)
        EXPECT_FLOAT_EQ(dots[i]->LocalPosition().x, centre + offsets[i]) << i;
    EXPECT_EQ(Lit(), "1000");

    panel->listView.Get()->Focus(2, 0, true);
    // Called by hand in place of the end of a scroll; the dots are read after it.
    panel->HandleOnFinished();
    EXPECT_EQ(Lit(), "0010");
    // A second Init has to keep page 2 instead of going back to the first.
    panel->Init();
    EXPECT_EQ(panel->listView.Get()->FocusedItemIndex(), 2);
    EXPECT_EQ(Lit(), "0010");
}

TEST_F(ChatEmojiPanelTest, ATapHandsTheCodeToTheOwnerOnlyWhenOneListens)
{
    auto page = engine::SceneObject::Instantiate(*panel->pageItemTemplate.Get()->Object(), holder)->GetComponent<ChatEmojiPageItem>();
    // Page 1 starts at code 21, hence "#021" for its first emoji.
    page->Create(1, 4);
    std::vector<std::string> got;
    page->clickEmoji = [&](const std::string& code) { got.push_back(code); };
    // Through the camera's dispatch, as a finger does: every receiver on the emoji hears it.
    ASSERT_TRUE(engine::UICamera::Notify(page->emojiList[0]->Object(), "OnClick"));
    EXPECT_EQ(got, (std::vector<std::string> { "#021" })) << "one tap inserts the emoji once";
    // With no handler set, a tap has to pass without a call and without adding a code.
    page->clickEmoji = nullptr;
    engine::UICamera::Notify(page->emojiList[1]->Object(), "OnClick");
    EXPECT_EQ(got, (std::vector<std::string> { "#021" }));

    // The same rule for the panel: the first "#005" has no listener and is dropped, so it appears
    // once in the result.
    panel->clickEmoji = nullptr;
    panel->ClickEmojiHandler("#005");
    panel->clickEmoji = [&](const std::string& code) { got.push_back(code); };
    panel->ClickEmojiHandler("#005");
    EXPECT_EQ(got, (std::vector<std::string> { "#021", "#005" }));
}

}
