// A scout report shared to the alliance chat: one line linking the mail and its type, the
// other way round in a right-to-left language, nothing without an alliance; and the
// shared-report dialog asking the server for the mail and showing it once it arrives.
#include "tests/game/catalogue/SocialCatalogueFixture.h"
#include "content/LanguageManager.h"
#include "core/mvc/Facade.h"
#include "core/utils/Translate.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "game/social/mail/MailTemplates.h"
#include "game/social/mail/MessageContentFactory.h"
#include "game/social/reports/ScoutContent.h"
#include "game/social/reports/ScoutListItem.h"
#include "game/social/reports/ScoutSingleDialog.h"
#include "game/social/reports/ScoutSingleDialogMediator.h"
#include "game/social/reports/ScoutTemplates.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/list/ZRListView.h"
#include <algorithm>
#include <memory>
#include <string>

namespace cataloguetest {
namespace {

class ScoutShareTest : public SocialCatalogueTest {
public:
    void TearDown() override
    {
        // The dialog test destroys the holder itself, so a second destroy has to be avoided. In
        // the other tests the row's object is still alive at this point.
        if (holder && !holder->IsDestroyed())
            engine::SceneObject::DestroyImmediate(holder);
        // Templates loaded by the dialog test live in the shared resources and would otherwise
        // still be there for the next test.
        engine::Resources::Clear();
        SocialCatalogueTest::TearDown();
    }
    std::shared_ptr<ScoutListItem> Row(int64_t id, const std::string& json)
    {
        // Type 4 yields a scout report. The cast would give null for a type with another content
        // class, and the next line would then fail.
        auto vo = std::dynamic_pointer_cast<ZRClient::ScoutContent>(MessageContentFactory::Create(4));
        vo->id = id;
        vo->type = 4;
        vo->content(json);
        holder = engine::SceneObject::Create("report");
        auto row = ScoutTemplates::ScoutRow(holder);
        row->ObjectPtr()->SetActive(true);
        row->content = vo;
        return row;
    }
    std::shared_ptr<engine::SceneObject> holder;
};

constexpr const char* SCOUTED = R"({"succ":1,"info":{"player_name":"Dora","alliance_name":"DVG","target_objtype":2}})";

TEST_F(ScoutShareTest, TheLineLinksMailAndTypeInBothDirections)
{
    player->playerVO->setAllianceID(77);
    auto row = Row(123, SCOUTED);
    server.ClearReceived();
    journal->lines.clear();
    row->ConfirmShare();
    Settle();
    const std::string name = ZR::Translate("share.information.name", { { "player1", "(DVG)Dora" } });
    // The link has two parts, mail and type, so 123*4; a scout report adds no side. The name
    // inside it carries the alliance in brackets, "(DVG)Dora".
    EXPECT_EQ(Body(12002), R"({"msg":"[url=123*4][u][9d1e0c])" + name + R"([-][/u][/url]"})");
    // Searched for instead of compared with the whole journal, so other lines may stand beside the
    // toast.
    EXPECT_TRUE(std::find(journal->lines.begin(), journal->lines.end(), "toast " + ZR::Translate("toaster.share.battlefield") + " | common_tanhao")
        != journal->lines.end());

    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    server.ClearReceived();
    row->ConfirmShare();
    // The language is shared state. Restoring it before the expected text is built keeps that text
    // in English and leaves nothing behind for later tests.
    LanguageManager::SetCurrentLanguage(LanguageConstants::en);
    Settle();
    // The right-to-left line uses the bare name, "Dora" without "(DVG)", and puts the link after
    // the text.
    const std::string plain = ZR::Translate("share.information.name", { { "player1", "Dora" } });
    EXPECT_EQ(Body(12002), R"({"msg":")" + plain + R"( [url=123*4][u][9d1e0c] [-][/u][/url]"})");
}

TEST_F(ScoutShareTest, WithoutAnAllianceTheTutorialOpensAndNothingIsSent)
{
    player->playerVO->setAllianceID(0);
    auto row = Row(123, SCOUTED);
    server.ClearReceived();
    journal->lines.clear();
    row->ConfirmShare();
    Settle();
    EXPECT_EQ(Body(12002), "none");
    // The whole journal is compared, so the success toast must not appear along with the tutorial.
    EXPECT_EQ(journal->lines, (std::vector<std::string> { "show alliance_tutorial_dialog alliance_tutorial_content popalliancewindow" }));
}

TEST_F(ScoutShareTest, TheSharedDialogAsksForTheMailAndShowsOnlyAScoutReport)
{
    // Registration has to come before the load below, which looks the dialog's template up by its
    // path.
    MailTemplates::Register();
    auto tmpl = engine::Resources::LoadTemplate(FrameTemplates::ContentPath(ContentID::SCOUT_CONTENT));
    ASSERT_TRUE(tmpl);
    holder = engine::SceneObject::Instantiate(*tmpl);
    app.Step();
    auto dialog = holder->GetComponent<ScoutSingleDialog>();
    ASSERT_TRUE(dialog);
    auto mediator = std::dynamic_pointer_cast<ScoutSingleDialogMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(ScoutSingleDialogMediator::NAME));
    ASSERT_TRUE(mediator);
    // The mediator listens to no notification; it is driven through OnCreate with the mail's id
    // and type as text.
    EXPECT_TRUE(mediator->ListNotificationInterests().empty());

    // No mail id, or one that is no number: nothing is asked.
    for (const auto& data : { std::vector<std::string> {}, std::vector<std::string> { "4x", "4" }, std::vector<std::string> { "-4", "4" } }) {
        server.ClearReceived();
        mediator->OnCreate(data);
        Settle();
        EXPECT_EQ(Body(13135), "none");
    }
    // The world's mail 3 is a battle report: the list stays empty.
    mediator->OnCreate(std::vector<std::string> { "3", "7" });
    Settle();
    app.Step();
    // A reply of the wrong kind leaves the report unset instead of being shown as an empty scout
    // report.
    EXPECT_FALSE(dialog->vo);
    EXPECT_TRUE(dialog->listView.Get()->VisibleItems().empty());

    // The answer to an earlier link is not the mail the view asks for now.
    mediator->OnCreate(std::vector<std::string> { "4", "4" });
    // Sent before the answer for mail 4 has been handled, so that answer arrives while the dialog
    // is waiting for mail 3.
    mediator->OnCreate(std::vector<std::string> { "3", "7" });
    Settle();
    Settle();
    app.Step();
    EXPECT_FALSE(dialog->vo) << "mail 4 answered the link before";
    // Proves that the late answer did arrive and was turned away. Without this, an answer that
    // never came would pass the check above just as well.
    EXPECT_GT(log.Count("mail 4 is not the shared one"), 0);

    server.ClearReceived();
    mediator->OnCreate(std::vector<std::string> { "4", "4" });
    ASSERT_TRUE(Pump([&] { return dialog->vo != nullptr; }));
    // The id goes out as text, "4" in quotes, although the report below holds it as the number 4.
    EXPECT_EQ(Body(13135), R"({"message_id":"4"})");
    app.Step();
    EXPECT_EQ(dialog->vo->id, 4);
    std::shared_ptr<ScoutListItem> row;
    // The list can hold rows of several classes, so the scout row is picked out by a cast that
    // gives null for the others.
    for (const auto& item : dialog->listView.Get()->VisibleItems())
        if (auto r = std::dynamic_pointer_cast<ScoutListItem>(item))
            row = r;
    ASSERT_TRUE(row);
    // The share button is hidden in this view, unlike on an ordinary row.
    EXPECT_FALSE(row->shardBtn.Get()->ObjectPtr()->ActiveSelf());
    EXPECT_EQ(dialog->GetTotal(*dialog->listView.Get()), 2);

    // A reply after the dialog closed reaches nothing.
    mediator->OnCreate(std::vector<std::string> { "28", "4" });
    // Destroyed while the request for mail 28 is still open. There is nothing left to inspect, so
    // the check is that the steps below finish without touching the dead dialog. TearDown then
    // sees the holder as destroyed and leaves it alone.
    engine::SceneObject::DestroyImmediate(holder);
    Settle();
    app.Step();
}

}
}
