/*
 * Pins down the text helpers: digests, pattern checks, name and length composition, coordinate
 * links in chat, the brake on repeated chat messages, version order and currency symbols. Most
 * tests walk a table of inputs and expected results, so a new edge case is one more row. Some
 * helpers read installed services, a registered proxy or static chat state; the tests that set
 * these put them back at the end, because later tests in the same process would see them.
 */
#include "tests/core/utils/FormatTestSupport.h"
#include "core/records/ZRGameVO.h"
#include "core/mvc/Facade.h"
#include "core/services/IGameConfigGDS.h"
#include "core/services/ILanguageManager.h"
#include "core/services/IToasterProxy.h"
#include "core/text/ChatText.h"
#include "core/text/CompareVersion.h"
#include "core/text/Currencies.h"
#include "core/text/Digest.h"
#include "core/text/TextChecks.h"
#include "core/text/TextCompose.h"
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

TEST(TextDigest, Base64RoundTripsAndRejectsBadText)
{
    const std::pair<const char*, const char*> cases[] = {
        { "", "" },
        { "f", "Zg==" },
        { "fo", "Zm8=" },
        { "foo", "Zm9v" },
        { "foobar", "Zm9vYmFy" },
        { "\xE4\xB8\xAD\xE6\x96\x87", "5Lit5paH" }, // 中文 as UTF-8
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Utils::StringToBase64(plain), encoded);
        EXPECT_EQ(Utils::Base64ToString(encoded), std::optional<std::string>(plain));
    }
    // In turn: a length that is no multiple of four, too much padding, data after the padding, a
    // character outside the alphabet, and padding in front. Bad text gives no value, which differs
    // from the empty string that empty input gives.
    for (const char* bad : { "Zg=", "Z===", "Zg=a", "Zm9v!A==", "=Zm9" })
        EXPECT_EQ(Utils::Base64ToString(bad), std::nullopt) << bad;
    // Bytes that are no UTF-8 read as one U+FFFD each.
    EXPECT_EQ(Utils::Base64ToString("/29rww=="), std::optional<std::string>("\xEF\xBF\xBDok\xEF\xBF\xBD"));
}

TEST(TextDigest, Md5IsLowerHex)
{
    EXPECT_EQ(Utils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Utils::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Utils::Md5Sum("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(Utils::String2MD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Utils::Md5Sum("\xC3\xA9").size(), 32u);
}

TEST(TextChecks, Patterns)
{
    struct Case {
        bool (*check)(std::string_view);
        const char* text;
        bool want;
    };
    // The first check wants at least two characters with no white space at either end, so "a"
    // fails while "a b" passes. IsInt takes digits without a sign but not just ASCII ones, so text
    // that passes it is not necessarily readable by an ASCII number parser.
    const Case cases[] = {
        { Utils::Is_Number_Space_Letter, "a", false },
        { Utils::Is_Number_Space_Letter, "a b", true },
        { Utils::Is_Number_Space_Letter, "a ", false },
        { Utils::Is_Number_Space_Letter, " a", false },
        { Utils::Is_Number_Space_Letter, "ab12", true },
        { Utils::Is_Number_Space_Letter, "a\xE3\x80\x80z", true }, // ideographic space is white space
        { Utils::Is_Number_Space_Letter, "a_b", false },
        { Utils::Is_Number_Space_Letter, "\xC3\xA9t\xC3\xA9", false },
        { Utils::Is_Alphanumeric, "", false },
        { Utils::Is_Alphanumeric, "Abc123", true },
        { Utils::Is_Alphanumeric, "Ab c", false },
        { Utils::IsInt, "", false },
        { Utils::IsInt, "007", true },
        { Utils::IsInt, "-1", false },
        { Utils::IsInt, "1.5", false },
        { Utils::IsInt, "\xD9\xA3", true }, // Arabic-Indic three is a decimal digit
        { Utils::HasChinese, "abc", false },
        { Utils::HasChinese, "ab\xE4\xB8\x80", true },     // U+4E00
        { Utils::HasChinese, "\xE9\xBE\xA5", true },       // U+9FA5
        { Utils::HasChinese, "\xE9\xBE\xA6", false },      // U+9FA6
        { Utils::HasChinese, "\xE3\x81\x82", false },      // hiragana
        { Utils::IsRTL, "hello", false },
        { Utils::IsRTL, "abc \xD8\xB3", true },            // Arabic seen
        { Utils::IsRTL, "\xD7\x90", true },                // Hebrew alef
        { Utils::IsRTL, "\xD9\xA3", false },               // an Arabic digit is no letter
        { Utils::IsNullOrWhiteSpace, "", true },
        { Utils::IsNullOrWhiteSpace, " \t\r\n", true },
        { Utils::IsNullOrWhiteSpace, "\xC2\xA0", true },   // no-break space
        { Utils::IsNullOrWhiteSpace, " x ", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.check(c.text), c.want) << c.text;
}

TEST(TextChecks, EMail)
{
    const std::pair<const char*, bool> cases[] = {
        { "", false },
        { "a@b.co", true },
        { "john.doe@example.com", true },
        { "John.Doe@Example.COM", true }, // either case
        { "a..b@example.com", false },
        { ".a@example.com", false },
        { "a.@example.com", false },
        { "a+tag@sub.example.org", true },
        { "\"quoted name\"@example.com", true },
        { "a@[127.0.0.1]", true },
        { "a@[1234.0.0.1]", false },
        { "a@example", false },
        { "a@example.c", false },
        { "a@example.abcdefghijklmnopqrstuvwx", true },   // 24
        { "a@example.abcdefghijklmnopqrstuvwxy", false }, // 25
        { "a@exa_mple.com", false },
        { "no at sign", false },
        { "a@b.co\xFF", false }, // not UTF-8
    };
    for (const auto& [text, want] : cases)
        EXPECT_EQ(Utils::IsEMail(text), want) << text;

    // Long but well-formed addresses stay within the matcher's limit; a crafted one that
    // makes it backtrack is simply refused.
    std::string longValid = "first.last";
    for (int i = 0; i < 20; ++i)
        longValid += ".part" + std::to_string(i);
    longValid += "@mail";
    for (int i = 0; i < 20; ++i)
        longValid += ".sub-" + std::to_string(i);
    longValid += ".example";
    EXPECT_TRUE(Utils::IsEMail(longValid));
    // The final "-" rules out a match, and the thirty repeated labels can be split in many ways
    // before the matcher finds that out. The call has to return false here, not throw or hang.
    std::string crafted = "a@";
    for (int i = 0; i < 30; ++i)
        crafted += "a0a0.";
    EXPECT_FALSE(Utils::IsEMail(crafted + "-"));
}

TEST(TextChecks, FilterEmojiDropsAstralCharacters)
{
    EXPECT_EQ(Utils::FilterEmoji("hi\xF0\x9F\x98\x80 there\xF0\x9F\x91\x8D"), "hi there");
    EXPECT_EQ(Utils::FilterEmoji("\xE4\xB8\xAD\xE2\x98\xBA"), "\xE4\xB8\xAD\xE2\x98\xBA"); // BMP kept, ☺ too
    EXPECT_EQ(Utils::FilterEmoji(""), "");
}

// Language service whose direction a test flips through the public flag, even after it is
// installed, since the test keeps its own pointer to it.
class RtlLanguage final : public ILanguageManager {
public:
    bool isGameLangRTL() const override { return rtl; }
    bool rtl { false };
};

TEST(TextCompose, BracketsAndNames)
{
    ServerClockFixture fx;
    auto language = std::make_shared<RtlLanguage>();
    Service<ILanguageManager>::Install(language);
    EXPECT_EQ(Utils::AddBrackets("", "Bob"), "Bob");
    EXPECT_EQ(Utils::AddBrackets("TAG", "Bob"), "(TAG)Bob");
    language->rtl = true;
    EXPECT_EQ(Utils::AddBrackets("TAG", "Bob"), " (TAG) Bob");
    // With null installed the flag set above no longer counts, and the brackets fall back to the
    // left-to-right form without extra spaces.
    Service<ILanguageManager>::Install(nullptr);
    EXPECT_EQ(Utils::AddBrackets("TAG", "Bob"), "(TAG)Bob");

    EXPECT_EQ(Utils::GetAllianceFullName("TAG", "Bob"), "(TAG)Bob");
    // Unlike AddBrackets, which returns the bare name when the tag is empty, this gives an empty
    // string if either part is missing.
    EXPECT_EQ(Utils::GetAllianceFullName("", "Bob"), "");
    EXPECT_EQ(Utils::GetAllianceFullName("TAG", ""), "");
    EXPECT_EQ(Utils::GetCampsiteName(7), "common.barbariancamp common.lv7");
    EXPECT_EQ(Utils::asciiToString("65"), std::optional<std::string>("A"));
    // 200 fits a byte but lies beyond ASCII, so it becomes "?"; 256 does not fit a byte and gives
    // no value, as does text that is no number.
    EXPECT_EQ(Utils::asciiToString("200"), std::optional<std::string>("?"));
    EXPECT_EQ(Utils::asciiToString("256"), std::nullopt);
    EXPECT_EQ(Utils::asciiToString("x"), std::nullopt);
    EXPECT_EQ(Utils::getDoubleQuotationMarks("a"), "\"a\"");
    EXPECT_EQ(Utils::CreatePushChat({ "a.b", "Bob" }), "{#&i18&#}a.b@Bob");
    EXPECT_EQ(Utils::CreatePushChat({}), "{#&i18&#}");
}

TEST(TextCompose, Lengths)
{
    // GetLength counts UTF-16 units. GetByteLength adds one for an ASCII unit and two for another,
    // which is not the UTF-8 size: "a" with one Chinese character gives 1 + 2 = 3, though it takes
    // four bytes in UTF-8.
    const std::tuple<const char*, int32_t, int32_t> cases[] = {
        // text, GetLength, GetByteLength
        { "", 0, 0 },
        { "abc", 3, 3 },
        { "\xC3\xA9", 1, 2 },
        { "a\xE4\xB8\xAD", 2, 3 },
        { "\xF0\x9F\x98\x80", 2, 4 }, // two surrogate units, 2 each
    };
    for (const auto& [text, length, bytes] : cases) {
        EXPECT_EQ(Utils::GetLength(text), length) << text;
        EXPECT_EQ(Utils::GetByteLength(text), bytes) << text;
    }
}

// Every match of a walk, gathered for the checks.
std::vector<Utils::CoordMatch> AllCoordMatches(std::string_view content)
{
    std::vector<Utils::CoordMatch> all;
    auto matches = Utils::FindCoordMatches(content);
    while (const auto m = matches.Next())
        all.push_back(*m);
    return all;
}

// Builds the expected link. The address joins the numbers with "*" whatever separator was typed,
// so the visible text is passed separately and keeps its ":" or ",".
std::string CoordLink(const std::string& x, const std::string& y, const std::string& text)
{
    return "[url=" + std::string(Utils::COORD_LINK_MARKER) + "*" + x + "*" + y + "][u][00519d]" + text + "[-][/u][/url]";
}

TEST(TextChat, CoordinateLinks)
{
    const std::string content = "go 12:34 or 799,5 then 800:1";
    const auto matches = AllCoordMatches(content);
    ASSERT_EQ(matches.size(), 3u);
    EXPECT_EQ(matches[0].x, "12");
    EXPECT_EQ(matches[0].separator, ":");
    EXPECT_EQ(matches[0].y, "34");
    EXPECT_EQ(matches[1].x, "799");
    EXPECT_EQ(matches[2].x, "800") << "a whole number, never its tail";
    EXPECT_EQ(matches[2].y, "1");
    const std::string marker(Utils::COORD_LINK_MARKER);
    // The first 17 bytes end just after "799,5", which leaves the third coordinate out. The
    // matches must be searched in the same string that is then rewritten, as their offsets refer
    // to it.
    const std::string two = content.substr(0, 17);
    EXPECT_EQ(Utils::CreateCoordURL(Utils::FindCoordMatches(two), two),
        "go [url=" + marker + "*12*34][u][00519d]12:34[-][/u][/url] or [url=" + marker + "*799*5][u][00519d]799,5[-][/u][/url]");
    EXPECT_EQ(Utils::CreateCoordURL(Utils::FindCoordMatches("plain"), "plain"), "plain");
}

// Each line linked as the chat links it: whole ASCII numbers of up to four digits, at a
// word edge on both sides; which cells a kingdom holds is the caller's check.
TEST(TextChat, CoordinateLinksOfLines)
{
    // Matching runs left to right and does not reuse text: "1,2,3,4,5" gives 1,2 and 3,4 and
    // leaves ",5" over. A number that is too long is refused whole, so "12345:6" does not shrink
    // to "2345:6". A dot between digits also blocks a match, as in "1.5:3", but a full stop after
    // "12:34" does not. Non-ASCII digits are not matched, and they also spoil the word edge of
    // ASCII digits beside them.
    const std::pair<std::string, std::string> cases[] = {
        { "", "" },
        { "plain text", "plain text" },
        { "12:34", CoordLink("12", "34", "12:34") },
        { "0:0", CoordLink("0", "0", "0:0") },
        { "08:09", CoordLink("08", "09", "08:09") },
        { "go 12:34 or 799,5 then 800:1",
            "go " + CoordLink("12", "34", "12:34") + " or " + CoordLink("799", "5", "799,5") + " then " + CoordLink("800", "1", "800:1") },
        { "1:1 2,2 3:3", CoordLink("1", "1", "1:1") + " " + CoordLink("2", "2", "2,2") + " " + CoordLink("3", "3", "3:3") },
        { "999:999", CoordLink("999", "999", "999:999") },
        { "7999,7999", CoordLink("7999", "7999", "7999,7999") },
        { "1234:5678", CoordLink("1234", "5678", "1234:5678") },
        { "700:800", CoordLink("700", "800", "700:800") },
        { "12345:6", "12345:6" },
        { "1:23456", "1:23456" },
        { "a1:2", "a1:2" },
        { "1:2b", "1:2b" },
        { "1.5:3", "1.5:3" },
        { "3:1.5", "3:1.5" },
        { "at 12:34.", "at " + CoordLink("12", "34", "12:34") + "." },
        { "(5,7)", "(" + CoordLink("5", "7", "5,7") + ")" },
        { "12:34:56", CoordLink("12", "34", "12:34") + ":56" },
        { "1:2,3", CoordLink("1", "2", "1:2") + ",3" },
        { "1,2,3,4,5", CoordLink("1", "2", "1,2") + "," + CoordLink("3", "4", "3,4") + ",5" },
        { "12:", "12:" },
        { ":34", ":34" },
        { "1::2", "1::2" },
        { "1:,2", "1:,2" },
        { "at [12:34]", "at [" + CoordLink("12", "34", "12:34") + "]" },
        { "[url=x]1:2[/url]", "[url=x]" + CoordLink("1", "2", "1:2") + "[/url]" },
        { "\xd0\x94 1:1 \xc3\xbc,3", "\xd0\x94 " + CoordLink("1", "1", "1:1") + " \xc3\xbc,3" },
        { "1\xd9\xa2:3\xd9\xa4", "1\xd9\xa2:3\xd9\xa4" },
        { "\xd9\xa1\xd9\xa2:\xd9\xa3\xd9\xa4", "\xd9\xa1\xd9\xa2:\xd9\xa3\xd9\xa4" },
        { "1:1 \xff", "1:1 \xff" }, // not UTF-8: no match at all
    };
    for (const auto& [line, linked] : cases)
        EXPECT_EQ(Utils::CreateCoordURL(Utils::FindCoordMatches(line), line), linked) << line;
}

TEST(TextChat, ALinkKeepsOnlyTheMatchesItIsToldToAndALongLineIsLinkedWhole)
{
    const std::string line = "1:2 3:4 5:6";
    // The predicate sees each match before it is linked. A refused one stays as typed and the walk
    // goes on, so 5:6 is still linked after 3:4 is turned down.
    EXPECT_EQ(Utils::CreateCoordURL(Utils::FindCoordMatches(line), line, [](const Utils::CoordMatch& m) { return m.x != "3"; }),
        CoordLink("1", "2", "1:2") + " 3:4 " + CoordLink("5", "6", "5:6"));
    EXPECT_EQ(Utils::CreateCoordURL(Utils::FindCoordMatches(line), line, [](const Utils::CoordMatch&) { return false; }), line);

    std::string longLine, expected;
    // The expected text grows in step with the input, so one comparison shows that none of the
    // 100,000 links is lost or misplaced.
    for (int i = 0; i < 100'000; ++i) {
        longLine += "1:1 ";
        expected += CoordLink("1", "1", "1:1") + " ";
    }
    EXPECT_EQ(Utils::CreateCoordURL(Utils::FindCoordMatches(longLine), longLine), expected);
}

TEST(TextChat, EveryCoordinateOfALongLineIsFoundAndBadUtf8FindsNone)
{
    std::string line;
    for (int i = 0; i < 5000; ++i)
        line += "\xd0\x94 1:1 ";
    const auto matches = AllCoordMatches(line);
    ASSERT_EQ(matches.size(), 5000u);
    // Offsets count bytes, not characters. Each round adds 7 bytes, as the Cyrillic letter takes
    // two, and the last match starts 4 bytes before the end, at the start of "1:1 ": 35,000 - 4 =
    // 34,996.
    EXPECT_EQ(matches.back().offset, line.size() - 4);
    // One bad byte at the very end also discards the 5000 matches in front of it.
    EXPECT_TRUE(AllCoordMatches(line + "\xff").empty()) << "a subject that is not UTF-8 never matches";
}

TEST(TextChat, UrlsAndTags)
{
    // With two links in the text the address of the last one is returned, and it needs no closing
    // [/url]. A tag without its "]" gives an empty string.
    EXPECT_EQ(Utils::GetUrlFromText("[url=a]x[/url] [url=b*1*2]y"), "b*1*2");
    EXPECT_EQ(Utils::GetUrlFromText("[url=open"), "");
    EXPECT_EQ(Utils::GetUrlFromText("no link]"), "");

    std::string content = "a|b|c";
    // Cuts at the last separator and changes its argument: "c" is returned while the caller's
    // string shrinks to "a|b". Without a separator the result is empty and the string is left
    // alone.
    EXPECT_EQ(Utils::GetTagFromContent("|", content), "c");
    EXPECT_EQ(content, "a|b");
    std::string none = "abc";
    EXPECT_EQ(Utils::GetTagFromContent("#", none), "");
    EXPECT_EQ(none, "abc");
}

// Registered as the toaster proxy under the interface's name, so that code which looks the proxy
// up reaches it. It keeps each toast as one string, message, icon and delay joined by "|", for the
// test to compare.
class RecordingToaster final : public ZR::MVC::Proxy, public IToasterProxy {
public:
    RecordingToaster() : Proxy(IToasterProxy::NAME) { }
    void ShowToaster(const std::string& message, const std::string& icon, float delay) override
    {
        toasts.push_back(message + "|" + icon + "|" + std::to_string(delay));
    }
    void ParseToaster(const std::string&, const boost::json::value&) override { }
    std::vector<std::string> toasts;
};

// Game configuration in which the chat wait matters to the test; the other overrides are there
// because the interface demands them.
class WaitConfig final : public IGameConfigGDS {
public:
    int32_t chat_wait_time() override { return wait; }
    int32_t gold_formula_first() override { return 190; }
    float gold_formula_second() override { return -0.16f; }
    int32_t gold_formula_percent_limit() override { return 40; }
    std::optional<float> TimeResGold(std::string_view) override { return std::nullopt; }
    int32_t wait { 5 };
};

TEST(TextChat, RepeatedMessageWithinTheWaitIsBlocked)
{
    ServerClockFixture fx;
    auto toaster = std::make_shared<RecordingToaster>();
    ZR::MVC::Facade::Instance().RegisterProxy(toaster);
    // The last message and its time are static, so a leftover from another test could block the
    // first message here.
    ZRGameVO::global_chat_history.reset();
    ZRGameVO::global_chat_wait_time = 0;

    fx.SetServerTime(1000);
    EXPECT_FALSE(Utils::CheckChatFrequency("hi"));
    fx.SetServerTime(1005); // exactly the default wait: still blocked
    EXPECT_TRUE(Utils::CheckChatFrequency("hi"));
    EXPECT_EQ(ZRGameVO::global_chat_wait_time, 1000); // nothing stored when blocked
    // Only the last text is remembered. "other" replaces "hi" at 1005, so the next "hi" passes
    // within the same second and sets the time to 1005 again. The wait at 1011 is therefore 6
    // seconds, one more than the default of 5.
    EXPECT_FALSE(Utils::CheckChatFrequency("other")); // a new text goes through and restarts the wait
    EXPECT_FALSE(Utils::CheckChatFrequency("hi"));
    fx.SetServerTime(1011);
    EXPECT_FALSE(Utils::CheckChatFrequency("hi")); // 6 s after the last one
    // Of the calls so far just the one blocked at 1005 showed a toast; messages that pass show
    // none.
    ASSERT_EQ(toaster->toasts.size(), 1u);
    EXPECT_EQ(toaster->toasts[0], "toaster.chat.cd|common_tanhao|0.000000");

    auto config = std::make_shared<WaitConfig>();
    config->wait = 20;
    Service<IGameConfigGDS>::Install(config);
    // The last "hi" was stored at 1011, so 19 seconds have passed. That is over the default wait
    // but within the configured 20, which shows that the configuration is used.
    fx.SetServerTime(1030);
    EXPECT_TRUE(Utils::CheckChatFrequency("hi"));
    Service<IGameConfigGDS>::Install(nullptr);

    // The facade outlives the test, so the recording proxy must be taken out again.
    ZR::MVC::Facade::Instance().RemoveProxy(std::string(IToasterProxy::NAME));
    ZRGameVO::global_chat_history.reset();
    ZRGameVO::global_chat_wait_time = 0;
}

TEST(TextVersion, CompareVersion)
{
    // The result is true when src is older than des. Parts are compared as numbers from the left
    // and the first difference decides: "3.2.1" is older than "3.10.0" because 2 < 10, though it
    // sorts later as text. Since src sets the number of parts, "3.2" against "3.2.1" ends after
    // two equal parts and counts as not older. An oversized part must not wrap round to a small
    // number.
    const std::tuple<const char*, const char*, bool> cases[] = {
        { "3.2.1", "3.2.1", false },
        { "3.2.0", "3.2.1", true },
        { "4.0.0", "3.9.9", false },
        { "3.2.1", "3.10.0", true },
        { "3.2.1", "3.2", false }, // missing part of des reads 0
        { "3.2", "3.2.1", false }, // only the parts of src count
        { "3.0.0", "3", false },
        { "3.1.0", "3", false },
        { "2.9", "3", true },
        { "1.x", "1.1", true },    // "x" reads 0
        { "1.2b", "1.3", true },   // leading digits
        { "", "1", true },
        { "1", "", false },
        { "99999999999999999999", "1", false },
    };
    for (const auto& [src, des, want] : cases)
        EXPECT_EQ(Utils::CompareVersion(src, des), want) << src << " vs " << des;
}

TEST(TextCurrency, Symbols)
{
    EXPECT_EQ(Utils::CurrencyCount(), 103u);
    // Codes are case-sensitive, and an unknown one gives an empty string, while XOF is known and
    // shown by its own code. Trailing spaces and right-to-left marks belong to the symbols, so
    // trimming the table would change the results.
    const std::pair<const char*, const char*> cases[] = {
        { "USD", "$" },
        { "EUR", "\xE2\x82\xAC" },
        { "JPY", "\xC2\xA5" },
        { "AED", "\xD8\xAF.\xD8\xA5.\xE2\x80\x8F" },
        { "SAR", "\xD8\xB1.\xD8\xB3.\xE2\x80\x8F " },
        { "AFN", "\xD8\x8B " },
        { "XOF", "XOF" },
        { "UZS", "so'm" },
        { "VEF", "Bs. F." },
        { "usd", "" },
        { "XXX", "" },
        { "", "" },
    };
    for (const auto& [code, want] : cases)
        EXPECT_EQ(Utils::getCurrency(code), want) << code;
}

}
