#pragma once
#include <string>
#include <utility>
#include <vector>

// The attribution SDK's wrapper. There is no SDK on this machine: each call is recorded
// on the native bridge (the developer key never is). The three milestone events are
// sent only where attribution is on (AppsFlyerProxy::IsOpen).
class AppsFlyer final {
public:
    // Parameter names and values, in the order they are inserted.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static void setCustomerUserID(const std::string& id);
    static void setAppsFlyerKey(const std::string& key);
    static void setAppID(const std::string& appId);
    static void setIsDebug(bool debug);
    // The install conversion data, to the named object's two methods.
    static void getConversionData(const std::string& objectName);
    static void trackRichEvent(const std::string& eventName, const Parameters& parameters);

    static void trackLevelAchievedEvent(const std::string& af_level, const std::string& af_score);
    static void trackPurchaseEvent(const std::string& af_content_id, const std::string& af_content_type, const std::string& af_revenue,
        const std::string& af_currency);
    static void trackTutorialCompletionEvent(const std::string& af_success, const std::string& af_content_id);
};
