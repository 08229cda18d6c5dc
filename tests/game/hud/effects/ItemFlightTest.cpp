// Single icons out of dialogs: each form's start, target and marks, the count and plus
// badges, the sound three quarters of the way, the dialog widget's centre by pivot, and
// the reward row of "playRewardsEffect".
#include "core/reward/DisplayLookups.h"
#include "core/widgets/CollectionEffects.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/hud/CollectRewardsEffectCommand.h"
#include "game/hud/OpenRewardsEffectNotication.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerLevelupItem.h"
#include "tests/game/hud/effects/FlyEffectFixture.h"

namespace {

using fxtest::ExpectNear;
using Obj = std::shared_ptr<engine::SceneObject>;

// Adds a dialog cell with an icon to the fixture's HUD, from which the flights start. Tests launch
// through Items() or a command, fetch the icon in the air with Only() or Icons(), and compare its
// start, target and marks. An icon has to land before the next one is launched, or Only() finds
// two.
class ItemFlightTest : public fxtest::FlyEffectFixture {
protected:
    void SetUp() override
    {
        // Runs first because the cell below hangs under uiRoot, which belongs to the base fixture.
        FlyEffectFixture::SetUp();
        // Items that have no row of their own fall back to this picture; the reward tests
        // recognise it by its pointer.
        engine::Resources::Register<engine::Texture2D>(std::string(ItemProxy::DEFAULT_ICON_PATH), defaultPicture);
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<ItemProxy>());
        cell = engine::SceneObject::Create("cell", uiRoot);
        cell->SetPosition({ -2, 1, 0 });
        // The icon sits at no offset in the cell, so flights that start from it are expected at
        // the cell's position of -2, 1, 0.
        icon = TemplateParts::Picture(cell, "ico", {}, 80);
        icon->SetMainTexture(picture);
    }
    // The widget a flight shows, and whether a child of it is shown.
    static engine::SceneObject* Shown(const std::shared_ptr<FlyIcon>& fly)
    {
        const auto sprite = fly->sprite.Get();
        return sprite && sprite->Object()->ActiveSelf() ? sprite->Object() : fly->texture.Get()->Object();
    }
    // The child has to exist, even if it is hidden; the result of Find() is used without a check,
    // here and in Number().
    static bool On(engine::SceneObject* shown, std::string_view child) { return shown->Find(child)->ActiveSelf(); }
    static std::string Number(engine::SceneObject* shown) { return shown->Find("number")->GetComponent<engine::UILabel>()->Text(); }
    std::shared_ptr<FlyIcon> Only()
    {
        // A non-fatal check, because the fatal ones need a function that returns void. Without
        // icons the result is null, which a caller can stop on with its own ASSERT_TRUE.
        auto icons = Icons();
        EXPECT_EQ(icons.size(), 1u);
        return icons.empty() ? nullptr : icons[0];
    }

    std::shared_ptr<engine::Texture2D> defaultPicture { std::make_shared<engine::Texture2D>(8, 8) };
    // A different texture from defaultPicture, so comparing pointers tells which of the two a
    // flight took.
    std::shared_ptr<engine::Texture> picture { std::make_shared<engine::Texture2D>(16, 16) };
    Obj cell;
    std::shared_ptr<engine::UITexture> icon;
};

TEST_F(ItemFlightTest, EachFormFliesToItsTargetWithItsMarks)
{
    const engine::Vector3 at { 1, 1, 0 }, to { -3, 2, 0 };
    struct Case {
        const char* name;
        std::function<void(LevelUpCollectEffect&)> fly;
        engine::Vector3 start, target;
        bool sprite, itemFrame, qualityFrame;
        std::string badge;
    };
    // A count gives the badge "x" and the number; -1 and the forms without a count give none. The
    // forms that take the icon's object add the item frame, those given a bare picture do not, and
    // equipment has the quality frame instead. The last argument, 7, is the camera size.
    const Case cases[] = {
        { "icon with count", [&](auto& e) { e.collectionItems(icon->Object(), 5, 7); }, { -2, 1, 0 }, store->Position(), false, true, false, "x5" },
        { "picture with count", [&](auto& e) { e.collectionItems(at, picture, 5, 7); }, at, store->Position(), false, false, false, "x5" },
        { "picture to a place", [&](auto& e) { e.collectionItems(at, to, picture, -1, 7); }, at, to, false, false, false, "" },
        { "icon to a place", [&](auto& e) { e.collectionItems(icon->Object(), to, 7); }, { -2, 1, 0 }, to, false, true, false, "" },
        { "sprite with count", [&](auto& e) { e.collectionItems(at, to, std::string("ico_wood"), 3, 7); }, at, to, true, true, false, "x3" },
        { "equipment", [&](auto& e) { e.collectionEquipment(icon->Object(), 3, 7); }, { -2, 1, 0 },
            chrome->avatar.Get()->avatarIco.Get()->Object()->Position(), false, false, true, "" },
    };
    for (const auto& c : cases) {
        c.fly(Items());
        const auto fly = Only();
        ASSERT_TRUE(fly) << c.name;
        ExpectNear(Start(fly), c.start);
        ExpectNear(Target(fly), c.target);
        // Item flights take 1.2 times the usual time for their length. From (1, 1) to (-3, 2) is
        // about 4.1, above the length where the time stops growing, so the flight lasts 1.2 × 1.6
        // = 1.92 seconds.
        EXPECT_FLOAT_EQ(fly->tweenPositionMain.Get()->Duration, 1.2f * FlyEffect::getDuration(c.start, c.target)) << c.name;
        EXPECT_FLOAT_EQ(fly->tweenPositionMain.Get()->Delay, 0.1f) << c.name;
        EXPECT_FALSE(fly->tweenPositionPerpendicular.Get()->Enabled()) << c.name;
        auto* shown = Shown(fly);
        EXPECT_EQ(fly->sprite.Get()->Object() == shown, c.sprite) << c.name;
        EXPECT_EQ(On(shown, "item_bg"), c.itemFrame) << c.name;
        EXPECT_EQ(On(shown, "equip_quality"), c.qualityFrame) << c.name;
        if (c.qualityFrame) {
            // The 3 handed to collectionEquipment() is the quality, and it reaches the frame only
            // as a colour.
            EXPECT_EQ(shown->Find("equip_quality")->GetComponent<engine::UITexture>()->GetColor(), Utils::getQualityColor(3));
        }
        EXPECT_EQ(On(shown, "number"), !c.badge.empty()) << c.name;
        EXPECT_EQ(On(shown, "number_bg"), !c.badge.empty()) << c.name;
        if (!c.badge.empty()) {
            EXPECT_EQ(Number(shown), c.badge) << c.name;
        }
        // The longest flight ends after 0.1 + 1.92 = 2.02 seconds, so the icon is gone before the
        // next case calls Only().
        Wait(3);
    }
}

TEST_F(ItemFlightTest, AResourceCarriesAPlusBadgeBelowIt)
{
    Items().collectionResItems({ 1, 1, 0 }, { 0, 0, 0 }, "ico_food", 5, 7);
    auto* shown = Shown(Only());
    EXPECT_EQ(Number(shown), "+5");
    // The number and its background share one place below the icon; moving one without the other
    // would leave the text off its plate.
    ExpectNear(shown->Find("number")->LocalPosition(), { 0, -42, 0 });
    const auto bg = shown->Find("number_bg");
    EXPECT_TRUE(bg->ActiveSelf());
    ExpectNear(bg->LocalPosition(), { 0, -42, 0 });
    const auto sprite = bg->GetComponent<engine::UISprite>();
    EXPECT_EQ(sprite->SpriteName(), "red_small_bg");
    EXPECT_EQ(sprite->GetType(), engine::UISprite::Type::Sliced);
    // The background follows the width of the text with 16 to spare, so it has to be sized after
    // the label has its text. The sliced type lets it widen without stretching its ends.
    EXPECT_EQ(sprite->Width(), shown->Find("number")->GetComponent<engine::UILabel>()->Width() + 16);
    EXPECT_EQ(sprite->Height(), 32);
    EXPECT_FALSE(On(shown, "item_bg"));
    EXPECT_FALSE(On(shown, "outside"));
}

TEST_F(ItemFlightTest, TheBookmarkFliesToTheBookmarkList)
{
    // The flight takes its picture from the sprite on the object it is given, so the object needs
    // one with a name set.
    auto mark = TemplateParts::Sprite(cell, "mark");
    mark->SetSpriteName("ico_bookmark");
    Items().collectionBookMarkIco(mark->Object(), 7);
    const auto fly = Only();
    ExpectNear(Target(fly), gpsList->Position());
    EXPECT_EQ(fly->sprite.Get()->SpriteName(), "ico_bookmark");
    EXPECT_TRUE(On(Shown(fly), "item_bg"));
}

TEST_F(ItemFlightTest, TheSoundPlaysThreeQuartersOfTheWay)
{
    Items().collectionItems({ 0, 0, 0 }, { 0, 2, 0 }, picture, 1, 7);
    // The share is taken of the flight time alone. The 0.1 second start delay is not in it, so the
    // sound is timed from the launch.
    const float at = 0.75f * 1.2f * FlyEffect::getDuration({}, { 0, 2, 0 });
    // The two waits end 0.02 seconds before and 0.01 after the expected moment, which also leaves
    // little room for a change in the flight time.
    Wait(at - 0.02f);
    EXPECT_TRUE(Playing().empty());
    Wait(0.03f);
    EXPECT_EQ(Playing(), std::vector<std::string> { "building_levelup" });
}

TEST_F(ItemFlightTest, TheLevelUpPanelsCellsStartLargerThanTheForwardedOnes)
{
    auto cellObject = engine::SceneObject::Create("levelupCell", uiRoot);
    auto item = cellObject->AddComponent<PlayerLevelupItem>();
    item->ico = icon;
    auto number = TemplateParts::Label(cellObject, "number");
    item->number = number;
    // The count is read from the label's text: the comma in "1,200" is dropped, and a text that is
    // no number gives a flight without a badge.
    const std::pair<const char*, std::string> counts[] = { { "1,200", "x1200" }, { "many", "" } };
    for (const auto& [text, badge] : counts) {
        number->SetText(text);
        Items().collectionItems(*item);
        const auto fly = Only();
        // By the rule 10 / size, 1.25 stands for a camera size of 8.
        ExpectNear(fly->texture.Get()->Object()->GetComponent<engine::TweenScale>()->From, { 1.25f, 1.25f, 1.25f });
        EXPECT_EQ(On(Shown(fly), "number"), !badge.empty()) << text;
        if (!badge.empty()) {
            EXPECT_EQ(Number(Shown(fly)), badge);
        }
        Wait(3);
    }
    Utils::collectionItems(icon->Object(), 2);
    // The forwarded call uses size 7, so its start scale is 10 / 7, about 1.43.
    const float k = 10.0f / 7;
    ExpectNear(Only()->texture.Get()->Object()->GetComponent<engine::TweenScale>()->From, { k, k, k });
}

TEST_F(ItemFlightTest, AWidgetsCentreFollowsItsPivotAndTheHudScale)
{
    uiRoot->SetLocalScale({ 2, 2, 2 });
    icon->SetDimensions(100, 50);
    // Read after the root is scaled, because the scaling moves the cell and the icon along with
    // it.
    const engine::Vector3 at = icon->Object()->Position();
    using P = engine::UIWidget::Pivot;
    // Half of 100 × 50, doubled by the root's scale, is 100 × 50 again. From a top left pivot the
    // centre therefore lies 100 to the right and 50 down, and from a centre pivot it does not
    // move.
    const std::pair<P, engine::Vector2> cases[] = {
        { P::TopLeft, { 100, -50 } }, { P::Top, { 0, -50 } }, { P::TopRight, { -100, -50 } },
        { P::Left, { 100, 0 } }, { P::Center, { 0, 0 } }, { P::Right, { -100, 0 } },
        { P::BottomLeft, { 100, 50 } }, { P::Bottom, { 0, 50 } }, { P::BottomRight, { -100, 50 } },
    };
    for (const auto& [pivot, shift] : cases) {
        // Sets the pivot without moving the object, so the position read above holds for all nine
        // cases.
        icon->SetRawPivot(pivot);
        ExpectNear(LevelUpCollectEffect::getItemResPosition(*icon->Object()), { at.x + shift.x, at.y + shift.y, at.z });
    }
}

TEST_F(ItemFlightTest, WithoutTheTargetOnTheHudNothingFlies)
{
    engine::SceneObject::DestroyImmediate(store);
    Items().collectionItems(icon->Object(), 5, 7);
    EXPECT_TRUE(Icons().empty());
    // The start is worked out and kept in resPos even though no icon follows, so a set resPos is
    // no sign of a flight.
    ExpectNear(Items().resPos, { -2, 1, 0 });
}

// Sends reward notices straight to the command and reads back the row of icons as text, one entry
// for each icon in the air.
class RewardsEffectRowTest : public ItemFlightTest {
protected:
    // The three numbers are the position, (0, 1, 0). Leaving inventory unset means no rewards at
    // all; leaving diffs unset means the inventory's own counts are shown.
    void Send(std::optional<ZR::IdCounts> inventory, std::optional<ZR::IdCounts> diffs)
    {
        ZRServer::ApiReceiveRewardsVO rewards;
        rewards.inventory = std::move(inventory);
        CollectRewardsEffectCommand().Execute(std::make_shared<OpenRewardsEffectNotication>(0.0f, 1.0f, 0.0f, rewards, std::move(diffs)));
    }
    // "x:badge" each icon, in row order.
    std::vector<std::string> Row()
    {
        std::vector<std::string> row;
        // Rounds x to whole units, halves away from zero, so -69.5 reads as -70.
        for (const auto& fly : Icons())
            row.push_back(std::to_string(static_cast<int>(std::lround(Start(fly).x))) + ":" + Number(Shown(fly)));
        return row;
    }
};

TEST_F(RewardsEffectRowTest, TheItemsFlyInARowCentredOnThePosition)
{
    struct Case {
        const char* name;
        std::optional<ZR::IdCounts> inventory, diffs;
        std::vector<std::string> row;
    };
    // Places are given out by the inventory, 139 apart around the middle: three items stand at
    // -139, 0 and 139, two at -69.5 and 69.5. An item that does not fly keeps its place empty, so
    // "102", absent from the changes, leaves a gap at 0, and "101" beside the key "x1" stays at
    // -70.
    const Case cases[] = {
        { "own counts", ZR::IdCounts { { "101", 2 }, { "102", 3 }, { "103", 4 } }, std::nullopt, { "-139:x2", "0:x3", "139:x4" } },
        { "changes", ZR::IdCounts { { "101", 2 }, { "102", 3 }, { "103", 4 } }, ZR::IdCounts { { "101", 1 }, { "103", 7 } }, { "-139:x1", "139:x7" } },
        { "a key that is no id", ZR::IdCounts { { "101", 2 }, { "x1", 3 } }, std::nullopt, { "-70:x2" } },
        { "no inventory", std::nullopt, std::nullopt, {} },
    };
    for (const auto& c : cases) {
        Send(c.inventory, c.diffs);
        Wait(0.02f);
        EXPECT_EQ(Row(), c.row) << c.name;
        for (const auto& fly : Icons()) {
            ExpectNear(Target(fly), store->Position());
            EXPECT_EQ(fly->texture.Get()->MainTexture(), defaultPicture) << "no row: the default picture";
        }
        // Lets the whole row land, as Row() and Icons() would otherwise count these icons in the
        // next case.
        Wait(3);
    }
}

}
