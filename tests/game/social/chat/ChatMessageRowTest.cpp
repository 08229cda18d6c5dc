// The chat bubble row: its links (map, shared reports, shared rallies, bad pieces), its
// colours, the translation toggle and the measured, cached heights.
#include "tests/game/catalogue/SocialCatalogueFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OutsideTexts.h"
#include "core/text/ChatText.h"
#include "core/utils/Translate.h"
#include "engine/Resources.h"
#include "engine/ui/TextMeasurer.h"
#include "game/mainscene/SceneProxy.h"
#include "game/social/chat/ChatLineMarkup.h"
#include "game/social/chat/ChatMessageListItem.h"
#include "game/social/chat/ChatTemplates.h"
#include "game/social/chat/ChatVO.h"
#include "game/social/chat/PrivateMessageTooltipMenu.h"
#include "game/war/AllianceWarAttackItemVO.h"
#include "net/records/WarRecords.h"
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace cataloguetest {
namespace {

// What reaches the rows' owner, by name and arguments.
class Owner final : public engine::Cloneable<Owner> {
public:
    // Calls are kept in arrival order as plain strings, so a test that compares the whole vector
    // also fails on a call it did not expect.
    std::vector<std::string> heard;
    // The arguments are joined with single spaces after the name, giving for instance
    // "ClickTranslation hallo 1 <key> de".
    void ClickTranslation(const std::vector<std::string>& args)
    {
        std::string line = "ClickTranslation";
        for (const auto& a : args)
            line += " " + a;
        heard.push_back(line);
    }
    void UpdateMessageHeight() { heard.emplace_back("UpdateMessageHeight"); }
    void ClickHead(int32_t id) { heard.push_back("ClickHead " + std::to_string(id)); }
    const engine::MethodTable& Methods() const override
    {
        // The row knows its owner by these method names alone, so a renamed or missing entry
        // leaves heard empty. The table is built once and extends the one of Component.
        static const engine::MethodTable t = engine::MethodTable::Of<Owner>(Component::Methods(), {
            { "ClickTranslation", &Owner::ClickTranslation },
            { "UpdateMessageHeight", &Owner::UpdateMessageHeight },
            { "ClickHead", &Owner::ClickHead },
        });
        return t;
    }
    std::string_view TypeName() const override { return "Owner"; }
};

// Rows are created as children of the object that carries the Owner, so what a row sends to its
// list ends up in owner->heard. Jumps to the map are recorded in jumps, and windows and toasts in
// the journal of the base fixture.
class ChatMessageRowTest : public SocialCatalogueTest {
public:
    void SetUp() override
    {
        SocialCatalogueTest::SetUp();
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<SceneProxy>());
        ZR::MVC::Facade::Instance().RegisterMediator(jumps);
        holder = engine::SceneObject::Create("list");
        owner = holder->AddComponent<Owner>();
    }
    void TearDown() override
    {
        // Destroying the holder takes the rows under it along, and this happens while the proxies
        // and mediators of the base fixture are still there.
        engine::SceneObject::DestroyImmediate(holder);
        SocialCatalogueTest::TearDown();
    }
    // Type 0 is the row for other players' lines, with the tooltip menu, and type 1 the one
    // without it. A call builds a new row, so a test that wants to see rebinding must keep the one
    // it got.
    std::shared_ptr<ChatMessageListItem> Row(int type = 0)
    {
        auto o = engine::SceneObject::Create("row", holder);
        ChatTemplates::BuildMessageRow(o, type);
        return o->GetComponent<ChatMessageListItem>();
    }
    // The sender is given by id: -1 stands for the system, and a line is the player's own when the
    // id equals playerVO->id. Channel 1 is the kingdom, 2 the alliance and 6 the cross channel.
    static std::shared_ptr<ZRView::ChatVO> Line(int32_t from, const std::string& msg, int32_t channel = 1)
    {
        return std::make_shared<ZRView::ChatVO>(from, "Bob", msg, 3, 0, 0, channel, "");
    }
    // Kingdom -1 reaches the map as the current kingdom, 1 here.
    // The link targets of the label, left to right along its first line.
    static std::vector<std::string> Links(const engine::UILabel& label)
    {
        std::vector<std::string> out;
        const engine::Vector2 origin = label.LineOrigin(0);
        // Walks the printed width one unit at a time and asks the label what a tap there would
        // hit. Plain text gives an empty target and is skipped, and a target equal to the last one
        // found is not added again. Hits of A, A, nothing, A, B therefore give A, B: two
        // neighbouring links to the same place count as one.
        for (float x = origin.x; x < origin.x + static_cast<float>(label.PrintedSize().x); x += 1) {
            const std::string url = label.GetUrlAtLocalPosition({ x, origin.y - 2 });
            if (!url.empty() && (out.empty() || out.back() != url))
                out.push_back(url);
        }
        return out;
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> out;
        // Finding the prefix with rfind at position 0 is a starts-with test, so other journal
        // entries that merely contain "show " further on are left out.
        for (const auto& l : journal->lines)
            if (l.rfind("show ", 0) == 0 || l.rfind("toast ", 0) == 0)
                out.push_back(l);
        return out;
    }
    // Replaces the rally list the alliance holds, as a reply from the server would, without a
    // request being sent.
    void SetRallies(std::vector<ZRServer::RallyAttackVO> attacks)
    {
        auto reply = std::make_shared<ZRServer::HallofwarRallyListResponseVO>();
        reply->rally_attack = std::move(attacks);
        alliance->SetRallyListResponse(reply);
    }
    // Fills just the three values that a rally link names, as in "9|300|400*99999": target 9,
    // start 300, end 400.
    static ZRServer::RallyAttackVO Rally(int64_t target, int32_t start, int32_t end)
    {
        ZRServer::RallyAttackVO vo;
        vo.d_obj_id = target;
        vo.a_rally_start = start;
        vo.a_rally_end = end;
        return vo;
    }

    std::shared_ptr<engine::SceneObject> holder;
    std::shared_ptr<Owner> owner;
    std::shared_ptr<gametest::Jumps> jumps { std::make_shared<gametest::Jumps>() };
};

// The translation is looked up at the moment of the call, when the fixture has already been set
// up; a namespace constant would be built before that.
std::string Gone() { return "toast " + ZR::Translate("toaster.war.rallycamp.notexist") + " | common_tanhao"; }

TEST_F(ChatMessageRowTest, BothRowVariantsAreRegisteredAndPooledApart)
{
    ChatTemplates::Register();
    EXPECT_TRUE(engine::Resources::LoadTemplate(ChatTemplates::MessageRowPath(0)));
    EXPECT_TRUE(engine::Resources::LoadTemplate(ChatTemplates::MessageRowPath(1)));
    EXPECT_EQ(Row(0)->Type(), "ChatMessageListItem0");
    EXPECT_EQ(Row(1)->Type(), "ChatMessageListItem1");
    EXPECT_TRUE(Row(0)->Tooltip) << "other players' rows carry the menu";
    EXPECT_FALSE(Row(1)->Tooltip);
}

TEST_F(ChatMessageRowTest, CoordinatesBecomeMapLinksThatOpenTheMap)
{
    auto row = Row();
    // Both separators are covered, the colon in 123:456 and the comma in 7,8, which is why two
    // links are expected.
    row->SetData(Line(7, "meet 123:456 and 7,8"));
    auto links = Links(*row->lblContent.Get());
    ASSERT_EQ(links.size(), 2u) << row->lblContent.Get()->Text();
    row->OnClickLink(links[0]);
    EXPECT_EQ(jumps->seen, (std::vector<std::string> { "1:123,456 menu" }));

    // The text colour tag has to come first, in front of the link markup, or the plain words of
    // the bubble would take the label's own colour.
    EXPECT_EQ(row->lblContent.Get()->Text().rfind("[242217]", 0), 0u);
}

TEST_F(ChatMessageRowTest, ACoordinateLinkIsMadeOfWholeNumbersOfACellTheKingdomHolds)
{
    struct Case {
        const char* typed;
        std::vector<std::string> jumps; // the first link tapped; none when no link is made
    };
    // Cells run from 0 to 799 on both axes, so 799,0 is a link and 800:5 is not. A number must
    // also stand free: a letter, a decimal point or surplus digits touching it rule the pair out,
    // while brackets, spaces and a closing full stop do not.
    const Case cases[] = {
        { "800:5", {} }, // (800, 5) lies east of this kingdom: never its tail (0, 5)
        { "800:100", {} },
        { "5:800", {} },
        { "79:5", { "1:79,5 menu" } },
        { "at 799,0.", { "1:799,0 menu" } },
        { "(0:5)", { "1:0,5 menu" } },
        { "x12:5", {} },
        { "12:5y", {} },
        { "1.5:3", {} },
        { "12345:6", {} },
        { "1\xd9\xa2:3 or 4:5", { "1:4,5 menu" } }, // an x whose second digit is Arabic-Indic is no number
    };
    // One row serves all the cases, so a link left over from the previous text would show up as a
    // wrong count.
    auto row = Row();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        jumps->seen.clear();
        row->SetData(Line(7, c.typed));
        const auto links = Links(*row->lblContent.Get());
        // The number of expected jumps doubles as the number of expected links, which works
        // because no case holds more than one valid pair.
        ASSERT_EQ(links.size(), c.jumps.size()) << row->lblContent.Get()->Text();
        if (!links.empty())
            row->OnClickLink(links[0]);
        EXPECT_EQ(jumps->seen, c.jumps);
    }
}

TEST_F(ChatMessageRowTest, AMapLinkOffTheMapOpensNothingWithOneWarning)
{
    auto row = Row();
    row->SetData(Line(7, "hello"));
    const std::string marker(Utils::COORD_LINK_MARKER);
    // The places cover a negative and a far too large number, both ends of the 32-bit range, and
    // 800, the first column past the edge.
    for (const char* place : { "*-1*99999", "*2147483647*-2147483648", "*800*0" }) {
        SCOPED_TRACE(place);
        // A capture made inside the loop starts from zero, so the count of 1 belongs to this tap
        // alone.
        LogCapture warnings;
        row->OnClickLink(marker + place);
        EXPECT_TRUE(jumps->seen.empty());
        EXPECT_EQ(warnings.Count(engine::LogType::Warning), 1u);
    }
    // The last column still opens after the refused taps, which pins the limit between 799 and
    // 800.
    row->OnClickLink(marker + "*799*0");
    EXPECT_EQ(jumps->seen, (std::vector<std::string> { "1:799,0 menu" }));
}

TEST_F(ChatMessageRowTest, LinkTargetsOpenTheirWindowOrNothing)
{
    struct Case {
        std::string target;
        std::vector<std::string> shown;
        std::vector<std::string> jumped;
    };
    const std::string marker(Utils::COORD_LINK_MARKER);
    // The first piece picks the kind of target. 55 followed by 7 or 26 opens the report window and
    // 56 the scout window, whereas 55 with 8 or with a word opens nothing. The map marker needs
    // two whole numbers after it. Incomplete targets must end quietly, without a window, toast or
    // jump.
    const std::vector<Case> cases {
        { "55*7*1", { "show reportdialog reportcontent popbigwindow" }, {} },
        { "55*26*0", { "show reportdialog reportcontent popbigwindow" }, {} },
        { "56*4", { "show scoutdialog scoutcontent popbigwindow" }, {} },
        { marker + "*12*34", {}, { "1:12,34 menu" } },
        { marker + "*x*34", {}, {} },
        { marker + "*12", {}, {} },
        { marker, {}, {} },
        { "55*8*1", {}, {} },
        { "55*seven*1", {}, {} },
        { "55", {}, {} },
        { "*", {}, {} },
        { "55*99999", {}, {} }, // no rally list held: nothing
    };
    auto row = Row();
    row->SetData(Line(7, "a report", 2));
    for (const auto& c : cases) {
        // The three records are emptied before each tap, since the same row and journal serve all
        // the cases and an earlier window would otherwise be counted again.
        journal->lines.clear();
        journal->lastShown.reset();
        jumps->seen.clear();
        row->OnClickLink(c.target);
        EXPECT_EQ(Shown(), c.shown) << c.target;
        EXPECT_EQ(jumps->seen, c.jumped) << c.target;
    }
    journal->lines.clear();
    row->OnClickLink("55*26*0");
    // The pointer form of any_cast gives null when nothing was shown or the content has another
    // type, so the test fails with a message and does not throw. The window receives the target
    // split at the stars, still as strings.
    const auto* pieces = std::any_cast<std::vector<std::string>>(&journal->lastShown);
    ASSERT_TRUE(pieces);
    EXPECT_EQ(*pieces, (std::vector<std::string> { "55", "26", "0" }));
}

TEST_F(ChatMessageRowTest, RallyLinksOpenTheRallyAfterOneRefreshOrToast)
{
    auto row = Row();
    row->SetData(Line(7, "rally", 2));
    SetRallies({ Rally(9, 100, 200), Rally(9, 300, 400) });
    // asks tells whether the tap should request the rally list, and opened is the target id of the
    // rally shown, with 0 meaning that no window is expected.
    struct Case {
        std::string target;
        std::vector<std::string> shown;
        bool asks;
        int64_t opened;
        int32_t start;
    };
    // The devserver's list holds 2101, gathering from 120 s before its clock to 480 s after.
    server.SetServerTime(1767000120);
    // Two rallies on target 9 are held, and start and end together choose between them: 300|400
    // opens the second. 300|999 matches neither, and since target 9 is known the toast comes
    // without a request. Targets 2101 and 77 are not held, so the list is fetched once; 2101 is
    // then found and opens, while 77 is still missing and ends in the toast.
    const std::vector<Case> cases {
        { "9|100*99999", {}, false, 0, 0 }, // not the form the client writes: no link
        { "9|300|400*99999", { "show alliancewarrallyview_dialog alliancewarrallyview_content popbigwindow" }, false, 9, 300 },
        { "9|300|999*99999", { Gone() }, false, 0, 0 },
        { "x|300|400*99999", {}, false, 0, 0 },
        { "2101|1767000000|1767000600*99999", { "show alliancewarrallyview_dialog alliancewarrallyview_content popbigwindow" }, true, 2101, 1767000000 },
        { "77|1|2*99999", { Gone() }, true, 0, 0 },
    };
    for (const auto& c : cases) {
        // A case that refreshes replaces the held list with the server's, so the two local rallies
        // are put back before the next tap.
        SetRallies({ Rally(9, 100, 200), Rally(9, 300, 400) });
        journal->lines.clear();
        journal->lastShown.reset();
        server.ClearReceived();
        row->OnClickLink(c.target);
        Settle();
        Settle();
        const auto codes = Sent();
        // An exact count also catches a row that asks again when the refreshed list still lacks
        // the rally, as happens for 77.
        EXPECT_EQ(std::count(codes.begin(), codes.end(), 13035), c.asks ? 1 : 0) << c.target;
        EXPECT_EQ(Shown(), c.shown) << c.target;
        const auto* item = std::any_cast<std::shared_ptr<AllianceWarAttackItemVO>>(&journal->lastShown);
        if (c.opened) {
            ASSERT_TRUE(item && *item) << c.target;
            EXPECT_EQ((*item)->d_obj_id, c.opened);
            EXPECT_EQ((*item)->a_rally_start, c.start);
        }
    }
}

TEST_F(ChatMessageRowTest, ATapBesideTheLinksOpensTheMenuOnlyOnOthersLines)
{
    player->playerVO->id = 1001;
    auto row = Row();
    row->SetData(Line(1001, "mine"));
    // An empty target is what the row gets for a tap that hits no link.
    row->OnClickLink("");
    EXPECT_FALSE(row->Tooltip.Get()->IsShown()) << "own lines have no tips";
    row->SetData(Line(7, "yours"));
    EXPECT_FALSE(row->Tooltip.Get()->IsShown()) << "binding hides it";
    row->OnClickLink("");
    EXPECT_TRUE(row->Tooltip.Get()->IsShown());
    // The menu is still open from the tap on the previous line. Binding the system line has to
    // close it, and the tap that follows must not open it again.
    row->SetData(Line(-1, "system"));
    row->OnClickLink("");
    EXPECT_FALSE(row->Tooltip.Get()->IsShown());
}

TEST_F(ChatMessageRowTest, BubbleColoursFollowTheKindOfLine)
{
    engine::Color dark, cross, plain;
    // The expected colours go through the same hex parser as label markup, so both sides of the
    // comparison are Color values.
    engine::TextMeasurer::ParseColor("995A4B", dark);
    engine::TextMeasurer::ParseColor("e8ac90", cross);
    engine::TextMeasurer::ParseColor("ACA68C", plain);
    auto broadcast = Line(7, "b");
    broadcast->isBroadcast = true;
    auto custom = Line(7, "c", 2);
    custom->isCustom = true;
    auto far = Line(7, "far", 6);
    far->from_server = ZRGameVO::write_kid() + 1;
    auto near = Line(7, "near", 6);
    near->from_server = ZRGameVO::write_kid();
    // This line is both a broadcast and from another kingdom. It expects the dark colour, so the
    // broadcast check has to come before the cross-kingdom one.
    auto crossBroadcast = Line(7, "far", 6);
    crossBroadcast->from_server = ZRGameVO::write_kid() + 1;
    crossBroadcast->isBroadcast = true;
    const std::vector<std::pair<std::shared_ptr<ZRView::ChatVO>, engine::Color>> cases { { Line(-1, "s"), dark }, { broadcast, dark },
        { custom, dark }, { far, cross }, { near, plain }, { Line(7, "k"), plain }, { crossBroadcast, dark } };
    // The row is reused from case to case, so a kind that failed to set its colour would keep the
    // one before it. Bubble and arrow are checked together because they must look like one shape.
    auto row = Row();
    for (size_t i = 0; i < cases.size(); ++i) {
        row->SetData(cases[i].first);
        EXPECT_EQ(row->chatBg.Get()->GetColor(), cases[i].second) << i;
        EXPECT_EQ(row->chatarrow.Get()->GetColor(), cases[i].second) << i;
    }
}

TEST_F(ChatMessageRowTest, ATranslationTogglesWithoutANewRequest)
{
    auto row = Row();
    // The "&lang=de" ending is not part of the shown text: the line splits it off, and the request
    // carries "hallo" and "de" as separate arguments, with the channel and the line's key between
    // them.
    auto line = Line(7, "hallo&lang=de");
    row->SetData(line);
    row->OnClickTranslation();
    ASSERT_EQ(owner->heard.size(), 1u);
    EXPECT_EQ(owner->heard[0], "ClickTranslation hallo 1 " + line->md5Key() + " de");
    EXPECT_TRUE(line->isTranslating());
    row->OnClickTranslation();
    EXPECT_EQ(owner->heard.size(), 1u) << "ignored while translating";

    // Storing a translation ends the waiting state and shows the translation at once. The first
    // tap afterwards therefore goes back to "hallo" and the second to "hello", and both ask the
    // list to update the height, with no further request.
    line->translation_msg("hello");
    owner->heard.clear();
    row->OnClickTranslation();
    EXPECT_EQ(row->lblContent.Get()->Text(), "[242217]hallo[-]");
    row->OnClickTranslation();
    EXPECT_EQ(row->lblContent.Get()->Text(), "[242217]hello[-]");
    EXPECT_EQ(owner->heard, (std::vector<std::string> { "UpdateMessageHeight", "UpdateMessageHeight" }));
}

TEST_F(ChatMessageRowTest, HeightsAreMeasuredOncePerVariantAndPutTheTextBack)
{
    auto row = Row();
    auto shown = Line(7, "shown");
    row->SetData(shown);
    // Measuring borrows the row's own label, so the text on screen is noted here to check that it
    // is put back.
    const std::string before = row->lblContent.Get()->Text();
    auto one = Line(7, "one line&lang=de");
    EXPECT_FLOAT_EQ(row->GetItemHeight(one), 100);
    EXPECT_EQ(row->lblContent.Get()->Text(), before);

    // Eighty times "word " makes 400 characters, enough to wrap over several lines and exceed the
    // one-line height of 100.
    auto many = Line(7, [] { std::string s; for (int i = 0; i < 80; ++i) s += "word "; return s; }() + "&lang=de");
    const float tall = row->GetItemHeight(many);
    // Works the expected height out independently: the same source text is laid out in the same
    // label, and the bubble adds 70 to the label's height.
    row->lblContent.Get()->SetText(many->source_msg().Raw());
    EXPECT_FLOAT_EQ(tall, static_cast<float>(row->lblContent.Get()->Height()) + 70);
    EXPECT_GT(tall, 100);
    many->translation_msg("short");
    EXPECT_FLOAT_EQ(row->GetItemHeight(many), 100) << "the translation has its own height";
    // Back to the source text, whose height was measured before the translation arrived. It must
    // come back unchanged, and the line itself reports it through itemheight().
    many->isShowTranslation(false);
    EXPECT_FLOAT_EQ(row->GetItemHeight(many), tall) << "cached";
    EXPECT_FLOAT_EQ(many->itemheight(), tall);
}

TEST_F(ChatMessageRowTest, TheHeadSendsTheSenderOfOthersLinesOnly)
{
    player->playerVO->id = 1001;
    auto row = Row();
    // Own, system and foreign sender in turn. Comparing the whole record with a single entry
    // proves that the first two clicks sent nothing.
    for (int32_t from : { 1001, -1, 7 }) {
        row->SetData(Line(from, "x"));
        row->ClickHeadIcon();
    }
    EXPECT_EQ(owner->heard, (std::vector<std::string> { "ClickHead 7" }));
}

using testsupport::OUTSIDE_TEXTS;
using testsupport::Printed;
using testsupport::Underlined;

TEST_F(ChatMessageRowTest, OutsideTextPrintsAsTypedAndMakesNoLinkOnAnyChannel)
{
    auto row = Row();
    for (const std::string& typed : OUTSIDE_TEXTS) {
        for (int32_t channel : { 1, 2, 6 }) {
            SCOPED_TRACE(typed + " on channel " + std::to_string(channel));
            // The sender's name and tag are typed text as well.
            auto line = std::make_shared<ZRView::ChatVO>(7, typed, typed, 3, 0, 0, channel, typed);
            row->SetData(line);
            const auto& label = *row->lblContent.Get();
            EXPECT_EQ(Printed(label), typed);
            // Looks at the laid-out links directly, not by probing positions, so a link on a later
            // line or without width would be found too.
            EXPECT_TRUE(label.Layout().urls.empty()) << label.Text();
            EXPECT_FALSE(Underlined(label));
            EXPECT_EQ(Printed(*row->lblName.Get()), "(" + typed + ")" + typed);
            EXPECT_TRUE(testsupport::PrintsAsTyped(*row->lblName.Get(), typed)) << row->lblName.Get()->Text();
            line->translation_msg(typed);
            // The new translation is on display already, so the first tap returns to the source
            // and the second brings the translation back for the checks below.
            row->OnClickTranslation();
            row->OnClickTranslation();
            EXPECT_EQ(Printed(label), typed) << "the translation too";
            EXPECT_TRUE(label.Layout().urls.empty());
        }
    }
}

TEST_F(ChatMessageRowTest, OnlyTheClientsOwnLinksAreLinks)
{
    const std::string marker(Utils::COORD_LINK_MARKER);
    struct Case {
        std::string msg;
        int32_t channel;
        std::vector<std::string> links;
        std::string printed;
    };
    // A share link counts on the alliance channel, in the exact form the client writes, at the
    // start or after "Rally ". On the kingdom channel, with a space in the target or with other
    // text in front, the whole markup is printed as typed. Text inside a share is still outside
    // text: "[b]" is printed, and 1:2 becomes a map link of its own within the scout link.
    const std::vector<Case> cases {
        { "at [12:34]", 1, { marker + "*12*34" }, "at [12:34]" },
        { "[url=55*7*1][u][9d1e0c]Battle [b]report[-][/u][/url]", 2, { "55*7*1" }, "Battle [b]report" },
        { "[url=56*4][u][9d1e0c]Scout 1:2[-][/u][/url]", 2, { "56*4", marker + "*1*2" }, "Scout 1:2" },
        { "Rally [url=9|300|400*99999][u][9d1e0c] ", 2, { "9|300|400*99999" }, "Rally  " },
        { "Rally [url=9|300|400*99999][u][9d1e0c] [-][/u][/url]", 2, { "9|300|400*99999" }, "Rally  " },
        { "[url=55*7*1][u][9d1e0c]on the kingdom channel[-][/u][/url]", 1, {}, "[url=55*7*1][u][9d1e0c]on the kingdom channel[-][/u][/url]" },
        { "[url=55*7*1 ][u][9d1e0c]loose form[-][/u][/url]", 2, {}, "[url=55*7*1 ][u][9d1e0c]loose form[-][/u][/url]" },
        { "x[url=55*7*1][u][9d1e0c]text before[-][/u][/url]", 2, {}, "x[url=55*7*1][u][9d1e0c]text before[-][/u][/url]" },
        { "[url=http://zr.map/coord*1*2][u][9d1e0c]typed map[-][/u][/url]", 2, {}, "[url=http://zr.map/coord*1*2][u][9d1e0c]typed map[-][/u][/url]" },
    };
    auto row = Row();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.msg);
        row->SetData(Line(7, c.msg, c.channel));
        EXPECT_EQ(Links(*row->lblContent.Get()), c.links) << row->lblContent.Get()->Text();
        EXPECT_EQ(Printed(*row->lblContent.Get()), c.printed);
    }
}

TEST_F(ChatMessageRowTest, ShareTargetsAreOnlyTheFormsTheClientWrites)
{
    // Most refused targets differ from an accepted one in a single piece, such as 55*7*2 beside
    // 55*7*1. The twenty-digit number does not fit 64 bits and has to be refused, not wrapped
    // round to some valid value.
    const std::vector<std::pair<std::string, bool>> cases {
        { "55*7*1", true }, { "55*26*0", true }, { "56*4", true }, { "9|300|400*99999", true },
        { "55*7*2", false }, { "55*4*1", false }, { "-5*4", false }, { "55*7", false }, { "9|300*99999", false },
        { "9|300|400*9999", false }, { "http://zr.map/coord*1*2", false }, { "", false }, { "5 5*4", false },
        { "99999999999999999999*4", false },
    };
    for (const auto& [target, share] : cases)
        EXPECT_EQ(ChatLineMarkup::IsShareTarget(target), share) << target;
}

TEST_F(ChatMessageRowTest, AMapLinkOutsideTheKingdomDoesNothingAndLogsOnce)
{
    const std::string marker(Utils::COORD_LINK_MARKER);
    auto row = Row();
    row->SetData(Line(7, "x"));
    // Beyond cells off the map, the last target has three numbers where a place takes two, and is
    // refused in the same way.
    for (const std::string& target : { marker + "*99999*-7", marker + "*800*10", marker + "*10*-1", marker + "*1*2*3" }) {
        SCOPED_TRACE(target);
        jumps->seen.clear();
        // The fixture's log runs through the whole test, so the count is compared with its value
        // just before the tap.
        const int before = log.Count("was not followed");
        row->OnClickLink(target);
        EXPECT_TRUE(jumps->seen.empty());
        EXPECT_EQ(log.Count("was not followed"), before + 1);
    }
    jumps->seen.clear();
    row->OnClickLink(marker + "*799*0");
    EXPECT_EQ(jumps->seen, (std::vector<std::string> { "1:799,0 menu" }));
}

}
}
