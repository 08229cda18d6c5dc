// The gem socket strip over an icon and the time limit label.
#include "core/utils/Formatter.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/equip/EquipInlay.h"
#include "game/equip/EquipTemplates.h"
#include "game/equip/EquipTypeListData.h"
#include "game/equip/SpecialEquipTimer.h"
#include "tests/game/equip/EquipFixture.h"

namespace {

using namespace equiptest;
using Pivot = engine::UIWidget::Pivot;

// Builds an icon under a slot object and reads the socket strip back from that slot. The textures
// are registered before a test asks for a strip, since both the default picture and the gem
// picture are found through Resources by their path.
class EquipPicturesTest : public EquipFixture {
protected:
    void SetUp() override
    {
        EquipFixture::SetUp();
        EquipTemplates::Register();
        for (const char* path : { "Textures/Equip/equip_icon_default", "Textures/Item/gem_ruby" }) {
            // The texture carries its own path as its name, which lets Socket print the picture a
            // gem icon ended up with.
            auto t = std::make_shared<engine::Texture2D>(1, 1);
            t->SetName(path);
            engine::Resources::Register<engine::Texture2D>(path, t);
        }
    }
    // An icon 128 wide at (10, 20) in a slot.
    std::shared_ptr<engine::UITexture> Icon(Pivot pivot)
    {
        // Every call makes a new slot, so each pivot case starts without a strip that could be
        // reused.
        slot = engine::SceneObject::Create("slot");
        auto object = engine::SceneObject::Create("icon", slot);
        // The depth of 5 must not carry over to the strip: the expected positions all have z 0.
        object->SetLocalPosition({ 10, 20, 5 });
        auto icon = object->AddComponent<engine::UITexture>();
        icon->SetDimensions(128, 128);
        icon->SetRawPivot(pivot);
        return icon;
    }
    // Searches from the slot and not from the icon, because the strip is placed beside the icon
    // under the same parent. Icon() has to run first, otherwise slot is still null here.
    std::shared_ptr<EquipInlay> Strip() const { return slot->GetComponentInChildren<EquipInlay>(true); }
    // Turns one socket into a short text: "-" for a hidden hole, else the hole's sprite, " lock"
    // while the lock shows, and the gem texture's name if there is one. An open hole of shape 3
    // with a ruby reads "o_3 Textures/Item/gem_ruby". A hidden hole returns early, so "-" says
    // nothing about the gem behind it.
    static std::string Socket(const EquipInlay& strip, size_t i)
    {
        const auto hole = strip.hole[i].Get();
        if (!hole->ObjectPtr()->ActiveSelf())
            return "-";
        const auto texture = strip.icon[i].Get()->MainTexture();
        return hole->SpriteName() + (strip.locks[i].Get()->ActiveSelf() ? " lock" : "") + (texture ? " " + texture->Name() : "");
    }
    static std::vector<std::string> Sockets(const EquipInlay& strip)
    {
        std::vector<std::string> all;
        for (size_t i = 0; i < EquipInlay::SOCKETS; ++i)
            all.push_back(Socket(strip, i));
        return all;
    }

    std::shared_ptr<engine::SceneObject> slot;
};

TEST_F(EquipPicturesTest, ANewStripSitsAtTheIconsBottomLeftCornerScaledToItsWidth)
{
    // The grid's cells are 64 high: one row at scale 0.5 raises the strip by 32.
    struct Case {
        Pivot pivot;
        // Worked from an icon of 128 by 128 at (10, 20). With a centre pivot the left edge is 10 -
        // 64 = -54 and the bottom 20 - 64 = -44, which the row's 32 raises to -12. With a top left
        // pivot the bottom is 20 - 128 = -108, raised to -76. With a bottom right pivot the left
        // edge is 10 - 128 = -118 and the bottom 20, raised to 52.
        engine::Vector3 at;
    } cases[] = {
        { Pivot::Center, { -54, -12, 0 } },
        { Pivot::TopLeft, { 10, -76, 0 } },
        { Pivot::BottomRight, { -118, 52, 0 } },
    };
    for (const auto& c : cases) {
        const auto icon = Icon(c.pivot);
        int calls = 0;
        equip->setEquipInlay(icon, Slots { 0, 0, 0, 0 }, std::nullopt, [&] { ++calls; });
        const auto strip = Strip();
        ASSERT_TRUE(strip);
        EXPECT_EQ(strip->ObjectPtr()->Parent(), slot.get());
        EXPECT_EQ(strip->ObjectPtr()->LocalPosition(), c.at) << static_cast<int>(c.pivot);
        EXPECT_EQ(strip->ObjectPtr()->LocalScale(), (engine::Vector3 { 0.5f, 0.5f, 1 }));
        // No frame is stepped in between, so the callback has run by the time setEquipInlay
        // returns.
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(EquipPicturesTest, SocketsShowTheirShapeTheLockOrNothingAndGemsTheirIcons)
{
    const auto icon = Icon(Pivot::Center);
    // A hole of -1 or 0 is no socket, 100 is a locked one, and other values pick the shape sprite
    // by number. Sockets 0 and 3 get gems as well, to show that a missing socket keeps its gem out
    // of sight.
    equip->setEquipInlay(icon, Slots { -1, 100, 3, 0 }, Slots { 50101, 0, 50101, 777 });
    const auto strip = Strip();
    ASSERT_TRUE(strip);
    EXPECT_EQ(Sockets(*strip), (std::vector<std::string> { "-", "hole_lock_bg lock", "o_3 Textures/Item/gem_ruby", "-" }));
    EXPECT_FALSE(strip->icon[0].Get()->ObjectPtr()->ParentPtr()->ActiveSelf()) << "a missing socket hides its gem";
    EXPECT_EQ(strip->holes, (Slots { -1, 100, 3, 0 }));

    // The strip under the icon's parent is shown again and refilled; absent gems are zeros.
    strip->ObjectPtr()->SetActive(false);
    // Taken before the second call: a second strip, made instead of reusing the first, would raise
    // the count.
    const auto children = slot->ChildCount();
    // Socket 2 held a ruby and now has neither hole nor gem, so a refill that skipped absent gems
    // would leave the old id in strip->gems.
    equip->setEquipInlay(icon, Slots { 2, 10, 0, 100 }, std::nullopt);
    EXPECT_EQ(slot->ChildCount(), children);
    EXPECT_TRUE(strip->ObjectPtr()->ActiveSelf());
    EXPECT_EQ(Sockets(*strip), (std::vector<std::string> { "o_2", "o_10", "-", "hole_lock_bg lock" }));
    EXPECT_EQ(strip->gems, (Slots { 0, 0, 0, 0 }));

    // Without sockets nothing is redrawn, but the callback still runs.
    int calls = 0;
    equip->setEquipInlay(icon, std::nullopt, Slots { 50101, 0, 0, 0 }, [&] { ++calls; });
    EXPECT_EQ(Sockets(*strip), (std::vector<std::string> { "o_2", "o_10", "-", "hole_lock_bg lock" }));
    EXPECT_EQ(calls, 1);
}

TEST_F(EquipPicturesTest, AnOwnedPieceShowsItsSocketsAndGemsAndAnyOtherViewItsRowsSocketsOnly)
{
    const auto icon = Icon(Pivot::Center);
    // The piece's own sockets differ from those in the row of 1003, so the strip reveals which of
    // the two a view was filled from.
    auto piece = std::make_shared<ZRClient::EquipVO>(1003, 5, Slots { 4, 0, 0, 0 }, Slots { 50101, 0, 0, 0 }, 0, 0);
    equip->setEquipInlay(EquipMainTypeConstants::PLAYER, piece, icon);
    EXPECT_EQ(Sockets(*Strip()), (std::vector<std::string> { "o_4 Textures/Item/gem_ruby", "-", "-", "-" }));
    // The lock of HOLE_3 lands in the second place, as the empty HOLE_2 leaves no gap, and the
    // piece's ruby is not drawn.
    equip->setEquipInlay(EquipMainTypeConstants::NORMAL, piece, icon);
    EXPECT_EQ(Sockets(*Strip()), (std::vector<std::string> { "o_1", "hole_lock_bg lock", "-", "-" })) << "HOLE_1 1, HOLE_3 100, packed";
    equip->setEquipInlay(EquipMainTypeConstants::NORMAL, nullptr, icon);
    EXPECT_EQ(equip->loadEquipInlayCompnent(), equip->resEquipInlay);
}

class SpecialEquipTimerTest : public EquipFixture {
protected:
    void SetUp() override
    {
        EquipFixture::SetUp();
        // One Step() now moves the clock on by one second, so a test can follow the countdown tick
        // by tick.
        app.GetClock().SetFrameLength(1);
        auto object = engine::SceneObject::Create("timer");
        label = object->AddComponent<engine::UILabel>();
        timer = object->AddComponent<SpecialEquipTimer>();
        timer->lblSpecialEquipTime = label;
        // Runs one frame with no piece bound, so the tests start from a component that has already
        // been through a frame.
        app.Step();
    }
    // Leaves sockets and gems absent, since the tests here vary only the equipment, the job and
    // the end time. A job other than 0 means that the clock has started.
    static std::shared_ptr<ZRClient::EquipVO> Piece(int32_t id, int64_t job, int32_t end)
    {
        return std::make_shared<ZRClient::EquipVO>(id, 1, std::nullopt, std::nullopt, job, end);
    }
    bool Shown() const { return timer->Object()->ActiveSelf(); }
    // Brings byte channels into the range 0 to 1 with full alpha: 102 becomes 0.4.
    static engine::Color Rgb(float r, float g, float b) { return { r / 255.f, g / 255.f, b / 255.f, 1 }; }

    std::shared_ptr<engine::UILabel> label;
    std::shared_ptr<SpecialEquipTimer> timer;
};

TEST_F(SpecialEquipTimerTest, ARunningClockCountsDownEachSecondAndStaysAtZeroUntilBoundAgain)
{
    const auto piece = Piece(2001, 9, Settings::ServerTime() + 2);
    timer->setSpecialEquipTime(piece);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(label->Text(), "00:00:02");
    EXPECT_EQ(label->GetColor(), (engine::Color { 1, 0.25882354f, 0, 1 }));
    EXPECT_EQ(label->EffectColor(), Rgb(39, 16, 16));
    // The third tick lies past the end time, so the repeated zero shows that the remaining time
    // does not turn negative.
    const std::string seconds[] = { "00:00:01", "00:00:00", "00:00:00" };
    for (const auto& text : seconds) {
        app.Step();
        EXPECT_EQ(label->Text(), text);
    }
    // Reaching zero neither ends the repeating Refresh nor brings up the expired text. Both wait
    // until the piece is bound again.
    EXPECT_TRUE(timer->IsInvoking("Refresh"));

    timer->setSpecialEquipTime(piece);
    EXPECT_FALSE(timer->IsInvoking("Refresh"));
    EXPECT_EQ(label->Text(), "common.expired");
    EXPECT_EQ(label->GetColor(), (engine::Color { 0.5f, 0.5f, 0.5f, 1 }));
    EXPECT_EQ(label->EffectColor(), (engine::Color { 0.2f, 0.2f, 0.2f, 1 }));
}

TEST_F(SpecialEquipTimerTest, BeforeFirstUseItShowsTheFullDurationAndForAnyOtherPieceNothing)
{
    // With job 0 the end time of 0 does not count as expired, and the label takes the 3600 seconds
    // of the piece's class instead.
    timer->setSpecialEquipTime(Piece(2001, 0, 0));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(label->Text(), Formatter::FormatTime(3600, false));
    EXPECT_EQ(label->GetColor(), Rgb(102, 255, 113));
    EXPECT_EQ(label->EffectColor(), Rgb(73, 66, 23));

    // A normal piece after a running one: hidden, and the update stops.
    timer->setSpecialEquipTime(Piece(2001, 9, Settings::ServerTime() + 60));
    EXPECT_TRUE(timer->IsInvoking("Refresh"));
    timer->setSpecialEquipTime(Piece(1001, 9, Settings::ServerTime() + 60));
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(timer->IsInvoking("Refresh"));
    // Hiding the timer leaves its text in place, so a Refresh that still ran would show up as a
    // changed text after the next second.
    const std::string shown = label->Text();
    app.Step();
    EXPECT_EQ(label->Text(), shown);

    // Brings the timer back first, so that hiding it for a null piece is a visible change.
    timer->setSpecialEquipTime(Piece(2001, 0, 0));
    EXPECT_TRUE(Shown());
    timer->setSpecialEquipTime(nullptr);
    EXPECT_FALSE(Shown());
    timer->setSpecialEquipTime(Piece(9001, 0, 0));
    EXPECT_FALSE(Shown()) << "no class row: not time-limited";
}

}
