/*
 * Builds the "Loading" scene in code instead of from a scene asset. RegisterLoadingScene gives the
 * engine BuildLoadingScene as the builder; each load then makes a new "StartUp" root with the
 * background, banner, progress bar, tip and alert under it, while the process-wide objects are
 * made once and kept. The Build functions return the component that StartUp needs, and StartUp is
 * attached only when its fields are filled. Buttons are tied to their handlers by method name.
 */
#include "app/startup/LoadingScene.h"
#include "app/startup/DevLogin.h"
#include "app/startup/FPS.h"
#include "app/startup/LoadingAnimation.h"
#include "app/startup/LoadingBG.h"
#include "app/startup/ProgressBar.h"
#include "app/startup/StartUp.h"
#include "app/startup/StartUpMediator.h"
#include "content/sound/SoundManager.h"
#include "core/download/CoroutineSystem.h"
#include "core/constants/ZRVersion.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "platform/facade/SDKTrackerCallbacks.h"
#include "platform/native/FacebookCallbacks.h"
#include "platform/native/UploadSystem.h"
#include "ui/alert/Alert.h"
#include "ui/frame/TemplateParts.h"
#include <memory>
#include <string>

namespace {
using Obj = std::shared_ptr<engine::SceneObject>;

// Where the built-in sounds are among the resources.
constexpr std::string_view SOUND_ROOT = "Audio/";

using TemplateParts::Child;

// Made by the first load of the scene only; later loads (soft restarts) find them.
template <typename T>
std::shared_ptr<T> KeepOne(engine::SceneManager& scenes, const std::string& name)
{
    // The name is the only key, so each kept object needs its own. A null result means it is
    // already there, and the caller must leave its settings alone.
    if (scenes.KeptAcrossLoads().FindRoot(name))
        return nullptr;
    auto o = engine::SceneObject::Create(name);
    auto component = o->AddComponent<T>();
    engine::SceneObject::DontDestroyOnLoad(o);
    return component;
}

// The handler is passed as text, so the compiler cannot check it: renaming a method such as OnOK
// or DebugLogin means changing the string at the call too.
std::shared_ptr<engine::UIButton> Button(const Obj& parent, const std::string& name, const std::shared_ptr<engine::Component>& target,
                                         const std::string& method, engine::Vector3 at = {})
{
    auto button = Child(parent, name, at)->AddComponent<engine::UIButton>();
    engine::EventDelegate::Add(button->OnClick, engine::EventDelegate(target, method));
    return button;
}

std::shared_ptr<LoadingBG> BuildBackground(const Obj& root)
{
    auto bgObject = Child(root, "LoadingBG");
    auto bg = bgObject->AddComponent<LoadingBG>();
    auto texture = Child(bgObject, "bg")->AddComponent<engine::UITexture>();
    texture->SetAnchor(root);
    bg->bg = texture;
    // Both logos are made alike and at the same place; LoadingBG::AdjustPosition later leaves one
    // of the two active.
    for (const char* name : { "logo", "logo1" }) {
        auto logo = Child(bgObject, name, { 0, 200, 0 });
        auto widget = logo->AddComponent<engine::UITexture>();
        // Full width and 0.3223 of the height cuts out one logo of the texture. The y of 0 is
        // provisional: setLogos moves the logo that is shown and keeps this width and height.
        widget->SetUVRect({ 0, 0, 1, 0.3223f });
        (std::string(name) == "logo" ? bg->logo : bg->logo1) = logo;
    }
    return bg;
}

void BuildBanner(const Obj& root)
{
    auto banner = Child(root, "LoadingAnimation");
    auto animation = banner->AddComponent<LoadingAnimation>();
    // Objects are named from the same table that LoadingAnimation::Start searches, so a part added
    // there gets its mesh object here and its name is found.
    for (auto name : LoadingAnimation::TEXTURE_NAMES) {
        auto renderer = Child(banner, std::string(name))->AddComponent<engine::MeshRenderer>();
        // Each part needs a material of its own, because Start writes a different texture scale
        // and offset into each; with one shared material the last part's region would apply to
        // all.
        renderer->SetSharedMaterial(engine::Material::Create("Unlit/Transparent"));
        animation->meshRenderers.emplace_back(renderer);
    }
}

std::shared_ptr<ProgressBar> BuildProgressBar(const Obj& root)
{
    auto barObject = Child(root, "ProgressBar");
    auto bar = barObject->AddComponent<ProgressBar>();
    auto sliderObject = Child(barObject, "slider");
    auto slider = sliderObject->AddComponent<engine::UISlider>();
    slider->Foreground = std::static_pointer_cast<engine::UIWidget>(Child(sliderObject, "foreground")->AddComponent<engine::UISprite>());
    bar->slider = slider;
    // Placed under the slider, so it moves and hides with it; ProgressBar::Start switches it on
    // for Chinese only.
    bar->zhip = Child(sliderObject, "zhip");
    return bar;
}

std::shared_ptr<Alert> BuildAlert(const Obj& root)
{
    auto panel = Child(root, "Alert");
    auto alert = panel->AddComponent<Alert>();
    alert->red = Child(panel, "red")->AddComponent<engine::UISprite>();
    alert->normal = Child(panel, "normal")->AddComponent<engine::UISprite>();
    alert->titleBg = Child(panel, "titleBg", { 0, 150, 0 })->AddComponent<engine::UISprite>();
    alert->lblTitle = Child(panel, "lblTitle", { 0, 150, 0 })->AddComponent<engine::UILabel>();
    alert->lblContent = Child(panel, "lblContent")->AddComponent<engine::UILabel>();
    auto ok = Button(panel, "btnOk", alert, "OnOK", { 0, -200, 0 });
    alert->btnOk = ok;
    // The labels are children of their buttons, so hiding or moving a button takes its text along.
    alert->lblOK = Child(ok->ObjectPtr(), "label")->AddComponent<engine::UILabel>();
    auto cancel = Button(panel, "btnCanel", alert, "OnCancel", { 116, -200, 0 });
    alert->btnCanel = cancel;
    alert->lblCancel = Child(cancel->ObjectPtr(), "label")->AddComponent<engine::UILabel>();
    return alert;
}

// The panel's input widgets are handed to DevLogin as fields, but its buttons are not: they reach
// it only through the method names given here.
std::shared_ptr<DevLogin> BuildDevLogin(const Obj& root)
{
    auto panel = Child(root, "DevLogin");
    auto login = panel->AddComponent<DevLogin>();
    login->popServer = Child(panel, "popServer", { 0, 150, 0 })->AddComponent<engine::UIPopupList>();
    login->lblName = Child(panel, "lblName", { 0, 90, 0 })->AddComponent<engine::UIInput>();
    login->lblUser = Child(panel, "lblUser", { 0, 30, 0 })->AddComponent<engine::UIInput>();
    login->popLan = Child(panel, "popLan", { 0, -30, 0 })->AddComponent<engine::UIPopupList>();
    login->localGDS = Child(panel, "localGDS", { -150, -90, 0 })->AddComponent<engine::UIToggle>();
    login->skipFTE = Child(panel, "skipFTE", { 150, -90, 0 })->AddComponent<engine::UIToggle>();
    Button(panel, "btnLogin", login, "DebugLogin", { 0, -160, 0 });
    Button(panel, "btnClearCache", login, "ClearCache", { -300, -230, 0 });
    Button(panel, "btnClearGDS", login, "ClearGDS", { -100, -230, 0 });
    Button(panel, "btnClearBundle", login, "ClearBundle", { 100, -230, 0 });
    Button(panel, "btnClearDB", login, "ClearDB", { 300, -230, 0 });
    return login;
}

void BuildLoadingScene(engine::Scene&)
{
    auto* app = engine::Application::Current();
    // Without a running application there is no scene manager to keep objects in, so nothing at
    // all is built.
    if (!app)
        return;
    KeepOne<CoroutineSystem>(app->Scenes(), "CoroutineSystem");
    // The native SDKs' receivers exist before the start-up macro signs in.
    KeepOne<SDKTrackerCallbacks>(app->Scenes(), "SDKTrackerCallbacks");
    KeepOne<FacebookCallbacks>(app->Scenes(), "FacebookCallbacks");
    KeepOne<UploadSystem>(app->Scenes(), "UploadSystem");
    // The root path is set only on the load that creates the player; on later loads KeepOne
    // returns null and the player keeps its path.
    if (auto player = KeepOne<SoundManager>(app->Scenes(), "SoundManager"))
        player->SoundLocationRootPath = std::string(SOUND_ROOT);

    auto root = engine::SceneObject::Create("StartUp");
    auto uiRoot = root->AddComponent<engine::UIRoot>();
    root->AddComponent<engine::UIPanel>();
    auto bg = BuildBackground(root);
    BuildBanner(root);
    auto bar = BuildProgressBar(root);
    auto tip = Child(root, "tip")->AddComponent<engine::UILabel>();
    auto alert = BuildAlert(root);
    // Outside development builds the panel is not created, and StartUp's devLogin stays unset.
    auto login = ZRVersion::IsDev() ? BuildDevLogin(root) : nullptr;

    // The parts exist before the start-up object wakes, and it wakes before its mediator
    // is registered.
    auto startUp = std::make_shared<StartUp>();
    startUp->uiRoot = uiRoot;
    startUp->loadingBG = bg;
    startUp->loadingTip = tip;
    startUp->progress = bar;
    startUp->alert = alert;
    if (login)
        startUp->devLogin = login;
    // Attached by hand rather than with AddComponent, which would hand the component back only
    // once it is on the object, too late to fill its fields first.
    root->Attach(startUp);
    root->AddComponent<FPS>();
    root->AddComponent<__RegisterMediator>();
}
}

void RegisterLoadingScene()
{
    // A static local is initialised once, so repeated calls pair StartUp with its mediator a
    // single time. The pairing is made before the builder is registered, so it is in place
    // whenever the scene is built.
    static const bool attribute = ZR::MVC::RegisterAttribute::Register<StartUp, StartUpMediator>();
    (void)attribute;
    const std::string name(LOADING_SCENE_NAME);
    // A second call finds the name taken and leaves the first builder in place.
    if (!engine::SceneManager::IsRegistered(name))
        engine::SceneManager::Register(name, BuildLoadingScene);
}
