// The badge code both ways, the layer paths, the random badge, equality, and the picker's
// wheels: rows, centring, colours and when they start to report.
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceBadgeVO.h"
#include "game/alliance/AllianceTemplates.h"
#include "game/alliance/BadgeItem.h"
#include "game/alliance/CreateAlliance.h"
#include "game/alliance/DataPicker.h"
#include "game/alliance/DataPickerList.h"
#include "ui/frame/FrameTemplates.h"
#include <gtest/gtest.h>
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace {

using ZRClient::AllianceBadgeVO;

// The digits are read in pairs from the left as border, deco and icon, so "051203" gives 5, 12 and
// 3. Encoding pads each value back to two digits, and a default badge encodes as six zeros.
TEST(AllianceBadgeCodeTest, DecodesAndEncodesTwoDigitsALayer)
{
    AllianceBadgeVO badge("051203");
    EXPECT_EQ(badge.border, 5);
    EXPECT_EQ(badge.deco, 12);
    EXPECT_EQ(badge.ico, 3);
    EXPECT_EQ(badge.Encode(), "051203");
    EXPECT_EQ(AllianceBadgeVO().Encode(), "000000");
    AllianceBadgeVO set;
    set.SetValue(3, 12, 5);
    EXPECT_EQ(set.Encode(), "051203") << "icon, deco, border in that order";
}

// Each bad code is tried in the constructor and in Decode. "05a203" has a readable first pair, yet
// a badge holding 071203 keeps its border 7, so the whole code has to be checked before any layer
// is written.
TEST(AllianceBadgeCodeTest, ACodeOfAnotherLengthOrWithLettersChangesNothing)
{
    for (const char* code : { "", "05120", "0512030", "05a203" }) {
        EXPECT_EQ(AllianceBadgeVO(code).Encode(), "000000") << code;
        AllianceBadgeVO kept("071203");
        kept.Decode(code);
        EXPECT_EQ(kept.Encode(), "071203") << code;
    }
}

// The texture names carry no leading zero: border 07 asks for b_7, while Encode still gives "07".
// A layer of value 0 has a picture of its own, d_0, and isn't treated as missing.
TEST(AllianceBadgeCodeTest, PathsCarryThePlainNumberWhileTheCodeHasTwoDigits)
{
    AllianceBadgeVO badge("070009");
    EXPECT_EQ(badge.Border(), "Textures/Alliance/badge/border/b_7");
    EXPECT_EQ(badge.Deco(), "Textures/Alliance/badge/deco/d_0");
    EXPECT_EQ(badge.Ico(), "Textures/Alliance/badge/ico/ico_9");
    EXPECT_EQ(badge.Encode().substr(0, 2), "07");
    EXPECT_EQ(badge.ToString(), "(7,0,9)");
}

// A value serves as a position in these lists, so entry 12 has to read "12". The sizes 24, 30 and
// 24 are also the row counts of the picker's wheels further down.
TEST(AllianceBadgeCodeTest, TheListsHoldEachValueAtItsOwnPosition)
{
    ASSERT_EQ(AllianceBadgeVO::borderList.size(), 24u);
    ASSERT_EQ(AllianceBadgeVO::decoList.size(), 30u);
    ASSERT_EQ(AllianceBadgeVO::icoList.size(), 24u);
    for (size_t i = 0; i < AllianceBadgeVO::decoList.size(); ++i)
        EXPECT_EQ(AllianceBadgeVO::decoList[i], std::to_string(i));
    EXPECT_EQ(AllianceBadgeVO::borderList.back(), "23");
}

// The largest allowed index is the list size less one: 23, 29 and 23. With 5000 draws over at most
// 30 values, missing an end by chance is practically ruled out.
TEST(AllianceBadgeCodeTest, RandomBadgesStayInsideTheListsAndReachBothEnds)
{
    // A fixed seed, so the draws are the same on each run.
    engine::Random::InitState(7);
    // The maxima start below and the minimum above the values a draw may take, so real draws
    // replace them. minAll pools the three layers: 0 there means that at least one of them came
    // out as 0.
    int maxBorder = 0, maxDeco = 0, maxIco = 0, minAll = 99;
    for (int i = 0; i < 5000; ++i) {
        const auto b = AllianceBadgeVO::Random();
        ASSERT_TRUE(b.border >= 0 && b.border <= 23 && b.deco >= 0 && b.deco <= 29 && b.ico >= 0 && b.ico <= 23) << b.ToString();
        maxBorder = std::max(maxBorder, b.border);
        maxDeco = std::max(maxDeco, b.deco);
        maxIco = std::max(maxIco, b.ico);
        minAll = std::min({ minAll, b.border, b.deco, b.ico });
    }
    EXPECT_EQ(maxBorder, 23);
    EXPECT_EQ(maxDeco, 29);
    EXPECT_EQ(maxIco, 23);
    EXPECT_EQ(minAll, 0);
}

// The static Equals takes pointers and treats two missing badges as equal, one missing as
// different. The member Equals takes a std::any and answers false for another type or an empty one
// instead of throwing.
TEST(AllianceBadgeCodeTest, EqualityComparesTheIndicesAndMissingBadges)
{
    auto a = std::make_shared<const AllianceBadgeVO>("010203");
    auto same = std::make_shared<const AllianceBadgeVO>("010203");
    auto other = std::make_shared<const AllianceBadgeVO>("010204");
    EXPECT_TRUE(AllianceBadgeVO::Equals(a, same)) << "two records with equal indices";
    EXPECT_FALSE(AllianceBadgeVO::Equals(a, other));
    EXPECT_FALSE(AllianceBadgeVO::Equals(a, nullptr));
    EXPECT_FALSE(AllianceBadgeVO::Equals(nullptr, a));
    EXPECT_TRUE(AllianceBadgeVO::Equals(nullptr, nullptr));
    EXPECT_TRUE(a->Equals(std::any(AllianceBadgeVO("010203"))));
    EXPECT_FALSE(a->Equals(std::any(std::string("010203")))) << "not a badge";
    EXPECT_FALSE(a->Equals(std::any()));
    EXPECT_EQ(AllianceBadgeVO("010203").GetHashCode(), AllianceBadgeVO("010299").GetHashCode()) << "the icon takes no part";
    // The border fills the low bits and the deco starts at bit 16: 1 | (2 << 16) is 131073.
    // Leaving the icon out is allowed, since equal badges still get equal hashes; 03 and 99 merely
    // collide.
    EXPECT_EQ(AllianceBadgeVO("010203").GetHashCode(), static_cast<size_t>(1 | (2 << 16)));
}

// The create dialog's picker, built from its template.
class DataPickerTest : public ::testing::Test {
protected:
    // The templates have to be registered before the dialog's content can be loaded by its path. A
    // fatal failure here keeps the test body from running, so the tests use picker without
    // checking it again.
    void SetUp() override
    {
        AllianceTemplates::Register();
        root = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(FrameTemplates::ContentPath(CreateAlliance::CONTENT_ID)));
        picker = root->GetComponentInChildren<DataPickerList>(true);
        ASSERT_TRUE(picker);
    }
    void TearDown() override
    {
        // The objects go before the resources they were built from are cleared.
        engine::SceneObject::DestroyImmediate(root);
        engine::Resources::Clear();
    }
    // The name label's colour as hex digits: "FFFF00" on the centred row, "000000" on one that was
    // left. A row beyond the wheel throws, because at() checks the range.
    static std::string Colour(const std::shared_ptr<DataPicker>& wheel, size_t row)
    {
        auto item = wheel->items.at(row).Get();
        return engine::TextMeasurer::EncodeColor(item->lblName.Get()->GetColor());
    }

    // Declared first, so it is built before the scene objects and destroyed after them. With the
    // manual clock the tests move the frames on themselves through Step.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<DataPickerList> picker;
};

TEST_F(DataPickerTest, EachWheelHasARowAValueShowingItsPicture)
{
    const auto left = picker->left.Get(), mid = picker->mid.Get(), right = picker->right.Get();
    ASSERT_EQ(left->items.size(), 24u);
    ASSERT_EQ(mid->items.size(), 30u);
    ASSERT_EQ(right->items.size(), 24u);
    auto deco = mid->items[12].Get();
    EXPECT_EQ(deco->index(), 12);
    EXPECT_EQ(deco->lblName.Get()->Text(), "12");
    EXPECT_EQ(deco->txIco.Get()->Width(), 106) << "a deco row is larger";
    EXPECT_EQ(right->items[3].Get()->txIco.Get()->Height(), 88);
}

// SetData comes before the first step, so the wheels are still getting ready when the badge
// arrives. Only the right wheel is watched; its index is the last pair of the code, 05 in
// "010205".
TEST_F(DataPickerTest, TheFirstCentringRaisesNoEventAndLaterOnesDo)
{
    std::vector<int> icons;
    picker->OnRightSelect = [&](int i) { icons.push_back(i); };
    picker->SetData(std::make_shared<const AllianceBadgeVO>("010205"));
    app.Step();
    auto right = picker->right.Get();
    EXPECT_EQ(right->CurrentIndex, 5) << "ready: centred on the badge";
    EXPECT_EQ(Colour(right, 5), "FFFF00");
    EXPECT_TRUE(icons.empty()) << "no select event from the first centring";

    // An index past the last row, 23, is ignored instead of being cut down to it: the wheel stays
    // on 5 and reports nothing.
    right->CenterOnIndex(30);
    EXPECT_EQ(right->CurrentIndex, 5) << "30 is beyond the 24 rows";
    EXPECT_TRUE(icons.empty());
    right->CenterOnIndex(23);
    EXPECT_EQ(right->CurrentIndex, 23);
    EXPECT_EQ(Colour(right, 23), "FFFF00");
    EXPECT_EQ(Colour(right, 5), "000000");
    EXPECT_EQ(icons, std::vector<int> { 23 });
    // No step lies between this call and the check, so a wheel that is ready moves and reports
    // within SetData itself.
    picker->SetData(std::make_shared<const AllianceBadgeVO>("000007"));
    EXPECT_EQ(icons, (std::vector<int> { 23, 7 })) << "SetData moves connected wheels with their events";
}

}
