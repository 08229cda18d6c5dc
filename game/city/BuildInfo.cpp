/*
 * Shows the information dialog of a standing building and carries out its two actions. The
 * mediator takes the building from the window data, sets the title and passes the record to the
 * view's SetData, which runs again on a resource change while the page is active. Taps travel the
 * other way, through two handler functions that OnRegister sets and OnRemove clears. The info tap
 * opens the details in the same window; the demolish tap asks for confirmation first.
 */
#include "game/city/BuildInfo.h"
#include "ui/widgets/ViewEvents.h"
#include "content/tables/BuildingConstants.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/BuildInfoEffect.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "game/items/QuickShopVO.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/popup/QuickWindow.h"
#include <string>

namespace {

// Initialised at program start for its side effect, which pairs the view type with its mediator.
// Awake mentions the constant merely to count as a use of it.
const bool registered = ZR::MVC::RegisterAttribute::Register<BuildInfo, BuildInfoMediator>();

using B = BuildingConstants;

void SetShown(engine::Component* widget, bool on)
{
    if (widget && widget->Object())
        widget->Object()->SetActive(on);
}

using ViewEvents::SetText;

}

std::string BuildInfo::TitleOf(const ZRClient::BuildingVO& building)
{
    return ZR::Translate("building." + building.type_name() + ".name") + " " + ZR::Translate("common.lv") + std::to_string(building.level);
}

bool BuildInfo::CanDestory(int32_t typeId)
{
    switch (static_cast<B>(typeId)) {
    case B::FARM:
    case B::LOGGINGCAMP:
    case B::QUARRY:
    case B::MINE:
    case B::MILITARYTENT:
    case B::MEDICALTENT:
        return true;
    // A type not listed above, or an unknown id, cannot be demolished, so a new building type
    // stays refused until it is added.
    default:
        return false;
    }
}

const engine::MethodTable& BuildInfo::Methods() const
{
    // Built once, on the first call, on top of the base content's table. The strings are the names
    // under which the handlers can be bound, so they must match the names used by the page's
    // buttons.
    static const engine::MethodTable t
        = engine::MethodTable::Of<BuildInfo>(ZRContent::Methods(), { { "OnInfo", &BuildInfo::OnInfo }, { "OnDestoryBuild", &BuildInfo::OnDestoryBuild } });
    return t;
}

// Sets the texts that do not depend on the building; the rest is written by SetData.
void BuildInfo::Awake()
{
    (void)registered;
    SetText(lblTipsName, ZR::Translate("common.tips") + ":");
    SetText(lblDestory, ZR::Translate("common.destory"));
    SetText(labelbusy, ZR::Translate("common.busy"));
}

// Runs again on the same view whenever resources change, so each part shown under a condition is
// also hidden when the condition no longer holds. A null building leaves the display as it was.
void BuildInfo::SetData(const ZRClient::BuildingPtr& building)
{
    if (!building)
        return;
    const auto type = static_cast<B>(building->type_id);
    if (auto picture = ico.Get()) {
        picture->SetMainTexture(engine::Resources::Load<engine::Texture2D>(building->picPath()));
        // The size is first taken from the texture and then overridden for the castle and the
        // walls; the other way round, the fixed sizes would be lost.
        picture->MakePixelPerfect();
        if (type == B::CASTLE) {
            picture->SetDimensions(CASTLE_SIZE, CASTLE_SIZE);
        } else if (type == B::WALLS) {
            picture->SetDimensions(WALLS_WIDTH, WALLS_HEIGHT);
            auto at = picture->Object()->LocalPosition();
            // y is set to a fixed value rather than shifted, so repeated refreshes do not move the
            // picture further.
            picture->Object()->SetLocalPosition({ at.x, WALLS_Y, at.z });
        }
    }
    SetText(lblDesc, building->Desc());
    const std::string tips = building->Tips();
    SetText(lblTips, tips);
    SetShown(lblTips.Get().get(), !tips.empty());
    SetShown(lblTipsName.Get().get(), !tips.empty());

    if (auto panel = effect.Get()) {
        panel->buildVO = building;
        // Cleared before ShowInfo so that the panel is left with the building as its subject.
        panel->towerVO = nullptr;
        panel->ShowInfo();
    }

    const auto city = CityProxy::Instance();
    const bool destroyable = CanDestory(building->type_id);
    SetShown(btnDestory.Get().get(), destroyable);
    // This asks for a busy build worker in the city at large, while the job looked up next is the
    // one on this very building.
    SetShown(labelbusy.Get().get(), destroyable && city && city->GetBusyBuildWorker());

    const auto job = city ? city->GetBusyBuildWorkerByBuilding(*building) : nullptr;
    if (job) {
        auto bar = workerBar.Get();
        auto content = workerContent.Get();
        // The bar is copied for the first job seen and found again through workerBar later; should
        // that copy be gone, the weak reference is empty and a new one is made.
        if (!bar) {
            if (auto tmpl = workerBarTemplate.Get(); tmpl && content) {
                auto copy = engine::SceneObject::Instantiate(*tmpl->Object(), content);
                ExtraMethods::Reset(copy.get());
                bar = copy->GetComponent<WorkerSpeedAndCancelBar>();
                workerBar = bar;
            }
        }
        if (bar) {
            SetShown(bar.get(), true);
            bar->UpdateWorker(job, window.Get(), true);
        }
        // The running job takes the place of the description. The button and the busy label were
        // set above for the idle case, so these lines have to come after them.
        SetShown(lblDesc.Get().get(), false);
        SetShown(btnDestory.Get().get(), false);
        SetShown(labelbusy.Get().get(), false);
    } else {
        // The button and the busy label already have their idle state here, so just the bar and
        // the description are switched back.
        SetShown(workerBar.Get().get(), false);
        SetShown(lblDesc.Get().get(), true);
    }

    // Level 5 of 20 fills the bar to 0.25 and reads "5/20"; level 20 reads as the highest level. A
    // highest level of 0 gives an empty bar instead of a division by zero.
    const int32_t top = building->maxLevel();
    if (auto bar = slider.Get())
        bar->SetValue(top > 0 ? static_cast<float>(building->level) / static_cast<float>(top) : 0.f);
    SetText(lblLevel, building->level < top ? std::to_string(building->level) + "/" + std::to_string(top) : ZR::Translate("common.maxlevel"));
}

void BuildInfo::OnInfo()
{
    if (OnInfoHandler)
        OnInfoHandler();
}

void BuildInfo::OnDestoryBuild()
{
    if (OnDestoryHandler)
        OnDestoryHandler();
}

// Null when the page is gone or is of another type, so callers check the result.
std::shared_ptr<BuildInfo> BuildInfoMediator::View() const { return std::dynamic_pointer_cast<BuildInfo>(Page()); }

ZR::MVC::NotificationInterests BuildInfoMediator::ListNotificationInterests()
{
    return { { DefaultNotication::RESOURCE_CHANGE, [this](const ZR::MVC::NotificationPtr& n) { ChangeResource(n); } } };
}

void BuildInfoMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = View()) {
        view->OnInfoHandler = [this] { OnInfoHandler(); };
        view->OnDestoryHandler = [this] { OnDestoryBuild(); };
    }
}

void BuildInfoMediator::OnRemove()
{
    // The handlers hold a bare pointer to this mediator, so they are emptied while the page can
    // still be reached, before the base class is told. A tap after that finds no handler and does
    // nothing.
    if (auto view = View()) {
        view->OnInfoHandler = nullptr;
        view->OnDestoryHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void BuildInfoMediator::OnCreate(const std::any& data)
{
    // The pointer form of any_cast gives null for another type instead of throwing. The data must
    // hold exactly a BuildingPtr; a null one is refused as well.
    const auto* building = std::any_cast<ZRClient::BuildingPtr>(&data);
    if (!building || !*building) {
        ZRLog::PrintfWarning(std::string(NAME) + ": the window data is no building record");
        return;
    }
    buildVO = *building;
    SetTitle(BuildInfo::TitleOf(*buildVO));
    if (auto view = View())
        view->SetData(buildVO);
}

void BuildInfoMediator::OnInfoHandler()
{
    auto view = View();
    auto owner = view ? view->window.Get() : nullptr;
    if (owner && buildVO)
        owner->ShowContent(std::string(ContentID::BUILDING_INFO_DETAILS), buildVO);
}

void BuildInfoMediator::OnDestoryBuild()
{
    if (!buildVO)
        return;
    // Taken at the tap: when every queue is busy the quick shop offers to finish this job.
    const auto city = CityProxy::Instance();
    ZRClient::WorkerPtr busy = city ? city->GetBusyBuildWorker() : nullptr;
    // The answer may come after the dialog has changed or closed, so the callback holds its own
    // references to the building and the job and does not touch the mediator.
    const ZRClient::BuildingPtr building = buildVO;
    ZRAlert::Show(
        ZR::Translate("confirm.notice.building.destory"), "", ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT,
        ZR::Translate("common.yes"),
        [busy, building] {
            // On this path nothing is demolished and the dialog stays open; the player has to ask
            // for the demolition again.
            if (busy) {
                if (auto quick = QuickWindow::instance.Get())
                    quick->Show(std::string(ContentID::QUICK_SHOP),
                        std::make_shared<ZRView::QuickShopVO>(busy, 0, 0, 0, 0, nullptr, 0, 0, 0, 0));
                return;
            }
            if (auto net = NetProxy::Instance())
                net->OnBuildingDestruct(0, *building);
            if (auto frames = ZRFrameManager::Instance())
                frames->Hide(std::string(WindowID::BUILDING_INFO));
        },
        nullptr, ZR::Translate("common.no"), ZRAlert::ALIGN_CENTER);
}

void BuildInfoMediator::ChangeResource(const ZR::MVC::NotificationPtr&)
{
    auto view = View();
    // A hidden page is not redrawn.
    if (view && buildVO && view->Object() && view->Object()->ActiveInHierarchy())
        view->SetData(buildVO);
}
