/*
 * Shows one dragon: its model in a panel, its figures, three tabbed pages and the state of its
 * evolution job. The mediator takes the dragon and the tab from the opening data and hands them to
 * SetData, which rebuilds what depends on the dragon; later status notifications go through
 * SetData again with the tab last chosen. Level and stage effects run for one second before the
 * proxy opens the dialog or sends the request. Timed calls go by method name, so those methods
 * have to stand in the method table. The view tells the mediator of a tab change through the
 * selectTabIndex callback.
 */
#include "game/dragon/DragonPropView.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "game/city/WorkerType.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonSkillPage.h"
#include "game/dragon/DragonTalentItems.h"
#include "game/dragon/DragonUIModel.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/dragon/DragonUpgradePage.h"
#include "game/dragon/SimpleWater.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "net/transport/NetIndicatorManager.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowPaper.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include "ui/widgets/DepthAdjust.h"
#include "ui/widgets/ViewEvents.h"
#include <map>

namespace {

// The constant exists for its initialiser, which registers the view together with its mediator
// during static initialisation.
const bool registered = ZR::MVC::RegisterAttribute::Register<DragonPropView, DragonPropViewMediator>();

bool WindowOpen(std::string_view id)
{
    const auto frames = ZRFrameManager::Instance();
    const auto frame = frames ? frames->ZRFrame() : nullptr;
    return frame && frame->HasWindow(id);
}

// The tab's tutorial marker, added only where the tab has none.
void Mark(TabNavigation& bar, std::string_view pageId, const std::string& markerId)
{
    // A missing tab, a tab without an object and a tab that already has a marker all end here, so
    // a repeated call adds no second marker.
    const auto tab = bar.GetTabById(std::string(pageId));
    auto* object = tab ? tab->Object() : nullptr;
    if (!object || object->GetComponent<TutorialHighlightTargetMarker>())
        return;
    object->AddComponent<TutorialHighlightTargetMarker>()->ID = markerId;
}

}

const engine::MethodTable& DragonPropView::Methods() const
{
    // Built on the first call and shared by all views. The two names are the ones given to Invoke,
    // InvokeRepeating and CancelInvoke below, so a renamed method has to change in both places.
    static const engine::MethodTable table = engine::MethodTable::Of<DragonPropView>(ZRContent::Methods(),
        { { "updatetime", &DragonPropView::updatetime }, { "hideEffectLevelUpgrade", &DragonPropView::hideEffectLevelUpgrade } });
    return table;
}

// Runs every weak reference of the view through the map, after the base has done its own. A
// reference field added to the class needs a line here too, or it is left out of the remapping.
void DragonPropView::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(tabPage);
    map.Remap(upgradePage);
    map.Remap(skillPage);
    map.Remap(talentPage);
    map.Remap(lblLevel);
    map.Remap(lblPower);
    map.Remap(lblLoveTitle);
    map.Remap(lblLoveValue);
    map.Remap(water);
    map.Remap(waterPanel);
    map.Remap(speedBar);
    map.Remap(effectLevelUp);
    map.Remap(effectStageUpgrade);
    map.Remap(effectStageUpgrading);
    map.Remap(dragonPanel);
    map.Remap(dragonPrefab);
    map.Remap(depth);
    map.Remap(indictor);
}

void DragonPropView::SetData(const std::shared_ptr<DragonVO>& vo, int32_t tab)
{
    (void)registered;
    // Forget the job seen for the previous dragon, or UpdateWorker below could take its absence
    // for a finished job and ask the server again.
    hasWorker = false;
    dragon = vo;
    // Without a dragon the model, tabs and labels stay as they are; ShowDragonInfo and updatetime
    // make the same check for themselves.
    if (!dragon)
        return;
    auto panel = dragonPanel.Get();
    // The model is loaded again only for another type. A status update of the same dragon keeps
    // the model that stands there.
    if (dragon->DragonType() != preDragonType) {
        // The loop always takes child 0 and ends when the count reaches zero, so it depends on
        // DestroyImmediate removing the child at once.
        if (panel && panel->Object())
            while (panel->Object()->ChildCount() > 0)
                engine::SceneObject::DestroyImmediate(panel->Object()->GetChild(0));
        dragonPrefab = {};
        depth = {};
        // Set before the load starts, because the callback compares its own type with this field.
        // If type 1 is still loading when type 2 is set, the answer for 1 finds 2 here and is
        // ignored.
        preDragonType = dragon->DragonType();
        const std::string key = DragonProxy::getDragonPrefabName(preDragonType);
        auto busy = std::make_shared<NetIndicatorVO>();
        busy->trigger = indictor;
        busy->POS = INDICATOR_POS::CUSTOM;
        busy->Mask = false;
        NetIndicatorManager::Instance().ShowIndicator(key, busy);
        // The load can outlast the view, so the callback holds it weakly and looks it up again
        // when the model arrives.
        const engine::Weak<DragonPropView> weak(std::static_pointer_cast<DragonPropView>(shared_from_this()));
        const int32_t type = preDragonType;
        DragonProxy::loadDragonPrefab(type, shared_from_this(), [weak, key, type](std::shared_ptr<engine::Template> model) {
            // Hidden before any check, so the indicator goes away even when the view is gone, the
            // type has changed or the model is null.
            NetIndicatorManager::Instance().HideIndicator(key);
            auto view = weak.Get();
            // A model of a type the view no longer shows is dropped with the view's.
            if (view && view->Object() && view->preDragonType == type)
                view->OnModel(model);
        });
    }
    if (panel && panel->Object())
        panel->Object()->SetLocalEulerAngles({ 0, -45, 0 });

    auto tabs = tabPage.Get();
    // Pages are added and the toggle handler subscribed once per view; a second pass would double
    // both. The flag stays false while there is no tab panel, so a later SetData tries again.
    if (!initTabPage && tabs) {
        initTabPage = true;
        const auto add = [&tabs](std::string_view id, const char* title, const std::shared_ptr<engine::Component>& page) {
            if (page && page->Object())
                tabs->AddPage(std::string(id), ZR::Translate(title), page->ObjectPtr());
        };
        // The order of these three calls gives the page indexes 0, 1 and 2 that Tab_ToggleSelected
        // switches on and that CurrentTab is compared with.
        add(UPGRADE_PAGE, "common.upgrade", upgradePage.Get());
        add(SKILL_PAGE, "common.skills", skillPage.Get());
        add(TALENT_PAGE, "common.evolve", talentPage.Get());
        if (auto bar = tabs->tab.Get()) {
            bar->setColorButtonColor(0);
            bar->DrawLayout();
            const engine::Weak<DragonPropView> weak(std::static_pointer_cast<DragonPropView>(shared_from_this()));
            // The token is kept for OnDestroy, which needs it to remove this handler from the bar.
            m_toggleToken = bar->ToggleSelected.Add([weak](int index, const std::optional<std::string>& id) {
                if (auto view = weak.Get())
                    view->Tab_ToggleSelected(index, id);
            });
            Mark(*bar, SKILL_PAGE, "SkillBtn");
            Mark(*bar, TALENT_PAGE, "TalentBtn");
        }
    }
    if (tabs)
        tabs->OpenPageAt(tab, {});
    // Called directly as well, so the open page gets the new dragon even if the tab index has not
    // changed.
    Tab_ToggleSelected(tab);
    ShowDragonInfo();
    UpdateWorker();
}

void DragonPropView::OnModel(const std::shared_ptr<engine::Template>& model)
{
    auto panel = dragonPanel.Get();
    if (!model || !panel || !panel->Object())
        return;
    auto shown = DragonUIModel::Show(*model, panel->ObjectPtr());
    dragonPrefab = shown.copy;
    // The copy may come without a depth component; the field then keeps its value, which SetData
    // emptied before the load.
    if (shown.depth)
        depth = shown.depth;
}

void DragonPropView::Tab_ToggleSelected(int index, const std::optional<std::string>&)
{
    // Only the page being opened gets the dragon; the other two receive it when their own tab is
    // selected.
    switch (index) {
    case 2:
        if (auto page = talentPage.Get())
            page->SetData(dragon);
        break;
    case 1:
        if (auto page = skillPage.Get())
            page->SetData(dragon);
        break;
    case 0:
        if (auto page = upgradePage.Get())
            page->SetData(dragon);
        break;
    default:
        break;
    }
    // Lets the mediator remember the tab, so that the next status update reopens the same page.
    // The callback is empty before OnRegister and after OnRemove.
    if (selectTabIndex)
        selectTabIndex(index);
}

int32_t DragonPropView::CurrentTab() const
{
    const auto tabs = tabPage.Get();
    return tabs ? tabs->CurrentPageIndex() : -1;
}

void DragonPropView::ShowDragonInfo()
{
    if (!dragon)
        return;
    if (auto gauge = water.Get()) {
        const int32_t max = dragon->maxLoveValue();
        // The gauge takes a fraction: 30 of 120 love gives 0.25. A maximum of zero or less gives
        // an empty gauge instead of a division by zero.
        gauge->SetHeight(max > 0 ? static_cast<float>(dragon->loveValue()) / static_cast<float>(max) : 0.f, false, false);
    }
    ViewEvents::SetText(lblLevel, ExtraMethods::FormatWithComma(dragon->level));
    ViewEvents::SetText(lblPower, ZR::Translate("common.power") + ": " + ExtraMethods::FormatWithComma(dragon->power()));
    // Each SetData comes through here, so the old timer is cancelled first; otherwise every
    // refresh would add another one. The new one starts at once and repeats every second.
    CancelInvoke("updatetime");
    InvokeRepeating("updatetime", 0, 1);
}

void DragonPropView::updatetime()
{
    if (!dragon)
        return;
    const int32_t love = dragon->loveValue();
    const std::string max = std::to_string(dragon->maxLoveValue());
    // Love below 1 is shown as 0 and ends the timer, since there is nothing left to count down.
    // ShowDragonInfo starts it again on the next SetData.
    if (love < 1) {
        ViewEvents::SetText(lblLoveValue, "0/" + max);
        CancelInvoke("updatetime");
        return;
    }
    ViewEvents::SetText(lblLoveValue, std::to_string(love) + "/" + max);
}

void DragonPropView::UpdateWorker()
{
    ZRClient::WorkerPtr job;
    if (auto city = CityProxy::Instance(); city && dragon)
        for (const auto& w : city->GetWorkers(WorkerType::DRAGON_STAGE))
            if (w && w->id == dragon->stage_jw_id) {
                // Of all the stage jobs in the city, only the one whose id the dragon carries
                // belongs to this view.
                job = w;
                break;
            }
    auto bar = speedBar.Get();
    // A job that is still listed but has no time left is treated like no job at all.
    if (job && job->Lefttime() > 0) {
        hasWorker = true;
        if (bar && bar->Object()) {
            bar->Object()->SetActive(true);
            bar->UpdateWorker(job, window, false);
        }
        // The effect stays off while the skill dialog is open. When that dialog closes, the
        // mediator calls UpdateWorker again, and the effect comes on if the job still runs.
        if (!WindowOpen(WindowID::DRAGON_UPGRADE_SKILL_DIALOG))
            ViewEvents::SetActive(effectStageUpgrading, true);
        return;
    }
    if (bar && bar->Object())
        bar->Object()->SetActive(false);
    // The job was running at an earlier call and is gone now, so the dragon's data is fetched
    // anew. Clearing the flag first makes this one request per finished job, not one per call.
    if (hasWorker) {
        hasWorker = false;
        if (auto proxy = DragonProxy::Instance())
            proxy->GetDragonInfo();
    }
    hideEffectStageUpgrading();
}

void DragonPropView::playEffectLevelUpgrade()
{
    // The effect belongs to the upgrade page. On the other tabs the dialog opens immediately, so
    // the level-up is still announced.
    if (CurrentTab() != 0) {
        if (auto proxy = DragonProxy::Instance())
            proxy->OpenDragonUpgradeLevel(dragon);
        return;
    }
    ViewEvents::SetActive(effectLevelUp, true);
    // The dialog is opened by the delayed method, one second later, and not here.
    Invoke("hideEffectLevelUpgrade", 1);
}

void DragonPropView::hideEffectLevelUpgrade()
{
    ViewEvents::SetActive(effectLevelUp, false);
    if (auto proxy = DragonProxy::Instance())
        proxy->OpenDragonUpgradeLevel(dragon);
}

void DragonPropView::playEffectStageUpgrade(const std::shared_ptr<DragonVO>& vo, int32_t gold)
{
    // With gold below 1, or on another tab, the request goes out at once without the effect.
    if (CurrentTab() != 0 || gold < 1) {
        if (auto proxy = DragonProxy::Instance())
            proxy->UpgradeDragon(vo, gold);
        return;
    }
    ViewEvents::SetActive(effectStageUpgrade, true);
    StartCoroutine(StageUpgradeAfter(vo, gold));
}

// The dragon is taken by value, because the coroutine goes on after the caller has returned and a
// reference could be dangling by then. The request is sent only after the one-second wait.
engine::Routine DragonPropView::StageUpgradeAfter(std::shared_ptr<DragonVO> vo, int32_t gold)
{
    co_await engine::WaitSeconds(1.0f);
    ViewEvents::SetActive(effectStageUpgrade, false);
    if (auto proxy = DragonProxy::Instance())
        proxy->UpgradeDragon(vo, gold);
}

void DragonPropView::hideEffectStageUpgrading() { ViewEvents::SetActive(effectStageUpgrading, false); }

void DragonPropView::Update()
{
    auto panel = dragonPanel.Get();
    // Repeated every frame, because the panel's starting queue can change. One above it draws the
    // model after the panel's first queue: 3000 gives 3001.
    if (auto adjust = depth.Get(); adjust && panel)
        adjust->renderQueue = panel->StartingRenderQueue() + 1;
    auto gauge = water.Get();
    auto liquid = waterPanel.Get();
    if (!gauge || !gauge->myMaterial || !liquid)
        return;
    const int queue = liquid->StartingRenderQueue() + 1;
    // Written only when it differs, so the material is left alone in frames where nothing has
    // moved.
    if (gauge->myMaterial->RenderQueue() != queue)
        gauge->myMaterial->SetRenderQueue(queue);
}

void DragonPropView::OnDestroy()
{
    // A token of zero means that SetData never subscribed, so there is nothing to remove.
    if (auto tabs = tabPage.Get())
        if (auto bar = tabs->tab.Get(); bar && m_toggleToken)
            bar->ToggleSelected.Remove(m_toggleToken);
    ZRContent::OnDestroy();
}

void DragonPropViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    // The callback holds a bare pointer to the mediator, which is why OnRemove has to clear it
    // before the mediator goes away.
    if (auto view = m_view.lock())
        view->selectTabIndex = [this](int32_t index) { tab = index; };
}

void DragonPropViewMediator::OnRemove()
{
    if (auto view = m_view.lock())
        view->selectTabIndex = {};
    ZRContentMediator::OnRemove();
}

void DragonPropViewMediator::OnCreate(const std::any& data)
{
    const auto view = m_view.lock();
    if (!view)
        return;
    // A dragon from an earlier opening must not remain when the data names none. The tab, in
    // contrast, keeps its value if "type" is absent.
    dragon = nullptr;
    if (const auto* dict = std::any_cast<std::map<std::string, std::any>>(&data)) {
        if (const auto it = dict->find("dragon"); it != dict->end())
            if (const auto* vo = std::any_cast<std::shared_ptr<DragonVO>>(&it->second))
                dragon = *vo;
        if (const auto it = dict->find("type"); it != dict->end()) {
            // any_cast matches the exact type only, so a plain integer and the DRAGON_PROP enum
            // have to be tried one after the other.
            if (const auto* t = std::any_cast<int32_t>(&it->second))
                tab = *t;
            else if (const auto* p = std::any_cast<DRAGON_PROP>(&it->second))
                tab = static_cast<int32_t>(*p);
        }
    }
    view->SetData(dragon, tab);
    if (auto w = view->window.Get())
        Utils::setHNavigationWindowPaper(w.get());
    PopStaging();
    if (dragon)
        SetTitle(dragon->name().Markup());
}

void DragonPropViewMediator::PopStaging()
{
    // Runs after opening and after every status update, so an evolution waiting for confirmation
    // brings up its dialog in both cases.
    if (dragon && dragon->IsStagingNeedConfirm())
        if (auto proxy = DragonProxy::Instance())
            proxy->OpenDragonUpgradeConfirm(dragon);
}

ZR::MVC::NotificationInterests DragonPropViewMediator::ListNotificationInterests()
{
    auto interests = ZRContentMediator::ListNotificationInterests();
    // A notification can arrive while the view's scene object is already gone; such a view counts
    // as absent.
    const auto live = [this]() -> std::shared_ptr<DragonPropView> {
        auto view = m_view.lock();
        return view && view->Object() ? view : nullptr;
    };
    // Gives the notified dragon only if its type is the shown one. Seeding a whole list sends one
    // notification per dragon, and without this filter the last one would replace the dragon on
    // screen.
    const auto ofShown = [this](const ZR::MVC::NotificationPtr& n) -> std::shared_ptr<DragonVO> {
        const auto u = std::dynamic_pointer_cast<DragonUpgradeNotication>(n);
        return u && u->dragon && dragon && u->dragon->DragonType() == dragon->DragonType() ? u->dragon : nullptr;
    };
    interests.emplace_back(DragonUpgradeNotication::UPDATE_DRAGON_STATUS, [this, live, ofShown](const ZR::MVC::NotificationPtr& n) {
        auto view = live();
        auto notified = ofShown(n);
        if (!view || !notified)
            return;
        view->SetData(notified, tab);
        dragon = notified;
        PopStaging();
    });
    interests.emplace_back(DragonUpgradeNotication::OPEN_DRAGON_UPGRADELEVEL, [live](const ZR::MVC::NotificationPtr&) {
        if (auto view = live())
            view->playEffectLevelUpgrade();
    });
    interests.emplace_back(DragonUpgradeNotication::DRAGON_STAGE_UPGRADE, [live, ofShown](const ZR::MVC::NotificationPtr& n) {
        auto view = live();
        auto notified = ofShown(n);
        if (!view || !notified)
            return;
        // The static cast is enough here, since ofShown returns a dragon only after its dynamic
        // cast to the same class has succeeded.
        const auto u = std::static_pointer_cast<DragonUpgradeNotication>(n);
        view->playEffectStageUpgrade(notified, u->gold);
    });
    interests.emplace_back(DragonUpgradeNotication::HIDE_DRAGON_UPGRADE_BUTTONEFFECT, [live](const ZR::MVC::NotificationPtr&) {
        if (auto view = live())
            if (auto page = view->upgradePage.Get())
                page->hideEffectUpgradeButton();
    });
    // Hides the effect only; the job itself is untouched, and the next UpdateWorker shows the
    // effect again if time is left.
    const auto hide = [live](const ZR::MVC::NotificationPtr&) {
        if (auto view = live())
            view->hideEffectStageUpgrading();
    };
    interests.emplace_back(DragonUpgradeNotication::HIDE_DRAGON_STAGETUPGRADING_EFFECT, hide);
    interests.emplace_back(DefaultNotication::SHOW_IAP_VIEW, hide);
    interests.emplace_back(CloseWindowNotication::NAME, [live](const ZR::MVC::NotificationPtr& n) {
        const auto closed = std::dynamic_pointer_cast<CloseWindowNotication>(n);
        auto view = live();
        // Closing either window checks the job again, which restores the effect hidden for it or
        // notices that the job has ended meanwhile.
        if (view && closed && (closed->ID == WindowID::DRAGON_UPGRADE_SKILL_DIALOG || closed->ID == WindowID::PAYMENT_DIALOG))
            view->UpdateWorker();
    });
    return interests;
}
