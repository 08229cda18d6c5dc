/*
 * Checks how a mail's type number becomes a record, how a record takes in content and reward text,
 * and how a summary row speaks for the mails behind it. Records come from
 * MessageContentFactory::Create and are shared by pointer, so a status changed through a row shows
 * on the record the test still holds. Text that cannot be read leaves a usable record with a flag
 * or empty rewards, and does not throw at the caller. The reward and time checks need the server
 * time set before any record is asked for its time left.
 */
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "game/social/mail/PrivateContent.h"
#include "game/social/mail/AllianceContent.h"
#include "game/social/mail/MerchantStationContent.h"
#include "game/social/mail/MessageContentFactory.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageSummaryVO.h"
#include "game/social/mail/NewsContent.h"
#include "game/social/reports/BeScoutContent.h"
#include "game/social/reports/GatheringContent.h"
#include "game/social/reports/MapTowerContent.h"
#include "game/social/reports/MonsterContent.h"
#include "game/social/reports/RallyDismissContent.h"
#include "game/social/reports/ReportAllianceBuildingDestroyContent.h"
#include "game/social/reports/ReportAllianceBuildingUnlockContent.h"
#include "game/social/reports/ReportAlliancePointContent.h"
#include "game/social/reports/ReportContent.h"
#include "game/social/reports/ReportHealingContent.h"
#include "game/social/reports/ReportTroopCapacityContent.h"
#include "game/social/reports/ResideContent.h"
#include "game/social/reports/ScoutContent.h"
#include "game/social/reports/TransportContent.h"
#include "tests/support/LogCapture.h"
#include <gtest/gtest.h>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>

namespace {

using namespace ZRClient;
using T = MessageContentType;

TEST(MessageContentFactory, EachContentTypeGetsItsRecordClassAndTheRestNone)
{
    // An empty kind means that Create must give null for the type.
    struct Case {
        int64_t type;
        std::optional<std::type_index> kind;
    };
    const auto of = [](const std::type_info& t) { return std::optional<std::type_index>(t); };
    // Numbers may share a class: 6 and 12 are both PrivateContent, 7 and 26 both ReportContent.
    // The gaps 9 to 11, 13, 18 and 19 give null, and so does a raw relation id such as
    // 12000000000, which a caller has to turn into its kind first.
    const Case cases[] = {
        { 0, of(typeid(NewsContent)) }, { 1, of(typeid(GatheringContent)) }, { 2, of(typeid(MonsterContent)) }, { 3, of(typeid(BeScoutContent)) },
        { 4, of(typeid(ScoutContent)) }, { 5, of(typeid(ResideContent)) }, { 6, of(typeid(PrivateContent)) }, { 7, of(typeid(ReportContent)) },
        { 8, of(typeid(AllianceContent)) }, { 12, of(typeid(PrivateContent)) }, { 14, of(typeid(TransportContent)) },
        { 15, of(typeid(RallyDismissContent)) }, { 16, of(typeid(MapTowerContent)) }, { 17, of(typeid(MapTowerContent)) },
        { 20, of(typeid(ReportTroopCapacityContent)) }, { 21, of(typeid(ReportHealingContent)) },
        { 22, of(typeid(ReportAllianceBuildingUnlockContent)) }, { 23, of(typeid(ReportAllianceBuildingDestroyContent)) },
        { 24, of(typeid(MerchantStationContent)) }, { 25, of(typeid(ReportAlliancePointContent)) }, { 26, of(typeid(ReportContent)) },
        { 9, std::nullopt }, { 10, std::nullopt }, { 11, std::nullopt }, { 13, std::nullopt }, { 18, std::nullopt }, { 19, std::nullopt },
        { 27, std::nullopt }, { -1, std::nullopt }, { T::MIN_PM_RELATION_ID, std::nullopt }, { 12000000000, std::nullopt },
    };
    for (const Case& c : cases) {
        auto vo = MessageContentFactory::Create(c.type);
        // typeid on the object gives its dynamic class, so a record of a mere base class fails the
        // comparison. The null check has to come first, as there is no object to ask otherwise.
        EXPECT_EQ(vo ? std::optional<std::type_index>(typeid(*vo)) : std::nullopt, c.kind) << c.type;
    }
    // A conversation's relation id is made as a private mail by its kind.
    EXPECT_EQ(T::ContentKind(12000000000), T::PRIVATE);
    // The lower bound is exclusive: the id at the bound comes back unchanged, as the plain type 7
    // does.
    EXPECT_EQ(T::ContentKind(T::MIN_PM_RELATION_ID), T::MIN_PM_RELATION_ID) << "no conversation";
    EXPECT_EQ(T::ContentKind(7), 7);
}

TEST(MessageContentVO, AContentThatCannotBeReadSetsTheFlagAndTheKindsEmptyDefault)
{
    // Fails in both ways a parser can, by returning false and by throwing, and counts how often
    // the fallback runs.
    struct Kind final : MessageContentVO {
        int fails = 0;
        bool ParseContent(const std::string& text) override
        {
            if (text == "throws")
                throw std::runtime_error("bad");
            return text != "reported";
        }
        void ParseFail() override { ++fails; }
    };
    Kind vo;
    for (const char* text : { "reported", "fine", "throws" })
        vo.content(text);
    // Of the three texts the first and last fail, hence two fallbacks. The failing text is still
    // kept as the content text.
    EXPECT_TRUE(vo.parseFail());
    EXPECT_EQ(vo.fails, 2);
    EXPECT_EQ(vo.contentText(), "throws");
    vo.content("fine");
    EXPECT_FALSE(vo.parseFail()) << "cleared by a text that reads";
}

TEST(MessageContentVO, RewardsCollectionAndTheTimeLeft)
{
    LogCapture log;
    // A manual clock holds the time still, so the time left can be compared exactly.
    engine::Application app { engine::Clock::Mode::Manual };
    Settings::SetServerTime(999); // reads 1000
    struct Case {
        const char* reward;
        int32_t reward_time, life_time;
        bool hasReward, hasCollect;
        int64_t left;
    };
    // Time left is life_time less 1000 and may go negative: 900 gives -100. Collected needs both a
    // reward and a reward_time other than 0. One amount that is no integer, or an array in place
    // of the object, leaves the mail without rewards.
    const Case cases[] = {
        { "", 0, 1600, false, false, 600 },
        { R"({"4001":2})", 0, 1000, true, false, 0 },
        { R"({"4001":2,"4002":1})", 950, 900, true, true, -100 },
        { R"({"4001":"two"})", 0, 0, false, false, -1000 },
        { "[1,2]", 0, 0, false, false, -1000 },
        { R"({"4001":2.5})", 0, 0, false, false, -1000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        auto vo = MessageContentFactory::Create(T::SYSTEM);
        vo->reward_time = c.reward_time;
        vo->life_time = c.life_time;
        vo->reward(c.reward);
        EXPECT_EQ(vo->hasReward(), c.hasReward);
        EXPECT_EQ(vo->hasCollect(), c.hasCollect);
        EXPECT_EQ(vo->LeftTime(), c.left);
    }
    // The empty text of the first case also means no rewards but is not logged, which leaves the
    // last three.
    EXPECT_EQ(log.Count("rewards"), 3) << "each text of another shape logged";
}

TEST(MessageSummaryVO, ARowShowsItsFirstMailAndGroupsTheGroupedTypes)
{
    MessageSummaryVO empty;
    EXPECT_EQ(empty.type(), 0);
    EXPECT_EQ(empty.headbg(), "");
    EXPECT_FALSE(empty.IsGrouped());

    auto newest = MessageContentFactory::Create(T::GATHERING), older = MessageContentFactory::Create(T::GATHERING);
    newest->type = older->type = T::GATHERING;
    newest->from_name = "first";
    older->status = 2;
    MessageSummaryVO row;
    // Order matters: the first record supplies the title. One unread mail, here the first, is
    // enough to make the row new although the older one has status 2.
    row.SetContent({ newest, older });
    EXPECT_EQ(row.summaryTitle(), newest->SummaryTitle());
    EXPECT_EQ(row.headbg(), "msg_2") << "the gathering reports' head picture";
    EXPECT_TRUE(row.isNew());
    row.readAll();
    EXPECT_FALSE(row.isNew());
    EXPECT_EQ(newest->status, 2);

    // Conversations are grouped by relation id, but the bound MIN_PM_RELATION_ID is again left
    // out.
    for (int64_t type : { int64_t { 1 }, int64_t { 12 }, int64_t { 16 }, int64_t { 17 }, int64_t { 10000000000 }, int64_t { 12000000000 } })
        EXPECT_TRUE(MessageSummaryVO::IsGroupedType(type)) << type;
    for (int64_t type : { int64_t { 0 }, int64_t { 2 }, int64_t { 6 }, int64_t { 7 }, int64_t { 26 }, T::MIN_PM_RELATION_ID })
        EXPECT_FALSE(MessageSummaryVO::IsGroupedType(type)) << type;
}

}
