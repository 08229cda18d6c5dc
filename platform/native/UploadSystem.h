#pragma once
#include "engine/SceneObject.h"
#include "engine/Routine.h"
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Texture2D;
}

// The channel for a player photo: the native picker hands a picture back as Base64 text,
// which becomes a texture for the caller; a texture can be posted to the photo server as
// a PNG in a multipart form. The picker entry points have no effect in this edition.
class UploadSystem final : public engine::Component {
public:
    using Callback = std::function<void(const std::shared_ptr<engine::Texture2D>&)>;
    static constexpr int PLACEHOLDER_SIDE = 4;
    // The longest Base64 text read: its bytes stay within a picture the decoder takes.
    static constexpr size_t MAX_BASE64 = size_t { 64 } << 20;
    static constexpr const char* NO_COMPONENT = "UploadSystem: the component must be placed on a scene object";

    // The live component; throws std::logic_error when none is.
    static std::shared_ptr<UploadSystem> Instance();
    inline static engine::Weak<UploadSystem> m_UploadSystem;
    Callback m_callback;

    // The upload host: the setting "upload_photo_ip" under "platform"; empty: no upload.
    static std::string UPLOAD_PHOTO_IP();

    void OpenActionSheet(const Callback& callback) { }
    void OpenPhoto() { }
    void OpenCamera() { }
    // The native picker's answer, by name.
    void PickImageCallBack_Base64(const std::string& base64);
    void SaveImageToPhotosAlbumCallBack(const std::string& msg) { }

    // A 4 x 4 ARGB32 texture without mipmaps, holding the picture when the text decodes.
    static std::shared_ptr<engine::Texture2D> Base64StringToTexture2D(const std::string& base64);
    // Posts the texture as "fileUpload" over https, waiting frame by frame for the answer.
    engine::Routine UpLoadFile(std::shared_ptr<engine::Texture2D> tex);
    // Tests: where the form goes instead of https://UPLOAD_PHOTO_IP/ (a loopback server).
    inline static std::string uploadUrlForTests;

    void Awake() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "UploadSystem"; }
    bool WantsUpdate() const override { return false; }
};
