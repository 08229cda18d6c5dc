/*
 * Runs the main scene's object from its publication in Awake to its withdrawal in OnDestroy. Start
 * queues timed calls by name; the method table maps each name to one template instance, which runs
 * the kStages entry of the same index. Logged errors go from the log listener, on the writing
 * thread, through the main queue to ShowFatalAlert, while the thread-local s_alerting stops an
 * alert from raising another. Proxies are fetched and null-checked at the moment of use, and
 * callbacks hold weak references, because either may be gone by then.
 */
#include "game/mainscene/MainGame.h"
#include "content/GameConfigValue.h"
#include "game/mainscene/MainGameMediator.h"
#include "core/scene/StartUpObject.h"
#include "content/GDSManager.h"
#include "content/GameConfigGDS.h"
#include "content/bundles/AssetBundleProxy.h"
#include "content/bundles/VersionManager.h"
#include "content/csv/CsvConvert.h"
#include "core/mvc/DefaultNotication.h"
#include "core/logging/ZRLog.h"
#include "core/constants/ZRVersion.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/services/IZRAlert.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/MainThread.h"
#include "net/transport/NetRTS.h"
#include "net/transport/ZRNet.h"
#include "platform/native/ZRAmazon.h"
#include "platform/native/ZRGoogle.h"
#include "platform/native/ZRHuawei.h"
#include "platform/facade/ZRPlatform.h"
#include "platform/native/ZRPormel.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/alliance/AllianceTipProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/City.h"
#include "game/city/TouchCamera.h"
#include "game/dragon/DragonProxy.h"
#include "game/equip/RuneProxy.h"
#include "game/events/loginchest/ActivityLoginProxy.h"
#include "game/hud/Chrome.h"
#include "game/hud/RightButtonList.h"
#include "game/map/Map.h"
#include "game/march/MapFogProxy.h"
#include "game/march/MapMerchantProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/social/chat/BlockListProxy.h"
#include "game/social/mail/MessageProxy.h"
#include "game/war/ThroneBattleProxy.h"
#include "net/transport/NetAPI.h"
#include <array>
#include <chrono>
#include <exception>

namespace {

// The bool exists only so that the registration runs during static initialisation, without a call
// from elsewhere.
const bool registered = ZR::MVC::RegisterAttribute::Register<MainGame, MainGameMediator>();

using Stage = void (*)(MainGame&);

// An id of 0 or below counts as no alliance, and so does an absent player proxy.
bool InAlliance()
{
    auto player = PlayerProxy::Instance();
    return player && player->allianceID() > 0;
}

// What each staged call does, in order.
const std::array<Stage, MainGame::COMMAND_COUNT_MAX> kStages {
    [](MainGame&) {
        ZRPlatform::Instance()->EntranceSceneHandler();
        if (auto net = NetProxy::Instance())
            net->ReceiveServerBroadCast(NetAPI::GAME_SERVER);
        ZRPlatform::Instance()->ReceivePaymentRefresh();
    },
    [](MainGame&) {
        if (auto mail = MessageProxy::Instance())
            mail->RequestMessages();
    },
    [](MainGame&) {
        ZRAmazon::SignIn(false);
        ZRGoogle::SignIn();
        ZRPormel::setEnterSence(true);
        ZRPormel::showFloatView();
        ZRHuawei::showFloatView();
        ZRHuawei::upLoadUserGameDataStartGame();
    },
    [](MainGame&) {
        if (auto fog = MapFogProxy::Instance())
            fog->InitViewpoints();
    },
    [](MainGame&) {
        if (auto net = NetProxy::Instance())
            net->GetPlayerEvaGift();
    },
    [](MainGame&) {
        if (auto chests = ActivityLoginProxy::Instance())
            chests->GetLoginChestList();
    },
    [](MainGame&) {
        if (auto net = NetProxy::Instance()) {
            net->GetCrossServerList(false);
            net->OnGetActivityList();
        }
    },
    [](MainGame&) {
        // Both proxies are needed, since the player's id is an argument of the request; if either
        // is absent the stage sends nothing.
        auto blocks = BlockListProxy::Instance();
        auto player = PlayerProxy::Instance();
        if (blocks && player)
            blocks->OnGetBlackList(1, 0, player->playerId());
    },
    [](MainGame&) {
        if (auto net = NetProxy::Instance())
            net->OnGetChatCache(-1);
    },
    [](MainGame&) {
        // Membership is tested when the stage runs, about 0.66 s after Start, not when it is
        // scheduled.
        if (!InAlliance())
            return;
        if (auto tips = AllianceTipProxy::Instance())
            tips->GetTipList();
    },
    [](MainGame&) {
        if (auto net = NetProxy::Instance())
            net->GetCaveMonsterInfo(0);
    },
    [](MainGame&) {
        if (!InAlliance())
            return;
        if (auto net = NetProxy::Instance())
            net->OnGetHallofwarRallyList();
        if (auto research = AllianceResearchProxy::Instance())
            research->refreshAllianceResearch();
    },
    [](MainGame&) {
        // The second request goes out only from the first one's callback, which keeps the two in
        // order. The proxy is looked up again there because it may have gone in the meantime.
        if (auto net = NetProxy::Instance())
            net->OnEquipmentList([] {
                if (auto again = NetProxy::Instance())
                    again->OnEquipmentOnList();
            });
    },
    [](MainGame& game) {
        if (auto merchants = MapMerchantProxy::Instance())
            merchants->GetMerchantItemListInCity(true);
        // The flag call is not tied to a callback; it follows as soon as the request call returns.
        // Either weak reference may be empty, and then it is skipped.
        auto city = game.city.Get();
        if (auto ui = city ? city->cityUI.Get() : nullptr)
            ui->ShowMerchantPeddlerFlag();
    },
    [](MainGame& game) {
        auto dragons = DragonProxy::Instance();
        if (!dragons)
            return;
        // The callback takes a copy of the weak city reference, not the game reference, which
        // would dangle if the main object were destroyed before the callback runs.
        dragons->GetDragonInfo([city = game.city] {
            auto dragons = DragonProxy::Instance();
            auto shown = city.Get();
            if (!dragons || !shown)
                return;
            const auto dragon = dragons->getDefaultDragon();
            shown->ShowDragon(dragon);
            shown->ShowDragonGift(dragon);
        });
    },
    [](MainGame& game) {
        if (auto runes = RuneProxy::Instance())
            runes->AddEffect();
        // The monitors come on in the last stage, about 1.06 s after Start (16 times 0.066),
        // behind the other staged requests.
        if (auto monitor = game.questMonitor.Get())
            monitor->SetActive(true);
        if (auto monitor = game.smallFteMonitor.Get())
            monitor->SetActive(true);
    },
};

// The result must match a name in the method table exactly: stage 3 gives
// "MainSceneLoadedCommand_3".
std::string StageName(int stage) { return "MainSceneLoadedCommand_" + std::to_string(stage); }

}

// The calling thread opens an alert while this lives; scopes nest.
struct MainGame::AlertingScope {
    // Restoring the earlier value instead of false is what lets scopes nest: an inner scope that
    // finds true leaves true behind, so the outer one stays in force.
    const bool was { s_alerting };
    AlertingScope() { s_alerting = true; }
    ~AlertingScope() { s_alerting = was; }
    AlertingScope(const AlertingScope&) = delete;
    AlertingScope& operator=(const AlertingScope&) = delete;
};

template <int Stage>
void MainGame::MainSceneLoadedCommand()
{
    // The array is sized by COMMAND_COUNT_MAX, so an entry left out of its list would still
    // compile and leave a null pointer to be called here.
    kStages[Stage](*this);
}

const engine::MethodTable& MainGame::Methods() const
{
// The index becomes both the name's suffix and the template argument: ZR_STAGE(3) pairs
// "MainSceneLoadedCommand_3" with MainSceneLoadedCommand<3>. Raising COMMAND_COUNT_MAX needs a
// further entry in the list below, or Start schedules a name the table lacks.
#define ZR_STAGE(i) { "MainSceneLoadedCommand_" #i, &MainGame::MainSceneLoadedCommand<i> }
    static const engine::MethodTable t = engine::MethodTable::Of<MainGame>(engine::Component::Methods(),
        { ZR_STAGE(0), ZR_STAGE(1), ZR_STAGE(2), ZR_STAGE(3), ZR_STAGE(4), ZR_STAGE(5), ZR_STAGE(6), ZR_STAGE(7), ZR_STAGE(8), ZR_STAGE(9),
            ZR_STAGE(10), ZR_STAGE(11), ZR_STAGE(12), ZR_STAGE(13), ZR_STAGE(14), ZR_STAGE(15) });
#undef ZR_STAGE
    return t;
}

void MainGame::Awake()
{
    // Needs an object already owned by a shared pointer, so it cannot move to the constructor.
    _instance = std::static_pointer_cast<MainGame>(shared_from_this());
    // Its destruction removes the start-up mediator and its two commands.
    if (auto object = StartUpObject::object.Get())
        engine::SceneObject::Destroy(object);
    ShowMonitors(false);
}

void MainGame::SubscribeTap()
{
    if (!touch)
        return;
    // The handler holds a weak pointer because this object owns the recogniser: a strong one would
    // close a cycle and keep both alive. Assigning OnTap replaces the previous handler, so
    // subscribing from both OnEnable and Start still plays one effect per tap.
    std::weak_ptr<engine::Component> me = weak_from_this();
    touch->OnTap = [me](engine::Vector2 at) {
        if (auto game = std::static_pointer_cast<MainGame>(me.lock()); game && !game->IsDestroyed())
            game->OnTap(at);
    };
}

void MainGame::OnEnable()
{
    SubscribeTap();
    // A listener still in place is kept; a second one would open two alerts for one error.
    if (m_logListener)
        return;
    std::weak_ptr<engine::Component> self = weak_from_this();
    // Any thread; the alert opens on the main thread.
    m_logListener = engine::Log::OnMessageThreaded([self](const std::string&, const std::string& stack, engine::LogType type) {
        if (type != engine::LogType::Error && type != engine::LogType::Exception)
            return;
        // The flag has to be read here, on the thread that logs. Inside the posted task it would
        // be the main thread's flag, read after the scope that set it may have ended.
        if (s_alerting)
            return;
        // The stack is copied into the task, as the reference need not outlive this call.
        engine::MainQueue().Post([self, stack, type] {
            if (auto me = std::static_pointer_cast<MainGame>(self.lock()); me && !me->IsDestroyed())
                me->OnLogMessage(stack, type);
        });
    });
}

void MainGame::OnDisable()
{
    if (touch)
        touch->OnTap = nullptr;
    if (m_logListener)
        engine::Log::Remove(*m_logListener);
    // OnEnable registers again only when this is empty.
    m_logListener.reset();
}

void MainGame::OnDestroy()
{
    // Harmless if the object was already disabled: the handler is then null and the listener id
    // empty.
    OnDisable();
    if (touch)
        engine::GestureRecognizer::Remove(touch);
    // Clears the reference only if it still names this object. When a new main object has
    // published itself in Awake before the old one goes, the new one stays reachable.
    if (_instance.Get().get() == this)
        _instance.Reset();
}

void MainGame::Start()
{
    // The builder hands the recogniser over after the first enable.
    SubscribeTap();
    DefaultNotication::Send(DefaultNotication::CITY_COMMAND);
    // The delays add up in single precision, as the schedule always has.
    float delay = 0;
    // Stage 0 is due at about 0.066 s, stage 1 at 0.132 s and so on, so the requests do not all
    // leave in one frame.
    for (int stage = 0; stage < COMMAND_COUNT_MAX; ++stage) {
        delay += COMMAND_INTERVAL;
        Invoke(StageName(stage), delay);
    }
    if (PlayerProxy::FTEComplete())
        RequestFirstFrame();
    ZR::AssetBundles::VersionManager::Instance().BackgroundLoad();
}

void MainGame::RequestFirstFrame()
{
    auto net = NetProxy::Instance();
    // Without the net proxy the throne request below is skipped too, although it uses another
    // proxy.
    if (!net)
        return;
    // The callback holds the HUD weakly; if that is gone, neither the button refresh nor the login
    // dialog follows.
    net->OnIapList([hud = chrome] {
        auto shown = hud.Get();
        if (!shown)
            return;
        if (auto buttons = shown->rightLayout.Get())
            buttons->OnIapChange();
        shown->Invoke("ShowLoginDialog", SHOW_LOGIN_DIALOG_DELAY);
    }, {}, 0, 0);
    net->OnGetWaterTowerMarchInfo();
    if (auto throne = ThroneBattleProxy::Instance())
        throne->GetThroneInfo([] { DefaultNotication::Send(DefaultNotication::THRONE_STATE_CHANGE); });
}

void MainGame::OnTap(engine::Vector2 screenPosition)
{
    auto effect = hitEffect.Get();
    auto* object = effect ? effect->Object() : nullptr;
    if (!object)
        return;
    object->SetActive(true);
    auto shownCity = city.Get();
    // The active city object decides, not the scene state, and the same answer picks the camera
    // and the effect's size.
    const bool inCity = shownCity && shownCity->Object() && shownCity->Object()->ActiveInHierarchy();
    std::shared_ptr<engine::Camera> camera;
    if (inCity)
        camera = TouchCamera::cachedCamera.Get();
    else if (auto shownMap = map.Get())
        camera = shownMap->mapCamera.Get();
    effect->SetStartSize(inCity ? CITY_HIT_SIZE : MAP_HIT_SIZE);
    // Without a camera the effect still plays, at the position it had before.
    if (camera) {
        const engine::Vector3 world = camera->ScreenToWorldPoint({ screenPosition.x, screenPosition.y, 0 });
        // Only x and z come from the tap; the height is fixed at HIT_HEIGHT.
        object->SetPosition({ world.x, HIT_HEIGHT, world.z });
    }
    effect->Play(true);
}

void MainGame::Update()
{
    if (auto bundles = AssetBundleProxy::Instance())
        bundles->UpdateBundle();
}

// The type is not needed, as the listener passes on only errors and exceptions.
void MainGame::OnLogMessage(const std::string& stack, engine::LogType)
{
    ShowFatalAlert(stack, ZRVersion::IsDev());
}

void MainGame::ShowFatalAlert(const std::string& devContent, bool isDev)
{
    auto alert = Service<IZRAlert>::Get();
    if (!alert)
        return;
    // Must be alive before Show is called, so that an error logged on this thread while the alert
    // opens is ignored by the listener.
    const AlertingScope scope;
    if (isDev)
        alert->Show(devContent, std::string(DEV_FATAL_TITLE), IZRAlert::ERROR, IZRAlert::CONFIRM_BIT, "", {}, {}, "", IZRAlert::ALIGN_CENTER);
    else
        alert->Show(NetRTS::Tr(FATAL_ERROR_KEY), "", IZRAlert::NOTICE, IZRAlert::CONFIRM_BIT, "", {}, {}, "", IZRAlert::ALIGN_CENTER);
}

void MainGame::LogShownError(const std::string& text)
{
    // Silences the listener for this one line, so the caller has to show the alert itself.
    const AlertingScope scope;
    ZRLog::PrintfError(text);
}

int32_t MainGame::RestartMinutes()
{
    return GameConfigValue<int32_t>(GameConfigGDS::RESTART_GAME_TIME, "restart time").value_or(DEFAULT_RESTART_MINUTES);
}

void MainGame::OnApplicationPause(bool paused)
{
    const auto now = engine::Time::UtcNow();
    if (paused) {
        m_pauseTime = now;
        ZR::Net::ZRNet::Instance().AppRestore(false);
    } else {
        // With the default of 10 minutes the limit is 600 s, and the comparison is strict: a pause
        // of exactly 600 s resumes normally.
        const std::chrono::duration<double> limit = std::chrono::minutes(RestartMinutes());
        // A resume without a recorded pause (the platform's first focus) is no long pause:
        // restarting there would throw the fresh session away.
        const bool tooLong = m_pauseTime != engine::Clock::WallTime::min() && std::chrono::duration<double>(now - m_pauseTime) > limit;
        if (tooLong) {
            NetRTS::RestartGame();
            // Leaves before AppRestore(true): the game is restarting, so the old connection is not
            // resumed.
            return;
        }
        ZR::Net::ZRNet::Instance().AppRestore(true);
    }
    ZRLog::Printf(std::string("OnApplicationPause ") + (paused ? "True" : "False"));
}

void MainGame::ShowMonitors(bool shown)
{
    if (auto monitor = questMonitor.Get())
        monitor->SetActive(shown);
    if (auto monitor = smallFteMonitor.Get())
        monitor->SetActive(shown);
}
