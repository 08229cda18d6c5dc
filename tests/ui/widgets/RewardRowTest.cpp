/*
 * Runs the reward row, its tooltip and the castle slot on a live UI scene, with fakes standing in
 * for the item model, equipment model and frame manager. The fixture registers the fakes as
 * proxies, builds the row by hand and steps one frame. A test then hands the row a reward through
 * SetData and reads back textures, labels and active flags, or taps the icon and looks at the
 * tooltip or the recorded windows. Icon loads stay pending in the fakes until a test calls the
 * stored callback, so a test decides the order in which they finish.
 */
#include "tests/engine/ui/TestScene.h"
#include "tests/support/CoreTempFolder.h"
#include "content/I18n.h"
#include "content/LanguageManager.h"
#include "core/mvc/Facade.h"
#include "core/reward/DisplayLookups.h"
#include "core/services/IChrome.h"
#include "core/services/IEquipDisplay.h"
#include "core/services/IItemDisplay.h"
#include "core/services/IZRFrameShow.h"
#include "core/services/Service.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/frame/ZRContent.h"
#include "ui/widgets/EquipmentDetailData.h"
#include "ui/widgets/RewardListItem.h"
#include "ui/widgets/UICastleSlot.h"
#include "ui/widgets/UIItemTip.h"
#include <map>
#include <set>

namespace {

using engine::SceneObject;
using engine::Vector3;
using Texture = std::shared_ptr<engine::Texture>;
using TextureCallback = std::function<void(Texture)>;

// Tests compare textures by shared pointer, so two calls with the same name still give two
// different textures. The name only labels them.
Texture Named(const std::string& name)
{
    auto t = std::make_shared<engine::Texture2D>(4, 4);
    t->SetName(name);
    return t;
}

// Records of the fake models: what the row may read of them is all it sees.
struct FakeItem {
    int32_t id { 0 };
    int32_t quality { 0 };
    bool framed { false }; // a material or gem
};
struct FakePiece {
    int32_t quality { 0 };
};

// Stands in for the item model. The proxy registers under the interface's NAME, which is how it
// takes the place of the real one in the Facade.
class FakeItems final : public ZR::MVC::Proxy, public IItemDisplay {
public:
    FakeItems() : Proxy(IItemDisplay::NAME) { }
    ItemInfo getGdsItemVO(int32_t) override { return {}; }
    void setAddTextColor(engine::UILabel&) override { }
    void setSubTextColor(engine::UILabel&) override { }
    // The default icon at once; the real one when the test completes the load.
    void loadItemIconTexture2D(const std::string& path, TextureCallback callback, engine::Component* owner) override
    {
        // Kept so that a test can check that the row passes itself as the owner of the load.
        owners.push_back(owner);
        // Called before the move in the next statement, because a moved-from std::function can no
        // longer be relied on to hold its target.
        callback(defaultIcon);
        pending.emplace_back(path, std::move(callback));
    }
    std::string itemDesc(int32_t) override { return {}; }
    void cacheGridItem(int32_t, const std::vector<std::shared_ptr<SceneObject>>&, const std::shared_ptr<SceneObject>&) override { }
    std::optional<ItemFacts> itemFacts(const std::any& record) override
    {
        // The pointer form of any_cast gives null for an empty any or another type instead of
        // throwing. The second test catches a shared pointer that is itself null.
        const auto* item = std::any_cast<std::shared_ptr<FakeItem>>(&record);
        if (!item || !*item)
            return std::nullopt;
        // Item 10001 yields the path "Textures/Item/icon_10001", which the row is expected to pass
        // on to loadItemIconTexture2D unchanged.
        return ItemFacts { (*item)->id, (*item)->quality, "Textures/Item/icon_" + std::to_string((*item)->id) };
    }
    Texture loadIcoBGTexture(const std::any& record) override
    {
        const auto* item = std::any_cast<std::shared_ptr<FakeItem>>(&record);
        // Null means no frame, which is how a plain item differs from a material or gem in these
        // tests.
        return item && *item && (*item)->framed ? frame : nullptr;
    }

    Texture defaultIcon = Named("Textures/Item/default");
    Texture frame = Named("Textures/Item/material_icon_bg");
    std::vector<std::pair<std::string, TextureCallback>> pending;
    std::vector<engine::Component*> owners;
};

// Stands in for the equipment model. It also answers the gem questions, so a gem reward, although
// it is an item, needs both fakes registered to show its level.
class FakeEquip final : public ZR::MVC::Proxy, public IEquipDisplay {
public:
    FakeEquip() : Proxy(IEquipDisplay::NAME) { }
    EquipInfo NewEquipRecord(int32_t) override { return {}; }
    void loadEquipIconTexture2D(const std::any&, TextureCallback callback, engine::Component* owner) override
    {
        owners.push_back(owner);
        callback(defaultIcon);
        // Only the callback is kept, without a path, since the equipment interface is given the
        // record itself.
        pending.push_back(std::move(callback));
    }
    Texture loadIcoBGTexture() override { return frame; }
    int32_t equipQuality(const std::any& equip) override
    {
        const auto* piece = std::any_cast<std::shared_ptr<FakePiece>>(&equip);
        // An empty any, a foreign type or a null piece counts as quality 0.
        return piece && *piece ? (*piece)->quality : 0;
    }
    bool isGem(int32_t id) override { return gems.count(id) != 0; }
    // The count check comes first because at() throws for an id that is not in the map; such ids
    // have level 0.
    int32_t getGemLevel(int32_t id) override { return gems.count(id) ? gems.at(id) : 0; }

    Texture defaultIcon = Named("Textures/Equip/equip_icon_default");
    Texture frame = Named("Textures/Equip/equip_icon_bg");
    // Id 70105 is the one gem, of level 5. Other ids, such as 10001, are ordinary items.
    std::map<int32_t, int32_t> gems { { 70105, 5 } };
    std::vector<TextureCallback> pending;
    std::vector<engine::Component*> owners;
};

// Records requests to open a window instead of opening one, so tests can compare the ids and the
// detail data that was passed.
class FakeFrames final : public ZR::MVC::Proxy, public IZRFrameShow {
public:
    FakeFrames() : Proxy(IZRFrameShow::NAME) { }
    void Show(const std::string& windowId, const std::string& contentId, std::any data, const std::string& styleId) override
    {
        // The value form of any_cast throws when the row passes anything but a shared
        // EquipmentDetailData, so a wrong payload fails the test here.
        auto detail = std::any_cast<std::shared_ptr<EquipmentDetailData>>(data);
        // Flattened to one string so that a whole call compares at once, for example
        // "equip_detail_dialog equip_detail_content transformwindow type 2".
        shown.push_back(windowId + " " + contentId + " " + styleId + " type " + std::to_string(detail->type));
        details.push_back(detail);
    }
    std::vector<std::string> shown;
    std::vector<std::shared_ptr<EquipmentDetailData>> details;
};

// The HUD, as a child of the UI root: its parent's scale is the HUD root scale.
class FakeChrome final : public IChrome {
public:
    explicit FakeChrome(std::shared_ptr<SceneObject> hud) : m_hud(std::move(hud)) { }
    // Returns a plain pointer; the object lives as long as this fake holds its shared pointer.
    SceneObject* Object() override { return m_hud.get(); }
    ICollectItemEffect* collectItemEffect() override { return nullptr; }
    ICollectionEffect* collectionEffect() override { return nullptr; }

private:
    std::shared_ptr<SceneObject> m_hud;
};

std::shared_ptr<FakeItem> Item(int32_t id, int32_t quality = 0, bool framed = false) { return std::make_shared<FakeItem>(FakeItem { id, quality, framed }); }

// Item and equip are both optional: Reward({}) leaves both empty, which the tests use for a
// configured reward or resource. The name and description are fixed because the tooltip test
// expects exactly "Sword" and "Sharp".
RewardPtr Reward(std::any item, std::any equip = {}, int32_t count = 5)
{
    auto vo = std::make_shared<ZRClient::RewardVO>();
    vo->item = std::move(item);
    vo->equip = std::move(equip);
    vo->itemCount = count;
    vo->itemName = "Sword";
    vo->itemDesc = "Sharp";
    return vo;
}

// A reward row on the UI root at (100, 50), built as its template is: an 80 x 80 icon that
// opens the explanation when tapped, count, description, quality frame, configured
// sprite, gem level and first-kill mark; the tooltip inside a dialog page at the root's
// origin. The fake models and frame manager are registered.
struct RewardRowFixture : UIScene {
    CoreTempFolder folder;
    std::shared_ptr<FakeItems> items = std::make_shared<FakeItems>();
    std::shared_ptr<FakeEquip> equip = std::make_shared<FakeEquip>();
    std::shared_ptr<FakeFrames> frames = std::make_shared<FakeFrames>();
    std::shared_ptr<RewardListItem> row;
    std::shared_ptr<engine::UITexture> icon;
    std::shared_ptr<engine::UILabel> number;
    std::shared_ptr<engine::UILabel> desc;
    std::shared_ptr<engine::UITexture> quality;
    std::shared_ptr<engine::UISprite> config;
    std::shared_ptr<SceneObject> gem;
    std::shared_ptr<SceneObject> first;
    std::shared_ptr<engine::UILabel> firstLabel;
    std::shared_ptr<UIItemTip> tip;

    void SetUp() override
    {
        UIScene::SetUp();
        // Starts from an empty Facade, so that only the three fakes below can answer the row.
        ZR::MVC::Facade::Instance().RemoveAllProxy();
        ZR::MVC::Facade::Instance().RegisterProxy(items);
        ZR::MVC::Facade::Instance().RegisterProxy(equip);
        ZR::MVC::Facade::Instance().RegisterProxy(frames);
        // Make puts the object on the UI root, which gives the HUD the parent whose scale is read.
        Service<IChrome>::Install(std::make_shared<FakeChrome>(Make("chrome")));
        ZR::I18N::I18n::Init({ { "common.firstblood", "First kill" } });

        auto o = Make("row", { 100, 50, 0 });
        // Inactive while it is being wired, so that the row starts only once its fields are set.
        // Hiding the description at start, which the first test expects, needs lblDesc to be there
        // already.
        o->SetActive(false);
        row = o->AddComponent<RewardListItem>();
        icon = Touchable<engine::UITexture>("ico", {}, 80, 80, 1, o);
        auto button = icon->Object()->AddComponent<engine::UIButton>();
        // The handler is bound by method name, so renaming ShowTooltip1 breaks the tap tests
        // without an error from the compiler.
        engine::EventDelegate::Add(button->OnClick, { row, "ShowTooltip1" });
        // The x of 40 is the left-to-right place of the count; the right-to-left test expects it
        // to become 15.
        number = Make("number", { 40, -30, 0 }, o)->AddComponent<engine::UILabel>();
        desc = Make("desc", {}, o)->AddComponent<engine::UILabel>();
        quality = Make("quality", {}, o)->AddComponent<engine::UITexture>();
        config = Make("config", {}, o)->AddComponent<engine::UISprite>();
        // No field of the row is pointed at this object, yet the tests expect the row to switch it
        // and write its label. The row has to reach it through the hierarchy, so keep its name and
        // its place under the row.
        gem = Make("gem_level", {}, o);
        gem->AddComponent<engine::UILabel>();
        first = Make("first", {}, o);
        firstLabel = Make("label", {}, first)->AddComponent<engine::UILabel>();
        row->ico_item = icon;
        row->lblNumber = number;
        row->lblDesc = desc;
        row->qualityTexture = quality;
        row->configReward = config;
        row->firstreward = first;
        row->lblFirstblood = firstLabel;
        o->SetActive(true);

        auto dialog = Make("dialog");
        dialog->AddComponent<ZRContent>();
        auto t = Make("tip", {}, dialog);
        // Wired while inactive, for the same reason as the row.
        t->SetActive(false);
        tip = t->AddComponent<UIItemTip>();
        tip->lbltitle = Make("title", {}, t)->AddComponent<engine::UILabel>();
        tip->lblDesc = Make("text", {}, t)->AddComponent<engine::UILabel>();
        tip->background = Make("bg", {}, t)->AddComponent<engine::UISprite>();
        tip->background.Get()->SetDimensions(100, 0); // the tooltip's origin is the point shown
        tip->uiCamera = ui->CachedCamera();
        // Once active, the tooltip starts and goes back to hidden by itself. Tests that expect no
        // tooltip after a tap rely on that.
        t->SetActive(true);
        // One frame lets the new components finish starting before a test touches them.
        app.Step();
    }
    void TearDown() override
    {
        // Proxies, chrome, texts, the saved language and the tooltip's close callback are all
        // global, so each is put back here before the scene goes. A language left at fa would
        // mirror the rows of later tests.
        ZR::MVC::Facade::Instance().RemoveAllProxy();
        Service<IChrome>::Install(nullptr);
        ZR::I18N::I18n::ResetForTests();
        engine::PlayerPrefs::DeleteKey(LanguageManager::LAN_KEY);
        UIItemTip::closeCallback = nullptr;
        UIScene::TearDown();
    }
    SceneObject* TipObject() const { return tip->Object(); }
    engine::UILabel* GemLabel() const { return gem->GetComponent<engine::UILabel>().get(); }
    // Taps the icon's collider, which sits on its origin.
    void TapIcon()
    {
        // Goes from world to screen through the UI camera, so the tap follows the row when a test
        // moves or scales it.
        auto screen = ui->CachedCamera()->WorldToScreenPoint(icon->Object()->Position());
        Tap({ screen.x, screen.y });
    }
};

}

TEST_F(RewardRowFixture, IsPooledUnderItsOwnTypeAndHidesItsDescription)
{
    EXPECT_EQ(row->Type(), "RewardListItem");
    EXPECT_EQ(RewardListItem::TYPE_NAME, "RewardListItem");
    EXPECT_FALSE(desc->Object()->ActiveSelf());
}

TEST_F(RewardRowFixture, AnItemShowsItsIconQualityFrameAndCount)
{
    row->SetData(std::any(Reward(Item(10001, 3, true))));
    ASSERT_EQ(items->pending.size(), 1u);
    EXPECT_EQ(items->pending[0].first, "Textures/Item/icon_10001");
    // The row itself owns the load, not the icon widget.
    EXPECT_EQ(items->owners[0], row.get());
    // The default icon arrives inside SetData and stays until the stored callback delivers the
    // real one.
    EXPECT_EQ(icon->MainTexture(), items->defaultIcon);
    auto real = Named("icon_10001");
    items->pending[0].second(real);
    EXPECT_EQ(icon->MainTexture(), real);
    EXPECT_EQ(quality->MainTexture(), items->frame);
    EXPECT_EQ(quality->GetColor(), Utils::getQualityColor(3));
    EXPECT_FALSE(gem->ActiveSelf());
    EXPECT_FALSE(config->Object()->ActiveSelf());
    EXPECT_EQ(number->Text(), "5");
    EXPECT_TRUE(number->Object()->ActiveSelf());
    EXPECT_EQ(icon->Object()->LocalScale(), (Vector3 { 1, 1, 1 }));
    // Left to right, the count keeps the template's x of 40.
    EXPECT_EQ(number->Object()->LocalPosition().x, 40);
}

TEST_F(RewardRowFixture, AGemShowsPlusItsLevel)
{
    row->SetData(std::any(Reward(Item(70105, 5, true))));
    EXPECT_TRUE(gem->ActiveSelf());
    // The 5 is looked up in FakeEquip's gem table under id 70105.
    EXPECT_EQ(GemLabel()->Text(), "+5");
}

TEST_F(RewardRowFixture, EquipmentShowsItsIconAndQualityWithoutGemLevel)
{
    // Switched on by hand first, so that finding it off afterwards proves the row turned it off.
    gem->SetActive(true);
    row->SetData(std::any(Reward({}, std::make_shared<FakePiece>(FakePiece { 4 }))));
    ASSERT_EQ(equip->pending.size(), 1u);
    EXPECT_EQ(equip->owners[0], row.get());
    EXPECT_EQ(icon->MainTexture(), equip->defaultIcon);
    EXPECT_EQ(quality->MainTexture(), equip->frame);
    EXPECT_EQ(quality->GetColor(), Utils::getQualityColor(4));
    EXPECT_FALSE(gem->ActiveSelf());
    EXPECT_FALSE(config->Object()->ActiveSelf());
    EXPECT_TRUE(items->pending.empty());
}

TEST_F(RewardRowFixture, AConfiguredRewardShowsItsSpriteAlone)
{
    // An item is shown first so that there is an icon and a frame to clear; on a fresh row the
    // null checks below would prove nothing.
    row->SetData(std::any(Reward(Item(10001, 3, true))));
    auto vo = Reward({});
    vo->item_ico = "common_gold";
    row->SetData(std::any(vo));
    EXPECT_EQ(icon->MainTexture(), nullptr);
    EXPECT_EQ(quality->MainTexture(), nullptr);
    EXPECT_TRUE(config->Object()->ActiveSelf());
    EXPECT_EQ(config->SpriteName(), "common_gold");
    EXPECT_FALSE(gem->ActiveSelf());
    EXPECT_EQ(config->Object()->LocalScale(), (Vector3 { 1, 1, 1 }));
}

TEST_F(RewardRowFixture, CountsOfMinusOneAreHiddenAndZeroShows)
{
    struct Case {
        int32_t count;
        bool shown;
        const char* text;
    };
    // The second -1 comes after a visible count, so a reused row has to hide its label again. The
    // text is written even while the label is hidden.
    const Case cases[] = { { -1, false, "-1" }, { 0, true, "0" }, { 12345, true, "12345" }, { -1, false, "-1" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        row->SetData(std::any(Reward({}, {}, c.count)));
        EXPECT_EQ(number->Object()->ActiveSelf(), c.shown);
        EXPECT_EQ(number->Text(), c.text);
    }
}

TEST_F(RewardRowFixture, TheFirstKillMarkShowsExactlyForFirstRewards)
{
    auto vo = Reward({});
    vo->isFirst = true;
    row->SetData(std::any(vo));
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(firstLabel->Text(), "First kill");
    // The same row is filled again with an ordinary reward, so the mark has to be switched off and
    // not merely left off.
    row->SetData(std::any(Reward({})));
    EXPECT_FALSE(first->ActiveSelf());
}

TEST_F(RewardRowFixture, WithoutItsLabelTheFirstKillMarkIsLeftAlone)
{
    // An empty weak reference stands for a template without the label. The row then switches the
    // mark neither on nor off, so it stays active for both values of isFirst.
    row->lblFirstblood = engine::Weak<engine::UILabel>();
    auto vo = Reward({});
    vo->isFirst = true;
    row->SetData(std::any(vo));
    EXPECT_TRUE(first->ActiveSelf()); // as the template has it
    vo->isFirst = false;
    row->SetData(std::any(vo));
    EXPECT_TRUE(first->ActiveSelf());
}

TEST_F(RewardRowFixture, ARowReusedFromAGemToAResourceShowsNoGemLevel)
{
    row->SetData(std::any(Reward(Item(70105, 5, true))));
    ASSERT_TRUE(gem->ActiveSelf());
    row->SetData(std::any(Reward({})));
    EXPECT_FALSE(gem->ActiveSelf());
    // A plain item with quality 0 and no frame must clear what the gem left behind: the level, the
    // frame texture and its tint, which goes back to white.
    row->SetData(std::any(Reward(Item(10001))));
    EXPECT_FALSE(gem->ActiveSelf());
    EXPECT_FALSE(config->Object()->ActiveSelf());
    EXPECT_EQ(quality->MainTexture(), nullptr);
    EXPECT_EQ(quality->GetColor(), engine::Color::White());
}

TEST_F(RewardRowFixture, AnIconStillLoadingForTheLastRewardNeverLandsOnTheNext)
{
    row->SetData(std::any(Reward(Item(10001))));
    row->SetData(std::any(Reward(Item(10002))));
    ASSERT_EQ(items->pending.size(), 2u);
    auto second = Named("icon_10002");
    // The loads finish in reverse order. The newer one lands, and the older one that follows must
    // be dropped, or item 10002 would end up with the icon of 10001.
    items->pending[1].second(second);
    items->pending[0].second(Named("icon_10001"));
    EXPECT_EQ(icon->MainTexture(), second);
    row->SetData(std::any(Reward({})));
    // The callback can be called again because the fake keeps it. By now the row shows a reward
    // without an item, so even the latest load no longer applies.
    items->pending[1].second(second);
    EXPECT_EQ(icon->MainTexture(), nullptr);
}

TEST_F(RewardRowFixture, TakesARecordByValueAndIgnoresOtherData)
{
    auto vo = Reward({}, {}, 7);
    // The any holds the record itself here, not the shared pointer used by the other tests; the
    // row accepts both.
    row->SetData(std::any(*vo));
    ASSERT_NE(row->vo, nullptr);
    EXPECT_EQ(number->Text(), "7");
    // Data of another type clears vo but leaves the labels as they were, so the count still reads
    // "7". Data() still returns what was passed.
    row->SetData(std::any(42));
    EXPECT_EQ(row->vo, nullptr);
    EXPECT_EQ(number->Text(), "7");
    EXPECT_EQ(std::any_cast<int>(row->Data()), 42);
    row->ShowTooltip1(); // nothing to explain
    EXPECT_TRUE(frames->shown.empty());
}

TEST_F(RewardRowFixture, WithoutTheModelsAnItemShowsNoIconAndAPlainFrame)
{
    // Removed after the row has started, so the row must look the models up when it is filled and
    // cope with finding none. The count needs no model and still shows.
    ZR::MVC::Facade::Instance().RemoveAllProxy();
    row->SetData(std::any(Reward(Item(70105, 5, true))));
    EXPECT_EQ(icon->MainTexture(), nullptr);
    EXPECT_EQ(quality->MainTexture(), nullptr);
    EXPECT_EQ(quality->GetColor(), engine::Color::White());
    EXPECT_FALSE(gem->ActiveSelf());
    EXPECT_EQ(number->Text(), "5");
}

TEST_F(RewardRowFixture, RightToLeftMirrorsThePictureAndMovesTheCount)
{
    LanguageManager::SetCurrentLanguage(LanguageConstants::fa);
    const Vector3 mirrored { -1, 1, 1 };
    row->SetData(std::any(Reward(Item(10001))));
    EXPECT_EQ(icon->Object()->LocalScale(), mirrored);
    EXPECT_EQ(number->Object()->LocalPosition(), (Vector3 { 15, -30, 0 }));
    // Undoes the mirroring by hand, so the equipment reward has to mirror the icon itself instead
    // of inheriting it from the item before.
    icon->Object()->SetLocalScale({ 1, 1, 1 });
    row->SetData(std::any(Reward({}, std::make_shared<FakePiece>())));
    EXPECT_EQ(icon->Object()->LocalScale(), mirrored);
    row->SetData(std::any(Reward({})));
    EXPECT_EQ(config->Object()->LocalScale(), mirrored);
    // After three fills the count is still at 15. A shift of -25 repeated on each fill would have
    // left it at 40 - 75 = -35.
    EXPECT_EQ(number->Object()->LocalPosition().x, 15);
}

TEST_F(RewardRowFixture, TappingEquipmentOrAGemOpensTheEquipmentDetail)
{
    auto piece = std::make_shared<FakePiece>(FakePiece { 4 });
    row->SetData(std::any(Reward({}, piece)));
    TapIcon();
    auto gemItem = Item(70105, 5, true);
    row->SetData(std::any(Reward(gemItem)));
    TapIcon();
    // Type 2 is sent for equipment and type 3 for a gem, in the order of the taps.
    ASSERT_EQ(frames->shown, (std::vector<std::string> { "equip_detail_dialog equip_detail_content transformwindow type 2",
                                 "equip_detail_dialog equip_detail_content transformwindow type 3" }));
    // Compares pointers: the window gets the very record the reward carried, and the other slot of
    // the detail stays empty.
    EXPECT_EQ(std::any_cast<std::shared_ptr<FakePiece>>(frames->details[0]->equipVO), piece);
    EXPECT_FALSE(frames->details[0]->itemVO.has_value());
    EXPECT_EQ(std::any_cast<std::shared_ptr<FakeItem>>(frames->details[1]->itemVO), gemItem);
    EXPECT_FALSE(frames->details[1]->equipVO.has_value());
    EXPECT_FALSE(TipObject()->ActiveSelf());
}

TEST_F(RewardRowFixture, TappingAConfiguredRewardDoesNothing)
{
    row->SetData(std::any(Reward({})));
    TapIcon();
    EXPECT_TRUE(frames->shown.empty());
    EXPECT_FALSE(TipObject()->ActiveSelf());
}

TEST_F(RewardRowFixture, TappingAnItemOpensTheTooltipAtTheIconsTopCentre)
{
    using Pivot = engine::UIWidget::Pivot;
    struct Case {
        Pivot pivot;
        Vector3 rowScale;
        float x, y; // the tooltip's place under the page: root units
    };
    // The row's origin is (100, 50) and the icon is 80 by 80. With a centre pivot the top centre
    // is (100, 50 + 40) = (100, 90); with TopLeft the picture hangs right and down from the
    // origin, giving (140, 50). In the last case the scale of 2 doubles the offsets: (100 + 80, 50
    // + 80) = (180, 130).
    const Case cases[] = {
        { Pivot::Center, { 1, 1, 1 }, 100, 90 },
        { Pivot::TopLeft, { 1, 1, 1 }, 140, 50 },
        { Pivot::Bottom, { 1, 1, 1 }, 100, 130 },
        { Pivot::Right, { 1, 1, 1 }, 60, 90 },
        { Pivot::BottomRight, { 1, 1, 1 }, 60, 130 },
        { Pivot::Left, { 2, 2, 1 }, 180, 130 },
    };
    row->SetData(std::any(Reward(Item(10001))));
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pivot));
        // Hidden before each tap, so a tooltip left open by the previous case cannot pass for a
        // new one.
        TipObject()->SetActive(false);
        // Changes where the picture lies around the origin without moving the origin, which is
        // also where the tap goes.
        icon->SetRawPivot(c.pivot);
        row->Object()->SetLocalScale(c.rowScale);
        TapIcon();
        ASSERT_TRUE(TipObject()->ActiveSelf());
        EXPECT_EQ(tip->lbltitle.Get()->Text(), "Sword");
        EXPECT_EQ(tip->lblDesc.Get()->Text(), "Sharp");
        EXPECT_EQ(TipObject()->LocalPosition().x, c.x);
        // The tooltip sits 10 units above the icon's top edge, so the centre pivot gives y = 90 +
        // 10 = 100.
        EXPECT_EQ(TipObject()->LocalPosition().y, c.y + 10);
        EXPECT_FALSE(UIItemTip::closeCallback);
    }
    EXPECT_TRUE(frames->shown.empty());
}

TEST_F(RewardRowFixture, ShowTooltipFromCodeUsesTheCameraOfTheIconsLayer)
{
    row->SetData(std::any(Reward(Item(10001))));
    // No tap comes first, so there is no touch to take a camera from. The place must match the
    // tapped one: x 100, y 50 + 40 + 10 = 100.
    row->ShowTooltip(false);
    ASSERT_TRUE(TipObject()->ActiveSelf());
    EXPECT_EQ(TipObject()->LocalPosition().x, 100);
    EXPECT_EQ(TipObject()->LocalPosition().y, 100);
}

TEST(UICastleSlot, ShowsOneLevelsSpritesAtATime)
{
    engine::Application app { engine::Clock::Mode::Manual };
    auto o = SceneObject::Create("castle");
    // Kept inactive while the sprite lists are filled, since the slot builds its table from them
    // when it becomes active.
    o->SetActive(false);
    auto slot = o->AddComponent<UICastleSlot>();
    std::vector<std::shared_ptr<engine::UIWidget>> sprites;
    for (int level = 1; level <= UICastleSlot::MAX_LEVEL; ++level)
        for (int part = 0; part < 2; ++part) {
            auto sprite = SceneObject::Create("l" + std::to_string(level) + "_" + std::to_string(part), o)->AddComponent<engine::UISprite>();
            sprite->Object()->SetActive(false);
            // Level n is stored at index n - 1, with two sprites for each level.
            slot->levels[static_cast<size_t>(level - 1)].push_back(std::shared_ptr<engine::UIWidget>(sprite));
            sprites.push_back(sprite);
        }
    auto shown = [&] {
        std::set<std::string> on;
        for (auto& s : sprites)
            if (s->Object()->ActiveSelf())
                on.insert(s->Object()->Name());
        return on;
    };

    slot->ShowLevel(3); // not yet active: no table
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(slot->preIndex, 0);
    // Activation alone makes the slot ready; no frame is stepped before the next call.
    o->SetActive(true);

    // Levels above the maximum are clamped, so 45 shows level 40.
    slot->ShowLevel(45);
    EXPECT_EQ(shown(), (std::set<std::string> { "l40_0", "l40_1" }));
    // Index 79 is (40 - 1) * 2 + 1, the second sprite of level 40. It stays off after
    // ShowLevel(40) because the clamped 45 already made 40 the current level.
    sprites[79]->Object()->SetActive(false); // the same level changes nothing
    slot->ShowLevel(40);
    EXPECT_EQ(shown(), (std::set<std::string> { "l40_0" }));
    slot->ShowLevel(3);
    EXPECT_EQ(shown(), (std::set<std::string> { "l3_0", "l3_1" }));
    EXPECT_EQ(slot->preIndex, 3);
    // Levels below 1 are clamped to 1, for zero and for negative values.
    slot->ShowLevel(0);
    EXPECT_EQ(shown(), (std::set<std::string> { "l1_0", "l1_1" }));
    slot->ShowLevel(-7);
    EXPECT_EQ(shown(), (std::set<std::string> { "l1_0", "l1_1" }));

    // The copy is made while level 1 shows. shown() reads only the original's sprites, so a copy
    // that still pointed at them would change this set.
    auto copy = SceneObject::Instantiate(*o);
    auto copied = copy->GetComponent<UICastleSlot>();
    copied->ShowLevel(2);
    EXPECT_EQ(shown(), (std::set<std::string> { "l1_0", "l1_1" })) << "a copy switches its own sprites";
    EXPECT_TRUE(copy->Find("l2_0")->ActiveSelf());
}
