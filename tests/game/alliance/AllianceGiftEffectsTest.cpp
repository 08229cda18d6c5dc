// The gift dialog's two reward effects on a real HUD: item gains fly from at most ten grid
// cells after 0.16 s, resource gains as fly texts side by side after 0.32 s.
#include "core/widgets/WidgetHelpers.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/AllianceGift.h"
#include "game/alliance/AllianceGiftTemplates.h"
#include "game/hud/effects/MapFlyText.h"
#include "game/items/ItemProxy.h"
#include "tests/game/hud/effects/FlyEffectFixture.h"
#include "ui/frame/FrameTemplates.h"
#include <map>
#include <string>
#include <vector>

namespace {

using fxtest::ExpectNear;

// Builds the gift dialog once per test under the HUD. A test calls one of the dialog's setters,
// lets time pass with Wait and then looks at what has been launched: item icons through the base
// fixture, resource texts through Texts().
class AllianceGiftEffectsTest : public fxtest::FlyEffectFixture {
protected:
    void SetUp() override
    {
        FlyEffectFixture::SetUp();
        // The small texture is put under the item proxy's default icon path before the proxy and
        // the dialog are created.
        engine::Resources::Register<engine::Texture2D>(std::string(ItemProxy::DEFAULT_ICON_PATH), std::make_shared<engine::Texture2D>(8, 8));
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<ItemProxy>());
        AllianceGiftTemplates::Register();
        root = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(FrameTemplates::ContentPath(AllianceGift::CONTENT_ID)), uiRoot);
        view = root->GetComponent<AllianceGift>();
        // A failed assertion here ends the set-up and skips the test body, so the tests may use
        // view without checking it.
        ASSERT_TRUE(view);
        app.Step();
    }
    void TearDown() override
    {
        // The root can be null here: a test that destroys the dialog itself resets it, and a
        // set-up that stopped early may not have filled it.
        if (root)
            engine::SceneObject::DestroyImmediate(root);
        FlyEffectFixture::TearDown();
    }
    // Lists the live children of the dialog's grid in child order, so index i is the i-th cell.
    // Cells that were removed but are still among the children are left out.
    std::vector<std::shared_ptr<engine::SceneObject>> Cells() const
    {
        std::vector<std::shared_ptr<engine::SceneObject>> cells;
        for (const auto& child : view->collectionGrid.Get()->ObjectPtr()->Children())
            if (!child->IsDestroyed())
                cells.push_back(child);
        return cells;
    }
    std::vector<std::shared_ptr<MapFlyText>> Texts() const
    {
        std::vector<std::shared_ptr<MapFlyText>> texts;
        // The fly texts are looked for among the HUD's own children, not under the dialog.
        for (const auto& child : hud->Children())
            if (auto text = child->GetComponent<MapFlyText>(); text && !child->IsDestroyPending())
                texts.push_back(text);
        return texts;
    }
    // Makes n gains with rising ids and amounts: Gains(3) is 4001 x1, 4002 x2, 4003 x3. The map
    // sorts its keys as text, which equals number order here because the ids all have four digits.
    static std::map<std::string, int32_t> Gains(int n)
    {
        std::map<std::string, int32_t> gains;
        for (int i = 0; i < n; ++i)
            gains[std::to_string(4001 + i)] = i + 1;
        return gains;
    }

    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<AllianceGift> view;
};

TEST_F(AllianceGiftEffectsTest, FourteenItemGainsFlyFromTenCellsAllAtOnceAfterTheDelay)
{
    view->setCollection(Gains(14));
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 10u);
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cells[i]->Name(), std::to_string(i));
    // At 0.1 s the delay is still running; the second wait brings the total to 0.2 s. All ten
    // icons must exist by then, which leaves no room for a noticeable stagger between cells.
    Wait(0.1f);
    EXPECT_TRUE(Icons().empty()) << "nothing before 0.16 s";
    Wait(0.1f);
    const auto icons = Icons();
    ASSERT_EQ(icons.size(), 10u) << "the four last gains show no effect";
    // Pairs the i-th icon with the i-th cell, so this checks the launch order as well as the start
    // positions.
    for (size_t i = 0; i < icons.size(); ++i)
        ExpectNear(Start(icons[i]), cells[i]->Position());
}

TEST_F(AllianceGiftEffectsTest, ALaterSmallerGainRemovesTheSurplusCellsFromTheEnd)
{
    view->setCollection(Gains(4));
    const auto first = Cells();
    ASSERT_EQ(first.size(), 4u);
    view->setCollection(Gains(2));
    const auto second = Cells();
    ASSERT_EQ(second.size(), 2u);
    // Compares pointers, so a new cell with the same name would not pass.
    EXPECT_EQ(second[0], first[0]) << "kept cells are reused";
    EXPECT_EQ(second[1], first[1]);
    // The first call made four cells, of which two survive the second call and still fly; the
    // second call adds its own two, which gives 2 + 2 = 4.
    EXPECT_EQ(Flown(0.5f), 4u) << "two from each call: the first call's removed cells fly nothing";
    view->setCollection({});
    EXPECT_TRUE(Cells().empty());
}

TEST_F(AllianceGiftEffectsTest, ThreeResourceGainsFlyCentredOnThePositionOneSpacingApart)
{
    view->setCollectionResource({ { 1, 100 }, { 2, 200 }, { 3, 300 } }, { 0, 0, 0 });
    Wait(0.3f);
    EXPECT_TRUE(Texts().empty()) << "nothing before 0.32 s";
    // Brings the total to 1.4 s, well past the delay, so all three texts are out when they are
    // counted.
    Wait(1.1f);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    // The spacing is scaled by the UI root before use. With three gains the offsets from the given
    // position are -1, 0 and +1 spacings, so the middle one sits on the position itself.
    const float spacing = AllianceGift::RESOURCE_SPACING * Utils::getChromeUIRootScale();
    const float xs[] = { -spacing, 0, spacing };
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_NEAR(texts[i]->Object()->Position().x, xs[i], 1e-3f) << i;
        EXPECT_EQ(texts[i]->lblNum.Get()->Text(), "+" + std::to_string(100 * (i + 1)));
    }
}

TEST_F(AllianceGiftEffectsTest, NoResourceGainsPlayNothingAndTheEffectsEndWithTheDialog)
{
    view->setCollectionResource({}, { 0, 0, 0 });
    view->setCollectionResource({ { 1, 100 } }, { 0, 0, 0 });
    view->setCollection(Gains(3));
    // Destroys the dialog while both effects are still inside their delays. Nothing may start
    // afterwards, although the HUD lives on.
    engine::SceneObject::DestroyImmediate(root);
    root.reset();
    EXPECT_EQ(Flown(1.0f), 0u);
    EXPECT_TRUE(Texts().empty());
}

}
