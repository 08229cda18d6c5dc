// The merchant goods page both shops share: the time bar by the merchant's phase, the rows on
// screen bound again to the goods, and a row's exchange tap reaching the page's handlers.
#include "content/tables/ItemTables.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/march/MapMerchantItemVO.h"
#include "game/march/MapMerchantVO.h"
#include "game/march/MerchantGoodsList.h"
#include "ui/list/ViewListItem.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int32_t NOW = 1'767'000'000;

class GoodsRow final : public engine::Cloneable<GoodsRow, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "GoodsRow";
    HandlerList<const std::shared_ptr<MapMerchantItemVO>&, engine::Vector3> clickHandler;
    std::shared_ptr<MapMerchantItemVO> good;
    int binds { 0 };
    void SetData(const std::shared_ptr<MapMerchantItemVO>& g)
    {
        good = g;
        ++binds;
    }
    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
};

// Supplies the three hooks the shared list leaves to its page: what to do on a closed merchant,
// which row to use and how to fill it. The hooks are private but still run, since the base calls
// them virtually.
class GoodsPage final : public MerchantGoodsList {
public:
    // A weak reference does not keep the template alive. The scene tree under root does, through
    // the inactive shelf.
    engine::Weak<GoodsRow> itemTemplate;
    int closes { 0 };
    std::string_view TypeName() const override { return "GoodsPage"; }

private:
    void OnMerchantClosed() override { ++closes; }
    std::shared_ptr<IListItem> RowFor(ZRListView& list) override { return PooledRow(list, itemTemplate); }
    void Bind(IListItem& row, int index) override
    {
        // The index must be below items.size(), since the lookup is not checked here. A row of
        // another type is passed over.
        if (auto* r = dynamic_cast<GoodsRow*>(&row))
            r->SetData(items[static_cast<size_t>(index)]);
    }
};

std::shared_ptr<MapMerchantItemVO> Good(int32_t id)
{
    MerchantGDS row;
    row.PID = id;
    return std::make_shared<MapMerchantItemVO>(row);
}

struct MerchantGoods : ::testing::Test {
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<engine::SceneObject> root = engine::SceneObject::Create("root");
    std::shared_ptr<GoodsPage> page;

    void SetUp() override
    {
        Settings::SetServerTime(NOW);
        auto shelf = engine::SceneObject::Create("shelf", root);
        // The template's parent is inactive, so the template itself never shows as a row of the
        // page.
        shelf->SetActive(false);
        auto rowTemplate = engine::SceneObject::Create("row", shelf)->AddComponent<GoodsRow>();
        auto o = engine::SceneObject::Create("page", root);
        // The page stays inactive until its list, slider and label are set, so its first active
        // frame finds them in place.
        o->SetActive(false);
        page = o->AddComponent<GoodsPage>();
        page->itemTemplate = rowTemplate;
        page->listView = engine::SceneObject::Create("list", o)->AddComponent<ZRListView>();
        page->slider = engine::SceneObject::Create("slider", o)->AddComponent<engine::UISlider>();
        page->lblBusinessTime = engine::SceneObject::Create("time", o)->AddComponent<engine::UILabel>();
        o->SetActive(true);
        app.Step();
    }
    // Destroying root takes the shelf and the page with it, also when a test has destroyed the
    // page already.
    void TearDown() override { engine::SceneObject::DestroyImmediate(root); }

    // The stay is 4000 s long, 400 gone and 3600 left, so the bar should stand at 3600 / 4000 =
    // 0.9.
    std::shared_ptr<MapMerchantVO> Merchant(MapMerchantStatus status)
    {
        auto merchant = std::make_shared<MapMerchantVO>();
        merchant->status = status;
        merchant->startTime = NOW - 400;
        merchant->endTime = NOW + 3600;
        return merchant;
    }
    // Holds the rows in the order the list gives them, which need not be the order of the goods.
    // Ask a row for its ItemIndex before comparing it with a good.
    std::vector<std::shared_ptr<GoodsRow>> Rows() const
    {
        std::vector<std::shared_ptr<GoodsRow>> rows;
        for (const auto& r : page->listView.Get()->VisibleItems())
            rows.push_back(std::dynamic_pointer_cast<GoodsRow>(r));
        return rows;
    }
};

}

TEST_F(MerchantGoods, TheBarAndTimeTextFollowThePhaseAndAClosedMerchantIsLeftToThePage)
{
    struct Case {
        MapMerchantStatus status;
        std::string text;
        int closes;
    };
    const std::vector<Case> cases {
        { MapMerchantStatus::OPEN, "common.merchant.open", 0 },
        { MapMerchantStatus::PREPARE, "common.merchant.close", 0 },
        { MapMerchantStatus::CLOSE, "", 1 },
    };
    for (const auto& c : cases) {
        // Text, bar and counter are reset for each case. Without this the closed merchant would
        // show what the preparing one left behind.
        page->lblBusinessTime.Get()->SetText("");
        page->slider.Get()->SetValue(0);
        page->closes = 0;
        page->merchantVO = Merchant(c.status);
        Settings::SetServerTime(NOW);
        page->UpdateTime();
        const std::string shown = page->lblBusinessTime.Get()->Text();
        EXPECT_EQ(shown.substr(0, c.text.size()), c.text) << static_cast<int>(c.status);
        // For the closed merchant the prefix is empty and the check above passes with any text, so
        // this one has to prove that nothing was written.
        EXPECT_EQ(shown.empty(), c.text.empty()) << static_cast<int>(c.status);
        EXPECT_NEAR(page->slider.Get()->Value(), c.closes ? 0.f : 0.9f, 0.001f) << "the time left over the whole stay";
        EXPECT_EQ(page->closes, c.closes);
    }
    // The merchant here is still the closed one from the last case, turned open but ended a second
    // ago. The counter stays at the 1 of that case, so this call must not report a close.
    page->merchantVO->status = MapMerchantStatus::OPEN;
    page->merchantVO->endTime = NOW - 1;
    page->UpdateTime();
    EXPECT_EQ(page->closes, 1) << "an open merchant past its end waits for the close";
    // No expectation follows: the redraw only has to return without reading the missing merchant.
    page->merchantVO = nullptr;
    page->UpdateTime();
}


TEST_F(MerchantGoods, RowsOnScreenAreBoundAgainToTheGoodsAtTheirIndicesAndATapReachesTheExchangeHandlers)
{
    page->items = { Good(1), Good(2), Good(3) };
    auto list = page->listView.Get();
    list->ReloadData();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows)
        ASSERT_TRUE(row && row->good);
    // The list may have bound a row more than once while loading, so the counts are taken now and
    // compared as differences.
    std::vector<int> binds;
    for (const auto& row : rows)
        binds.push_back(row->binds);

    // The goods shrink from three to two, and the page's own ReloadData is called, not the list's.
    // Rows 0 and 1 must show 11 and 12 after one more bind each, while row 2 has no good left and
    // is not bound.
    page->items = { Good(11), Good(12) };
    page->ReloadData();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int index = rows[i]->ItemIndex();
        if (index < 2) {
            EXPECT_EQ(rows[i]->good->id(), 11 + index);
            EXPECT_EQ(rows[i]->binds, binds[i] + 1);
        } else {
            EXPECT_EQ(rows[i]->good->id(), 3) << "a row past the goods keeps what it showed";
            EXPECT_EQ(rows[i]->binds, binds[i]);
        }
    }

    std::vector<int32_t> exchanged;
    page->ExchangeHandler.Add([&](const std::shared_ptr<MapMerchantItemVO>& good, engine::Vector3 at) {
        exchanged.push_back(good->id());
        EXPECT_EQ(at, (engine::Vector3 { 1, 2, 3 }));
    });
    // Neither GoodsRow nor GoodsPage connects the two handlers, so the link comes from the base
    // class. The rows have been bound twice by now, and the single entry expected in exchanged
    // shows that the tap is passed on once.
    rows[0]->clickHandler.Raise(rows[0]->good, { 1, 2, 3 });
    EXPECT_EQ(exchanged, (std::vector<int32_t> { rows[0]->good->id() }));
}

TEST_F(MerchantGoods, TheTimeRedrawIsCalledByNameAndStopsWithThePage)
{
    page->merchantVO = Merchant(MapMerchantStatus::OPEN);
    // The method is looked up by its name, so the constant has to match the name under which the
    // base class makes it callable.
    page->InvokeRepeating(MerchantGoodsList::UPDATE_TIME, 0, 1);
    app.GetClock().SetFrameLength(0.1);
    app.Step();
    EXPECT_EQ(page->lblBusinessTime.Get()->Text().substr(0, 20), "common.merchant.open");
    // The page goes while its redraw is still repeating. The steps after it have no expectation:
    // they pass if no call reaches the destroyed page.
    engine::SceneObject::DestroyImmediate(page->ObjectPtr());
    app.StepFor(2);
}
