/*
 * Receives calls from native code by method name and routes them to ZRPlatform, the WeChat bridge
 * or the facade's notifications. NativeMessage looks the name up through the live receiver's
 * method table; with no live receiver, only getWXUserInfo is still handled. The live receiver is
 * held weakly in s_instance, which Awake claims and OnDestroy gives back. Start runs the native
 * set-up only for the object that holds that slot.
 */
#include "platform/facade/SDKTrackerCallbacks.h"
#include "core/json/JsonUtil.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/Facade.h"
#include "net/transport/ScreenIndicatorNotification.h"
#include "platform/facade/ZRPlatform.h"
#include "platform/native/NativeInvoke.h"
#include "platform/native/ZRGoogle.h"
#include "platform/native/ZROther.h"
#include "platform/native/ZRTessik.h"
#include "platform/native/ZRWX.h"

void SDKTrackerCallbacks::Login() { ZRPlatform::Instance()->Login(); }
void SDKTrackerCallbacks::UploadUserData() { ZRPlatform::Instance()->UploadUserData(); }

void SDKTrackerCallbacks::Dispose()
{
    if (auto live = Instance())
        engine::SceneObject::Destroy(live->ObjectPtr());
}

void SDKTrackerCallbacks::Awake()
{
    // A second receiver destroys its own object and leaves the slot with the first, which is why
    // Start and OnDestroy test IsInstance as well.
    if (s_instance.Get() && !IsInstance()) {
        engine::SceneObject::Destroy(ObjectPtr());
        return;
    }
    // The cast is needed because the slot holds the derived type; shared_from_this requires that a
    // shared_ptr already owns this component.
    s_instance = std::static_pointer_cast<SDKTrackerCallbacks>(shared_from_this());
    engine::SceneObject::DontDestroyOnLoad(ObjectPtr());
    NativeInvoke::showTempActivity();
}

void SDKTrackerCallbacks::Start()
{
    if (!IsInstance())
        return;
    ZRGoogle::Activate();
    ZROther::SurfaceViewSetZOrderNotTop();
    NativeInvoke::NativeWXRegisterApp();
    ZRTessik::init();
}

void SDKTrackerCallbacks::OnDestroy()
{
    // A HideScreenIndicator scheduled by DelayHideScreenIndicator may still be pending.
    CancelInvoke();
    // Only the holder clears the slot, so the end of a duplicate does not unregister the live
    // receiver.
    if (IsInstance())
        s_instance.Reset();
}

const engine::MethodTable& SDKTrackerCallbacks::Methods() const
{
    using Me = SDKTrackerCallbacks;
    // Built once, on the first call, on top of the base table. The strings are what the native
    // side sends, so a renamed C++ method must keep its string here.
    static const engine::MethodTable table = engine::MethodTable::Of<Me>(Component::Methods(),
        {
            { "reloadGameWithUserInfo", &Me::reloadGameWithUserInfo },
            { "payResponse", &Me::payResponse },
            { "onExitGame", &Me::onExitGame },
            { "getWXUserInfo", &Me::getWXUserInfo },
            { "DelayHideScreenIndicator", &Me::DelayHideScreenIndicator },
            { "HideScreenIndicator", &Me::HideScreenIndicator },
        });
    return table;
}

void SDKTrackerCallbacks::reloadGameWithUserInfo(const std::string& text) { ZRPlatform::Instance()->LoginCallBack(text); }
void SDKTrackerCallbacks::payResponse(const std::string& text) { ZRPlatform::Instance()->PaymentCallBack(text); }
void SDKTrackerCallbacks::getWXUserInfo(const std::string& text) { ApplyWXUserInfo(text); }
void SDKTrackerCallbacks::DelayHideScreenIndicator() { Invoke("HideScreenIndicator", HIDE_INDICATOR_DELAY); }

void SDKTrackerCallbacks::HideScreenIndicator()
{
    // The purchase's counted indicator, as the payment model hides it.
    ZR::MVC::Facade::Instance().SendNotification(
        std::make_shared<ScreenIndicatorNotification>(ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR, true, false));
}

void SDKTrackerCallbacks::NativeMessage(const std::string& method, const std::string& text)
{
    if (auto live = Instance()) {
        if (!live->CallByName(method, std::string(text)))
            ZRLog::PrintfWarning("SDKTrackerCallbacks has no method " + method);
        return;
    }
    if (method == "getWXUserInfo")
        ApplyWXUserInfo(text);
    else
        ZRLog::PrintfWarning("no SDKTrackerCallbacks for " + method);
}

namespace {
// A text member, "" when absent or of another kind.
std::string Text(const boost::json::object& object, const char* key)
{
    // if_contains answers null for an absent key, so the pointer is tested before the kind.
    const auto* value = object.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : std::string();
}
}

// Without a JSON object, or with one that has an "errcode" member, both ids are emptied and the
// caller is told false. For example, {"openid":"a","unionid":"b"} sets WXOpenID to a and WXUserID
// to b and answers true.
void SDKTrackerCallbacks::ApplyWXUserInfo(const std::string& text)
{
    // The answer holds the account's ids: only its arrival is logged.
    ZRLog::Printf("getWXUserInfo:");
    auto value = JsonUtil::Parse(text, "getWXUserInfo");
    const boost::json::object* object = value ? value->if_object() : nullptr;
    // Valid JSON of another kind, such as [1], is reported here; blank text is reported by the
    // next branch.
    if (!object && value)
        ZRLog::PrintfWarning("the WeChat answer is no JSON object");
    else if (!object && text.find_first_not_of(" \t\r\n") == std::string::npos)
        ZRLog::PrintfWarning("the WeChat answer is empty");
    if (!object || object->contains("errcode")) {
        ZRWX::IsAuthenticated = false;
        ZRWX::WXUserID.clear();
        ZRWX::WXOpenID.clear();
        ZRWX::doWXAccountCallback(false);
        return;
    }
    const std::string openid = Text(*object, "openid");
    const std::string nickname = Text(*object, "nickname");
    (void)nickname;
    // The bridge's state is written before the callback runs, so a callback that reads it sees the
    // new sign-in.
    ZRWX::IsAuthenticated = true;
    ZRWX::WXUserID = Text(*object, "unionid");
    ZRWX::WXOpenID = openid;
    ZRWX::doWXAccountCallback(true);
}
