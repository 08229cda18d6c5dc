/*
 * Handles the back key, polled in Update as Escape going up. After start-up the press is sent out
 * as a notification whose action is updateBackAgainQuit; before that, updateBackAgainQuit runs
 * directly. That method shares isPressEscape and pressTime with Update, which clears them when the
 * time for a second press runs out.
 */
#include "ui/backkey/BackButtonManager.h"
#include "content/I18n.h"
#include "core/time/Settings.h"
#include "core/mvc/Facade.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/SystemServices.h"
#include "ui/backkey/BackButtonNotication.h"
#include "ui/backkey/IQuitPromptPlatform.h"

void BackButtonManager::Awake()
{
    // A second instance destroys its own object and leaves the first in place.
    if (instance.Get() && instance.Get().get() != this) {
        engine::SceneObject::Destroy(ObjectPtr());
        return;
    }
    instance = std::static_pointer_cast<BackButtonManager>(shared_from_this());
    engine::SceneObject::DontDestroyOnLoad(ObjectPtr());
}

void BackButtonManager::Update()
{
    if (Settings::InitDone)
        updateBackButton();
    else if (engine::Input::GetKeyUp(engine::KeyCode::Escape))
        updateBackAgainQuit();
    // After a first press at 10.0 s, a press at 11.5 s quits; once a frame past 12.0 s has cleared
    // the flag, the next press counts as a first one again.
    if (isPressEscape && engine::Time::TimeSinceStart() - pressTime > QUIT_WINDOW_SECONDS) {
        isPressEscape = false;
        pressTime = 0;
    }
}

void BackButtonManager::updateBackButton()
{
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape))
        return;
    // Weak, so an action run after this object is gone does nothing.
    engine::Weak<BackButtonManager> me = std::static_pointer_cast<BackButtonManager>(shared_from_this());
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<BackButtonNotication>(BackButtonNotication::ANDROID_KEY_BACK, [me] {
        if (auto m = me.Get())
            m->updateBackAgainQuit();
    }));
}

void BackButtonManager::updateLoadingSceneBackButton()
{
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape))
        updateBackAgainQuit();
}

void BackButtonManager::updateBackAgainQuit()
{
    auto platform = Service<IQuitPromptPlatform>::Get();
    if (isPressEscape) {
        // Without a platform service the quit still happens; the first press just shows no toast.
        if (platform) {
            platform->SetAppRunning(false);
            platform->recycle();
        }
        engine::SystemServices::Quit();
        return;
    }
    pressTime = engine::Time::TimeSinceStart();
    isPressEscape = true;
    if (platform)
        platform->NativeShowToast(ZR::I18N::I18n::T("common.back.again.quit"), 0);
}

void BackButtonManager::OnApplicationPause(bool paused)
{
    if (auto platform = Service<IQuitPromptPlatform>::Get())
        platform->SetAppRunning(!paused);
}
