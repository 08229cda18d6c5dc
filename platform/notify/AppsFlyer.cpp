/*
 * Records each attribution call by name, with its arguments as plain strings, through
 * NativeInvoke. The setters, getConversionData and trackRichEvent record whatever the caller asks,
 * with no check of their own. The three milestone methods ask AppsFlyerProxy::IsOpen first and
 * then build on trackRichEvent.
 */
#include "platform/notify/AppsFlyer.h"
#include "platform/native/NativeInvoke.h"
#include "platform/notify/AppsFlyerProxy.h"

void AppsFlyer::setCustomerUserID(const std::string& id) { NativeInvoke::Record("AppsFlyer.setCustomerUserID", { id }); }

void AppsFlyer::setAppsFlyerKey(const std::string& key)
{
    // The key is a deployment secret: only that it was set is kept.
    (void)key;
    NativeInvoke::Record("AppsFlyer.setAppsFlyerKey");
}

void AppsFlyer::setAppID(const std::string& appId) { NativeInvoke::Record("AppsFlyer.setAppID", { appId }); }
void AppsFlyer::setIsDebug(bool debug) { NativeInvoke::Record("AppsFlyer.setIsDebug", { debug ? "true" : "false" }); }

void AppsFlyer::getConversionData(const std::string& objectName)
{
    // The receiver is named by text: the object, then its method for data and its method for an
    // error. Renaming either method on the receiving side means changing it here.
    NativeInvoke::Record("AppsFlyer.getConversionData", { objectName, "didReceiveConversionData", "didReceiveConversionDataWithError" });
}

void AppsFlyer::trackRichEvent(const std::string& eventName, const Parameters& parameters)
{
    // The pairs are flattened behind the event name: { "af_level", "7" } adds "af_level" and then
    // "7". Names therefore stand at odd positions, and duplicates are kept.
    std::vector<std::string> arguments { eventName };
    for (const auto& [name, value] : parameters) {
        arguments.push_back(name);
        arguments.push_back(value);
    }
    NativeInvoke::Record("AppsFlyer.trackRichEvent", std::move(arguments));
}

void AppsFlyer::trackLevelAchievedEvent(const std::string& af_level, const std::string& af_score)
{
    // When attribution is closed the event is dropped, not queued for later.
    if (AppsFlyerProxy::IsOpen())
        trackRichEvent("af_level_achieved", { { "af_level", af_level }, { "af_score", af_score } });
}

void AppsFlyer::trackPurchaseEvent(const std::string& af_content_id, const std::string& af_content_type, const std::string& af_revenue,
    const std::string& af_currency)
{
    if (AppsFlyerProxy::IsOpen())
        trackRichEvent("af_purchase",
            { { "af_content_id", af_content_id }, { "af_content_type", af_content_type }, { "af_revenue", af_revenue }, { "af_currency", af_currency } });
}

void AppsFlyer::trackTutorialCompletionEvent(const std::string& af_success, const std::string& af_content_id)
{
    if (AppsFlyerProxy::IsOpen())
        trackRichEvent("af_tutorial_completion", { { "af_success", af_success }, { "af_content_id", af_content_id } });
}
