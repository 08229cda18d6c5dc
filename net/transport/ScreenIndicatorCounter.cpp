/*
 * Turns show, hide and restart requests into calls on NetIndicatorManager, which are made under
 * one fixed key. Handle picks the operation by name, and the count then decides whether the
 * request reaches the manager. Whether the indicator is up is read from the mask object rather
 * than remembered here.
 */
#include "net/transport/ScreenIndicatorCounter.h"
#include "net/transport/NetIndicatorConstants.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/ScreenIndicatorNotification.h"

namespace {
const std::string kFullScreen(NetIndicatorConstants::FULL_SCREEN);
}

void ScreenIndicatorCounter::Handle(const ScreenIndicatorNotification& notification)
{
    const auto& name = notification.Name();
    if (name == ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR)
        Show(notification.isCount, notification.isNet);
    else if (name == ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR)
        Hide(notification.isCount);
    else if (name == ScreenIndicatorNotification::RESTART_SCREEN_INDICATOR)
        Restart(notification.cur_count);
}

bool ScreenIndicatorCounter::isShowFullIndicator() const
{
    // A mask that is gone reads as not showing, so hides then skip the manager.
    auto mask = m_indicatorMask.Get();
    return mask && mask->ActiveSelf();
}

void ScreenIndicatorCounter::Show(bool isCount, bool isNet)
{
    if (m_count == BLOCKED)
        return;
    if (isCount) {
        // After a restart with a negative count, counted shows climb towards zero without
        // displaying: from -2, the third one gives 1 and shows.
        if (++m_count <= 0)
            return;
    } else if (isNet) {
        m_count = 0;
    } else if (m_count != 0) {
        // An uncounted ordinary show gives way while counted ones are outstanding.
        return;
    }
    // The count has already been raised here, so a repeated counted show still needs its own hide.
    // A network show goes through even when the mask is active.
    if (isShowFullIndicator() && !isNet)
        return;
    auto vo = std::make_shared<NetIndicatorVO>();
    vo->trigger = m_indicatorMask;
    vo->POS = INDICATOR_POS::SCREEN;
    vo->Mask = true;
    vo->Depth = 999;
    vo->delay = 0;
    vo->isNet = isNet;
    NetIndicatorManager::Instance().ShowIndicator(kFullScreen, vo);
}

void ScreenIndicatorCounter::Hide(bool isCount)
{
    if (isCount) {
        if (m_count > 1) {
            --m_count;
            return;
        }
        // Reached from 1, 0 or a negative count, so a surplus hide cannot push the count below
        // zero, and BLOCKED is lifted here.
        m_count = 0;
    } else if (m_count != 0) {
        return;
    }
    if (isShowFullIndicator())
        NetIndicatorManager::Instance().HideIndicator(kFullScreen);
}

void ScreenIndicatorCounter::Restart(int32_t count)
{
    m_count = count;
    if (isShowFullIndicator())
        NetIndicatorManager::Instance().HideIndicator(kFullScreen);
}
