// What the store's and the daily offers' page rows share: the pack of a tapped block's
// button, the pack sent up the hierarchy, and a block's reward tiles made once.
#include "engine/Application.h"
#include "engine/ui/UIGrid.h"
#include "game/purchase/IAPAdvanceItem.h"
#include "game/purchase/IAPRewardItem.h"
#include "game/purchase/IapVO.h"
#include "game/purchase/PurchaseBlocks.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Only the id matters in these tests, so the config row stays default and there are no option
// rows.
ZRClient::IapPtr Pack(int32_t id) { return std::make_shared<ZRClient::IapVO>(id, 0, 0, IapGDS {}, -1, std::nullopt); }

// Takes the packs its rows send up.
class PackCatcher final : public engine::Cloneable<PackCatcher> {
public:
    std::vector<std::string> got;
    void OnClickPaymentBuy(std::any pack) { Note("buy", pack); }
    void OnClickPaymentMore(std::any pack) { Note("more", pack); }
    std::string_view TypeName() const override { return "PackCatcher"; }
    // Messages are sent by method name, so a handler has to be listed here to be reached. The
    // table is built once and extends the one of Component.
    const engine::MethodTable& Methods() const override
    {
        static const engine::MethodTable t = engine::MethodTable::Of<PackCatcher>(Component::Methods(),
            { { "OnClickPaymentBuy", &PackCatcher::OnClickPaymentBuy }, { "OnClickPaymentMore", &PackCatcher::OnClickPaymentMore } });
        return t;
    }

private:
    void Note(const std::string& what, const std::any& pack)
    {
        // The pointer form of any_cast gives null for a wrong type instead of throwing. A wrong or
        // null payload is then noted as "buy ?", which fails the comparison in the test.
        const auto* p = std::any_cast<ZRClient::IapPtr>(&pack);
        got.push_back(what + " " + (p && *p ? std::to_string((*p)->Id()) : "?"));
    }
};

struct PackRows : ::testing::Test {
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<engine::SceneObject> root = engine::SceneObject::Create("root");
    // The tests create their objects under root, so destroying it takes the whole tree along.
    void TearDown() override { engine::SceneObject::DestroyImmediate(root); }
};

}

TEST_F(PackRows, AButtonNamedByItsBlocksIndexFindsThatBlocksPackAndAnyOtherNameNone)
{
    // The null in the middle is a block without a pack; index 1 must give no pack just as index 3,
    // past the end, does.
    const std::vector<ZRClient::IapPtr> page { Pack(11), nullptr, Pack(13) };
    struct Case {
        std::string name;
        int32_t id;
    };
    // An id of 0 stands for no pack. The name must be a number as a whole: reading "2a" only up to
    // the letter would give index 2 and pack 13.
    for (const auto& c : { Case { "0", 11 }, Case { "1", 0 }, Case { "2", 13 }, Case { "3", 0 }, Case { "-1", 0 }, Case { "x", 0 }, Case { "", 0 }, Case { "2a", 0 } }) {
        const auto pack = PurchaseBlocks::PackNamed(page, c.name);
        EXPECT_EQ(pack ? pack->Id() : 0, c.id) << '"' << c.name << '"';
    }
}

TEST_F(PackRows, AButtonsNameComesFromItsSceneObjectOnly)
{
    auto button = engine::SceneObject::Create("2", root);
    EXPECT_EQ(PurchaseBlocks::ButtonName(std::any(button)), "2");
    EXPECT_EQ(PurchaseBlocks::ButtonName(std::any(std::string("2"))), "");
    EXPECT_EQ(PurchaseBlocks::ButtonName(std::any(std::shared_ptr<engine::SceneObject> {})), "");
    EXPECT_EQ(PurchaseBlocks::ButtonName({}), "");
}

TEST_F(PackRows, ATappedPackGoesUpAsTheMessageAndNoPackSendsNothing)
{
    // The catcher sits on root, the parent of the row, so the message has to climb one level to
    // arrive.
    auto catcher = root->AddComponent<PackCatcher>();
    auto row = engine::SceneObject::Create("row", root)->AddComponent<IAPRewardItem>();
    PurchaseBlocks::SendPackUp(*row, Pack(7), "OnClickPaymentBuy");
    PurchaseBlocks::SendPackUp(*row, nullptr, "OnClickPaymentBuy");
    PurchaseBlocks::SendPackUp(*row, Pack(8), "OnClickPaymentMore");
    EXPECT_EQ(catcher->got, (std::vector<std::string> { "buy 7", "more 8" }));
}

TEST_F(PackRows, ABlocksRewardTilesAreCopiedFromTheTemplateOnceAndNamedByIndex)
{
    auto shelf = engine::SceneObject::Create("shelf", root);
    shelf->SetActive(false);
    auto tile = engine::SceneObject::Create("tile", shelf)->AddComponent<IAPRewardItem>();
    auto block = engine::SceneObject::Create("block", root)->AddComponent<IAPAdvanceItem>();
    // The grid already hangs under the block but is not yet assigned to rewardGrid, so the first
    // call sees a block without one.
    auto grid = engine::SceneObject::Create("grid", block->ObjectPtr())->AddComponent<engine::UIGrid>();

    PurchaseBlocks::MakeRewardTiles(*block, tile.get(), 4);
    EXPECT_TRUE(block->rewards.empty()) << "without a grid there is nowhere to put them";
    block->rewardGrid = grid;
    PurchaseBlocks::MakeRewardTiles(*block, nullptr, 4);
    EXPECT_TRUE(block->rewards.empty()) << "nor without a template";

    PurchaseBlocks::MakeRewardTiles(*block, tile.get(), 4);
    ASSERT_EQ(block->rewards.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        auto made = block->rewards[i].Get();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->Object()->Name(), std::to_string(i));
        EXPECT_EQ(made->Object()->Parent(), grid->Object());
        EXPECT_TRUE(made->Object()->ActiveSelf());
    }
    // Asking for five shows both ways this could go wrong: a rebuild would leave 5 tiles, an
    // append 9.
    PurchaseBlocks::MakeRewardTiles(*block, tile.get(), 5);
    EXPECT_EQ(block->rewards.size(), 4u) << "made on the first fill only";
    EXPECT_EQ(grid->Object()->ChildCount(), 4);
}
