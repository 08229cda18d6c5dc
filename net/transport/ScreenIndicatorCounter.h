#pragma once
#include "engine/SceneObject.h"
#include <cstdint>

class ScreenIndicatorNotification;

// The full-screen busy indicator's one counter, as the screen layer keeps it: counted
// shows and hides pair up, an uncounted network show resets the count, and a restart
// with -999 blocks every show until a counted hide. The screen's mediator owns one,
// with its full-screen mask object, and hands it the three ScreenIndicatorNotification names.
class ScreenIndicatorCounter final {
public:
    static constexpr int32_t BLOCKED = -999;

    explicit ScreenIndicatorCounter(engine::Weak<engine::SceneObject> indicatorMask) : m_indicatorMask(std::move(indicatorMask)) { }

    // By the notification's name; other names are ignored.
    void Handle(const ScreenIndicatorNotification& notification);
    void Show(bool isCount, bool isNet);
    void Hide(bool isCount);
    void Restart(int32_t count);

    int32_t Count() const { return m_count; }
    // The mask object is active (ZRScreen.isShowFullIndicator).
    bool isShowFullIndicator() const;

private:
    engine::Weak<engine::SceneObject> m_indicatorMask;
    int32_t m_count { 0 };
};
