/*
 * Drives the cloud curtain, four pieces that slide to the centre on Show and back out on Hide, on
 * a manual clock with 0.05 second frames. A run takes 0.7 seconds, so the tests stop before or
 * after that point and look at positions, flags and recorded callbacks. They also cover requests
 * that arrive during a run, which are either dropped or kept in willShow and willHide until it
 * ends.
 */
#include "core/scene/Cloud.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include <gtest/gtest.h>
#include <array>
#include <string>
#include <vector>

namespace {

// Same order as pieces: left top, left bottom, right top, right bottom. Open() compares by index,
// so both orders must change together.
const std::array<engine::Vector3, 4> kStarts { engine::Vector3 { -10, 10, 0 }, engine::Vector3 { -10, -10, 0 }, engine::Vector3 { 10, 10, 0 },
    engine::Vector3 { 10, -10, 0 } };
const engine::Vector3 kClosed { 0, 0, 0 };

class CloudTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.GetClock().SetFrameLength(0.05);
        app.Step(); // the first frame has no length
        root = engine::SceneObject::Create("Cloud");
        // Kept inactive while the pieces are created and assigned, because activation reads them
        // to build the time line.
        root->SetActive(false);
        for (size_t i = 0; i < kStarts.size(); ++i) {
            pieces[i] = engine::SceneObject::Create("piece" + std::to_string(i), root);
            pieces[i]->SetLocalPosition(kStarts[i]);
        }
        cloud = root->AddComponent<Cloud>();
        cloud->leftTopTween = pieces[0];
        cloud->leftBottomTween = pieces[1];
        cloud->rightTopTween = pieces[2];
        cloud->rightBottomTween = pieces[3];
        root->SetActive(true); // builds the time line
    }
    void TearDown() override { engine::SceneObject::DestroyImmediate(root); }

    // Compares exactly, so a run must end on its target positions and not merely near them.
    bool At(const std::array<engine::Vector3, 4>& where) const
    {
        for (size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i]->LocalPosition() != where[i])
                return false;
        return true;
    }
    bool Closed() const { return At({ kClosed, kClosed, kClosed, kClosed }); }
    bool Open() const { return At(kStarts); }
    std::function<void()> Record(const std::string& name)
    {
        // Closed() is evaluated when the callback fires, so "a closed" proves that the pieces had
        // arrived by then.
        return [this, name] { calls.push_back(name + (Closed() ? " closed" : " not closed")); };
    }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<engine::SceneObject> root;
    std::array<std::shared_ptr<engine::SceneObject>, 4> pieces;
    std::shared_ptr<Cloud> cloud;
    std::vector<std::string> calls;
};

}

TEST_F(CloudTest, ShowClosesInSevenTenthsThenCallsBackOnceAndHideOpens)
{
    cloud->Show(Record("a"));
    EXPECT_FALSE(cloud->isInit);
    EXPECT_TRUE(cloud->isPlaying);
    app.StepFor(0.6); // the last piece starts at 0.2 and takes 0.5
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Closed());
    app.StepFor(0.2);
    EXPECT_EQ(calls, (std::vector<std::string> { "a closed" }));
    EXPECT_FALSE(cloud->isPlaying);
    // The stored callback is released after use, so a later run cannot fire it again.
    EXPECT_FALSE(cloud->callBack);

    cloud->Hide();
    EXPECT_TRUE(cloud->isPlaying);
    app.StepFor(0.8);
    EXPECT_TRUE(Open());
    EXPECT_FALSE(cloud->isPlaying);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(CloudTest, HideBeforeTheFirstShowAndASecondShowWhileTheFirstWaitsAreIgnored)
{
    cloud->Hide();
    app.StepFor(0.8);
    EXPECT_FALSE(cloud->isPlaying);
    EXPECT_TRUE(Open());

    cloud->Show(Record("first"));
    app.StepFor(0.3);
    // Dropped rather than queued, since the first show still has its callback waiting; the 1.6
    // seconds below would be enough for another run to appear.
    cloud->Show(Record("second"));
    EXPECT_FALSE(cloud->willShow);
    app.StepFor(1.6);
    EXPECT_EQ(calls, (std::vector<std::string> { "first closed" }));
    EXPECT_TRUE(Closed());
}

TEST_F(CloudTest, HideWhileClosingOpensRightAfterTheCallback)
{
    cloud->Show(Record("a"));
    app.StepFor(0.3);
    cloud->Hide();
    EXPECT_TRUE(cloud->willHide);
    // 0.3 + 0.5 passes the 0.7 second mark: the closing has ended, its callback has run, and the
    // waiting hide has begun.
    app.StepFor(0.5);
    EXPECT_EQ(calls, (std::vector<std::string> { "a closed" }));
    EXPECT_FALSE(cloud->willHide);
    EXPECT_TRUE(cloud->isPlaying); // already on its way out
    app.StepFor(0.8);
    EXPECT_TRUE(Open());
    EXPECT_FALSE(cloud->isPlaying);
}

TEST_F(CloudTest, ShowWhileOpeningClosesAgainOnceOpen)
{
    cloud->Show(Record("a"));
    app.StepFor(0.8);
    cloud->Hide();
    app.StepFor(0.3);
    cloud->Show(Record("b"));
    EXPECT_TRUE(cloud->willShow);
    app.StepFor(0.5); // open again: the queued show starts
    EXPECT_FALSE(cloud->willShow);
    EXPECT_TRUE(cloud->isPlaying);
    // "b" must wait until the pieces are closed again, not just until its show starts.
    EXPECT_EQ(calls.size(), 1u);
    app.StepFor(0.8);
    EXPECT_EQ(calls, (std::vector<std::string> { "a closed", "b closed" }));
}

TEST_F(CloudTest, HideCallsOffAShowQueuedBehindTheOpening)
{
    cloud->Show(Record("a"));
    app.StepFor(0.8);
    cloud->Hide();
    app.StepFor(0.3);
    cloud->Show(Record("b"));
    // Clears the queued show, and its callback is never called. Two seconds would cover the rest
    // of the opening and a full closing.
    cloud->Hide();
    app.StepFor(2.0);
    EXPECT_EQ(calls, (std::vector<std::string> { "a closed" }));
    EXPECT_TRUE(Open());
    EXPECT_FALSE(cloud->isPlaying);
}
