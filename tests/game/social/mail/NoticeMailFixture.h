#pragma once
// The news, alliance notice and to-all mails opened from the mailbox on a real frame, with
// the requests they send answered by the devserver: mails stored to order in the player's
// mail database, a translation table that holds only the keys a test loads.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/text/Digest.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "game/social/mail/MailTemplates.h"
#include "game/social/mail/MessageContent.h"
#include "game/social/mail/MessageList.h"
#include "net/records/MailRecords.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "tests/game/catalogue/SocialCatalogueFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ZRListView.h"
#include <boost/json/parse.hpp>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace noticemailtest {

constexpr int32_t NOW = 1'767'100'000;

// Echoes key and arguments as the shared fake does, but holds only the loaded keys.
struct LoadedKeys final : II18n {
    std::set<std::string, std::less<>> keys;
    std::string T(std::string_view key, const std::map<std::string, std::string>& pair) override
    {
        std::string text(key);
        for (const auto& [k, v] : pair)
            text += " " + k + "=" + v;
        return text;
    }
    bool Contain(std::string_view key) override { return keys.find(key) != keys.end(); }
};

// Two more item rows than the catalogue's, so that a strip can hold six.
inline const std::string ITEMS = std::string(cataloguetest::ITEMS) + "4005,401,1,item.e,icon_e,,,,,1,1,0,,0,0\n4006,401,1,item.f,icon_f,,,,,1,1,0,,0,0\n";

class NoticeMailTest : public cataloguetest::DialogTest<cataloguetest::SocialCatalogueTest> {
protected:
    void SetUp() override
    {
        SocialCatalogueTest::SetUp();
        gds->SetGDSText(GDS::GDS_items, ITEMS);
        Service<II18n>::Install(i18n);
        Settings::SetServerTime(NOW);
        FrameTemplates::Register();
        MailTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        MailTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<PrefabManager>());
        MakeFrame();
        Settle();
    }
    void TearDown() override
    {
        DestroyObjects();
        Settings::SetServerTime(0);
        SocialCatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // A mail of the type with that content and rewards (a JSON object of item id text to
    // count), claimable for an hour.
    static ZRServer::ApiMessageVO Mail(int64_t id, int64_t type, const std::string& title, const std::string& content,
        const std::string& rewards = "[]", int32_t rewardTime = 0)
    {
        ZRServer::ApiMessageVO mail;
        mail.id = id;
        mail.type = type;
        mail.from_id = type == 12 ? 1001 : 1002;
        mail.from_name = type == 12 ? "DevLord" : "DevFriend";
        mail.to_id = type == 12 ? 0 : 1001;
        mail.to_name = "DevLord";
        mail.title = title;
        mail.content = Utils::StringToBase64(content);
        mail.reward_list = boost::json::parse(rewards);
        mail.send_time = NOW - 1000 + static_cast<int32_t>(id);
        mail.life_time = NOW + 3600;
        mail.reward_time = rewardTime;
        return mail;
    }
    void Store(const std::vector<ZRServer::ApiMessageVO>& mails) { ASSERT_TRUE(mailbox->InsertMessages(mails)); }

    std::shared_ptr<MessageList> Mailbox()
    {
        if (!IsOpen(WindowID::MESSAGE_DIALOG)) {
            ZRFrameManager::Open(WindowID::MESSAGE_DIALOG, ContentID::MESSAGE_LIST);
            app.Step();
        }
        return Current<MessageList>(WindowID::MESSAGE_DIALOG);
    }
    // The mailbox's tab, then the row whose first mail has the id; the template it shows.
    template <typename Template>
    std::shared_ptr<Template> OpenMail(MessageList::Tab MessageList::*tab, int64_t id)
    {
        auto page = Mailbox();
        EXPECT_TRUE(page);
        if (!page)
            return nullptr;
        engine::UICamera::Notify(((*page).*tab).toggle.Get()->Object(), "OnClick");
        app.Step();
        for (const auto& row : std::vector(page->messageList)) {
            if (row->contentList().empty() || row->contentList().front()->id != id)
                continue;
            page->ClickMessage(row);
            app.Step();
            auto area = page->content.Get();
            return area && !area->templates.empty() ? std::dynamic_pointer_cast<Template>(area->templates.back()) : nullptr;
        }
        ADD_FAILURE() << "no row of mail " << id;
        return nullptr;
    }
    // The back button, then the frame.
    void Back()
    {
        if (auto page = Mailbox())
            page->OnBack();
        app.Step();
    }
    template <typename Row>
    static std::vector<std::shared_ptr<Row>> Rows(const engine::Weak<ZRListView>& list)
    {
        std::vector<std::shared_ptr<Row>> out;
        if (auto l = list.Get())
            for (const auto& item : l->VisibleItems())
                if (auto row = std::dynamic_pointer_cast<Row>(item); row && row->Visible())
                    out.push_back(row);
        return out;
    }
    static int Total(const engine::Weak<ZRListView>& list)
    {
        auto l = list.Get();
        return l && l->numOfRows ? l->numOfRows(*l) : -1;
    }
    // The reward_time column of a stored mail.
    int64_t StoredRewardTime(int64_t id) const
    {
        DbAccess::Scope db(DbAccess::GetInstance(FileSystem::file_sqlite_msg(), DBType::MESSAGE));
        const DbAccess::Parameter at[] = { { "@id", id } };
        auto value = db->ExecuteScalar("SELECT reward_time FROM messages WHERE id = @id", at);
        return value ? std::get<int64_t>(*value) : -1;
    }

    std::shared_ptr<LoadedKeys> i18n { std::make_shared<LoadedKeys>() };
    LogCapture log;
};

}
