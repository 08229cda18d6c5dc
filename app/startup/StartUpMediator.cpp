#include "app/startup/StartUpMediator.h"
#include "app/startup/MainGameCommand.h"
#include "app/startup/StartUpCommand.h"
#include "content/GDSVersionController.h"
#include "core/DefaultNotication.h"
#include "core/ZRLog.h"
#include "core/mvc/Facade.h"
#include "net/catalogue/LoadingNotication.h"
#include "net/transport/NetErrorNotication.h"
#include <memory>
#include <string>

StartUpMediator::StartUpMediator()
    : Mediator(NAME)
    , progress([] { return GDSVersionController::Instance().gds_download_count(); })
{
    progress.SetProgress = [](int32_t percent) { ZRLog::Printf("loading " + std::to_string(percent) + "%"); };
}

void StartUpMediator::OnRegister() { InitializeController(); }

void StartUpMediator::InitializeController()
{
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RegisterCommand(DefaultNotication::START_UP, [] { return std::make_shared<StartUpCommand>(); });
    facade.RegisterCommand(DefaultNotication::MAINGAME, [] { return std::make_shared<MainGameCommand>(); });
    facade.SendNotification(std::make_shared<DefaultNotication>(DefaultNotication::START_UP));
}

void StartUpMediator::OnRemove()
{
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RemoveCommand(DefaultNotication::START_UP);
    facade.RemoveCommand(DefaultNotication::MAINGAME);
}

ZR::MVC::NotificationInterests StartUpMediator::ListNotificationInterests()
{
    return {
        { LoadingNotication::LOADING,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto loading = std::dynamic_pointer_cast<LoadingNotication>(n);
                if (!loading)
                    return;
                ZRLog::Printf("loading step " + std::to_string(static_cast<int32_t>(loading->NotiStep)));
                progress.SetCurrentLoadingStep(loading->NotiStep);
            } },
        { LoadingNotication::LOADING_DYNAMIC,
            [this](const ZR::MVC::NotificationPtr&) { progress.ProcessDynamicStep(); } },
        { LoadingMessageNotication::LOADING_MESSAGE, [](const ZR::MVC::NotificationPtr&) { } },
        { NetErrorNotication::START_UP_NET_ERROR,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto error = std::dynamic_pointer_cast<NetErrorNotication>(n);
                if (!error)
                    return;
                errorShown = true;
                std::string text = error->info ? error->info->title + " " + error->info->desc : std::string();
                ZRLog::PrintfWarning("start-up error (level " + std::to_string(error->level) + "): " + text);
            } },
        { NetErrorNotication::HIDE_START_UP_NET_ERROR, [this](const ZR::MVC::NotificationPtr&) { errorShown = false; } },
    };
}
