/*
 * Checks the whole life of pooled objects: registering a template, prewarming, handing out, taking
 * back, culling and limits. Each test gets a fresh application with a manual clock, one pool and
 * one template, and time moves only when the test steps the application. A template has to be
 * registered under a name before that name can be spawned. A despawned object is switched off and
 * put back under the pool's own object, where a later spawn picks it up again.
 */
#include "tests/support/LogCapture.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {
// The application is declared first, so it exists before the pool is created and outlives it on
// the way down.
struct Pool : ::testing::Test {
    Application app { Clock::Mode::Manual };
    std::shared_ptr<SpawnPool> pool = SpawnPool::Create("Shapes");
    // The function builds an instance under the root it is given. The child named picture is what
    // the reuse test looks for to tell a built instance from a bare object.
    std::shared_ptr<Template> tile = std::make_shared<Template>(Template { "fogTile", [](const std::shared_ptr<SceneObject>& root) {
        SceneObject::Create("picture", root);
    } });
    void SetUp() override
    {
        // Half a second a frame, so a delay of 2 s takes four steps.
        app.GetClock().SetFrameLength(0.5);
        app.Step();
    }
};
}

TEST_F(Pool, FoundByNameAndTemplatesByName)
{
    EXPECT_EQ(PoolManager::Find("Shapes"), pool);
    EXPECT_EQ(PoolManager::Find("Other"), nullptr);
    EXPECT_FALSE(pool->HasTemplate("fogTile"));
    EXPECT_TRUE(pool->CreateTemplatePool("fogTile", tile));
    EXPECT_TRUE(pool->HasTemplate("fogTile"));
    LogCapture log;
    // A name can be registered once: the second attempt is refused. It and the unknown name in the
    // next call log one error each, which makes the two counted.
    EXPECT_FALSE(pool->CreateTemplatePool("fogTile", tile));
    EXPECT_EQ(pool->Spawn("unknown"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 2u);
}

TEST_F(Pool, PrewarmMakesIdleInstances)
{
    TemplatePoolSettings s;
    s.preloadAmount = 20;
    pool->CreateTemplatePool("fogTile", tile, s);
    // The instances exist as soon as the registration returns, with no step needed, and wait
    // inactive under the pool's object.
    EXPECT_EQ(pool->DespawnedCount("fogTile"), 20);
    EXPECT_EQ(pool->SpawnedCount("fogTile"), 0);
    EXPECT_EQ(pool->Object()->ChildCount(), 20);
    for (auto& child : pool->Object()->Children())
        EXPECT_FALSE(child->ActiveSelf());
}

TEST_F(Pool, DespawnedInstancesAreReused)
{
    pool->CreateTemplatePool("fogTile", tile);
    auto layer = SceneObject::Create("layer");
    auto a = pool->Spawn("fogTile", layer);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->ActiveInHierarchy());
    EXPECT_EQ(a->Parent(), layer.get());
    EXPECT_TRUE(a->Find("picture"));
    EXPECT_TRUE(pool->IsSpawned(a.get()));
    auto b = pool->Spawn("fogTile", layer);
    EXPECT_NE(a, b);
    EXPECT_EQ(pool->TotalCount("fogTile"), 2);

    EXPECT_TRUE(pool->Despawn(a));
    EXPECT_FALSE(pool->IsSpawned(a.get()));
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), pool->Object());
    // Only the returned instance is idle, so the pool has to choose it, and the total stays at 2.
    EXPECT_EQ(pool->Spawn("fogTile", layer), a); // the same object again
    EXPECT_EQ(pool->TotalCount("fogTile"), 2);

    LogCapture log;
    auto stranger = SceneObject::Create("stranger");
    EXPECT_FALSE(pool->Despawn(stranger));
    EXPECT_FALSE(pool->IsSpawned(stranger.get()));
    EXPECT_TRUE(log.Has(LogType::Warning, "not spawned"));
}

TEST_F(Pool, AnInstanceDestroyedWhileHandedOutIsNoLongerSpawned)
{
    pool->CreateTemplatePool("fogTile", tile);
    auto a = pool->Spawn("fogTile");
    auto b = pool->Spawn("fogTile");
    // The address is kept for lookup only; it is not dereferenced after the object is destroyed.
    const SceneObject* raw = a.get();
    SceneObject::DestroyImmediate(a);
    EXPECT_FALSE(pool->IsSpawned(raw));
    EXPECT_EQ(pool->SpawnedCount("fogTile"), 1);
    LogCapture log;
    EXPECT_FALSE(pool->Despawn(a));
    EXPECT_TRUE(pool->Despawn(b));
    EXPECT_EQ(pool->Spawn("fogTile"), b) << "the idle one, not a new one";
    // Drops this test's reference to the destroyed object, so that its memory can be freed and its
    // address used again by the objects below.
    a.reset();
    // Objects made now may take the destroyed one's place in memory: none counts as handed out.
    std::vector<std::shared_ptr<SceneObject>> strangers;
    for (int i = 0; i < 64; ++i)
        strangers.push_back(SceneObject::Create("stranger"));
    for (const auto& s : strangers)
        EXPECT_FALSE(pool->IsSpawned(s.get()));
}

TEST_F(Pool, IdleInstancesAboveTheCountAreCulledAfterTheDelay)
{
    TemplatePoolSettings s;
    s.preloadAmount = 0;
    s.cullDespawned = true;
    // The count covers handed out and idle instances together: the test ends at a total of 2 with
    // one of them still out.
    s.cullAbove = 2;
    s.cullDelay = 2;
    s.cullMaxPerPass = 2;
    pool->CreateTemplatePool("fogTile", tile, s);
    std::vector<std::shared_ptr<SceneObject>> out;
    for (int i = 0; i < 6; ++i)
        out.push_back(pool->Spawn("fogTile"));
    app.StepFrames(10);
    EXPECT_EQ(pool->TotalCount("fogTile"), 6); // nothing idle, nothing culled
    for (int i = 0; i < 5; ++i)
        pool->Despawn(out[static_cast<size_t>(i)]);
    app.Step();                                // the delay starts
    app.StepFrames(3);
    EXPECT_EQ(pool->TotalCount("fogTile"), 6); // 1.5 s: still waiting
    app.Step();
    EXPECT_EQ(pool->TotalCount("fogTile"), 4); // 2 s: one pass of two
    EXPECT_TRUE(out[0]->IsDestroyed());        // oldest idle first
    EXPECT_FALSE(out[5]->IsDestroyed());       // handed out: never culled
    // Four more frames are another 2 s and bring the second pass: 4 - 2 = 2, one handed out and
    // one idle. After that nothing is above the count.
    app.StepFrames(4);
    EXPECT_EQ(pool->TotalCount("fogTile"), 2);
    app.StepFrames(10);
    EXPECT_EQ(pool->TotalCount("fogTile"), 2);
    EXPECT_EQ(pool->SpawnedCount("fogTile"), 1);
}

TEST_F(Pool, LimitedPools)
{
    TemplatePoolSettings s;
    s.preloadAmount = 0;
    s.limitInstances = true;
    s.limitAmount = 2;
    pool->CreateTemplatePool("fogTile", tile, s);
    auto a = pool->Spawn("fogTile");
    auto b = pool->Spawn("fogTile");
    // Both places are taken and limitFIFO is off, so the pool gives null rather than a third
    // instance.
    EXPECT_EQ(pool->Spawn("fogTile"), nullptr);

    auto original = SceneObject::Create("marker");
    s.limitFIFO = true;
    // The settings still hold the limit of 2. The template here is a scene object instead of a
    // build function, and its copies carry its name with (Clone) added.
    pool->CreateTemplatePool("marker", original, s);
    auto m1 = pool->Spawn("marker");
    auto m2 = pool->Spawn("marker");
    EXPECT_EQ(m1->Name(), "marker(Clone)");
    EXPECT_EQ(pool->Spawn("marker"), m1); // the oldest taken back
    EXPECT_TRUE(pool->IsSpawned(m1.get()));
}

TEST_F(Pool, DestroyedPoolLeavesTheManager)
{
    // The fixture still holds the pool through its own pointer, so the null result shows that the
    // manager lets go when the pool's scene object is destroyed, not when the last reference goes.
    SceneObject::Destroy(pool->ObjectPtr());
    app.Step();
    EXPECT_EQ(PoolManager::Find("Shapes"), nullptr);
}
