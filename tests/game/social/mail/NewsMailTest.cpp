// The news mail: its title and body as translation keys with arguments, its rewards claimed
// once through the devserver (also when the server refuses), the time left, the centred or
// dragged reward strip, translation, and which links reach the browser.
#include "tests/game/social/mail/NoticeMailFixture.h"
#include "content/LanguageManager.h"
#include "engine/platform/SystemServices.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollView.h"
#include "game/social/mail/MessageContentFactory.h"
#include "game/social/mail/NewsContent.h"
#include "game/social/mail/NewsListItem.h"
#include "game/social/mail/NewsTemplate.h"
#include "game/war/AllianceBuildingVO.h"
#include "ui/widgets/RewardListItem.h"
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace noticemailtest {
namespace {

using ZRClient::NewsContent;
using Pairs = NewsContent::Pairs;

// Builds a news mail without the database. The factory picks the class from the type number, here
// 0, and the body is set as plain text, unlike the fixture's Mail, which encodes it as Base64 for
// the store.
std::shared_ptr<NewsContent> News(const std::string& title, const std::string& body, const std::string& rewards = "")
{
    auto vo = std::dynamic_pointer_cast<NewsContent>(MessageContentFactory::Create(0));
    vo->id = 7;
    // As the store does: the title first.
    vo->title(title);
    vo->content(body);
    vo->reward(rewards);
    return vo;
}

TEST(NewsText, SplitsIntoTheKeyAndTheNameValuePairsOfEvenGroupsOnly)
{
    struct Case {
        const char* text;
        std::string key;
        Pairs pairs;
    };
    // Empty pieces are dropped before the parts are counted: "K##a::b:#" still gives a and b, and
    // "#a:b" has no key in front, so "a:b" becomes the key. A group with an odd number of parts is
    // left out whole, as "a:b:c" shows. A repeated name keeps its last value, so a is 2 and not 1.
    const Case cases[] = {
        { "K#event_name:12#ranking:3", "K", { { "event_name", "12" }, { "ranking", "3" } } },
        { "K#a:b:c", "K", {} },
        { "K#a:b:c:d", "K", { { "a", "b" }, { "c", "d" } } },
        { "K##a::b:#", "K", { { "a", "b" } } },
        { "K#a:1#a:2", "K", { { "a", "2" } } },
        { "#a:b", "a:b", {} },
        { "plain text", "plain text", {} },
        { "", "", {} },
        { "K#:#x", "K", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = NewsContent::ParseText(c.text);
        EXPECT_EQ(parsed.key, c.key);
        EXPECT_EQ(parsed.pairs, c.pairs);
    }
}

TEST_F(NoticeMailTest, ALoadedKeyIsTranslatedWithItsArgumentsAndAnyOtherTextShowsAsStored)
{
    // Whether a text counts as a key depends on this set alone. The fake prints the arguments from
    // a sorted map, so they appear in order of name and not in the order of the mail.
    i18n->keys = { "K", "T" };
    struct Case {
        const char* name;
        std::string title, body;
        std::string shownTitle, shownBody;
    };
    const std::string building = ZRClient::AllianceBuildingVO::GetBuildingNameByTypeId(1);
    // Some arguments are turned into others before translation: event_name 12 becomes the key
    // event.12.name, and chest_id and title_id come out as pack_name and title_name. An id with no
    // row behind it gives an empty value, not a missing argument. Where the key is not loaded, the
    // text keeps its # part and nothing is split off.
    const Case cases[] = {
        { "a loaded key", "T#event_type:3", "K#event_name:12#ranking:3", "T event_type=event.3.title", "K event_name=event.12.name ranking=3" },
        { "trimmed keys", " T #building_typeid:1#x:y", " K #rank:1", "T building_typeid=" + building + " x=y", "K rank=1" },
        { "no loaded key", "Maintenance#at:10", "Meet at 10:30 #1: bring food", "Maintenance#at:10", "Meet at 10:30 #1: bring food" },
        { "a chest and a title without rows", "T", "K#chest_id:9999#title_id:999", "T", "K pack_name= title_name=" },
        { "a chest that is an item", "T", "K#chest_id:4001", "T", "K pack_name=item.a" },
        { "empty", "", "", "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto vo = News(c.title, c.body);
        EXPECT_EQ(vo->title(), c.shownTitle);
        EXPECT_EQ(vo->summary(), c.shownTitle);
        EXPECT_EQ(vo->Message(), c.shownBody);
        EXPECT_EQ(vo->source_msg().Raw(), c.shownBody);
        EXPECT_EQ(vo->_originContent, c.body);
    }
    // Texts follow the table at every read.
    auto vo = News("T", "K#ranking:3");
    // The mail was built while both keys were loaded, so a text translated once and kept would
    // still read "K ranking=3". The body proves the point; the title reads "T" either way.
    i18n->keys.clear();
    EXPECT_EQ(vo->title(), "T");
    EXPECT_EQ(vo->Message(), "K#ranking:3");
    EXPECT_EQ(vo->msgIco(), "ico_mail_sys");
    EXPECT_EQ(vo->SummaryTitle(), "common.system");
    EXPECT_TRUE(vo->canTranslation());
    EXPECT_FALSE(vo->canshowTips());
    EXPECT_FALSE(vo->HasTitleLink);
    EXPECT_EQ(vo->from_lang(), "");
}

TEST_F(NoticeMailTest, RewardsAreItemRowsAndAnIdWithoutARowIsLeftOutAndLogged)
{
    // The ids are out of order on purpose: the rewards come back as 4001, 4002 whatever the order
    // in the JSON, and 9999 has no item row.
    auto vo = News("T", "K", R"({"4002":3,"9999":1,"4001":2})");
    const auto rewards = vo->rewards();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->itemName, "item.a");
    EXPECT_EQ(rewards[0]->itemCount, 2);
    EXPECT_EQ(rewards[1]->itemName, "item.b");
    EXPECT_EQ(rewards[1]->itemCount, 3);
    EXPECT_TRUE(rewards[1]->item.has_value());
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "item: 9999don't find!"));
}

class NewsFrameTest : public NoticeMailTest {
protected:
    std::shared_ptr<NewsTemplate> OpenNews(int64_t id) { return OpenMail<NewsTemplate>(&MessageList::tabNews, id); }
    // An opened news mail is a list of exactly one row. With no template, or any other number of
    // rows, this returns null, so callers check it before they use it.
    std::shared_ptr<NewsListItem> Row(const std::shared_ptr<NewsTemplate>& tmpl)
    {
        auto rows = tmpl ? Rows<NewsListItem>(tmpl->listView) : std::vector<std::shared_ptr<NewsListItem>> {};
        return rows.size() == 1 ? rows.front() : nullptr;
    }
    static std::string Claim(const NewsListItem& row) { return row.lblCollect.Get()->Text(); }
    static bool ClaimEnabled(const NewsListItem& row) { return row.btnCollect.Get()->IsEnabled(); }
    static std::vector<std::shared_ptr<RewardListItem>> Cells(const NewsListItem& row) { return Rows<RewardListItem>(row.rewardListView); }
};

TEST_F(NewsFrameTest, ClaimingSendsTheClaimOnceAndTheMailStaysClaimed)
{
    i18n->keys = { "mail.t", "mail.b" };
    Store({ Mail(5, 0, "mail.t", "mail.b#ranking:3", R"({"4001":2,"4002":1})") });
    auto tmpl = OpenNews(5);
    ASSERT_TRUE(tmpl);
    auto row = Row(tmpl);
    ASSERT_TRUE(row);
    EXPECT_EQ(Text(row->lblTitle), "mail.t");
    EXPECT_EQ(Text(row->lblContent), "[242217]mail.b ranking=3");
    EXPECT_TRUE(Shown(row->rewardGroup));
    EXPECT_EQ(Cells(*row).size(), 2u);
    EXPECT_EQ(Cells(*row)[0]->ObjectPtr()->LocalScale().x, NewsListItem::CELL_SCALE);
    EXPECT_EQ(Claim(*row), "common.claim");
    EXPECT_TRUE(ClaimEnabled(*row));
    // Finding the text at position 0 makes this a prefix test. The mail ends 3600 seconds after
    // NOW, and the seconds on display are left open because they move with the clock.
    EXPECT_EQ(Text(row->lblRewardTime).rfind("common.msgrewardtime time=00:59:", 0), 0u) << Text(row->lblRewardTime);
    EXPECT_EQ(Text(row->lblReward), "common.reward");

    // Forgets the requests that opening the mail caused, so the body checked below comes from the
    // claim.
    server.ClearReceived();
    row->OnCollect();
    EXPECT_FALSE(ClaimEnabled(*row)) << "at once, before the reply";
    ASSERT_TRUE(Pump([&] { return handled[13134] > 0; }));
    app.Step();
    EXPECT_EQ(Body(13134), R"({"message_id":5,"channel_id":0})");
    // The row is looked up again after the reply, since the list may have rebuilt its items and
    // the old pointer would then show outdated labels.
    row = Row(tmpl);
    ASSERT_TRUE(row);
    EXPECT_EQ(Claim(*row), "common.claimed");
    EXPECT_FALSE(ClaimEnabled(*row));
    EXPECT_EQ(Text(row->lblRewardTime), "");
    EXPECT_FALSE(row->IsInvoking("UpdateRewardTime"));
    // The exact second is not known in advance, so the stored time is held between NOW, set at the
    // start, and the server time at this moment.
    EXPECT_GE(StoredRewardTime(5), NOW) << "the server time of the reply";
    EXPECT_LE(StoredRewardTime(5), Settings::ServerTime());
    EXPECT_NE(Items().find("4001=2"), std::string::npos) << "the reply's inventory applied: " << Items();

    Back();
    tmpl = OpenNews(5);
    ASSERT_TRUE(tmpl);
    row = Row(tmpl);
    ASSERT_TRUE(row);
    EXPECT_EQ(Claim(*row), "common.claimed") << "read again from the table";
    EXPECT_FALSE(ClaimEnabled(*row));
    server.ClearReceived();
    // The click goes through the UI event and not straight to OnCollect, so the disabled button
    // has its part in stopping the second claim.
    SentBy([&] { engine::UICamera::Notify(row->btnCollect.Get()->Object(), "OnClick"); });
    EXPECT_EQ(Body(13134), "none") << "a claimed mail sends no second claim";
}

TEST_F(NewsFrameTest, ARefusedClaimShowsTheServersCodeAndLeavesTheMailToClaimAgain)
{
    Store({ Mail(6, 0, "t", "b", R"({"4001":1})") });
    server.SetError(13134, 13053, "not enough", 1);
    auto tmpl = OpenNews(6);
    auto row = Row(tmpl);
    ASSERT_TRUE(row);
    // Drops what opening the mail may have written, so that the first line to arrive is the answer
    // to the claim.
    journal->lines.clear();
    row->OnCollect();
    EXPECT_FALSE(ClaimEnabled(*row));
    ASSERT_TRUE(Pump([&] { return !journal->lines.empty(); }));
    app.Step();
    EXPECT_EQ(journal->lines.size(), 1u);
    EXPECT_TRUE(!journal->lines.empty() && journal->lines.front().rfind("alert ", 0) == 0) << "the code's alert";
    EXPECT_EQ(StoredRewardTime(6), 0) << "nothing was claimed";
    row = Row(tmpl);
    ASSERT_TRUE(row);
    EXPECT_EQ(Claim(*row), "common.claim");
    EXPECT_TRUE(ClaimEnabled(*row)) << "the claim button comes back";

    // Without the error in place the same mail can be claimed, which shows that the refusal left
    // nothing behind in the row or the table.
    server.ClearError(13134);
    row->OnCollect();
    // Waits for the table and not for the reply alone, because the label is read only once the
    // claim has been stored.
    ASSERT_TRUE(Pump([&] { return StoredRewardTime(6) >= NOW; }));
    app.Step();
    row = Row(tmpl);
    ASSERT_TRUE(row);
    EXPECT_EQ(Claim(*row), "common.claimed");
}

TEST_F(NewsFrameTest, AnExpiredMailShowsExpiredWithItsButtonDisabledEvenUnclaimed)
{
    auto mail = Mail(7, 0, "t", "b", R"({"4001":1})");
    // One second in the past is enough to expire the mail, while its reward_time stays 0. The
    // button is therefore disabled by the time and not by a claim.
    mail.life_time = NOW - 1;
    Store({ mail });
    auto row = Row(OpenNews(7));
    ASSERT_TRUE(row);
    EXPECT_EQ(Text(row->lblRewardTime), "common.msgrewardexpired");
    EXPECT_FALSE(ClaimEnabled(*row));
    EXPECT_FALSE(row->IsInvoking("UpdateRewardTime"));
    EXPECT_EQ(Claim(*row), "common.claim") << "not claimed, only too late";
}

TEST_F(NewsFrameTest, TheTimeLeftCountsDownAndTurnsToExpiredAtTheEnd)
{
    auto mail = Mail(8, 0, "t", "b", R"({"4001":1})");
    // 100 seconds are 00:01:40, so the prefix below still holds if some seconds pass while the
    // mail opens.
    mail.life_time = NOW + 100;
    Store({ mail });
    auto row = Row(OpenNews(8));
    ASSERT_TRUE(row);
    EXPECT_EQ(Text(row->lblRewardTime).rfind("common.msgrewardtime time=00:01:", 0), 0u) << Text(row->lblRewardTime);
    // The server time jumps one second past the end, but the label changes only when the row's
    // repeating update runs. Twelve frames of 0.1 seconds give it 1.2 seconds to do so.
    Settings::SetServerTime(NOW + 101);
    app.GetClock().SetFrameLength(0.1);
    app.StepFrames(12);
    EXPECT_EQ(Text(row->lblRewardTime), "common.msgrewardexpired");
    EXPECT_FALSE(ClaimEnabled(*row));
}

TEST_F(NewsFrameTest, AStripThatHoldsTheRewardsCentresThemAndAFullerOneDrags)
{
    struct Case {
        const char* rewards;
        size_t count;
        bool drags;
    };
    const Case cases[] = {
        { R"({"4001":1,"4002":1,"4003":1,"4004":1})", 4, false },
        { R"({"4001":1,"4002":1,"4003":1,"4004":1,"4005":1,"4006":1})", 6, true },
    };
    Store({ Mail(21, 0, "t", "b", cases[0].rewards), Mail(22, 0, "t", "b", cases[1].rewards) });
    // Raised before use, so the cases open mails 21 and 22 as stored above.
    int64_t id = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        ++id;
        auto row = Row(OpenNews(id));
        ASSERT_TRUE(row);
        auto list = row->rewardListView.Get();
        EXPECT_EQ(row->rewards.size(), c.count);
        EXPECT_EQ(list->dragPanel.Get()->Enabled(), c.drags);
        if (!c.drags) {
            const float clip = list->panel.Get()->BaseClipRegion().z;
            const auto cells = Cells(*row);
            ASSERT_EQ(cells.size(), c.count);
            // The space left beside the four cells is halved to find the first one. With a clip
            // width of 500 and cells of 100, they would stand at 50, 150, 250 and 350.
            for (size_t i = 0; i < cells.size(); ++i)
                EXPECT_FLOAT_EQ(cells[i]->Position().x, (clip - list->cellWidth * 4) / 2 + list->cellWidth * static_cast<float>(i));
        }
        // Returns to the mailbox, where the next case picks its mail.
        Back();
    }
}

TEST_F(NewsFrameTest, AMailWithoutRewardsHidesTheGroupAndTheRowTakesTheHeightItReports)
{
    // A body of 600 characters makes the row's height depend on the text, and the rewards default
    // to an empty JSON array.
    Store({ Mail(9, 0, "t", std::string(600, 'x')) });
    auto tmpl = OpenNews(9);
    auto row = Row(tmpl);
    ASSERT_TRUE(row);
    EXPECT_FALSE(Shown(row->rewardGroup));
    EXPECT_EQ(Text(row->lblRewardTime), "");
    app.GetClock().SetFrameLength(0.1);
    app.StepFrames(3);
    auto bg = row->bg.Get();
    // The height runs from the top of the row to the lower edge of the background: at a y of -20
    // and a height of 300 it is 320. The template must take over the same whole number, or the row
    // would keep reporting.
    const int reported = static_cast<int>(std::abs(bg->ObjectPtr()->LocalPosition().y - static_cast<float>(bg->Height())));
    EXPECT_EQ(tmpl->itemHeight, reported);
    EXPECT_EQ(tmpl->GetHeight(0), static_cast<float>(reported));
    EXPECT_GE(reported, static_cast<int>(NewsListItem::MIN_BG_HEIGHT));
    // The same height again reloads nothing, so the row stops reporting.
    app.StepFrames(5);
    EXPECT_FALSE(row->IsInvoking("UpdateHeight"));
}

TEST_F(NewsFrameTest, TranslationIsAskedInTheGameLanguageAndTheReplyFillsTheMailOfItsTag)
{
    Store({ Mail(10, 0, "t", "Guten Tag") });
    auto tmpl = OpenNews(10);
    auto row = Row(tmpl);
    ASSERT_TRUE(row);
    // The tag names the text a reply belongs to, and a mail uses its id, here "10". This reply
    // carries another tag and must leave the mail as it is.
    server.SetReply(12100, R"({"msg":"line","tag":"line-7","type":1})");
    SentBy([&] { row->OnClickTranslation(); });
    EXPECT_NE(Body(12100).find(R"("tag":"10")"), std::string::npos) << Body(12100);
    EXPECT_NE(Body(12100).find(R"("msg":"Guten Tag")"), std::string::npos) << Body(12100);
    const std::string language = R"("tolang":")" + LanguageManager::GetGameLangISOCode() + R"(","source":"")";
    EXPECT_NE(Body(12100).find(language), std::string::npos) << "the game language, even for a text in it: " << Body(12100);
    app.Step();
    row = Row(tmpl);
    EXPECT_EQ(Text(row->lblContent), "[242217]Guten Tag") << "a chat tag matches no mail";

    auto news = std::dynamic_pointer_cast<NewsContent>(tmpl->contents.front());
    // The first reply matched no mail, so the translating flag is reset by hand to let the second
    // click ask again.
    news->isTranslating(false);
    server.SetReply(12100, R"({"msg":"Good day","tag":"10","type":1})");
    SentBy([&] { row->OnClickTranslation(); });
    app.Step();
    row = Row(tmpl);
    EXPECT_EQ(Text(row->lblContent), "[242217]Good day");
    // Shown, then the original again without asking.
    server.ClearReceived();
    row->OnClickTranslation();
    EXPECT_EQ(Text(row->lblContent), "[242217]Guten Tag");
    // Gives a request time to reach the server, since "none" checked straight after the click
    // would prove little.
    Settle();
    EXPECT_EQ(Body(12100), "none");
}

TEST_F(NewsFrameTest, TheServersColoursAndLinksInTheTitleAndBodyShowWhileTheArgumentsAndTranslationsPrintAsWritten)
{
    i18n->keys = { "mail.t", "mail.b" };
    struct Case {
        const char* name;
        std::string title, body, translation;
        std::string shownTitle, shownBody;
    };
    // An escaped bracket is written "[[]", so "[b]" in an argument becomes "[[]b]" and prints as
    // the letters the player typed. Stored titles and bodies keep their markup. A translation lies
    // between the two: its bold tag is escaped, but its web link still works.
    const Case cases[] = {
        { "a stored title and body", "[ff0000]Sale[-] [url=https://example.com/t]now[/url]",
            "[ff0000]Free gold[-] [url=https://example.com/a][u]here[/u][/url]", "", "[ff0000]Sale[-] [url=https://example.com/t]now[/url]",
            "[242217][ff0000]Free gold[-] [url=https://example.com/a][u]here[/u][/url]" },
        { "a key's argument", "mail.t#who:[b]Bob[/b]", "mail.b#ranking:[url=x]1[/url]", "", "mail.t who=[[]b]Bob[[]/b]",
            "[242217]mail.b ranking=[[]url=x]1[[]/url]" },
        { "a translation", "t", "Hallo", "[b]Hello[/b] [url=https://example.com/b]there[/url]", "t",
            "[242217][[]b]Hello[[]/b] [url=https://example.com/b]there[/url]" },
    };
    std::vector<ZRServer::ApiMessageVO> mails;
    // The size is read before the push, so the cases get the ids 21, 22 and 23, which the loop
    // below counts up to from 20.
    for (const auto& c : cases)
        mails.push_back(Mail(21 + static_cast<int64_t>(mails.size()), 0, c.title, c.body));
    Store(mails);
    int64_t id = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tmpl = OpenNews(++id);
        auto row = Row(tmpl);
        ASSERT_TRUE(row);
        // Puts the translation straight into the mail and draws the row again, so this case needs
        // no server reply.
        if (!c.translation.empty()) {
            row->content->translation_msg(c.translation);
            row->SetData(row->content);
        }
        EXPECT_EQ(Text(row->lblTitle), c.shownTitle);
        EXPECT_EQ(row->content->summary(), c.shownTitle) << "the mailbox's row";
        EXPECT_EQ(Text(row->lblContent), c.shownBody);
    }
    // Message returns the body without the colour prefix the label adds, and with its brackets
    // unescaped.
    auto vo = News("[b]t[/b]", "[ff0000]x[-]");
    EXPECT_EQ(vo->Message(), "[ff0000]x[-]") << "the text to translate is the body as stored";
    EXPECT_EQ(vo->title(), "[b]t[/b]");
}

TEST_F(NewsFrameTest, OnlyWebLinksOfTheBodyReachTheBrowser)
{
    Store({ Mail(11, 0, "t", "see [url=https://example.com/a]here[/url]") });
    auto row = Row(OpenNews(11));
    ASSERT_TRUE(row);
    auto label = row->lblContent.Get();
    // The place of the link depends on the font, so the test walks along the first line one unit
    // at a time, slightly below its origin, until a position answers with a URL.
    const engine::Vector2 origin = label->LineOrigin(0);
    std::string found;
    for (float x = origin.x; x < origin.x + static_cast<float>(label->PrintedSize().x) && found.empty(); x += 1)
        found = label->GetUrlAtLocalPosition({ x, origin.y - 2 });
    EXPECT_EQ(found, "https://example.com/a") << "the body keeps its link";
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        { "https://example.com/a", true },
        { "HTTP://example.com/b", true },
        { "file:///etc/passwd", false },
        { "intent://scan/#Intent;scheme=zxing;end", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The list of opened URLs grows over the whole run, so a case checks the difference and
        // not the total.
        const size_t before = engine::SystemServices::OpenedURLs().size();
        row->OnClickHandler(c.url);
        const auto opened = engine::SystemServices::OpenedURLs();
        EXPECT_EQ(opened.size(), before + (c.opened ? 1 : 0));
        if (c.opened && !opened.empty()) {
            EXPECT_EQ(opened.back(), c.url);
        }
    }
    // One log line for each of the two refused links, so a dropped click leaves a trace.
    EXPECT_EQ(log.Count("link ignored"), 2);
}

}
}
