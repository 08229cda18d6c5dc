// The fog tower report mail: the head row, one row a report with the resources gained or
// the radius lost, and a "more" row while fewer are loaded than the type holds.
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/ui/UILabel.h"
#include "game/mainscene/SceneProxy.h"
#include "game/social/mail/MailTemplates.h"
#include "game/social/mail/MapTowerTemplate.h"
#include "game/social/mail/MessageContentFactory.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/mail/MessageList.h"
#include "game/social/reports/MapTowerContent.h"
#include "tests/game/GameFakes.h"
#include "tests/support/LogCapture.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ListViewItemMoreLoading.h"
#include "ui/list/ZRListView.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ZRClient;

// Loads the type 16 template by its registered path and keeps the live component in tmpl; each
// test feeds groups to Show and reads the list back. The facade, the text service, the server
// clock and the resources are process-wide, so SetUp fills them and TearDown empties them, or one
// test's state would reach the next.
class MapTowerTemplateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Resources::Clear();
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        Settings::SetServerTime(1'767'100'000);
        MailTemplates::Register();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<SceneProxy>());
        facade.RegisterMediator(jumps);
        auto t = engine::Resources::LoadTemplate(std::string(MessageList::TEMPLATE_ROOT) + std::string(MessageContentType::TemplatePath(16)));
        // A fatal failure in SetUp makes googletest skip the test body while TearDown still runs,
        // so no test meets a null template.
        ASSERT_TRUE(t);
        auto o = engine::SceneObject::Instantiate(*t);
        app.Step();
        tmpl = o->GetComponent<MapTowerTemplate>();
        ASSERT_TRUE(tmpl);
    }
    void TearDown() override
    {
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveAllMediator();
        facade.RemoveAllProxy();
        Service<II18n>::Install(nullptr);
        Settings::SetServerTime(0);
        engine::Resources::Clear();
    }
    // Builds one mail through the factory for its type, dated 120 seconds before the fixed server
    // time. The status decides the new mark: the default 0 shows it, 1 hides it.
    static MessageContentPtr Content(int64_t id, int64_t type, const std::string& json, int32_t status = 0)
    {
        auto vo = MessageContentFactory::Create(type);
        vo->id = id;
        vo->type = type;
        vo->created_at = 1'767'100'000 - 120;
        vo->status = status;
        vo->content(json);
        return vo;
    }
    static MessageSummaryPtr Group(std::vector<MessageContentPtr> contents)
    {
        auto row = std::make_shared<MessageSummaryVO>();
        row->SetContent(std::move(contents));
        return row;
    }
    std::vector<std::shared_ptr<MapTowerListItem>> Rows()
    {
        std::vector<std::shared_ptr<MapTowerListItem>> out;
        // The head row is among the list's visible items too; the cast keeps report rows only, in
        // list order, so index 0 is the first report.
        for (const auto& item : tmpl->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<MapTowerListItem>(item); row && row->Visible())
                out.push_back(row);
        return out;
    }
    static int ShownResources(const MapTowerListItem& row)
    {
        int n = 0;
        for (const auto& r : row.resources)
            if (auto o = r.row.Get(); o && o->ActiveSelf())
                ++n;
        return n;
    }

    // Declared first, so it is built before the other members and destroyed after them: tmpl is
    // released while the application still exists.
    engine::Application app { engine::Clock::Mode::Manual };
    LogCapture log;
    std::shared_ptr<gametest::Jumps> jumps = std::make_shared<gametest::Jumps>();
    std::shared_ptr<MapTowerTemplate> tmpl;
};

TEST_F(MapTowerTemplateTest, AnAttackShowsItsResourceRowsAndALostTowerItsRadiusInstead)
{
    // The two kinds share one list: type 16 brings wood and gold, hence two resource rows, and
    // type 17 brings only a radius, hence none and the radius text instead.
    tmpl->Show(Group({ Content(1, 16, R"({"x":140,"y":360,"def_player_name":"DevFriend","stamina":12,"destroyed":1,"wood":3000,"gold":40})"),
        Content(2, 17, R"({"x":143,"y":363,"view_radius":3})", 1) }));
    app.Step();
    auto& list = *tmpl->listView.Get();
    EXPECT_EQ(tmpl->GetTotalNum(list), 3) << "head and two reports, all loaded";
    EXPECT_EQ(tmpl->GetHeight(0), MessageHeadItem::HEIGHT);
    EXPECT_EQ(tmpl->GetHeight(1), 175);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(ShownResources(*rows[0]), 2);
    // The amount is printed with a leading space, a plus sign and a thousands separator: 3000
    // becomes " +3,000".
    EXPECT_EQ(rows[0]->resources[0].lblAmount.Get()->Text(), " +3,000");
    EXPECT_EQ(rows[0]->resources[1].lblName.Get()->Text(), "common.gold.name");
    EXPECT_FALSE(rows[0]->lblResDesc.Get()->Object()->ActiveSelf());
    EXPECT_TRUE(rows[0]->lblNew.Get()->Object()->ActiveSelf());
    EXPECT_EQ(rows[0]->lblDesc.Get()->Text(), "common.costpower power=12");
    EXPECT_EQ(ShownResources(*rows[1]), 0);
    EXPECT_EQ(rows[1]->lblResDesc.Get()->Text(), "common.lostview count=3");
    EXPECT_FALSE(rows[1]->lblNew.Get()->Object()->ActiveSelf());
    rows[1]->linkCoord.Get()->OnLink();
    EXPECT_EQ(jumps->seen, (std::vector<std::string> { "1:143,363 menu" })) << "the own kingdom, with the cell's menu";
}

TEST_F(MapTowerTemplateTest, FewerLoadedThanTheTotalAddsTheMoreRow)
{
    std::vector<MessageContentPtr> contents;
    for (int i = 0; i < 20; ++i)
        contents.push_back(Content(i, 17, R"({"view_radius":1})"));
    tmpl->Show(Group(contents));
    // Set after Show and by hand, since the group itself holds just the 20 loaded mails. 35 is
    // above 20, so the count is 1 head + 20 reports + 1 more row = 22, and the more row has the
    // last index, 21.
    tmpl->total = 35; // what the mail store holds of the type
    auto& list = *tmpl->listView.Get();
    EXPECT_EQ(tmpl->GetTotalNum(list), 22);
    EXPECT_EQ(tmpl->GetHeight(21), 130);
    EXPECT_TRUE(std::dynamic_pointer_cast<ListViewItemMoreLoading>(tmpl->ItemForRowAtIndexPath(list, 21)));
    // With as many loaded as the total there is nothing left to fetch: 1 + 20 = 21 rows.
    tmpl->total = 20;
    EXPECT_EQ(tmpl->GetTotalNum(list), 21);

    // The total was 20 a moment ago, yet an empty group gets no more row either.
    tmpl->Show(Group({}));
    EXPECT_EQ(tmpl->GetTotalNum(list), 1) << "an empty content list: the head row only";
}

}
