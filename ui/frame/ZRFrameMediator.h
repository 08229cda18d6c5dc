/*
 * Declares the mediator that turns show, hide and back notifications into calls on a ZRFrame, and
 * the frame's callbacks into notifications. It holds the frame weakly, so Frame() can return null
 * and has to be checked at each use.
 */
#pragma once
#include "core/mvc/Mediator.h"
#include "engine/SceneObject.h"
#include <memory>

class ZRFrame;

// Hands the frame notifications to the window stack and reports its closes.
class ZRFrameMediator final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "ZRFrameMediator";
    explicit ZRFrameMediator(const std::shared_ptr<ZRFrame>& frame);

    std::shared_ptr<ZRFrame> Frame() const { return m_frame.Get(); }
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;

    void ShowWindow(const ZR::MVC::NotificationPtr& notification);
    void HideWindow(const ZR::MVC::NotificationPtr& notification);
    void OnBack(const ZR::MVC::NotificationPtr& notification);

private:
    engine::Weak<ZRFrame> m_frame;
};
