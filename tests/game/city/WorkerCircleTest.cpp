// The round job timer of list rows: its fill either way, and a job bound with nothing
// left settled by the refresh at binding.
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "game/city/Worker.h"
#include "game/city/WorkerCircle.h"
#include <gtest/gtest.h>

namespace {

// Binds a job to a WorkerCircle and reads its sprite, label and active state straight after,
// without stepping a frame, so the values come from the refresh that SetWorker runs itself.
TEST(WorkerCircleTest, TheCircleFillsEitherWayAndHidesItselfForAJobWithNothingLeft)
{
    engine::Application app { engine::Clock::Mode::Manual };
    struct Case {
        const char* name;
        int32_t left;
        bool revert;
        bool shown;
        float fill;
        const char* time;
    };
    const Case cases[] = {
        { "a quarter done", 30, false, true, 0.25f, "00:00:30" },
        { "reversed: what is left", 30, true, true, 0.75f, "00:00:30" },
        { "nothing left when bound", 0, false, false, 0.5f, "before" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto object = engine::SceneObject::Create("row");
        auto view = object->AddComponent<WorkerCircle>();
        auto sprite = engine::SceneObject::Create("circle", object)->AddComponent<engine::UISprite>();
        // 0.5 and the text "before" are not what the timer would show for these jobs, so finding
        // them again means that a job with nothing left writes neither fill nor time.
        sprite->SetFillAmount(0.5f);
        auto label = engine::SceneObject::Create("lblTime", object)->AddComponent<engine::UILabel>();
        label->SetText("before");
        view->circle = sprite;
        view->lblTime = label;
        view->isRevert = c.revert;
        auto job = std::make_shared<ZRClient::Worker>();
        job->setStatus(WorkerStatus::BUSY);
        job->end_time = Settings::ServerTime() + c.left;
        // The job lasts 40 seconds, so with 30 left it is 10 / 40 = 0.25 done, and reversed it
        // shows the remaining 0.75.
        job->start_time = job->end_time - 40;
        job->resDuration = 40;
        view->SetWorker(job);
        EXPECT_EQ(object->ActiveSelf(), c.shown);
        // A row that hides itself must not keep its repeating refresh.
        EXPECT_EQ(view->IsInvoking("UpdateTime"), c.shown);
        EXPECT_FLOAT_EQ(sprite->FillAmount(), c.fill);
        EXPECT_EQ(label->Text(), c.time);
        engine::SceneObject::DestroyImmediate(object);
    }
}

}
