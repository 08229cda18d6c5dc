/*
 * Drives the loading screen from waking up to the main scene's activation. Awake and Start prepare
 * the widgets; after that, callers report steps, which add to one running percentage, and
 * LoadMainScene starts a coroutine that loads the next scene, held back while the first requests
 * go out. The widgets are weak references checked at each use, so a part missing from the scene is
 * passed over.
 */
#include "app/startup/StartUp.h"
#include "core/scene/StartUpObject.h"
#include "app/startup/DevLogin.h"
#include "app/startup/InitialRequests.h"
#include "app/startup/LoadingBG.h"
#include "app/startup/ProgressBar.h"
#include "app/startup/StartUpMediator.h"
#include "content/GDSVersionController.h"
#include "content/HardCodeSystem.h"
#include "content/LanguageManager.h"
#include "core/scene/ScreenInfo.h"
#include "core/time/Settings.h"
#include "core/logging/ZRLog.h"
#include "core/constants/ZRVersion.h"
#include "core/mvc/Facade.h"
#include "core/utils/RoundToInt.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/platform/SystemServices.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "ui/alert/Alert.h"
#include <fmt/format.h>
#include <array>
#include <exception>
#include <string>

namespace {
// For the log, so a run shows how far the start-up came.
constexpr std::array<std::string_view, LOADING_STEP_COUNT> STEP_NAMES { "CONNECT_LINESERVER", "VERIFY_LINESERVER",
    "CONNECT_GAMESERVER", "VERIFY_GAMESERVER", "VERIFY_PLAYER", "START_GAME_SERVER", "INIT_PLAYER_INFO", "INIT_ALLIANCE_INFO",
    "INIT_CITY_INFO", "INIT_TROOPS_INFO", "INIT_BUILDING_INFO", "INIT_JOB_INFO", "LOADING_OK" };

// Flips the object horizontally for right-to-left languages. The x scale is set to -1, not
// negated, so a second call leaves it mirrored.
void Mirror(engine::SceneObject* object)
{
    if (!object)
        return;
    auto s = object->LocalScale();
    object->SetLocalScale({ -1, s.y, s.z });
}

template <typename T>
engine::SceneObject* ObjectOf(const engine::Weak<T>& part)
{
    auto p = part.Get();
    return p ? p->Object() : nullptr;
}

SoundManager* Player()
{
    try {
        return &SoundManager::Instance();
    } catch (const std::exception& e) {
        ZRLog::PrintfWarning(std::string("loading music: ") + e.what());
        return nullptr;
    }
}
}

StartUp::StartUp()
    : TablesToDownload([] { return GDSVersionController::Instance().gds_download_count(); })
{
}

StartUp::~StartUp()
{
    // Another start-up object may have put itself here since, so only this object's own pointer is
    // cleared.
    if (instance == this)
        instance = nullptr;
}

void StartUp::Awake()
{
    instance = this;
    StartUpObject::object = Object() ? Object()->shared_from_this() : nullptr;
    if (auto panel = ObjectOf(alert))
        panel->SetActive(false);
    if (auto root = uiRoot.Get())
        ScreenInfo::SetRoot(root);
    if (LanguageManager::isGameLangRTL()) {
        Mirror(ObjectOf(progress));
        if (auto panel = ObjectOf(devLogin)) {
            Mirror(panel);
            auto p = panel->LocalPosition();
            panel->SetLocalPosition({ -72, p.y, p.z });
        }
    }
    engine::Log::SetEnabled(ZRVersion::IsDev());
    engine::SystemServices::SetNeverSleep(true);
}

void StartUp::Start()
{
    LayOut();
    ShowTip();
    auto panel = devLogin.Get();
    // The bar is hidden only while a development build waits on its login panel; OnDevLogin shows
    // it after the confirmation.
    if (auto bar = ObjectOf(progress))
        bar->SetActive(!ZRVersion::IsDev() || !panel);
    if (panel) {
        if (ZRVersion::IsDev()) {
            // The panel may keep this callback longer than the start-up object lives, so it holds
            // a weak pointer and also checks for an object destroyed but still referenced.
            std::weak_ptr<StartUp> weak = std::static_pointer_cast<StartUp>(shared_from_this());
            panel->Show([weak] {
                if (auto s = weak.lock(); s && !s->IsDestroyed())
                    s->OnDevLogin();
            });
        } else {
            panel->Hide();
        }
    }
    if (auto player = Player())
        sound = player->PlaySound(LOADING_MUSIC, LOADING_CHANNEL, 0, true);
}

void StartUp::LayOut()
{
    auto root = uiRoot.Get();
    // Both parts are placed from half the root's height below the origin: at a height of 640 the
    // bar stands at 53 - 320 = -267 and the tip at 70 - 320 = -250. Without a root, half is 0.
    const int half = (root ? root->ActiveHeight() : 0) / 2;
    if (auto bar = progress.Get())
        if (auto slider = bar->slider.Get(); slider && slider->Object())
            slider->Object()->SetLocalPosition({ 0, static_cast<float>(53 - half), 0 });
    if (auto tip = ObjectOf(loadingTip))
        tip->SetLocalPosition({ 0, static_cast<float>(70 - half), 0 });
}

void StartUp::ShowTip()
{
    auto tip = loadingTip.Get();
    if (!tip)
        return;
    // In the game language itself: a release build has no translation language yet here.
    const std::string key = std::string(TIP_PREFIX) + std::to_string(engine::Random::Range(1, TIP_COUNT + 1));
    tip->SetText(HardCodeSystem::instance().GetTranslation(LanguageManager::Code(LanguageManager::currentLanguage()), key));
}

void StartUp::Update()
{
    // The version corner is drawn anew every frame, as immediate-mode drawing is; its
    // text never changes.
    static const std::string corner = fmt::format("{0}({1})", ZRVersion::GAME_VERSION(), ZRVersion::BUILD_VERSION());
    engine::ImmediateGui::Label({ 2, 2, 70, 20 }, corner);
}

void StartUp::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void StartUp::OnDevLogin()
{
    if (auto bar = ObjectOf(progress))
        bar->SetActive(true);
    if (OnLoginHandler) {
        // A copy is called because the handler may lead to OnLoginHandler being cleared, as
        // StartUpMediator::OnRemove does, and that would destroy the function while it runs.
        auto handler = OnLoginHandler;
        handler(*this);
    }
}

void StartUp::SetCurrentLoadingStep(LoadingStep value)
{
    step = value;
    const auto index = static_cast<size_t>(value);
    ZRLog::Printf("loading step " + std::to_string(index) + (index < STEP_NAMES.size() ? " " + std::string(STEP_NAMES[index]) : std::string()));
    ProcessStep();
}

void StartUp::ProcessStep()
{
    // The share is added whichever step is reported, so a repeated step moves the bar again. Each
    // of the 13 steps adds 60 / 13, about 4.6.
    count += stepCount;
    ShowProgress();
    if (step == LoadingStep::LOADING_OK)
        if (auto bar = progress.Get())
            bar->OnComplete();
}

float StartUp::stepCount_dynamic()
{
    // -1 means not asked yet. The share is then kept, so a count that shrinks during the downloads
    // doesn't change it: with 8 tables each dynamic step adds 40 / 10 = 4, with none 40 / 2 = 20.
    if (_stepCount_dynamic == -1) {
        int32_t tables = TablesToDownload ? TablesToDownload() : 0;
        // A negative count from a confused controller must neither divide by zero nor go backwards.
        _stepCount_dynamic = 40.0f / static_cast<float>((tables > 0 ? tables : 0) + 2);
    }
    return _stepCount_dynamic;
}

void StartUp::ProcessDynamicStep()
{
    count += stepCount_dynamic();
    ShowProgress();
}

void StartUp::ShowProgress()
{
    // Only the shown value is rounded; count keeps its fraction, so rounding errors don't add up:
    // 4.62, 9.23 and 13.85 show as 5, 9 and 14.
    const int32_t shown = ZR::RoundToInt(count);
    ZRLog::Printf("loading " + std::to_string(shown) + "%");
    if (auto bar = progress.Get())
        bar->SetProgress(shown);
}

void StartUp::LoadMainScene()
{
    if (!IsActiveAndEnabled()) {
        ZRLog::PrintfError("main scene not loaded: the start-up object is inactive");
        return;
    }
    StartCoroutine(LoadMainSceneRoutine());
}

bool StartUp::Abandoned() const
{
    // A soft restart empties the facade while this object lives on until "Loading" is
    // loaded again.
    auto mediator = std::dynamic_pointer_cast<StartUpMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(StartUpMediator::NAME));
    // A mediator alone is not enough: after a restart the one registered may belong to another
    // start-up object.
    return !mediator || mediator->StartUp().get() != this;
}

engine::Routine StartUp::LoadMainSceneRoutine()
{
    auto* app = engine::Application::Current();
    if (!app)
        co_return;
    auto load = app->Scenes().LoadSceneAsync(std::string(MAIN_SCENE), engine::LoadSceneMode::Additive);
    if (!load) {
        ZRLog::PrintfError("main scene not loaded: no scene \"Main\"");
        co_return;
    }
    load->SetAllowSceneActivation(false);
    const auto& requests = InitialRequests::Steps();
    for (size_t i = 0; i < requests.size(); ++i) {
        // The first request goes out at once, the others a frame apart. A restart can fall into
        // any of these waits, so it is checked for before each request.
        if (i > 0)
            co_await engine::NextFrame();
        if (Abandoned())
            break;
        requests[i]();
    }
    co_await engine::NextFrame();
    // While the activation is held, the load is awaited by its progress; IsDone is awaited only
    // after the activation is allowed below.
    while (load->Progress() < 0.9f)
        co_await engine::NextFrame();
    if (Abandoned()) {
        // The restart's "Loading" waits behind this load; the game is not in play.
        ZRLog::Printf("main scene load given up: the game restarted");
    } else {
        if (sound)
            if (auto player = Player())
                player->StopSound(sound);
        // Comes before the activation, so code woken with the main scene finds InitDone already
        // set.
        SetCurrentLoadingStep(LoadingStep::LOADING_OK);
        Settings::InitDone = true;
    }
    // Needed on the abandoned path too: a load held for good would also hold up the restart's own.
    load->SetAllowSceneActivation(true);
    while (!load->IsDone())
        co_await engine::NextFrame();
    ZRLog::Printf("---- main scene active");
}
