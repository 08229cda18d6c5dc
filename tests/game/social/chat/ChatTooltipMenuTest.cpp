// The bubble's tooltip menu on a real screen: it will not open during a drag, moves
// above the list while open, closes on a press outside its bubble and buttons, and copies
// what the bubble shows.
#include "tests/engine/ui/TestScene.h"
#include "core/mvc/Facade.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "game/social/chat/ChatMessageListItem.h"
#include "game/social/chat/ChatNavigation.h"
#include "game/social/chat/ChatTemplates.h"
#include "game/social/chat/ChatVO.h"
#include "game/social/chat/PrivateMessageTooltipMenu.h"
#include "game/social/mail/PrivateTemplate.h"
#include "game/social/mail/PrivateContent.h"
#include "platform/native/NativeInvoke.h"
#include "tests/support/EmptyFacade.h"
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sits on the host as the receiver of the messages that the menu sends up, and turns each into one
// line of text. Tests can then compare content and order in one go.
class Heard final : public engine::Cloneable<Heard> {
public:
    std::vector<std::string> lines;
    // The text is copied when the message arrives, so a row refilled later does not alter the
    // record. A null menu or one without a chat record gives "show chat?", which fails the
    // comparison instead of crashing.
    void Chat(const std::shared_ptr<PrivateMessageTooltipMenu>& menu) { lines.push_back(menu && menu->ChatMessage() ? "show chat " + menu->ChatMessage()->msg : "show chat?"); }
    void Mail(const std::shared_ptr<PrivateMessageTooltipMenu>& menu) { lines.push_back(menu ? "show mail" : "show mail?"); }
    void BlockChat(const std::shared_ptr<ZRView::ChatVO>& vo) { lines.push_back("block chat " + std::to_string(vo->player_id)); }
    void BlockMail(const std::shared_ptr<ZRClient::PrivateContent>& vo) { lines.push_back("block mail " + std::to_string(vo->from_id)); }
    const engine::MethodTable& Methods() const override
    {
        // Messages are matched by these names, not by the C++ method names: a renamed message
        // would no longer reach its handler, and its line would be absent from the record.
        static const engine::MethodTable t = engine::MethodTable::Of<Heard>(Component::Methods(), {
            { "ShowChatCellTooltipMenuMessage", &Heard::Chat },
            { "ShowPrivateMessageTooltipMenuMessage", &Heard::Mail },
            { "ChatCellBlockMessage", &Heard::BlockChat },
            { "PrivateMessageBlockMessage", &Heard::BlockMail },
        });
        return t;
    }
    std::string_view TypeName() const override { return "Heard"; }
};

// host (navigation or conversation) / Scroll View (400 x 300 clip, content 100 x 1000 at x 150) /
// row, laid out from its top-left corner as a list places it, there at root (-500, 50):
// its bubble sits at root (-130, 0).
struct ChatTooltipMenuTest : UIScene {
    std::shared_ptr<engine::SceneObject> host, view, rowObject;
    std::shared_ptr<engine::UIScrollView> sv;
    std::shared_ptr<ChatMessageListItem> row;
    std::shared_ptr<PrivateMessageTooltipMenu> menu;
    std::shared_ptr<Heard> heard;
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };

    // The facade is emptied before the player is registered, so a proxy left by another test
    // cannot be found. The player is 1001, which makes the senders 7 and 8 used below other
    // people.
    void SetUp() override
    {
        UIScene::SetUp();
        testsupport::EmptyFacade();
        ZR::MVC::Facade::Instance().RegisterProxy(player);
        player->playerVO->id = 1001;
    }
    void TearDown() override
    {
        // Destroying the host takes the view, the row and the menu with it, whether the menu is
        // under its row or has moved to the host. This comes before the facade is emptied, while
        // the player proxy is still registered.
        engine::SceneObject::DestroyImmediate(host);
        testsupport::EmptyFacade();
        UIScene::TearDown();
    }
    // The host type decides which conversation the row lives in: ChatNavigation for chat lines,
    // PrivateTemplate for mail. Everything below the host is the same for both.
    template <typename Host>
    void Build()
    {
        host = Make("host");
        host->AddComponent<Host>();
        heard = host->AddComponent<Heard>();
        view = Make("Scroll View", {}, host);
        auto panel = view->AddComponent<engine::UIPanel>();
        panel->SetClipping(engine::UIPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({ 0, 0, 400, 300 });
        panel->SetClipSoftness({ 0, 0 });
        sv = view->AddComponent<engine::UIScrollView>();
        sv->SetMovement(engine::UIScrollView::Movement::Vertical);
        auto content = Touchable<engine::UIWidget>("content", { 150, 150, 0 }, 100, 1000, 1, view);
        // The raw pivot changes without moving the object, so the content now hangs from y 150
        // down to -850, far more than the 300 of the clip, and can be dragged. The collider was
        // made for the former pivot and has to be fitted again.
        content->SetRawPivot(engine::UIWidget::Pivot::Top);
        content->ResizeCollider();
        content->Object()->AddComponent<engine::UIDragScrollView>();
        rowObject = Make("row", { -ChatTemplates::MESSAGE_ROW_WIDTH / 2, ChatMessageListItem::MIN_ROW_HEIGHT / 2, 0 }, view);
        ChatTemplates::BuildMessageRow(rowObject, 0);
        // Runs after the row is built, so that the children made by BuildMessageRow get the UI
        // layer too.
        rowObject->SetLayerRecursively(engine::Layers::UI);
        row = rowObject->GetComponent<ChatMessageListItem>();
        // Fetched while the menu is still under its row. The pointer stays good when the menu
        // moves to the host and back.
        menu = row->Tooltip.Get();
        app.Step();
    }
    bool Open() const { return menu->Object()->ActiveSelf(); }
};

TEST_F(ChatTooltipMenuTest, ItOpensAboveTheListAndAPressOnItsBubbleKeepsItOpen)
{
    Build<ChatNavigation>();
    row->SetData(std::make_shared<ZRView::ChatVO>(7, "Bob", "hi", 3, 0, 0, 1, ""));
    ASSERT_FALSE(Open());
    row->OnClickLink("");
    ASSERT_TRUE(Open());
    EXPECT_EQ(menu->Object()->Parent(), host.get()) << "out of the clipped list";
    EXPECT_FALSE(sv->Enabled());
    EXPECT_EQ(heard->lines, (std::vector<std::string> { "show chat hi" }));

    Press(Screen(-130, 0));
    Release();
    EXPECT_TRUE(Open()) << "its own bubble";
    // y -300 is well below the clip, whose lower edge is at -150, and away from the bubble and the
    // buttons.
    Press(Screen(0, -300));
    Release();
    EXPECT_FALSE(Open());
    EXPECT_EQ(menu->Object()->Parent(), rowObject.get()) << "back under its row";
    EXPECT_TRUE(sv->Enabled());

    row->OnClickLink("");
    ASSERT_TRUE(Open());
    // The menu is open under the host at this moment. It has to close and return before the row
    // shows another sender, or it would be left acting for a row that has moved on.
    row->SetData(std::make_shared<ZRView::ChatVO>(8, "Ann", "reused", 3, 0, 0, 1, ""));
    EXPECT_FALSE(Open()) << "refilling the row closes it";
    EXPECT_EQ(menu->Object()->Parent(), rowObject.get()) << "a row refilled while its menu is open keeps it";
    EXPECT_TRUE(sv->Enabled());
}

TEST_F(ChatTooltipMenuTest, ADragUnderWayRefusesToOpenIt)
{
    Build<ChatNavigation>();
    row->SetData(std::make_shared<ZRView::ChatVO>(7, "Bob", "hi", 3, 0, 0, 1, ""));
    // x 150, y 100 hits the content, which spans x 100 to 200 and starts at y 150. Moving 100 up
    // turns the press into a drag, and the assertion makes sure of it, since the refusal below
    // would otherwise prove nothing.
    Press(Screen(150, 100));
    MoveTo(Screen(150, 200));
    ASSERT_TRUE(sv->IsDragging());
    // Called directly, so the refusal is that of Show itself and not of the row's tap handling.
    menu->Show();
    EXPECT_FALSE(Open());
    EXPECT_TRUE(heard->lines.empty());
    Release();
}

TEST_F(ChatTooltipMenuTest, ActionsCopyWhatTheBubbleShowsBlockUpwardAndClose)
{
    Build<PrivateTemplate>();
    auto mail = std::make_shared<ZRClient::PrivateContent>();
    mail->from_id = 7;
    // The player is the receiver, so the other side is from_id 7, the id expected in the block
    // line.
    mail->to_id = 1001;
    mail->content("guten tag&lang=de");
    mail->translation_msg("good day");
    row->SetData(mail);
    menu->Show();
    EXPECT_EQ(menu->Object()->Parent(), host.get());
    menu->OnClickCopy();
    EXPECT_EQ(NativeInvoke::ClipboardText(), "good day") << "the translation shown";
    EXPECT_FALSE(Open());

    menu->Show();
    menu->IsSenderBlocked(true);
    EXPECT_EQ(menu->blockLabel.Get()->Text(), "common.unblock");
    // The same block message goes up although the sender is already marked as blocked; the flag
    // changes the label, not the message.
    menu->OnClicBlock();
    EXPECT_FALSE(Open());
    // One "show mail" for each Show so far. Copying added no line.
    EXPECT_EQ(heard->lines, (std::vector<std::string> { "show mail", "show mail", "block mail 7" }));
    menu->IsSenderBlocked(false);
    EXPECT_EQ(menu->blockLabel.Get()->Text(), "common.block");

    // A report would send nothing: its entry is hidden, not a toast of success.
    menu->Show();
    EXPECT_FALSE(menu->ReportButton.Get()->Object()->ActiveSelf());
    EXPECT_TRUE(menu->CopyButton.Get()->Object()->ActiveSelf());
    menu->OnClicReport();
    EXPECT_FALSE(Open());
    EXPECT_EQ(heard->lines.back(), "show mail") << "nothing reported";
}

}
