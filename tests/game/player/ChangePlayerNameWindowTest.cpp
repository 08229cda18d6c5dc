// The rename window in the quick window against the devserver: which item renames whom,
// held or bought, with a valid or refused name, and the name as it is sent.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "engine/Resources.h"
#include "engine/ui/UIInput.h"
#include "game/items/GetAndUseItemData.h"
#include "game/player/ChangePlayerNameWindow.h"
#include "game/player/PlayerInfoTemplates.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "ui/alert/AlertVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/popup/QuickWindow.h"

namespace {

constexpr int32_t RENAME_CODE = 13100;
constexpr int32_t DRAGON_CODE = 13409;

// Opens the rename window inside a real quick window and reads three things after a click: the
// requests the server got, the alerts in the journal and whether the window is still up.
class ChangePlayerNameWindowTest : public cataloguetest::CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        FrameTemplates::Register();
        PlayerInfoTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        PlayerInfoTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<PrefabManager>());
        // The windows reach the catalogue through the facade.
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<NetProxy>());
        // The original and the store price differ, so the gold of 150 sent for a bought 40101
        // shows that the store price is the one used.
        gds->SetGDSText(GDS::GDS_store, "TAB,ID,ORDER,ORG_PRICE,STORE_PRICE,HOT_NUM\n5,40101,1,200,150,0\n5,40103,2,200,90,0\n");
        quick = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW)))->GetComponent<QuickWindow>();
        app.Step();
    }
    void TearDown() override
    {
        // The window goes first, while what the base set up still stands.
        engine::SceneObject::DestroyImmediate(quick->ObjectPtr());
        CatalogueTest::TearDown();
    }
    // The item decides what is renamed, and the payload carries the dragon's type for the dragon
    // item. Returns null if the quick window shows other content.
    std::shared_ptr<ChangePlayerNameWindow> Open(int32_t item, std::any payload)
    {
        quick->Show(std::string(ContentID::PLAYER_CHANGENAME_CONTENT),
            std::make_shared<GetAndUseItemData>(std::vector<int32_t> { item }, std::move(payload), std::string(), nullptr, nullptr, nullptr));
        app.Step();
        return std::dynamic_pointer_cast<ChangePlayerNameWindow>(quick->subContent);
    }
    // Picks the alerts out of the journal by the start of their lines, leaving out whatever else
    // was written there.
    std::vector<std::string> Alerts() const
    {
        std::vector<std::string> shown;
        for (const auto& line : journal->lines)
            if (line.rfind("show alert", 0) == 0)
                shown.push_back(line);
        return shown;
    }

    std::shared_ptr<QuickWindow> quick;
};

}

TEST_F(ChangePlayerNameWindowTest, EachItemRenamesItsOwnWithTheRightPrice)
{
    // One click on use or on buy-and-use: what was typed, which requests may go out, the body of
    // the player's rename and whether the window stays open.
    struct Case {
        const char* name;
        int32_t item;
        bool buy;
        const char* typed;
        std::vector<int32_t> sent;
        const char* body; // of 13100
        bool stays;
    };
    // "none" stands for no 13100 request. A held item sends gold 0 and a bought one its price, and
    // the spaces around "  Annabel " are gone from the body. A refused name sends nothing and
    // keeps the window open for another try. Item 40102 renames nobody, yet its buy path still
    // closes the window.
    const Case cases[] = {
        { "held rename item: price 0", 40101, false, "  Annabel ", { RENAME_CODE }, R"({"name":"Annabel","gold":0})", false },
        { "bought rename item: the window's price", 40101, true, "Annabel", { RENAME_CODE }, R"({"name":"Annabel","gold":150})", false },
        { "held, refused name", 40101, false, "ab", {}, "none", true },
        { "bought, refused name", 40101, true, "ab", {}, "none", true },
        { "held dragon rename item", 40103, false, "Smaug", { DRAGON_CODE }, "none", false },
        { "bought dragon rename item", 40103, true, "Smaug", { DRAGON_CODE }, "none", false },
        { "held dragon item, refused name", 40103, false, "x", {}, "none", true },
        { "another item, held: nothing, the window stays", 40102, false, "Annabel", {}, "none", true },
        { "another item, bought: nothing sent, the window closes", 40102, true, "Annabel", {}, "none", false },
        { "emoji only: refused as empty", 40101, false, " \xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80 ", {}, "none", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left the window open, so it is hidden and a frame run before
        // the next one opens.
        quick->forceHide();
        app.Step();
        // The dragon rename names its dragon by type.
        auto window = Open(c.item, std::any(int32_t { 1 }));
        ASSERT_TRUE(window);
        EXPECT_EQ(window->inputText.Get()->Text(), "input.name.notice");
        window->input.Get()->SetValue(c.typed);
        // Cleared after opening and typing, so that the alerts counted below come from the click
        // alone.
        journal->lines.clear();
        const auto sent = SentBy([&] {
            if (c.buy)
                window->onClickGetUse();
            else
                window->onClickUse();
        });
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(Body(RENAME_CODE), c.body);
        if (c.item == 40103 && !c.sent.empty()) {
            // The dragon's type is the 1 handed to Open as payload.
            EXPECT_EQ(Body(DRAGON_CODE), R"({"action":8,"dragon_name":"Smaug","dragon_type":1})");
        }
        EXPECT_EQ(quick->IsShowUI(), c.stays);
        // A refused name: the rule's alert in front; none otherwise.
        EXPECT_EQ(Alerts().size(), c.sent.empty() && c.stays && c.item != 40102 ? 1u : 0u);
        // Forgets this case's requests; otherwise the next case could find an old 13100 body where
        // it expects "none".
        server.ClearReceived();
    }
}

TEST(ChangePlayerName, TheNameIsTrimmedAndLosesItsEmoji)
{
    struct Case {
        const char* typed;
        const char* name;
    };
    // Tabs and line breaks are trimmed like spaces, but only at the ends, so "Ann Marie" keeps its
    // space. An emoji inside a name leaves no gap, and a name of nothing else becomes empty.
    const Case cases[] = { { "  Ann  ", "Ann" }, { "\tAnn\n", "Ann" }, { "A\xF0\x9F\x98\x80nn", "Ann" }, { "\xF0\x9F\x98\x80", "" },
        { "Ann Marie", "Ann Marie" }, { "", "" } };
    for (const Case& c : cases)
        EXPECT_EQ(ChangePlayerNameWindow::CleanName(c.typed), c.name) << c.typed;
}
