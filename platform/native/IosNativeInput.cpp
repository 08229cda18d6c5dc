/*
 * Drives the iOS native text field in place of a toolkit input and reports keyboard changes to
 * listeners. OnSelect opens, fills and places the field; Update then copies its text back and
 * polls the keyboard flags. Losing the selection starts a countdown in mShouldHideKeyborad, at
 * whose end OnkeyboardHide closes the field if the keyboard was shown. The TextField state is
 * static, so objects of this class share one native field.
 */
#include "platform/native/IosNativeInput.h"
#include "content/LanguageManager.h"
#include "core/utils/RoundToInt.h"
#include "engine/SceneObject.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "platform/native/TextField.h"
#include <array>

bool IosNativeInput::IsIos() { return engine::Device::Platform() == IOS_PLATFORM; }

int32_t IosNativeInput::KeyboardHeight() const { return ZR::RoundToInt(TextField::keyboardHeight()); }

void IosNativeInput::DisableInput()
{
    if (!Object())
        return;
    // Looked up afresh on each call, and so each frame from Update: an input that was enabled
    // again elsewhere is switched off, and a replaced one is picked up.
    mInput = Object()->GetComponent<engine::UIInput>();
    if (auto input = mInput.Get(); input && input->Enabled())
        input->SetEnabled(false);
}

void IosNativeInput::ShowLabel(bool shown)
{
    auto input = mInput.Get();
    if (auto label = input ? input->Label.Get() : nullptr)
        label->SetEnabled(shown);
}

void IosNativeInput::Start()
{
    if (IsIos())
        DisableInput();
}

void IosNativeInput::Update()
{
    if (!IsIos())
        return;
    DisableInput();
    if (mIsSelected) {
        if (auto input = mInput.Get())
            input->SetValue(TextField::text());
        // Listeners hear only of a height that differs from the last one reported. The last height
        // survives a hide, so reopening at the same height sends no change.
        if (mIsShow && KeyboardHeight() != mLastKeyboardHeight) {
            mLastKeyboardHeight = KeyboardHeight();
            if (mKeyboardChangeHandler)
                mKeyboardChangeHandler(static_cast<float>(mLastKeyboardHeight));
        }
    }
    // Hide is handled before show, so when both flags are set in one frame the keyboard counts as
    // shown.
    if (TextField::keyboardWillHide())
        OnkeyboardHide();
    if (TextField::keyboardWillShow())
        OnKeyboardShow();
    if (mShouldHideKeyborad <= -1)
        return;
    // After a deselect the counter starts at 5: the next updates read 5, 4, 3, 2, 1, and the one
    // that reads 1 hides the keyboard. The update after that reads 0, does nothing more and leaves
    // -1, the idle value.
    const int32_t was = mShouldHideKeyborad--;
    if (was == 1)
        OnkeyboardHide();
}

void IosNativeInput::OnSelect(bool isSelected)
{
    if (!IsIos())
        return;
    mIsSelected = isSelected;
    if (!isSelected) {
        mShouldHideKeyborad = KEYBOARDHIDEAFTERSELECT;
        return;
    }
    ShowLabel(false);
    TextField::init();
    UpdateTextFieldFrame();
    auto input = mInput.Get();
    TextField::setText(input ? input->Value() : std::string());
    TextField::setActive(true);
    TextField::setDefaultText(input ? input->DefaultText() : std::string());
    // Cancels a countdown left from an earlier deselect, which would otherwise close the field
    // just opened.
    mShouldHideKeyborad = -1;
}

void IosNativeInput::CloseNativeInput() { OnkeyboardHide(); }

void IosNativeInput::OnKeyboardShow()
{
    if (mIsShow)
        return;
    mIsShow = true;
    if (mKeyboardWillShowHandler)
        mKeyboardWillShowHandler(static_cast<float>(KeyboardHeight()));
}

void IosNativeInput::OnkeyboardHide()
{
    if (!mIsShow)
        return;
    // Cleared before the selection changes and the handler runs, so a nested call from either
    // returns at once.
    mIsShow = false;
    // Only this object's own selection is dropped; another input selected in the meantime keeps
    // it.
    if (Object() && engine::UICamera::SelectedObject() == Object())
        engine::UICamera::SetSelectedObject(nullptr);
    if (mKeyboardWillHideHandler)
        mKeyboardWillHideHandler();
    ShowLabel(true);
    if (TextField::enable) {
        // The final text is taken over before the native field is destroyed.
        if (auto input = mInput.Get())
            input->SetValue(TextField::text());
        TextField::setActive(false);
        TextField::destroy();
    }
}

void IosNativeInput::UpdateTextFieldFrame()
{
    // The bounds are computed once and then reused; after the label moves, isComputeBound must be
    // cleared for a new measurement.
    if (!isComputeBound && Object()) {
        if (auto label = Object()->GetComponentInChildren<engine::UILabel>(true); label && label->Object())
            inputbounds = CalculateWidgetScreenBounds(*label->Object());
        isComputeBound = true;
    }
    const engine::Vector3 min = inputbounds.Min(), size = inputbounds.Size();
    // For a right-to-left language the frame moves left by its own width: with min.x 300 and a
    // width of 200, x becomes 100.
    const float x = LanguageManager::isGameLangRTL() ? min.x - size.x : min.x;
    TextField::setFrame(x, min.y, size.x, size.y, static_cast<int32_t>(IOS_INPUT_TYPE));
}

engine::Bounds IosNativeInput::CalculateWidgetScreenBounds(const engine::SceneObject& child)
{
    engine::Bounds result;
    engine::Camera* camera = engine::UICamera::CurrentCamera();
    // Held in a local so that the fallback camera stays alive while the raw pointer is used.
    auto main = camera ? nullptr : engine::Camera::Main();
    if (!camera)
        camera = main.get();
    if (!camera)
        return result;
    const float screenHeight = static_cast<float>(engine::Device::ScreenHeight());
    bool first = true;
    for (const auto& widget : child.GetComponentsInChildren<engine::UIWidget>(true)) {
        const engine::SceneObject* owner = widget->Object();
        if (!owner)
            continue;
        const auto e = widget->LocalRect();
        const std::array<engine::Vector3, 4> corners { { { e.left, e.bottom, 0 }, { e.left, e.top, 0 }, { e.right, e.bottom, 0 }, { e.right, e.top, 0 } } };
        for (const auto& corner : corners) {
            engine::Vector3 point = camera->WorldToScreenPoint(owner->TransformPoint(corner));
            // Turns a height measured from the bottom into one from the top: on a screen 1000
            // high, 250 becomes 750.
            point.y = screenHeight - point.y;
            // The first corner replaces the default bounds, whose own position would otherwise be
            // included in the rectangle.
            if (first) {
                result = engine::Bounds(point, {});
                first = false;
            } else {
                result.Encapsulate(point);
            }
        }
    }
    return result;
}

void IosNativeInput::OnDisable()
{
    if (!IsIos())
        return;
    // Hides at once instead of counting down, since the countdown depends on Update.
    OnkeyboardHide();
    mShouldHideKeyborad = -1;
}

void IosNativeInput::OnDestroy()
{
    if (IsIos() && TextField::enable)
        TextField::destroy();
}

const engine::MethodTable& IosNativeInput::Methods() const
{
    using Me = IosNativeInput;
    static const engine::MethodTable table = engine::MethodTable::Of<Me>(Component::Methods(),
        { { "OnSelect", &Me::OnSelect }, { "CloseNativeInput", &Me::CloseNativeInput }, { "OnKeyboardShow", &Me::OnKeyboardShow },
            { "OnkeyboardHide", &Me::OnkeyboardHide } });
    return table;
}
