#include "game/mainscene/MainScene.h"
#include "game/purchase/AmazonSNSManager.h"
#include "game/mainscene/MainGame.h"
#include "core/time/HeartBeatProxy.h"
#include "core/mvc/__RegisterMediator.h"
#include "game/quest/QuestTutorialMonitor.h"
#include "game/quest/SmallFTEMonitor.h"
#include "engine/Resources.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/render/ParticleSystem.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/dragon/DragonProxy.h"
#include "game/events/loginchest/ActivityLoginProxy.h"
#include "game/events/wishtree/WishTreeTemplates.h"
#include "game/hud/MenuList.h"
#include "game/hud/MenuListTemplate.h"
#include "game/march/MapFogProxy.h"
#include "game/quest/TutorialTemplates.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UICamera.h"
#include "engine/Layers.h"
#include "game/city/CitySceneTemplate.h"
#include "game/map/MapSceneTemplate.h"
#include "game/war/WorldListTemplate.h"
#include "game/hud/Chrome.h"
#include "game/hud/FloatingTemplate.h"
#include "game/hud/LevelUpCollectEffect.h"
#include "game/hud/effects/FlyEffectTemplates.h"
#include "game/hud/HudRegionTemplates.h"
#include "game/hud/HudTemplates.h"
#include "game/hud/ZRResource.h"
#include "net/transport/SocketProxy.h"
#include "ui/depth/WindowManager.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/ZRFrame.h"
#include "ui/popup/QuickWindow.h"
#include "ui/popup/TopWindow.h"
#include "ui/screen/ZRScreen.h"
#include <string>

namespace {

constexpr engine::Vector3 UI_ROOT_AT { 0, 1000, 0 };

// A tick step of a proxy; skipped while it is not registered.
template <typename P>
void Each(const std::shared_ptr<P>& proxy, void (P::*step)())
{
    if (proxy)
        ((*proxy).*step)();
}

std::shared_ptr<engine::SceneObject> FromTemplate(std::string_view path, const std::shared_ptr<engine::SceneObject>& parent = nullptr)
{
    auto built = engine::Resources::LoadTemplate(std::string(path));
    return built ? engine::SceneObject::Instantiate(*built, parent) : nullptr;
}

// The dialog frame over the screen layer, from their built-in templates, under the UI root
// whose camera shows them; nothing when those are not registered.
std::shared_ptr<ZRFrame> BuildFrame(const std::shared_ptr<engine::SceneObject>& uiRoot)
{
    if (!engine::Resources::LoadTemplate(std::string(FrameTemplates::FRAME)))
        return nullptr;
    // Process-wide: it outlives the scene.
    if (!WindowManager::Find())
        engine::SceneObject::Create("WindowManager")->AddComponent<WindowManager>();
    auto screenObject = FromTemplate(FrameTemplates::SCREEN, uiRoot);
    // Put together asleep, so that its mediator registers with the parts in place.
    auto holder = engine::SceneObject::Create("assembling");
    holder->SetActive(false);
    // On the interface's layer, which the frame and every window made in it take.
    holder->SetLayer(uiRoot->Layer());
    auto frameObject = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::FRAME)), holder);
    auto frame = frameObject->GetComponent<ZRFrame>();
    if (frame) {
        if (screenObject)
            frame->screen = screenObject->GetComponent<ZRScreen>();
        frame->top = engine::SceneObject::Create("top", frameObject)->AddComponent<engine::UIPanel>();
        frame->topright = engine::SceneObject::Create("topright", frameObject)->AddComponent<engine::UIPanel>();
        frameObject->SetParent(uiRoot, false);
    }
    engine::SceneObject::DestroyImmediate(holder);
    // The slide-in window above the dialogs (speed-ups, the tutorial's speech box), on the UI
    // root like them: at the world origin it stood in the middle of the city.
    if (!QuickWindow::instance)
        FromTemplate(FrameTemplates::QUICK_WINDOW, uiRoot);
    // The popup above the dialogs that the compose panels and the item windows open in.
    if (!TopWindow::instance)
        FromTemplate(FrameTemplates::TOP_WINDOW, uiRoot);
    return frame;
}

}

void BuildMainScene()
{
    auto root = engine::SceneObject::Create("MainGame");
    auto game = root->AddComponent<MainGame>();

    auto uiRoot = engine::SceneObject::Create("UI Root");
    // Apart from the city and the map, so that the rays of the one never reach the other.
    uiRoot->SetPosition(UI_ROOT_AT);
    uiRoot->SetLayer(engine::Layers::UI);
    uiRoot->AddComponent<engine::UIRoot>();
    // The toolkit's event system: taps and drags reach the HUD's and the dialogs' widgets.
    auto eventCamera = engine::SceneObject::Create("Camera", uiRoot);
    eventCamera->SetLayer(engine::Layers::UI);
    eventCamera->AddComponent<engine::UICamera>();
    auto hud = engine::SceneObject::Create("Chrome", uiRoot);
    auto chrome = hud->AddComponent<Chrome>();
    game->chrome = chrome;
    FlyEffectTemplates::Attach(*chrome);
    WishTreeTemplates::Attach(*chrome);
    chrome->floating = FloatingTemplate::Build(hud, chrome->levelUpCollectEffect.Get());
    chrome->resource = HudTemplates::BuildResourceBar(hud);
    chrome->gold = HudTemplates::BuildGold(hud);
    chrome->avatar = HudTemplates::BuildAvatar(hud);
    chrome->leftLayout = HudTemplates::BuildLeftButtonList(hud);
    chrome->sceneSwitch = HudTemplates::BuildSceneSwitch(hud);
    HudRegionTemplates::BuildRegions(*chrome, hud);
    // A mediator registers inside AddComponent and reads its view's parts right then, so
    // each view gets its mediator only once its parts are set.
    hud->AddComponent<__RegisterMediator>();
    game->frame = BuildFrame(uiRoot);

    game->touch = std::make_shared<engine::TapRecognizer>();
    engine::GestureRecognizer::Install(game->touch);
    auto hit = engine::SceneObject::Create("hitEffect", root);
    // Off before the system is added: it would play on its first enable.
    hit->SetActive(false);
    auto particles = hit->AddComponent<engine::ParticleSystem>();
    particles->SetPlayOnAwake(false);
    particles->SetLoop(false);
    game->hitEffect = particles;
    game->currentMenuList = MenuListTemplate::Instantiate(uiRoot, MenuList::IN_WHERE::IN_CITY);
    game->city = CitySceneTemplate::Build(root, game->currentMenuList.Get());
    game->map = MapSceneTemplate::Build(root, uiRoot);
    game->worldList = WorldListTemplate::Build(uiRoot);
    // Last, over the HUD; hidden until a tutorial shows a step.
    TutorialTemplates::BuildView(uiRoot);
    // Off until the last staged start-up call switches them on.
    auto questMonitor = engine::SceneObject::Create("questMonitor", root);
    questMonitor->SetActive(false);
    questMonitor->AddComponent<QuestTutorialMonitor>();
    questMonitor->AddComponent<__RegisterMediator>()->IsDestroyOnDisable = true;
    game->questMonitor = questMonitor;
    auto smallFteMonitor = engine::SceneObject::Create("smallFteMonitor", root);
    smallFteMonitor->SetActive(false);
    smallFteMonitor->AddComponent<SmallFTEMonitor>();
    smallFteMonitor->AddComponent<__RegisterMediator>()->IsDestroyOnDisable = true;
    game->smallFteMonitor = smallFteMonitor;
    root->AddComponent<__RegisterMediator>();
    // Outlives the scene; a reload's second one removes itself after asking the switches.
    engine::SceneObject::Create("AmazonSNSManager")->AddComponent<AmazonSNSManager>();
}

void RegisterMainScene()
{
    engine::SceneManager::Register("Main", [](engine::Scene&) { BuildMainScene(); });
    HeartBeatProxy::CheckResources = [] { Each(CityProxy::Instance(), &CityProxy::CheckResources); };
    HeartBeatProxy::CheckWorkers = [] { Each(CityProxy::Instance(), &CityProxy::CheckWorkers); };
    HeartBeatProxy::CheckDefense = [] { Each(CityProxy::Instance(), &CityProxy::CheckDefense); };
    HeartBeatProxy::CheckNetSignal = [] { Each(SocketProxy::Instance(), &SocketProxy::CheckNetSignal); };
    HeartBeatProxy::UpdatePoint = [] { Each(MapFogProxy::Instance(), &MapFogProxy::UpdatePoint); };
    HeartBeatProxy::CheckViewPointsExpiration = [] { Each(MapFogProxy::Instance(), &MapFogProxy::CheckViewPointsExpiration); };

    ResetDataSystem::CheckResetTime = [] { Each(ActivityLoginProxy::Instance(), &ActivityLoginProxy::CheckResetTime); };
    ResetDataSystem::OnGetWishInfo = [] { Each(NetProxy::Instance(), &NetProxy::OnGetWishInfo); };
    ResetDataSystem::GetCaveMonsterInfo = [] {
        if (auto net = NetProxy::Instance())
            net->GetCaveMonsterInfo(0);
    };
    ResetDataSystem::OnDailyIapList = [] {
        if (auto net = NetProxy::Instance())
            net->OnDailyIapList();
    };
    ResetDataSystem::GetDragonInfo = [] {
        if (auto dragons = DragonProxy::Instance())
            dragons->GetDragonInfo();
    };
}
