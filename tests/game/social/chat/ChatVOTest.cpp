/*
 * Checks how a chat record decodes the received text: markup, language and kingdom tags, system
 * events, title, translation state and translation key. A test builds a record through Line and
 * compares the fields filled at construction and the answers computed on demand. The echo
 * translator prints a key followed by its arguments as name=value, so an expected string shows
 * which key was chosen and what was filled in. Translator, facade, language setting and home
 * kingdom are global; they must be set before the step that reads them, and TearDown puts them
 * back.
 */
#include "content/LanguageManager.h"
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "game/social/chat/ChatVO.h"
#include "game/war/AllianceBuildingVO.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <string>

namespace {

using ZRView::ChatVO;

// Channel numbers as the record receives them. The markup a channel honours depends on these: the
// broadcast mark counts on 1, the composed texts on 2 and the kingdom tag on 6.
constexpr int32_t KINGDOM = 1, ALLIANCE = 2, CROSS = 6;

class ChatVOTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        // The translator has to be in place before a record is built, because system events and
        // composed texts are translated while the record is filled.
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        ZR::MVC::Facade::Instance().RegisterProxy(player);
        player->playerVO->id = 1001;
    }
    // These values are static or stored and outlive the fixture. Without the reset, a test that
    // chose Arabic or another kingdom would change the titles, translatability and isCross results
    // of the tests after it.
    void TearDown() override
    {
        Service<II18n>::Install(nullptr);
        engine::PlayerPrefs::DeleteKey(LanguageManager::LAN_KEY);
        ZRGameVO::kid = 1;
        testsupport::EmptyFacade();
    }
    // Takes channel and text first, unlike the constructor, and gives the rest defaults: sender 7,
    // who is not the player 1001, VIP level 3, no alliance tag and the name Ann.
    static ChatVO Line(int32_t channel, const std::string& msg, int32_t player = 7, std::string alliance = {}, int32_t vip = 3, std::string name = "Ann")
    {
        return ChatVO(player, std::move(name), msg, 5, vip, 1767000000, channel, std::move(alliance));
    }
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
};

TEST_F(ChatVOTest, TheMarkupOfALineIsDecodedByItsChannel)
{
    const std::string rss = "{#&i18&#}system.chat.place.alliance.rss@3@120@455";
    // Asks the client's own table for the name of building type 2, the third piece of
    // "9,Tom,2,100,200". The case thus checks that the pieces land in the right arguments, not how
    // the building is called.
    const std::string move = "system.chat.alliance.buildingmove player=Tom typename=" + ZRClient::AllianceBuildingVO::GetBuildingNameByTypeId(2) + " x=100 y=200";
    struct Case {
        const char* name;
        int32_t channel;
        std::string msg;
        int32_t player;
        std::string shown, lang, title;
        bool custom, broadcast, translatable;
        int32_t server;
    };
    // In the first case the VIP mark and "&lang=fr" are cut off, leaving "hello" with the language
    // fr. The title combines the mark in the text with level 3 from the record, and the line is
    // translatable because fr is not the game's language and 7 is not the player. In the cross
    // case "&svr=12" is cut as well and becomes from_server 12. In the composed alliance text the
    // pieces after @ are 3, 120 and 455: 3 gives an empty typename here, the others become x and
    // y.
    const Case cases[] = {
        { "VIP kingdom line", KINGDOM, "{#&vip&#}hello&lang=fr", 7, "hello", "fr", "[FFF843]VIP3[-] Ann", false, false, true, 0 },
        { "cross line with its kingdom", CROSS, "{#&vip&#}hi&svr=12&lang=de", 7, "hi", "de", "[FFF843]VIP3[-] Ann", false, false, true, 12 },
        { "composed alliance line", ALLIANCE, rss, 7, "system.chat.place.alliance.rss typename= x=120 y=455", "", "Ann", true, false, false, 0 },
        { "a composed text elsewhere stays", KINGDOM, rss, 7, rss, "", "Ann", false, false, true, 0 },
        { "a key the client does not compose", ALLIANCE, "{#&i18&#}other.key@1@2", 7, "other.key@1@2", "", "Ann", true, false, false, 0 },
        { "broadcast on the kingdom channel", KINGDOM, "{#&bc&#}sale", 7, "sale", "", "Ann", false, true, true, 0 },
        { "no broadcast on the alliance channel", ALLIANCE, "{#&bc&#}sale", 7, "{#&bc&#}sale", "", "Ann", false, false, true, 0 },
        { "system line", ALLIANCE, "9,Tom,2,100,200", -1, move, "", "common.system", false, false, false, 0 },
        { "only the last language tag", KINGDOM, "a&lang=b&lang=fr", 7, "a&lang=b", "fr", "Ann", false, false, true, 0 },
        { "the game's own language", KINGDOM, "hello&lang=en", 7, "hello", "en", "Ann", false, false, false, 0 },
        { "the player's own line", KINGDOM, "hello&lang=fr", 1001, "hello", "fr", "Ann", false, false, false, 0 },
        // Bad input: the conversions give their empty values.
        { "an event that is no number", ALLIANCE, "x,Tom", -1, "", "", "common.system", false, false, false, 0 },
        { "an unknown event", ALLIANCE, "13,Tom", -1, "", "", "common.system", false, false, false, 0 },
        { "missing pieces are empty", ALLIANCE, "5,Tom", -1, "alliance.dynamic5 name=Tom targetname=", "", "common.system", false, false, false, 0 },
        { "an item id that is no number", ALLIANCE, "{#&i18&#}system.chat.request.alliance.item@abc", 7, "system.chat.request.alliance.item itemname=", "", "Ann",
            true, false, false, 0 },
        { "a kingdom that is no number", CROSS, "hi&svr=x", 7, "hi", "", "Ann", false, false, true, 0 },
        { "no kingdom", CROSS, "hi", 7, "hi", "", "Ann", false, false, true, 0 },
        { "every VIP mark removed", KINGDOM, "{#&vip&#}{#&vip&#}a{#&vip&#}b{#&vip&#}", 7, "ab", "", "[FFF843]VIP3[-] Ann", false, false, true, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto vo = Line(c.channel, c.msg, c.player);
        // No translation has been set, so the decoded text, the shown text and the source text
        // have to agree.
        EXPECT_EQ(vo.escape_msg.Raw(), c.shown);
        EXPECT_EQ(vo.chatMSG().Raw(), c.shown);
        EXPECT_EQ(vo.source_msg().Raw(), c.shown);
        EXPECT_EQ(vo.from_lang(), c.lang);
        EXPECT_EQ(vo.chatTitle, c.title);
        EXPECT_EQ(vo.isCustom, c.custom);
        EXPECT_EQ(vo.isBroadcast, c.broadcast);
        EXPECT_EQ(vo.canTranslation(), c.translatable);
        EXPECT_EQ(vo.from_server, c.server);
        EXPECT_EQ(vo.msg.Raw(), c.msg) << "the received text is kept";
    }
}

TEST_F(ChatVOTest, SystemEventsFillTheirKeysPositionallyOrByName)
{
    struct Case {
        std::string msg, shown;
    };
    // The first piece picks the event and the others are its data. "6,Brenna,2" gives rank 2 as
    // diplomat and Brenna as playername; the arguments travel in a sorted map, so allianceofficer
    // prints first. Rank 9 has no name of its own and stays "common.alliance.9". "1,DevRecruit"
    // shows just its key, because its piece would go into a numbered slot that the echo text does
    // not have.
    const Case cases[] = {
        { "1,DevRecruit", "alliance.dynamic1" },
        { "6,Brenna,2", "system.chat.appoint allianceofficer=common.alliance.diplomat playername=Brenna" },
        { "7,Brenna,4", "system.chat.depose allianceofficer=common.alliance.hrofficer playername=Brenna" },
        { "6,Brenna,9", "system.chat.appoint allianceofficer=common.alliance.9 playername=Brenna" },
        { "12,Ann,Bo", "alliance.dynamic6 name=Ann targetname=Bo" },
        { "8,Tom,x", "system.chat.alliance.buildingdefense player=Tom typename=" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Line(5, c.msg, -1).escape_msg.Raw(), c.shown) << c.msg;
    // The echo translator has no numbered slots: a text of its own shows the filling.
    EXPECT_EQ(Line(KINGDOM, "1,Ann", 7).getDynamic().Raw(), "") << "only system lines have events";
    // Sender -1 is what makes a line a system line. The same text from player 7 above yields no
    // event.
    const auto system = Line(5, "1,Ann", -1);
    EXPECT_TRUE(system.isSystem());
    EXPECT_EQ(system.playerAvatar(), 0);
    EXPECT_FALSE(system.canshowTips());
}

// A translator whose texts carry numbered slots.
struct SlotI18n final : II18n {
    // Ignores the named arguments and repeats {0}, so a test can see whether every occurrence of a
    // slot is filled.
    std::string T(std::string_view key, const std::map<std::string, std::string>&) override { return std::string(key) + ": {0}, {1}, {2} and {0}"; }
    bool Contain(std::string_view) override { return true; }
};

TEST_F(ChatVOTest, PositionalSlotsTakeThePiecesInOrder)
{
    // Replaces the echo translator before the records are built. "4,A,B,C" fills {0}, {1} and {2}
    // with A, B and C, while "1,A" has one piece, so {1} and {2} stay as they are.
    Service<II18n>::Install(std::make_shared<SlotI18n>());
    EXPECT_EQ(Line(5, "4,A,B,C", -1).escape_msg.Raw(), "alliance.dynamic4: A, B, C and A");
    EXPECT_EQ(Line(5, "1,A", -1).escape_msg.Raw(), "alliance.dynamic1: A, {1}, {2} and A");
}

TEST_F(ChatVOTest, TitlesCarryTheVipMarkAndTheTagSpacedInARightToLeftLanguage)
{
    EXPECT_EQ(Line(KINGDOM, "{#&vip&#}yo", 7, "ABC", 5, "Kai").chatTitle, "[FFF843]VIP5[-] (ABC)Kai");
    EXPECT_EQ(Line(KINGDOM, "yo", 7, "ABC", 5, "Kai").chatTitle, "(ABC)Kai") << "no VIP flag in the text";
    EXPECT_EQ(Line(KINGDOM, "{#&vip&#}yo", 7, "ABC", 0, "Kai").chatTitle, "(ABC)Kai") << "a flag without a VIP level in the sender's record";
    // Square brackets start markup in labels. Each opening one is written as "[[]", which prints a
    // plain bracket, so "[u]A" becomes "[[]u]A" and a name cannot underline or colour the title.
    EXPECT_EQ(Line(KINGDOM, "yo", 7, "[u]A", 5, "[ff0000]Kai").chatTitle, "([[]u]A)[[]ff0000]Kai") << "names print as typed";
    // Has to precede the lines below, as the title is composed when the record is built. It also
    // makes ar the game's own language, so a line tagged ar is no longer translatable.
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    EXPECT_EQ(Line(KINGDOM, "yo", 7, "ABC", 5, "Kai").chatTitle, "(ABC) Kai");
    EXPECT_EQ(Line(KINGDOM, "yo&lang=ar", 7).canTranslation(), false);
    EXPECT_EQ(ChatVO().chatTitle, "");
    const ChatVO empty;
    EXPECT_EQ(empty.player_id, 0);
    EXPECT_TRUE(empty.msg.empty() && empty.player_name.empty() && empty.escape_msg.empty() && empty.alliance_name.empty());
}

TEST_F(ChatVOTest, CrossLinesFromAnotherHomeKingdomAreMarked)
{
    const auto vo = Line(CROSS, "{#&vip&#}hi&svr=12&lang=de");
    // The home kingdom is read when isCross is called, not when the record is built: the same
    // record from kingdom 12 is not cross at home in 12 and is cross at home in 7.
    ZRGameVO::kid = 12;
    EXPECT_FALSE(vo.isCross());
    ZRGameVO::kid = 7;
    EXPECT_TRUE(vo.isCross());
    EXPECT_FALSE(Line(KINGDOM, "hi&svr=12").isCross()) << "only on the cross-kingdom channel";
}

TEST_F(ChatVOTest, ReportLinksOnTheAllianceChannelAreNeitherTranslatedNorTipped)
{
    // The * inside the url target marks a report link; the target "plain" further down lacks it.
    // The link counts on the alliance channel and not on the kingdom one.
    const std::string link = "[url=9001*7*1][u][9d1e0c]Battle report[-][/u][/url]";
    const auto shared = Line(ALLIANCE, link);
    EXPECT_TRUE(shared.isUrl());
    EXPECT_FALSE(shared.canTranslation());
    EXPECT_FALSE(shared.canshowTips());
    EXPECT_FALSE(Line(KINGDOM, link).isUrl());
    EXPECT_FALSE(Line(ALLIANCE, "[url=plain][u]x[/u][/url]").isUrl()) << "a target without *";
    EXPECT_TRUE(Line(ALLIANCE, "hello").canshowTips());
    EXPECT_FALSE(Line(ALLIANCE, "hello", 1001).canshowTips()) << "own line";
}

TEST_F(ChatVOTest, TheTranslationKeyIsTheDigestOfIdAndTimeKeptApart)
{
    // Joined without a separator, 4 with 21 and 42 with 1 would both read "421" and share one key.
    // The colon gives "4:21" and "42:1". Name, text and channel do not enter the key, as the last
    // check shows.
    const ChatVO a(4, "a", "x", 1, 0, 21, KINGDOM, "");
    const ChatVO b(42, "b", "y", 1, 0, 1, KINGDOM, "");
    EXPECT_NE(a.md5Key(), b.md5Key()) << "player 4 at 21 and player 42 at 1 never share a translation";
    EXPECT_EQ(a.md5Key(), "f99e7ae694272221d0ecbb033567f538") << "MD5 of \"4:21\", lower-case hex";
    EXPECT_EQ(a.md5Key(), ChatVO(4, "c", "z", 1, 0, 21, ALLIANCE, "").md5Key()) << "the same sender and time";
}

TEST_F(ChatVOTest, ATranslationShowsUntilResetAndIsKept)
{
    auto vo = Line(KINGDOM, "hallo&lang=de");
    EXPECT_FALSE(vo.hasTranslation());
    vo.isTranslating(true);
    EXPECT_EQ(vo.chatMSG().Raw(), "hallo") << "translating shows the text";
    // Setting the translation also turns its display on and ends the translating state, so a
    // caller has no flags to set after an answer.
    vo.translation_msg("hello");
    EXPECT_TRUE(vo.isShowTranslation());
    EXPECT_FALSE(vo.isTranslating());
    EXPECT_TRUE(vo.hasTranslation());
    EXPECT_EQ(vo.chatMSG().Raw(), "hello");
    vo.isShowTranslation(false);
    EXPECT_EQ(vo.chatMSG().Raw(), "hallo") << "a tap shows the text again";
    vo.isShowTranslation(true);
    // Both flags are raised first so that ResetData has something to clear. It leaves the
    // translation itself in place.
    vo.isTranslating(true);
    vo.ResetData();
    EXPECT_FALSE(vo.isShowTranslation());
    EXPECT_FALSE(vo.isTranslating());
    EXPECT_EQ(vo.translation_msg().Raw(), "hello");
    EXPECT_EQ(vo.chatMSG().Raw(), "hallo");
    // With an empty translation chatMSG falls back to the original text, so a bubble does not go
    // blank.
    vo.translation_msg("");
    EXPECT_EQ(vo.chatMSG().Raw(), "hallo") << "an empty translation never shows";
}

}
