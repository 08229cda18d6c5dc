/*
 * Sets up a frame, a quick window and a fixed server time, then gives tests the means to seed
 * quests, open the dialog and read its rows back. Kingdom, SeedTimed and QuestJob supply the data,
 * Open shows the dialog and stores it in view, and Rows, Cells, Enabled and ButtonText turn what
 * is on screen into plain values. Rows reads view, so Open has to succeed first. Frames and Wait
 * settle after each step, which lets requests be answered before the next frame.
 */
#pragma once
// The quest dialog on a real frame against the devserver: the real quest, city and player
// models, the quick window, and quests of both kinds seeded as the server sends them.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/quest/AllianceTaskItem.h"
#include "game/quest/TaskItem.h"
#include "game/quest/TaskRecommendItem.h"
#include "game/quest/TaskRewardItem.h"
#include "game/quest/TaskView.h"
#include "game/quest/TaskViewTemplates.h"
#include "net/records/TaskGDS.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/popup/QuickWindow.h"
#include <memory>
#include <string>
#include <vector>

namespace questtest {

// Server time in seconds, from which the tests take their offsets. It fits int32_t, whose limit is
// 2,147,483,647, with ample room for additions such as 3600.
constexpr int32_t TASK_NOW = 1'767'000'000;
constexpr std::string_view TASK_WINDOW = "taskview_dialog";

class TaskViewTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        FrameTemplates::Register();
        TaskViewTemplates::Register();
        ItemDialogTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        TaskViewTemplates::AddTo(*lib);
        ItemDialogTemplates::AddTo(*lib);
        // Stored under the path PrefabManager itself names, and before MakeFrame and the quick
        // window, which are built from these templates.
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<NetProxy>());
        MakeFrame();
        // The quick window has no parent here, so it goes into objects, the list that keeps it
        // alive for the test.
        objects.push_back(engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW))));
        Settle();
        Settings::SetServerTime(TASK_NOW);
        // An hour ahead, so the free refresh stays out of the way; a test about the countdown sets
        // its own time before it calls Open.
        tasks->refreshTime = TASK_NOW + 3600;
        app.Step();
    }
    void TearDown() override
    {
        // Scene objects go first, while the proxies and templates they may still use exist; the
        // shared resources are cleared last.
        DestroyObjects();
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // The data picks the tab as an int32_t, 2 being the personal one; without data the kingdom tab
    // opens. The result is null if the dialog did not come up, so callers assert it before reading
    // rows.
    std::shared_ptr<TaskView> Open(std::any data = {})
    {
        ZRFrameManager::Instance()->Show(std::string(TASK_WINDOW), "taskview_content", std::move(data), "popbigwindow");
        Settle();
        view = Current<TaskView>(TASK_WINDOW);
        return view;
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            app.Step();
            Settle();
        }
    }
    // Moves the clock on in tenths of a second, answering each frame's requests.
    void Wait(double seconds)
    {
        app.GetClock().SetFrameLength(0.1);
        // Adding 0.5 before the cast rounds to the nearest step: 1.4 seconds gives 14 steps even
        // if the product falls a hair below 14.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            app.Step();
            Settle();
        }
        // Without this, Frames calls that follow would go on moving the clock by tenths of a
        // second.
        app.GetClock().SetFrameLength(0);
    }
    int Count(int32_t code) const
    {
        // Counts over the whole record of sent requests, so a test that needs to start from zero
        // clears what the server received first.
        int n = 0;
        for (int32_t c : Sent())
            n += c == code;
        return n;
    }

    // A kingdom quest: its mission type, progress and goal; recommended with type 1.
    static ZRServer::ApiTaskVO Kingdom(int32_t id, int32_t missionType, int32_t count, int32_t goal, bool complete, bool recommended = false)
    {
        // Progress and completion are independent here: complete only sets the status, and count
        // is not compared with goal. A caller that wants a believable finished quest passes
        // matching numbers, such as 2 of 2 with true.
        ZRServer::ApiTaskVO t;
        t.id = id;
        t.type = recommended ? 1 : 0;
        t.count = count;
        t.status = complete ? 1 : 0;
        t.current_gds = std::make_shared<TaskGDS>();
        t.current_gds->mission_id = id;
        t.current_gds->mission_type = missionType;
        t.current_gds->type_target = 1;
        t.current_gds->count = goal;
        t.current_gds->reward_exp = 100;
        return t;
    }
    struct Timed {
        int32_t pos, mid, status;
        std::string rewards { "{{2,1,500,1}}" };
        int32_t limitHelp { 0 };
    };
    // The timed list of the type, its rows of grade 2 and kind type.
    void SeedTimed(int32_t type, const std::vector<Timed>& quests)
    {
        std::vector<ZRServer::ApiAllianceTaskVO> list;
        std::vector<ZRServer::GDSAllianceTaskVO> rows;
        // Builds the server records and their table rows side by side, tied by mid and row id, so
        // each quest needs a mid of its own. An empty vector seeds an empty list, which is how a
        // test gets the empty tab.
        for (const Timed& q : quests) {
            ZRServer::ApiAllianceTaskVO t;
            t.pos = q.pos;
            t.mid = q.mid;
            t.status = q.status;
            t.time = 900;
            t.reward_list = q.rewards;
            list.push_back(t);
            ZRServer::GDSAllianceTaskVO row;
            row.id = q.mid;
            row.limit_help = q.limitHelp;
            row.type = 2;
            row.main_type = type;
            rows.push_back(row);
        }
        tasks->initPlayerTimeTasks(list, rows, type);
    }
    // The time-quest job of the kind (80 + kind - 1), ending at end.
    void QuestJob(int32_t kind, int64_t id, int32_t end, int32_t forHelp = 0)
    {
        // Kind 2 gives worker type 81, the type named in the claim reply that closes such a job.
        // An end before TASK_NOW makes a job that has already run out, whose quest can be claimed
        // at once.
        auto job = Job(id, static_cast<WorkerType>(79 + kind), end);
        job.start_time = TASK_NOW - 100;
        job.for_help = forHelp;
        city->SeedWorker(job, false);
    }
    template <typename T>
    std::vector<std::shared_ptr<T>> Rows() const
    {
        // A row of another type becomes a null entry rather than being dropped, so indices match
        // itemList. The copies also keep rows alive after the view has removed them.
        std::vector<std::shared_ptr<T>> rows;
        for (const auto& r : view->itemList)
            rows.push_back(std::dynamic_pointer_cast<T>(r));
        return rows;
    }
    // The shown cells of a row: "sprite +amount" or "item +amount".
    static std::vector<std::string> Cells(const TaskExtendItem& row)
    {
        std::vector<std::string> out;
        for (const auto& w : row.rewardItems) {
            auto cell = w.Get();
            if (!cell || !cell->Object()->ActiveSelf())
                continue;
            // A cell draws either an item picture or a plain resource sprite. If the item picture
            // is shown the cell reads "item", because only the resource icon has its sprite name
            // reported.
            const bool item = Shown(cell->ico);
            out.push_back((item ? std::string("item") : cell->icoRes.Get()->SpriteName()) + " " + cell->number.Get()->Text());
        }
        return out;
    }
    // Also false when the row's button no longer exists, so a false does not prove that a disabled
    // button is on screen.
    static bool Enabled(const TaskExtendItem& row) { return row.button.Get() && row.button.Get()->IsEnabled(); }
    static std::string ButtonText(const TaskExtendItem& row) { return Text(row.buttonText); }

    std::shared_ptr<TaskView> view;
};

}
