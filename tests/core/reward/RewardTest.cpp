/*
 * Checks the reward helpers in Utils against small fakes: parsing and icon loading, buff texts,
 * gold prices, name lookups, staged progress and the alliance button. The helpers take no
 * collaborators as arguments; they find them through the process-wide Facade, by proxy name, or
 * through Service<T>. A test therefore has to put its fakes in place before calling a helper and
 * take them out afterwards, or later tests would see them. The fakes derive their answers from the
 * ids they are given or record the calls they receive, so an expected value can be worked out by
 * hand.
 */
#include "tests/core/utils/FormatTestSupport.h"
#include "core/constants/ColorConstants.h"
#include "core/mvc/Facade.h"
#include "core/reward/AllianceButton.h"
#include "core/reward/BuffText.h"
#include "core/reward/DisplayLookups.h"
#include "core/reward/GoldPrice.h"
#include "core/reward/RewardParseData.h"
#include "core/reward/StageProgress.h"
#include "core/services/IActivityStage.h"
#include "core/services/IAllianceProxy.h"
#include "core/services/IEquipDisplay.h"
#include "core/services/IGameConfigGDS.h"
#include "core/services/IItemDisplay.h"
#include "core/services/IPlayerAllianceId.h"
#include "core/services/IPropertyNames.h"
#include "core/services/IResourceManager.h"
#include "core/services/IZRFrameShow.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// Item source whose answers follow from the id: 7 gives the icon "Icons/item_7", the name
// "item.name.7" and the value 70. Members that return nullopt or null exist only to satisfy the
// interface.
class FakeItems final : public ZR::MVC::Proxy, public IItemDisplay {
public:
    FakeItems() : Proxy(IItemDisplay::NAME) { }
    ItemInfo getGdsItemVO(int32_t id) override { return { "Icons/item_" + std::to_string(id), "item.name." + std::to_string(id), "item.desc", id * 10 }; }
    // Green for gains and red for losses; BuffTextSignAndColour tells the two calls apart by these
    // colours.
    void setAddTextColor(engine::UILabel& label) override { label.SetColor({ 0, 1, 0, 1 }); }
    void setSubTextColor(engine::UILabel& label) override { label.SetColor({ 1, 0, 0, 1 }); }
    void loadItemIconTexture2D(const std::string& path, std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component*) override
    {
        // The path is logged and the callback runs before the call returns, so a test can check
        // both straight away without stepping frames. The texture is null because only the call
        // itself matters.
        loads.push_back("item:" + path);
        callback(nullptr);
    }
    std::string itemDesc(int32_t) override { return "item.desc"; }
    std::optional<ItemFacts> itemFacts(const std::any&) override { return std::nullopt; }
    std::shared_ptr<engine::Texture> loadIcoBGTexture(const std::any&) override { return nullptr; }
    void cacheGridItem(int32_t, const std::vector<std::shared_ptr<engine::SceneObject>>&, const std::shared_ptr<engine::SceneObject>&) override { }
    std::vector<std::string> loads;
};

// Equipment counterpart of FakeItems. Its record is a plain std::string such as "equip#42", which
// lets a test recognise it after it has travelled through std::any.
class FakeEquip final : public ZR::MVC::Proxy, public IEquipDisplay {
public:
    FakeEquip() : Proxy(IEquipDisplay::NAME) { }
    EquipInfo NewEquipRecord(int32_t id) override { return { std::string("equip#") + std::to_string(id), "Sword" }; }
    void loadEquipIconTexture2D(const std::any& equip, std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component*) override
    {
        // The pointer form of any_cast gives null on an empty or differently typed value instead
        // of throwing, so a wrong argument shows up in the log as "equip:null".
        const auto* e = std::any_cast<std::string>(&equip);
        loads.push_back("equip:" + (e ? *e : std::string("null")));
        callback(nullptr);
    }
    std::shared_ptr<engine::Texture> loadIcoBGTexture() override { return nullptr; }
    int32_t equipQuality(const std::any&) override { return 0; }
    bool isGem(int32_t) override { return false; }
    int32_t getGemLevel(int32_t) override { return 0; }
    std::vector<std::string> loads;
};

class FakeResources final : public IResourceManager {
public:
    std::string GetResourceIco(int32_t type) override { return "res_ico_" + std::to_string(type); }
};

// Registers the fakes for one test and removes them after.
struct RewardFixture : ::testing::Test {
    ServerClockFixture clock;
    std::shared_ptr<FakeItems> items = std::make_shared<FakeItems>();
    std::shared_ptr<FakeEquip> equip = std::make_shared<FakeEquip>();

    void SetUp() override
    {
        ZR::MVC::Facade::Instance().RegisterProxy(items);
        ZR::MVC::Facade::Instance().RegisterProxy(equip);
        Service<IResourceManager>::Install(std::make_shared<FakeResources>());
    }
    void TearDown() override
    {
        // The facade outlives the test, so the proxies are taken out by name; the service slot
        // below is emptied with a null pointer for the same reason.
        ZR::MVC::Facade::Instance().RemoveProxy(IItemDisplay::NAME);
        ZR::MVC::Facade::Instance().RemoveProxy(IEquipDisplay::NAME);
        Service<IResourceManager>::Install(nullptr);
    }
};

std::string Text(const std::any& a)
{
    const auto* s = std::any_cast<std::string>(&a);
    return s ? *s : std::string("<none>");
}

TEST_F(RewardFixture, ParseDataByKind)
{
    struct Case {
        int32_t type, id, num;
        std::string icon, name;
        std::optional<bool> isTexture;
        std::string desc;
    };
    const Case cases[] = {
        { 1, 7, 3, "Icons/item_7", "item.name.7", true, "item.desc" },
        { 2, 1, 500, "res_ico_1", "common.food.name", false, "" },
        { 3, 2, 10, "common_gold", "common.alliancefunds", false, "" },
        { 3, 1, 10, "common_giftpoint", "common.giftpoint", false, "" },
        { 4, 0, 9, "common_sliver", "common.loyalty", false, "" },
        { 6, 42, 1, "equip#42", "Sword", true, "equip#42" },
    };
    for (const auto& c : cases) {
        const RewardParseData d = Utils::getRewardParseData(c.type, c.id, c.num);
        EXPECT_EQ(Text(d.icon), c.icon) << c.type;
        EXPECT_EQ(d.name, std::optional<std::string>(c.name)) << c.type;
        EXPECT_EQ(d.isTexture, c.isTexture) << c.type;
        EXPECT_EQ(d.count, std::optional<int32_t>(c.num)) << c.type;
        EXPECT_EQ(Text(d.desc), c.desc) << c.type;
        EXPECT_EQ(d.type, c.type);
        // Only kind 1 carries an item object along.
        EXPECT_EQ(d.item.has_value(), c.type == 1) << c.type;
    }
    // FakeItems supplies id * 10, hence 7 * 10 = 70. The cast names int exactly, as any_cast does
    // no numeric conversion.
    EXPECT_EQ(std::any_cast<int>(Utils::getRewardParseData(1, 7, 3).item), 70);

    for (int32_t type : { 5, 0, 99 }) { // troops and unknown kinds: only the type
        const RewardParseData d = Utils::getRewardParseData(type, 1, 1);
        EXPECT_EQ(d.type, type);
        EXPECT_FALSE(d.icon.has_value() || d.name || d.isTexture || d.count || d.desc.has_value() || d.item.has_value());
    }
    // The array form reads type, id and count in that order, so this is kind 3 with id 2 and lands
    // on the alliance funds row above.
    const int32_t arr[] = { 3, 2, 10 };
    EXPECT_EQ(Utils::getRewardParseData(arr).name, std::optional<std::string>("common.alliancefunds"));
    // One element is too few to form a reward, and the result has no name although kind 1 is a
    // known one.
    const int32_t shortArr[] = { 1 };
    EXPECT_FALSE(Utils::getRewardParseData(shortArr).name);
}

TEST_F(RewardFixture, LoadRewardTextureOnlyForItemsAndEquipment)
{
    // Both fakes call back synchronously, so the counter is final once the four calls return:
    // kinds 1 and 6 add one each, kinds 2 and 5 never reach a loader.
    int calls = 0;
    const auto count = [&calls](std::shared_ptr<engine::Texture>) { ++calls; };
    Utils::LoadRewardTexture(1, std::string("Icons/item_7"), count, nullptr);
    Utils::LoadRewardTexture(6, std::string("equip#42"), count, nullptr);
    Utils::LoadRewardTexture(2, std::string("res"), count, nullptr);
    Utils::LoadRewardTexture(5, {}, count, nullptr);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(items->loads, std::vector<std::string> { "item:Icons/item_7" });
    EXPECT_EQ(equip->loads, std::vector<std::string> { "equip:equip#42" });
}

TEST_F(RewardFixture, BuffTextSignAndColour)
{
    auto object = engine::SceneObject::Create("label");
    auto label = object->AddComponent<engine::UILabel>();
    // The fraction is dropped before grouping: 1234.9 becomes 1,234, then gets a plus sign in
    // front and the suffix behind.
    Utils::FormatBuffText(1234.9f, label.get(), "%");
    EXPECT_EQ(label->Text(), "+1,234%");
    EXPECT_EQ(label->GetColor(), (engine::Color { 0, 1, 0, 1 }));
    // Truncation goes toward zero, so -5.5 shows as -5 where rounding down would give -6. The
    // minus sign comes from the number itself.
    Utils::FormatBuffText(-5.5f, label.get(), "");
    EXPECT_EQ(label->Text(), "-5");
    EXPECT_EQ(label->GetColor(), (engine::Color { 1, 0, 0, 1 }));
    // Zero clears the label entirely; not even the suffix is kept.
    Utils::FormatBuffText(0.0f, label.get(), "%");
    EXPECT_EQ(label->Text(), "");
    Utils::FormatBuffText(1.0f, nullptr, "%"); // no label: nothing
}

// Price source with two rows, Time at 0.1 and Food at 0.002 gold per unit. Other names give
// nullopt, which stands for a missing row.
class PriceTable final : public IGameConfigGDS {
public:
    int32_t chat_wait_time() override { return 5; }
    int32_t gold_formula_first() override { return 190; }
    float gold_formula_second() override { return -0.16f; }
    int32_t gold_formula_percent_limit() override { return 40; }
    std::optional<float> TimeResGold(std::string_view name) override
    {
        // Counted before the name is compared, so even a lookup that finds no row would show.
        ++lookups;
        if (name == "Time")
            return 0.1f;
        if (name == "Food")
            return 0.002f;
        return std::nullopt;
    }
    int lookups { 0 };
};

TEST(RewardGold, DiscountCurve)
{
    Service<IGameConfigGDS>::Install(nullptr); // the built-in formula values
    EXPECT_EQ(Utils::getDiscountGold(0.0f), 0.0f);
    // Amounts this close to zero count as zero, which also keeps them away from the negative power
    // in the curve.
    EXPECT_EQ(Utils::getDiscountGold(0.0000005f), 0.0f);
    // The percentage to pay is 190 * gold^-0.16. For 100 gold that is 190 * 0.4786 = 90.94 %, so
    // 90.94 gold; for 10000 it is 43.526 %, so 4352.6. The result is then held between 40 % and
    // 100 %, which the next cases cover.
    EXPECT_NEAR(Utils::getDiscountGold(100.0f), 90.94f, 0.01f);
    EXPECT_NEAR(Utils::getDiscountGold(10000.0f), 4352.6f, 0.1f);
    EXPECT_NEAR(Utils::getDiscountGold(1.0f), 1.0f, 1e-6f);         // 190 % clamps to 100 %
    EXPECT_NEAR(Utils::getDiscountGold(20000.0f), 8000.0f, 0.01f);  // the 40 % floor
    EXPECT_NEAR(Utils::getDiscountGold(16960.0f), 6784.0f, 1.0f);   // about where the floor starts
}

TEST(RewardGold, PricesAndFloor)
{
    auto table = std::make_shared<PriceTable>();
    Service<IGameConfigGDS>::Install(table);
    EXPECT_EQ(Utils::res2Gold("Time", 0), 0.0f);
    EXPECT_EQ(table->lookups, 0); // a count of 0 never reads the table
    EXPECT_NEAR(Utils::res2Gold("Time", 1000), 90.94f, 0.01f); // 100 gold of time, discounted
    EXPECT_NEAR(Utils::res2Gold("Food", 1000), 2.0f, 1e-5f);   // resources are not discounted
    EXPECT_EQ(Utils::res2Gold("Gems", 5), 0.0f);                 // no row
    Service<IGameConfigGDS>::Install(nullptr);

    // Not a plain floor: values within a tiny distance of zero give 0, while every other value
    // below 1 is raised to 1, negative ones too, so -3.5 gives 1. From 1 upward the fraction is
    // dropped, as in 90.94 to 90.
    const std::pair<float, int32_t> floors[] = {
        { 0.0f, 0 }, { 0.0000005f, 0 }, { -0.0000005f, 0 }, { 0.3f, 1 }, { 1.0f, 1 }, { 1.99f, 1 }, { 2.0f, 2 }, { 90.94f, 90 }, { -3.5f, 1 },
    };
    for (const auto& [f, want] : floors)
        EXPECT_EQ(Utils::floorToInt(f), want) << f;
}

// Maps effect ids to enum-style names chosen to hit the suffix rules of the name builder; an id
// outside the table gives "NONE".
class FakeProperties final : public ZR::MVC::Proxy, public IPropertyNames {
public:
    FakeProperties() : Proxy(IPropertyNames::NAME) { }
    std::string GetProperyEnumName(int32_t effectId) override
    {
        static const std::map<int32_t, std::string> names {
            { 1, "TROOP_ATTACK" }, { 2, "MARCH_SPEED_DEBUFF" }, { 3, "HELP_RECEIVED" }, { 4, "X_DEBUFF_Y_DEBUFF" }, { 5, "A_RECEIVED_DEBUFF" },
        };
        const auto it = names.find(effectId);
        return it == names.end() ? "NONE" : it->second;
    }
};

TEST(RewardLookups, PropertyNames)
{
    ServerClockFixture clock;
    ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<FakeProperties>());
    // Both results are the lower-cased enum name behind "effect.". For a name ending in _DEBUFF,
    // each "_debuff" in it turns into ".debuff", so X_DEBUFF_Y_DEBUFF changes in two places. The
    // description key skips that step, keeps its underscores and adds ".desc".
    const std::tuple<int32_t, const char*, const char*> cases[] = {
        { 1, "effect.troop_attack", "effect.troop_attack.desc" },
        { 2, "effect.march_speed.debuff", "effect.march_speed_debuff.desc" },
        { 3, "effect.help.received", "effect.help_received.desc" },
        { 4, "effect.x.debuff_y.debuff", "effect.x_debuff_y_debuff.desc" },
        { 5, "effect.a_received.debuff", "effect.a_received_debuff.desc" }, // "_debuff" ending wins; "_received" stays
    };
    for (const auto& [id, name, desc] : cases) {
        EXPECT_EQ(Utils::getPropertyName(id), name) << id;
        EXPECT_EQ(Utils::getPropertyDesc(id), desc) << id;
    }
    ZR::MVC::Facade::Instance().RemoveProxy(IPropertyNames::NAME);
}

TEST(RewardLookups, ResourcesTroopsAndNumerals)
{
    ServerClockFixture clock;
    // An id without a resource word of its own is written into the key as a number, negative ones
    // included: 7 gives "common.7.name".
    const std::pair<int32_t, const char*> names[] = {
        { 0, "common.any.name" }, { 1, "common.food.name" }, { 4, "common.ore.name" }, { 5, "common.sliver.name" }, { 6, "common.gold.name" },
        { 7, "common.7.name" }, { -1, "common.-1.name" },
    };
    for (const auto& [id, want] : names)
        EXPECT_EQ(Utils::getResourceTypeName(id), want) << id;

    // Map kinds 4 to 8 line up with resource types 1 to 5, so kind 4 is type 1, food.
    for (int32_t kind = 4; kind <= 8; ++kind)
        EXPECT_EQ(Utils::MapT2ResourceT(kind), kind - 3);

    // Kinds 3 and 9 sit just outside the resource range and give an empty name, while 13 is a
    // separate entry beyond the gap.
    const std::pair<int32_t, const char*> sprites[] = {
        { 4, "ico_food" }, { 5, "ico_wood" }, { 6, "ico_stone" }, { 7, "ico_ore" }, { 8, "ico_gold" }, { 13, "ico_alliancecity_defense" }, { 3, "" }, { 9, "" },
    };
    for (const auto& [kind, want] : sprites)
        EXPECT_EQ(Utils::getResourceSpriteName(kind), want) << kind;

    // Troop levels have numerals for 1 to 10 only; anything outside, such as 0, 11 or -3, falls
    // back to "I".
    const std::pair<int32_t, const char*> levels[] = {
        { 0, "I" }, { 1, "I" }, { 2, "II" }, { 4, "IV" }, { 8, "VIII" }, { 9, "IX" }, { 10, "X" }, { 11, "I" }, { -3, "I" },
    };
    for (const auto& [level, want] : levels)
        EXPECT_EQ(Utils::getTroopLevel(level), want) << level;

    // The general conversion differs from the troop one below 1, where it gives an empty string.
    // The samples include the subtractive pairs: 1994 is M + CM + XC + IV.
    const std::pair<int32_t, const char*> roman[] = {
        { 0, "" }, { -5, "" }, { 1, "I" }, { 4, "IV" }, { 9, "IX" }, { 14, "XIV" }, { 40, "XL" }, { 90, "XC" }, { 400, "CD" }, { 1994, "MCMXCIV" }, { 3999, "MMMCMXCIX" },
    };
    for (const auto& [n, want] : roman)
        EXPECT_EQ(Utils::intToRoman(n), want) << n;
}

TEST(RewardLookups, QualityColours)
{
    EXPECT_EQ(Utils::getQualityColor(1), RgbColor(0xF3F3F3));
    EXPECT_EQ(Utils::getQualityColor(2), RgbColor(0x54D82F));
    EXPECT_EQ(Utils::getQualityColor(3), RgbColor(0x457BFD));
    EXPECT_EQ(Utils::getQualityColor(4), RgbColor(0xEB60FF));
    EXPECT_EQ(Utils::getQualityColor(5), RgbColor(0xFD4745));
    EXPECT_EQ(Utils::getQualityColor(6), RgbColor(0xFDAB45));
    // The neighbours of the valid range 1 to 6 fall back to opaque white.
    EXPECT_EQ(Utils::getQualityColor(0), (engine::Color { 1, 1, 1, 1 }));
    EXPECT_EQ(Utils::getQualityColor(7), (engine::Color { 1, 1, 1, 1 }));
}

TEST(RewardStage, StagedBarFill)
{
    // The thresholds in r and the bar marks in q pair up by index, and the fill runs linearly
    // between them. For 15, halfway from 10 to 20, it is 0.2 + 0.5 * 0.3 = 0.35. Past the last
    // threshold the bar jumps to full, so 41 gives 1.0. Values below zero are not clamped: -10
    // follows the first segment down to -0.2.
    const int32_t r[] = { 10, 20, 40 };
    const float q[] = { 0.2f, 0.5f, 0.9f };
    const std::pair<int32_t, float> cases[] = {
        { 0, 0.0f }, { 5, 0.1f }, { 10, 0.2f }, { 15, 0.35f }, { 20, 0.5f }, { 30, 0.7f }, { 40, 0.9f }, { 41, 1.0f }, { -10, -0.2f },
    };
    for (const auto& [num, want] : cases)
        EXPECT_NEAR(Utils::calculateStage(r, num, q), want, 1e-6f) << num;
    // Without thresholds there is no segment to fill, so the result is 0.
    EXPECT_EQ(Utils::calculateStage({}, 5, q), 0.0f);

    class Marks final : public IActivityStage {
    public:
        // Has marks for three segments only, so the short form of calculateStage must ask with the
        // number of thresholds to get 0.7 below.
        std::vector<float> GetSegments(int32_t count) override { return count == 3 ? std::vector<float> { 0.2f, 0.5f, 0.9f } : std::vector<float> {}; }
    };
    Service<IActivityStage>::Install(std::make_shared<Marks>());
    EXPECT_NEAR(Utils::calculateStage(r, 30), 0.7f, 1e-6f);
    Service<IActivityStage>::Install(nullptr);
    // With the service gone there are no marks, and the bar stays empty.
    EXPECT_EQ(Utils::calculateStage(r, 30), 0.0f);
}

// Stands in for the window manager: each Show is logged as "window|content|style" and its payload
// is kept in last, which the next call overwrites.
class FakeFrames final : public ZR::MVC::Proxy, public IZRFrameShow {
public:
    FakeFrames() : Proxy(IZRFrameShow::NAME) { }
    void Show(const std::string& windowId, const std::string& contentId, std::any data, const std::string& style) override
    {
        shown.push_back(windowId + "|" + contentId + "|" + style);
        last = std::move(data);
    }
    std::vector<std::string> shown;
    std::any last;
};

// The flag decides which window the button opens; the test flips it after registration through its
// own shared pointer.
class FakeAlliance final : public ZR::MVC::Proxy, public IAllianceProxy {
public:
    FakeAlliance() : Proxy(IAllianceProxy::NAME) { }
    bool HasAlliance() const override { return member; }
    bool member { false };
};

class FakePlayer final : public ZR::MVC::Proxy, public IPlayerAllianceId {
public:
    FakePlayer() : Proxy(IPlayerAllianceId::NAME) { }
    // Larger than 32 bits can hold, so a narrowing on the way into the window data would change
    // the value.
    int64_t allianceID() const override { return 9000000000; }
};

TEST(RewardAlliance, ButtonOpensDialogOrTutorial)
{
    auto frames = std::make_shared<FakeFrames>();
    auto alliance = std::make_shared<FakeAlliance>();
    auto& facade = ZR::MVC::Facade::Instance();
    Utils::PressAllianceButton(true); // no frame manager yet: nothing
    facade.RegisterProxy(frames);
    facade.RegisterProxy(alliance);
    facade.RegisterProxy(std::make_shared<FakePlayer>());

    // Not a member yet, so the tutorial opens, and it gets no payload.
    Utils::PressAllianceButton(true);
    ASSERT_EQ(frames->shown.size(), 1u);
    EXPECT_EQ(frames->shown[0], "alliance_tutorial_dialog|alliance_tutorial_content|popalliancewindow");
    EXPECT_FALSE(frames->last.has_value());

    alliance->member = true;
    Utils::PressAllianceButton(false);
    ASSERT_EQ(frames->shown.size(), 2u);
    EXPECT_EQ(frames->shown[1], "alliance_dialog|alliance_dialog|popbigwindow");
    // The payload is a map of std::any, and each cast below must name the stored type exactly: a
    // different integer width would throw bad_any_cast. The button's argument comes back as
    // "isUI", false here.
    const auto data = std::any_cast<std::map<std::string, std::any>>(frames->last);
    EXPECT_EQ(std::any_cast<int64_t>(data.at("id")), 9000000000);
    EXPECT_EQ(std::any_cast<int32_t>(data.at("from")), 1);
    EXPECT_EQ(std::any_cast<bool>(data.at("isUI")), false);

    facade.RemoveProxy(IZRFrameShow::NAME);
    facade.RemoveProxy(IAllianceProxy::NAME);
    facade.RemoveProxy(IPlayerAllianceId::NAME);
}

}
