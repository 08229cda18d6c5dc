#pragma once
#include "engine/SceneObject.h"
#include "engine/render/Bounds.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class UIInput;
}

// On iOS the chat and message inputs are typed into the native text field: while the
// toolkit input on this object is selected, the native field lies over the input's label,
// its text is mirrored into the input each frame, and the keyboard's coming, going and
// height reach the listeners. On other platforms only CloseNativeInput runs.
class IosNativeInput final : public engine::Component {
public:
    enum class IOSInputType : int32_t { KINGDOM_CHAT_INPUT = 0, ALLIANCE_CHAT_INPUT = 1, MESSAGE_INPUT = 2 };
    static constexpr int32_t KEYBOARDHIDEAFTERSELECT = 5;
    static constexpr std::string_view IOS_PLATFORM = "IPhonePlayer";

    using KeyboardWillShowEvent = std::function<void(float height)>;
    using KeyboardWillHideEvent = std::function<void()>;
    using KeyboardChangeEvent = std::function<void(float height)>;

    engine::Weak<engine::UIInput> mInput;
    bool mIsSelected { false };
    bool mIsShow { false };
    int32_t mLastKeyboardHeight { 0 };
    int32_t mShouldHideKeyborad { -1 };
    KeyboardWillShowEvent mKeyboardWillShowHandler;
    KeyboardWillHideEvent mKeyboardWillHideHandler;
    KeyboardChangeEvent mKeyboardChangeHandler;
    bool isComputeBound { false };
    engine::Bounds inputbounds;
    IOSInputType IOS_INPUT_TYPE { IOSInputType::KINGDOM_CHAT_INPUT };

    // The engine's platform is iOS.
    static bool IsIos();

    int32_t KeyboardHeight() const;
    void OnSelect(bool isSelected);
    void CloseNativeInput();
    void OnKeyboardShow();
    void OnkeyboardHide();
    void UpdateTextFieldFrame();
    // The screen rectangle (points from the top) of every widget under child, inactive
    // ones too; empty without a camera.
    static engine::Bounds CalculateWidgetScreenBounds(const engine::SceneObject& child);

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;
    // A copy of a template's field keeps its input type and starts unbound, so the fields
    // made from templates carry the native input too.
    std::shared_ptr<engine::Component> CloneComponent() const override
    {
        auto copy = std::make_shared<IosNativeInput>();
        copy->IOS_INPUT_TYPE = IOS_INPUT_TYPE;
        return copy;
    }
    std::string_view TypeName() const override { return "IosNativeInput"; }

private:
    // The input never opens the toolkit's own keyboard.
    void DisableInput();
    void ShowLabel(bool shown);
};
