#pragma once
#include "engine/SceneObject.h"
#include "net/transport/NetIndicatorVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class NetIndicator;

// The one registry of busy indicators by mutex name: a second show under a name replaces
// the first, and a reply hides the indicator named after its code wherever it was shown.
// Main thread only. It outlives soft restarts.
class NetIndicatorManager final {
public:
    static NetIndicatorManager& Instance();

    // 13080 -> "FULL_SCREEN"; 16083 and 16084 -> "ALLIANCE_STORE_HISTORY"; others their number.
    static std::string getMutexName(int32_t CMD);

    void ShowIndicator(const std::string& mutexKey, const std::shared_ptr<NetIndicatorVO>& vo);
    void ShowIndicator(int32_t CMD, const std::shared_ptr<NetIndicatorVO>& vo) { ShowIndicator(getMutexName(CMD), vo); }
    void HideIndicator(const std::string& mutexKey);
    // Shown at once, not after the usual delay, over the dialog's own object.
    void ShowOver(const std::string& mutexKey, const engine::Weak<engine::SceneObject>& trigger);
    void HideIndicator(int32_t CMD) { HideIndicator(getMutexName(CMD)); }
    // Hides every registered indicator; the registrations stay.
    void Clear();
    void Subscribe(const std::string& Mutex, const std::shared_ptr<NetIndicator>& ins);
    void UnSubscribe(const std::string& Mutex);

    std::map<std::string, engine::Weak<NetIndicator>, std::less<>> IndicatorList;
};
