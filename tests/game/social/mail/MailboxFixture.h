/*
 * Brings up what the dialog needs around it, stores mails through the real proxy and gives tests
 * short ways to open, read and tap the dialog. SetUp fills process-wide state, such as the
 * kingdom, the server time and the translations, and TearDown puts it back. A test stores its
 * mails first, then calls Open, since the page takes its rows from the store when it is shown.
 * Page, List and Rows look things up anew on each call.
 */
#pragma once
// The mailbox dialog on a real frame over the real mail store in a folder of the test's
// own: the player 1001 of kingdom 12, mails stored to order, the dialog opened.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/records/ZRGameVO.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/text/Digest.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/ui/UICamera.h"
#include "game/player/PlayerProxy.h"
#include "game/social/mail/DbAccess.h"
#include "game/social/mail/MailTemplates.h"
#include "game/social/mail/MessageList.h"
#include "game/social/mail/MessageListItem.h"
#include "game/social/mail/MessageProxy.h"
#include "net/records/MailRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/support/CoreTempFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/FrameFixture.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include <boost/json/parse.hpp>
#include <memory>
#include <string>
#include <vector>

namespace mailboxtest {

// The server time is pinned here, and the mails' send and expiry times are offsets from it, so no
// result depends on the real clock.
constexpr int32_t NOW = 1'767'100'000;

class MailboxTest : public uitest::FrameFixture {
protected:
    void SetUp() override
    {
        // The base comes up first and goes down last, so the frame is there for as long as the
        // rest is.
        FrameFixture::SetUp();
        // The kingdom is a static shared with other tests, so the old value is kept for TearDown.
        m_kid = ZRGameVO::kid;
        ZRGameVO::kid = 12;
        // Texts come back as their keys, which is why tests compare labels with strings such as
        // "common.all".
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        Settings::SetServerTime(NOW);
        MailTemplates::Register();
        if (auto lib = engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH)))
            MailTemplates::AddTo(*lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(player);
        player->playerVO->id = 1001;
        player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
        facade.RegisterProxy(mailbox);
    }
    void TearDown() override
    {
        // Connections go before the folder, which is a member and outlives this call.
        DbAccess::Clear();
        Service<II18n>::Install(nullptr);
        Settings::SetServerTime(0);
        ZRGameVO::kid = m_kid;
        FrameFixture::TearDown();
    }

    // A mail of the type with that content, sent a minute apart by id (newer ids first).
    static ZRServer::ApiMessageVO Mail(int64_t id, int64_t type, const std::string& content = "{}", int32_t status = 0)
    {
        ZRServer::ApiMessageVO mail;
        mail.id = id;
        mail.type = type;
        mail.from_id = 1002;
        mail.from_name = "DevFriend";
        mail.to_id = 1001;
        mail.to_name = "DevLord";
        // The store takes content in base64, so callers pass plain text or JSON and it is encoded
        // here.
        mail.content = Utils::StringToBase64(content);
        mail.reward_list = boost::json::parse("[]");
        // Mail 1 is sent at 1767000060 and mail 2 at 1767000120. A higher id is thus a later mail
        // and comes earlier in the list.
        mail.send_time = NOW - 100000 + static_cast<int32_t>(id) * 60;
        mail.life_time = NOW + 3600;
        mail.status = status;
        return mail;
    }
    // A fatal assertion leaves only this helper: the test that called it is marked as failed but
    // runs on.
    void Store(const std::vector<ZRServer::ApiMessageVO>& mails) { ASSERT_TRUE(mailbox->InsertMessages(mails)); }
    void StoreNews(int count, int64_t firstId = 1)
    {
        // Ids count up from firstId, so a later call with a higher start adds newer mails, as
        // StoreNews(1, 11) does after StoreNews(10).
        std::vector<ZRServer::ApiMessageVO> mails;
        for (int i = 0; i < count; ++i)
            mails.push_back(Mail(firstId + i, 0, "news.key"));
        Store(mails);
    }

    std::shared_ptr<MessageList> Open()
    {
        Show("messagedialog", "messagelist");
        app.Step();
        return Page();
    }
    std::shared_ptr<MessageList> Page() const
    {
        auto window = frame->GetWindow("messagedialog");
        return std::dynamic_pointer_cast<MessageList>(window ? window->getCurrentContent() : nullptr);
    }
    std::string Title() const
    {
        auto window = frame->GetWindow("messagedialog");
        auto head = window ? window->head.Get() : nullptr;
        return head ? head->title() : "no head";
    }
    // Needs the dialog to be open, since neither the page nor its list view is checked for null.
    ZRListView& List() const { return *Page()->listView.Get(); }
    // The visible mail rows, in list order.
    std::vector<std::shared_ptr<MessageListItem>> Rows() const
    {
        // Rows scrolled out of view are left out, so bring a row into view with Focus before
        // looking for it.
        std::vector<std::shared_ptr<MessageListItem>> out;
        for (const auto& item : List().VisibleItems())
            if (auto row = std::dynamic_pointer_cast<MessageListItem>(item); row && row->Visible())
                out.push_back(row);
        return out;
    }
    // Taps a toggle or button through its object.
    void Tap(engine::SceneObject* o, const std::string& method = "OnClick")
    {
        ASSERT_TRUE(o);
        engine::UICamera::Notify(o, method);
        // One step lets the tap take effect before the next check.
        app.Step();
    }
    // A missing object counts as off, so a false result does not tell a hidden object from one
    // that is gone.
    static bool On(const engine::SceneObject* o) { return o && o->ActiveSelf(); }
    template <typename T>
    static bool On(const engine::Weak<T>& w)
    {
        auto c = w.Get();
        return c && c->Object() && c->Object()->ActiveSelf();
    }
    // A scene object has no Object() to go through as a component has, so it needs this overload,
    // which wins over the template.
    static bool On(const engine::Weak<engine::SceneObject>& w) { return On(w.Get().get()); }

    CoreTempFolder folder;
    LogCapture log;
    std::shared_ptr<PlayerProxy> player = std::make_shared<PlayerProxy>();
    std::shared_ptr<MessageProxy> mailbox = std::make_shared<MessageProxy>();

private:
    int32_t m_kid { 1 };
};

}
