// The compose panel in the top-level popup: what its record sets, what reaches the
// callback, and what keeps the panel open. The name search only logs.
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "game/social/mail/SearchPlayer.h"
#include "game/social/mail/SendMessage.h"
#include "game/social/mail/SendMessageVO.h"
#include "tests/game/social/mail/MailboxFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/popup/TopWindow.h"
#include "ui/toast/ToasterProxy.h"
#include <optional>

namespace {

using namespace mailboxtest;

class ComposePanelTest : public MailboxTest {
protected:
    void SetUp() override
    {
        MailboxTest::SetUp();
        // The popup is made from its template after the mailbox fixture is up, and the toast proxy
        // and the recording mediator follow, so that a toast raised by the panel can be read back
        // from toasts.
        top = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::TOP_WINDOW)))->GetComponent<TopWindow>();
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<ToasterProxy>());
        ZR::MVC::Facade::Instance().RegisterMediator(toasts);
        app.Step();
    }
    // A fresh opening: the popup shows one content at a time.
    std::shared_ptr<SendMessage> Panel(const std::any& data)
    {
        // Hiding and stepping first lets the previous content go, so the panel returned belongs to
        // this call. The result is null when the popup holds some other content.
        top->forceHide();
        app.Step();
        top->Show(std::string(ContentID::SEND_MESSAGE), data);
        app.Step();
        return std::dynamic_pointer_cast<SendMessage>(top->subContent);
    }
    // The callback appends to the fixture's list through this, so a record must not be used after
    // its test. Empty texts and limit 0 ask for the panel's defaults.
    ZRView::SendMessageVO Record(std::string input = {}, std::string button = {}, int32_t limit = 0)
    {
        return ZRView::SendMessageVO("To DevFriend", [this](const std::string& text) { sent.push_back(text); }, std::move(input), std::move(button), limit);
    }
    std::shared_ptr<TopWindow> top;
    std::shared_ptr<gametest::Toasts> toasts = std::make_shared<gametest::Toasts>();
    std::vector<std::string> sent;
};

TEST_F(ComposePanelTest, ARecordWithoutPlaceholderAndLabelGetsTheDefaultTexts)
{
    auto panel = Panel(Record());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->lblHead.Get()->Text(), "To DevFriend");
    EXPECT_EQ(panel->txtInput.Get()->DefaultText(), "common.sendmessage.default");
    EXPECT_EQ(panel->lblSend.Get()->Text(), "common.send");

    panel = Panel(Record("common.characterlimit", "alliance.post"));
    EXPECT_EQ(panel->txtInput.Get()->DefaultText(), "common.characterlimit");
    EXPECT_EQ(panel->lblSend.Get()->Text(), "alliance.post");
}

TEST_F(ComposePanelTest, OpenedWithoutARecordItKeepsItsCreationTextsAndSendsNothing)
{
    auto panel = Panel(std::any());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->lblHead.Get()->Text(), "common.sendmessage");
    EXPECT_EQ(panel->lblSend.Get()->Text(), "common.send");
    EXPECT_FALSE(panel->messagevo);
    // Text is typed so that the missing record, and not an empty field, is what stops the sending.
    panel->txtInput.Get()->SetValue("hello");
    panel->OnSend();
    app.Step();
    EXPECT_TRUE(top->IsShowUI());
}

TEST_F(ComposePanelTest, ANonZeroLimitBecomesTheInputsLimitInUtf16Units)
{
    auto panel = Panel(Record());
    auto input = panel->txtInput.Get();
    // Gives the input a known limit of its own, so the record's 0 can be seen to leave it alone.
    // SetData is then called on the open panel to keep the same input.
    input->SetCharacterLimit(300);
    panel->SetData(Record({}, {}, 0));
    EXPECT_EQ(input->CharacterLimit(), 300) << "0 leaves the input's own limit";
    panel->SetData(Record({}, {}, 150));
    EXPECT_EQ(input->CharacterLimit(), 150);
    // 149 letters and an emoji of two units make 151, one over the limit. The emoji is dropped
    // whole, since half of a surrogate pair would not be valid text.
    input->SetValue(std::string(149, 'a') + "\U0001F600");
    EXPECT_EQ(input->Value(), std::string(149, 'a')) << "an emoji is two units: it does not fit";
    input->SetValue(std::string(200, 'b'));
    EXPECT_EQ(input->Value(), std::string(150, 'b'));
}

TEST_F(ComposePanelTest, TheCallbackGetsTheTextWithoutEmojiButUntrimmedAndThePopupCloses)
{
    struct Case {
        std::string typed;
        // No value means that nothing may be sent and the popup stays open.
        std::optional<std::string> sent;
    };
    // Emoji are taken out before the test for blank text: the first entry leaves just spaces and
    // is refused. U+3000, the ideographic space, counts as blank too. In " hi \U0001F600!" the
    // emoji goes, while the leading space and the one before the mark stay.
    const Case cases[] = {
        { "\U0001F600 \U0001F601 ", std::nullopt },
        { "   ", std::nullopt },
        { "\u3000\n", std::nullopt },
        { " hi \U0001F600!", " hi !" },
        { "#001 ok", "#001 ok" },
    };
    for (const Case& c : cases) {
        sent.clear();
        auto panel = Panel(Record());
        ASSERT_TRUE(panel);
        panel->txtInput.Get()->SetValue(c.typed);
        panel->OnSend();
        // Read before the step, while the panel is still at hand whether or not the popup closes.
        EXPECT_EQ(panel->txtInput.Get()->Value(), c.typed) << "the field is left as typed";
        app.Step();
        if (c.sent) {
            ASSERT_EQ(sent.size(), 1u) << c.typed;
            EXPECT_EQ(sent[0], *c.sent);
            EXPECT_FALSE(top->IsShowUI());
        } else {
            EXPECT_TRUE(sent.empty()) << c.typed;
            EXPECT_TRUE(top->IsShowUI()) << c.typed;
        }
    }
}

TEST_F(ComposePanelTest, ASilencedPlayerGetsTheSilenceToastAndThePanelStays)
{
    // The ban ends 600 after the present time of the test, so it is still running when the text is
    // sent.
    player->banEndtime = NOW + 600;
    auto panel = Panel(Record());
    panel->txtInput.Get()->SetValue("hello");
    panel->OnSend();
    app.StepFor(0.5f);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(top->IsShowUI());
    ASSERT_FALSE(toasts->shown.empty());
    // rfind with position 0 tests whether the message starts with the key; whatever follows it is
    // left open.
    EXPECT_EQ(toasts->shown.back().message.rfind("toaster.silence.msg", 0), 0u) << toasts->shown.back().message;

    // An end equal to the present counts as over. The field still holds "hello" from the refused
    // attempt, so sending again needs no typing.
    player->banEndtime = NOW;
    panel->OnSend();
    app.Step();
    EXPECT_EQ(sent, (std::vector<std::string> { "hello" })) << "a ban that ended lets it go";
}

TEST_F(ComposePanelTest, TheMailboxNewMailButtonOpensTheComposePanelWithoutARecord)
{
    auto page = Open();
    ASSERT_TRUE(page);
    page->OnCreateMessage();
    app.Step();
    ASSERT_TRUE(top->IsShowUI());
    auto panel = std::dynamic_pointer_cast<SendMessage>(top->subContent);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->messagevo);
    // The panel opened from the mailbox gets no data at all, the same situation as the empty
    // std::any in the test above.
    EXPECT_FALSE(top->subContent->Data().has_value());
}

TEST_F(ComposePanelTest, TheNameSearchLogsThatItRanButNotTheTypedName)
{
    auto page = Open();
    auto search = page->searchPlayer.Get();
    ASSERT_TRUE(search);
    search->Show();
    app.Step();
    EXPECT_EQ(search->lblHead.Get()->Text(), "common.searchplayer");
    EXPECT_EQ(search->lblSearch.Get()->Text(), "common.reply");
    search->txtInput.Get()->SetValue("DevKing");
    search->OnSearch();
    // The log line has to appear once with the name masked. The second count checks that the typed
    // name appears in no other line either.
    EXPECT_EQ(log.Count("playerName:==>***"), 1);
    EXPECT_EQ(log.Count("DevKing"), 0);
}

}
