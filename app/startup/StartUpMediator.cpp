/*
 * Links the start-up screen to the facade. Registration starts the command chain at once or, in a
 * development build with a view, leaves that to the view's login handler. From then on
 * notifications reach the view as progress steps or as errors on its alert panel. The view is held
 * weakly and fetched anew by each handler, so once it is gone steps are dropped and errors are
 * only logged.
 */
#include "app/startup/StartUpMediator.h"
#include "app/startup/MainGameCommand.h"
#include "app/startup/ProgressBar.h"
#include "app/startup/StartUp.h"
#include "app/startup/StartUpCommand.h"
#include "core/mvc/DefaultNotication.h"
#include "core/logging/ZRLog.h"
#include "core/constants/ZRVersion.h"
#include "core/mvc/Facade.h"
#include "game/catalogue/LoadingNotication.h"
#include "net/transport/NetErrorNotication.h"
#include "ui/alert/Alert.h"
#include <memory>
#include <string>

StartUpMediator::StartUpMediator(const std::shared_ptr<::StartUp>& view)
    : Mediator(NAME)
    , m_view(view)
{
}

std::shared_ptr<::StartUp> StartUpMediator::StartUp() const { return m_view.Get(); }

void StartUpMediator::OnRegister()
{
    auto view = StartUp();
    if (ZRVersion::IsDev() && view) {
        // The view outlives no mediator: OnRemove takes the handler back.
        view->OnLoginHandler = [this](::StartUp&) { InitializeController(); };
        return;
    }
    InitializeController();
}

void StartUpMediator::InitializeController()
{
    auto& facade = ZR::MVC::Facade::Instance();
    // Both commands are registered before the send below, which needs START_UP to have its
    // command.
    facade.RegisterCommand(DefaultNotication::START_UP, [] { return std::make_shared<StartUpCommand>(); });
    facade.RegisterCommand(DefaultNotication::MAINGAME, [] { return std::make_shared<MainGameCommand>(); });
    DefaultNotication::Send(DefaultNotication::START_UP);
    if (auto view = StartUp())
        if (auto bar = view->progress.Get())
            bar->StartDummyPercent();
}

void StartUpMediator::OnRemove()
{
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RemoveCommand(DefaultNotication::START_UP);
    facade.RemoveCommand(DefaultNotication::MAINGAME);
    // The handler holds a raw pointer to this mediator; left in the view, it could be called after
    // the mediator is gone.
    if (auto view = StartUp())
        view->OnLoginHandler = nullptr;
}

void StartUpMediator::NetError(const NetErrorNotication& error)
{
    // Headless, the log is where the panel is seen.
    const AlertInfo shown = error.info.value_or(AlertInfo {});
    // Logged before the panel is looked for, so the error is on record even without a view. An
    // error without info is reported with AlertInfo's defaults.
    ZRLog::PrintfWarning("start-up error (level " + std::to_string(error.level) + "): " + shown.title + " " + shown.desc);
    auto view = StartUp();
    auto panel = view ? view->alert.Get() : nullptr;
    if (!panel || !panel->Object())
        return;
    panel->Object()->SetActive(true);
    // Level 0 shows the normal part and hides the red one; another level, such as 1, does the
    // reverse. Both are set each time, since the panel may still show an earlier error.
    if (auto red = panel->red.Get(); red && red->Object())
        red->Object()->SetActive(error.level != 0);
    if (auto normal = panel->normal.Get(); normal && normal->Object())
        normal->Object()->SetActive(error.level == 0);
    // The panel gets a copy of its own and doesn't depend on how long the notification lives.
    panel->setData(std::make_shared<AlertInfo>(shown));
}

void StartUpMediator::HideNetError()
{
    auto view = StartUp();
    if (auto panel = view ? view->alert.Get() : nullptr; panel && panel->Object())
        panel->Object()->SetActive(false);
}

ZR::MVC::NotificationInterests StartUpMediator::ListNotificationInterests()
{
    return {
        { LoadingNotication::LOADING,
            [this](const ZR::MVC::NotificationPtr& n) {
                // A notification of another type under this name casts to null and is ignored.
                auto loading = std::dynamic_pointer_cast<LoadingNotication>(n);
                if (auto view = StartUp(); view && loading)
                    view->SetCurrentLoadingStep(loading->NotiStep);
            } },
        { LoadingNotication::LOADING_DYNAMIC,
            [this](const ZR::MVC::NotificationPtr&) {
                if (auto view = StartUp())
                    view->ProcessDynamicStep();
            } },
        { LoadingMessageNotication::LOADING_MESSAGE, [](const ZR::MVC::NotificationPtr&) { } },
        { NetErrorNotication::START_UP_NET_ERROR,
            [this](const ZR::MVC::NotificationPtr& n) {
                if (auto error = std::dynamic_pointer_cast<NetErrorNotication>(n))
                    NetError(*error);
            } },
        { NetErrorNotication::HIDE_START_UP_NET_ERROR, [this](const ZR::MVC::NotificationPtr&) { HideNetError(); } },
    };
}
