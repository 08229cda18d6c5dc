/*
 * Checks how a private mail reads its raw text and its two parties: markers and the language
 * suffix are cut off, and the party who is not the player gives the title, id and picture. The
 * player, id 1001, is registered with the facade before a mail is asked who it belongs to, so the
 * sender id alone decides between a received and a sent mail. A translation is then laid over the
 * details, while the summary stays with the source text.
 */
#include "content/LanguageManager.h"
#include "core/mvc/Facade.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "game/social/mail/PrivateContent.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>

namespace {

using ZRClient::PrivateContent;

class PrivateContentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        ZR::MVC::Facade::Instance().RegisterProxy(player);
        player->playerVO->id = 1001;
        player->playerVO->avatar = 6;
    }
    void TearDown() override
    {
        Service<II18n>::Install(nullptr);
        // One test sets the current language; removing the stored key keeps that choice from
        // reaching the tests after it.
        engine::PlayerPrefs::DeleteKey(LanguageManager::LAN_KEY);
        testsupport::EmptyFacade();
    }
    // The sender id fills both parties: 1001 writes as DevLord to 3001, and a mail from another id
    // is named Raider and goes to 1001.
    static PrivateContent Mail(const std::string& text, int32_t from = 3001, int64_t type = 10000000001)
    {
        PrivateContent mail;
        mail.type = type;
        mail.from_id = from;
        mail.from_name = from == 1001 ? "DevLord" : "Raider";
        mail.from_icon = from == 1001 ? "6" : "3";
        mail.to_id = from == 1001 ? 3001 : 1001;
        mail.to_name = from == 1001 ? "Raider" : "DevLord";
        mail.to_icon = from == 1001 ? "3" : "6";
        mail.content(text);
        return mail;
    }
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
};

TEST_F(PrivateContentTest, TheTextLosesItsTagAndLanguageAndKnowsTheOtherParty)
{
    const std::string text = "hello{#&tag&#}RDR&lang=fr";
    const auto received = Mail(text);
    EXPECT_EQ(received.summary(), "hello");
    EXPECT_EQ(received.ContentDetails().Raw(), "hello");
    EXPECT_EQ(received.from_lang(), "fr");
    EXPECT_TRUE(received.canTranslation());
    EXPECT_TRUE(received.canshowTips());
    EXPECT_EQ(received.playerid(), 3001);
    EXPECT_EQ(received.title(), "Raider");
    EXPECT_EQ(received.msgIco(), PlayerProxy::getIcoPath(3));
    EXPECT_EQ(received.playerAvatar(), 3);
    EXPECT_FALSE(received.parseFail());

    const auto sent = Mail(text, 1001);
    EXPECT_EQ(sent.summary(), "hello");
    EXPECT_FALSE(sent.canTranslation()) << "own mail";
    EXPECT_FALSE(sent.canshowTips());
    EXPECT_EQ(sent.playerid(), 3001);
    EXPECT_EQ(sent.SummaryTitle(), "Raider");
    EXPECT_EQ(sent.msgIco(), PlayerProxy::getIcoPath(3)) << "the other party's picture";

    // The language is compared when canTranslation is called, so a mail parsed earlier changes its
    // answer without being read again.
    LanguageManager::SetCurrentLanguage(LanguageConstants::fr);
    EXPECT_FALSE(received.canTranslation()) << "already in the game language";
}

TEST_F(PrivateContentTest, MarkersAtTheEdgesAndToAllMessages)
{
    struct Case {
        const char* name;
        std::string text;
        int64_t type;
        int32_t from;
        std::string shown, lang;
    };
    // Only the last suffix is cut: "a&lang=x&lang=de" leaves "a&lang=x" and the language de. A tag
    // at position 0 leaves the text behind it, whereas "hello{#&tag&#}RDR" loses both the tag and
    // RDR.
    const Case cases[] = {
        { "the tag first keeps the tag", "{#&tag&#}RDR", 10000000001, 3001, "RDR", "" },
        { "the last language tag", "a&lang=x&lang=de", 10000000001, 3001, "a&lang=x", "de" },
        { "a to-all message received", "{#&vip&#}gather at 5,7{#&tag&#}DVG&lang=en", 6, 1004, "common.toallmsggather at 5,7", "en" },
        { "the own to-all copy", "{#&vip&#}gather at 5,7", 12, 1001, "gather at 5,7", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mail = Mail(c.text, c.from, c.type);
        EXPECT_EQ(mail.summary(), c.shown);
        EXPECT_EQ(mail.source_msg().Raw(), c.shown);
        EXPECT_EQ(mail.from_lang(), c.lang);
    }
    const auto copy = Mail("{#&vip&#}hi", 1001, 12);
    EXPECT_EQ(copy.title(), "common.alliancetoall");
    EXPECT_EQ(copy.SummaryTitle(), "common.broadcastmessage");
    EXPECT_EQ(copy.msgIco(), PlayerProxy::getIcoPath(6)) << "the player's own picture";
    EXPECT_TRUE(Mail("{#&tag&#}{#&tag&#}").parseFail()) << "nothing but markers";
}

TEST_F(PrivateContentTest, ATranslationReplacesTheDetailsWhileShown)
{
    auto mail = Mail("bonjour&lang=fr");
    mail.isTranslating(true);
    // Storing the translation also ends the translating state and turns its display on. Turning
    // the display off keeps the text, so hasTranslation stays true.
    mail.translation_msg("good day");
    EXPECT_FALSE(mail.isTranslating());
    EXPECT_EQ(mail.ContentDetails().Raw(), "good day");
    EXPECT_EQ(mail.summary(), "bonjour");
    mail.isShowTranslation(false);
    EXPECT_EQ(mail.ContentDetails().Raw(), "bonjour");
    EXPECT_TRUE(mail.hasTranslation());
}

}
