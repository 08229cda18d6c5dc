/*
 * Lets request tests check one ordered list of text lines for what happened on the client, and a
 * second one for what the server received. Notifications, alerts and callbacks are written to the
 * shared journal as they occur, so their order can be compared too. The base fixture has to be set
 * up first, since it provides the journal and the facade's state that the added models and the
 * mediator build on. After a reset the models and the mediator are made anew, because the mediator
 * writes into the journal by reference.
 */
#pragma once
// The request tables of the player, mail, chat and quest requests: the catalogue's shared
// fixture with the skill, chat and mail models added, their notifications and alerts in
// the same journal, and a persistent folder of the test's own for the mail database.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "core/services/IZRAlert.h"
#include "core/services/Service.h"
#include "game/property/PropertyProxy.h"
#include "game/property/SkillProxy.h"
#include "game/social/chat/ChatNotification.h"
#include "game/social/chat/ChatProxy.h"
#include "game/social/mail/DBType.h"
#include "game/social/mail/DbAccess.h"
#include "game/social/mail/MessageProxy.h"
#include "tests/support/CoreTempFolder.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cataloguetest {

class SocialJournal final : public ZR::MVC::Mediator {
public:
    explicit SocialJournal(std::vector<std::string>& into) : Mediator("CatalogueSocialJournal"), lines(into) { }
    // A reference, not a copy: the vector must outlive this mediator, and a new journal needs a
    // new mediator.
    std::vector<std::string>& lines;

    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        // For these the fact that they were sent is enough, so the line is just the name.
        for (std::string_view name : { DefaultNotication::PLAYER_SKILL_CHANGE, DefaultNotication::PLAYER_AVATAR_CHANGE,
                 DefaultNotication::INIT_PLAYER_STATUS, DefaultNotication::MESSAGE_DOWNLOAD, DefaultNotication::MESSAGE_READ,
                 DefaultNotication::MESSAGE_DELETE, ChatNotification::REFRESH_CHAT_MSG })
            interests.push_back({ name, [this](const ZR::MVC::NotificationPtr& n) { lines.push_back(std::string(n->Name())); } });
        for (std::string_view name : { ChatNotification::UPDATE_CHAT_KINGDOM, ChatNotification::UPDATE_CHAT_ALLIANCE,
                 ChatNotification::UPDATE_CHAT_CROSS, ChatNotification::UPDATE_ALLIANCE_DYNAMIC })
            interests.push_back({ name, [this](const ZR::MVC::NotificationPtr& n) {
                                     // A notification of another type leaves chat null. It is
                                     // still written down, with -1 as its count, so it shows in
                                     // the comparison.
                                     auto chat = std::dynamic_pointer_cast<ChatNotification>(n);
                                     // A line reads name and maxCount, then " | title: text" for
                                     // each chat line in list order.
                                     std::string text = std::string(n->Name()) + " " + std::to_string(chat ? chat->maxCount : -1);
                                     if (chat)
                                         for (const auto& line : chat->chatList)
                                             text += " | " + line->chatTitle + ": " + line->chatMSG();
                                     lines.push_back(text);
                                 } });
        // Written as name, then msg|tag|type, or "?" if the notification is of another type.
        interests.push_back({ ChatNotification::UPDATE_TRANSLATION_MSG, [this](const ZR::MVC::NotificationPtr& n) {
                                 auto chat = std::dynamic_pointer_cast<ChatNotification>(n);
                                 lines.push_back(std::string(n->Name()) + " " + (chat ? chat->msg + "|" + chat->tag + "|" + std::to_string(chat->type) : "?"));
                             } });
        return interests;
    }
};

// The alerts, as "alert <text>".
struct JournalAlerts final : IZRAlert {
    explicit JournalAlerts(std::function<void(std::string)> to) : log(std::move(to)) { }
    // Only the content is kept. Neither of the two callbacks is called, so whatever the code under
    // test would do after the player's answer does not happen.
    void Show(const std::string& content, const std::string&, int32_t, int32_t, const std::string&, std::function<void()>, std::function<void()>,
        const std::string&, int32_t) override
    {
        log("alert " + content);
    }
    std::function<void(std::string)> log;
};

class SocialCatalogueTest : public CatalogueTest {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        AddModels();
        // The lambda captures the fixture and looks journal up at each alert, so it also writes to
        // the right one after Reset.
        Service<IZRAlert>::Install(std::make_shared<JournalAlerts>([this](std::string line) { journal->lines.push_back(std::move(line)); }));
    }
    void TearDown() override
    {
        // The installed alert holds a pointer to this fixture and must not stay behind when the
        // test object is gone.
        Service<IZRAlert>::Install(nullptr);
        // Done here because folder, where the mail database lies, is a member and is removed only
        // after TearDown.
        DbAccess::Clear();
        CatalogueTest::TearDown();
    }
    // Fresh models and journal, the added ones too.
    void Reset()
    {
        ResetModels();
        AddModels();
    }
    void AddModels()
    {
        auto& facade = ZR::MVC::Facade::Instance();
        properties = std::make_shared<PropertyProxy>();
        skills = std::make_shared<SkillProxy>();
        chat = std::make_shared<ChatProxy>();
        mailbox = std::make_shared<MessageProxy>();
        // The mailbox sends its sync through the registered catalogue.
        for (const ZR::MVC::ProxyPtr& model : std::initializer_list<ZR::MVC::ProxyPtr> { properties, skills, chat, mailbox, std::make_shared<NetProxy>() })
            facade.RegisterProxy(model);
        // Comes after the journal exists, as it binds to its lines. Reset therefore calls
        // ResetModels before AddModels.
        facade.RegisterMediator(std::make_shared<SocialJournal>(journal->lines));
    }
    void Callback(const std::string& what) { journal->lines.push_back(what); }
    // Each code the server got, heartbeats aside, with its body.
    std::vector<std::string> Requests() const
    {
        std::vector<std::string> out;
        for (const auto& r : server.ReceivedPackets())
            if (r.cmd != HEARTBEAT && r.cmd != MARKER)
                out.push_back(std::to_string(r.cmd) + " " + r.body);
        return out;
    }

    // Declared before the models: members are destroyed in reverse order, so the pointers below
    // are released while the folder still exists.
    CoreTempFolder folder;
    std::shared_ptr<PropertyProxy> properties;
    std::shared_ptr<SkillProxy> skills;
    std::shared_ptr<ChatProxy> chat;
    std::shared_ptr<MessageProxy> mailbox;
};

}
