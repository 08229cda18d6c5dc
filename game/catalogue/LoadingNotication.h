/*
 * Carries start-up progress and messages as notifications, told apart by the name each constructor
 * passes to the base.
 */
#pragma once
#include "core/mvc/Notification.h"
#include "game/catalogue/LoadingStep.h"
#include <string>
#include <string_view>

// A login step for the loading screen, or (without a step) one dynamic static-data step.
class LoadingNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view LOADING = "loadingNotification";
    static constexpr std::string_view LOADING_DYNAMIC = "loadingDynamicNotification";

    explicit LoadingNotication(LoadingStep step) : Notification(LOADING), NotiStep(step) { }
    // NotiStep keeps its default, CONNECT_LINESERVER, here, so a receiver must go by the
    // notification's name and not read the step.
    LoadingNotication() : Notification(LOADING_DYNAMIC) { }

    LoadingStep NotiStep { LoadingStep::CONNECT_LINESERVER };
    // Neither constructor fills it; it stays empty unless the sender sets it.
    std::string loadingTip;
};

class LoadingMessageNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view LOADING_MESSAGE = "loadingMessageNotication";
    explicit LoadingMessageNotication(std::string message) : Notification(LOADING_MESSAGE), Message(std::move(message)) { }
    std::string Message;
};
