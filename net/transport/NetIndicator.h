#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "net/transport/NetIndicatorVO.h"
#include <memory>
#include <string>

class Indicator;

// Added to the control a busy indicator covers: while its request waits the control takes
// no touches, and after the delay a spinner (or the network picture) shows over it.
class NetIndicator final : public engine::Component {
public:
    engine::Weak<Indicator> indicator; // made on the first show, then reused
    std::string mutexName;
    std::shared_ptr<NetIndicatorVO> indicatorVO;

    void Show(const std::string& Mutex, const std::shared_ptr<NetIndicatorVO>& vo);
    void Hide();
    // Scheduled by Show after the delay; the spinner turns in LoopAnimation.
    void DelayShow();
    void LoopAnimation();

    // Whether the indicator is made and showing.
    bool IsShowing() const;

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "NetIndicator"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    void SetTouch(bool on);
    void Place();
    bool m_touchOff { false };
};
