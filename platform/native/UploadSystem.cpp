/*
 * Carries photos in two independent directions. A picked picture arrives as Base64 text, becomes a
 * texture and goes to m_callback; an upload runs as a routine that encodes a texture, posts it and
 * waits for the answer. Awake registers the component for Instance() and OnDestroy withdraws it,
 * so Instance() throws outside that span.
 */
#include "platform/native/UploadSystem.h"
#include "core/logging/ZRLog.h"
#include "core/storage/ClientConfig.h"
#include "core/text/Digest.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/web/HttpRequest.h"
#include "engine/web/HttpResponse.h"
#include "platform/facade/ZRPlatformConsts.h"
#include <exception>
#include <stdexcept>

std::shared_ptr<UploadSystem> UploadSystem::Instance()
{
    auto live = m_UploadSystem.Get();
    if (!live)
        throw std::logic_error(NO_COMPONENT);
    return live;
}

std::string UploadSystem::UPLOAD_PHOTO_IP() { return ClientConfig::Setting({ ZRPlatformConsts::SECTION, "upload_photo_ip" }).value_or(std::string()); }

void UploadSystem::Awake()
{
    // The latest component to wake takes over the registration from an earlier one.
    m_UploadSystem = std::static_pointer_cast<UploadSystem>(shared_from_this());
    engine::SceneObject::DontDestroyOnLoad(ObjectPtr());
}

void UploadSystem::OnDestroy()
{
    // Only the registered component clears the reference: if A wakes and then B, destroying A
    // leaves B registered.
    if (m_UploadSystem.Get().get() == this)
        m_UploadSystem.Reset();
}

std::shared_ptr<engine::Texture2D> UploadSystem::Base64StringToTexture2D(const std::string& base64)
{
    // Created before the checks so that a refused text still yields a 4 x 4 texture, not null; the
    // caller learns of the refusal only from the log.
    auto tex = std::make_shared<engine::Texture2D>(PLACEHOLDER_SIDE, PLACEHOLDER_SIDE, engine::TextureFormat::ARGB32, false);
    // Checked before decoding, so an oversized text costs no decode buffer. The limit is
    // 67,108,864 characters, at most 50,331,648 bytes once decoded (3 bytes per 4 characters); a
    // text of exactly that length still passes.
    if (base64.size() > MAX_BASE64) {
        ZRLog::PrintfError("picked image refused: " + std::to_string(base64.size()) + " characters of Base64 is over the limit");
        return tex;
    }
    auto bytes = Utils::Base64ToBytes(base64);
    if (!bytes) {
        ZRLog::PrintfError("picked image refused: the text is not Base64");
        return tex;
    }
    // The decoder checks the signature and the declared size before it allocates, and
    // logs the error itself when it refuses.
    tex->LoadImage(*bytes);
    return tex;
}

void UploadSystem::PickImageCallBack_Base64(const std::string& base64)
{
    // A native callback: nothing may leave it.
    try {
        // Without a listener the decoding is skipped. The callback stays set after a call, so a
        // second pick reaches it again.
        if (!m_callback)
            return;
        m_callback(Base64StringToTexture2D(base64));
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("PickImageCallBack_Base64 failed: ") + e.what());
    }
}

// The texture is taken by value so that the routine's frame shares its ownership for as long as
// the routine lives.
engine::Routine UploadSystem::UpLoadFile(std::shared_ptr<engine::Texture2D> tex)
{
    const std::string host = UPLOAD_PHOTO_IP();
    // The test address wins over the configured host; with neither, the url stays empty and no
    // request is built.
    const std::string url = !uploadUrlForTests.empty() ? uploadUrlForTests : host.empty() ? std::string() : "https://" + host + "/";
    if (url.empty()) {
        ZRLog::Printf("photo upload: no upload host configured");
        co_return;
    }
    if (!tex) {
        ZRLog::PrintfError("photo upload: no texture");
        co_return;
    }
    auto request = std::make_shared<engine::HttpRequest>(url, engine::HttpRequest::Method::Post);
    request->AddField("enctype", "multipart/form-data");
    request->AddBinaryData("fileUpload", tex->EncodeToPNG(), "filename", "image/png");
    // Plain pointers into the routine's frame: the request dies with the frame and then
    // delivers nothing, and the waits hold nothing that needs destroying.
    bool finished = false;
    request->OnFinished = [flag = &finished](const engine::HttpResponse&) { *flag = true; };
    request->Send();
    // The response is read only after OnFinished has set the flag.
    co_await engine::WaitUntil([flag = &finished] { return *flag; });
    const auto& response = request->Response();
    if (response.IsSuccess)
        ZRLog::Printf("Finish");
    else
        ZRLog::PrintfError("photo upload failed: " + (response.Error.empty() ? std::to_string(response.StatusCode) + " " + response.Message : response.Error));
}

const engine::MethodTable& UploadSystem::Methods() const
{
    using Me = UploadSystem;
    // Built once, on top of the base component's table. The strings are the names callers use, so
    // renaming a method must leave its string unchanged.
    static const engine::MethodTable table = engine::MethodTable::Of<Me>(Component::Methods(),
        { { "PickImageCallBack_Base64", &Me::PickImageCallBack_Base64 }, { "SaveImageToPhotosAlbumCallBack", &Me::SaveImageToPhotosAlbumCallBack },
            { "OpenPhoto", &Me::OpenPhoto }, { "OpenCamera", &Me::OpenCamera } });
    return table;
}
