// The native text field over a toolkit input: nothing happens off iOS; on iOS the hide
// countdown after a deselection, the frame of the field in right-to-left languages and
// one height event per new keyboard height, with a recording native field.
#include "content/LanguageManager.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "platform/native/IosNativeInput.h"
#include "platform/native/TextField.h"
#include "tests/support/CoreTempFolder.h"
#include <gtest/gtest.h>

namespace {

// Builds a small scene with a camera, a toolkit input with its label, and the native input on the
// same object. The recording field takes the place of the system's text field: tests set its text,
// height and willShow, then read back its calls and frame.
class NativeTextInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests switch the platform, which is global to the engine, so the value found here is put
        // back in TearDown.
        m_platform = engine::Device::Platform();
        TextField::ResetForTests();
        field = std::make_shared<TextField::NativeField>();
        // The fixture and TextField share this object, so what the code under test writes is
        // visible through field.
        TextField::native = field;
        // A height of 800 pixels with an orthographic size of 400, half the visible height, makes
        // one world unit one pixel. The expected frames can then be worked out by hand.
        engine::Camera::SetScreenSize(1000, 800);
        cameraObject = engine::SceneObject::Create("Camera");
        auto camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(400);
        camera->SetMain(true);
        root = engine::SceneObject::Create("input");
        root->SetLocalPosition({ 100, 0, 0 });
        auto labelObject = engine::SceneObject::Create("label", root);
        label = labelObject->AddComponent<engine::UILabel>();
        label->SetDimensions(200, 40);
        input = root->AddComponent<engine::UIInput>();
        input->Label = label;
        input->SetValue("typed");
        native = root->AddComponent<IosNativeInput>();
        native->IOS_INPUT_TYPE = IosNativeInput::IOSInputType::MESSAGE_INPUT;
    }
    void TearDown() override
    {
        // The scene goes first, while the platform and the recording field it worked with are
        // still in place.
        engine::SceneObject::DestroyImmediate(root);
        engine::SceneObject::DestroyImmediate(cameraObject);
        engine::Device::SetPlatform(m_platform);
        TextField::ResetForTests();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            app.Step();
    }
    // Selected, the keyboard up, the native text typed.
    void SelectAndShow()
    {
        // Lets the new components run a frame before the selection reaches them.
        app.Step();
        native->OnSelect(true);
        // The flag is up for a single frame, like a signal that the keyboard is about to appear;
        // left up, later frames would see it again.
        field->willShow = true;
        app.Step();
        field->willShow = false;
    }

    CoreTempFolder folder;
    // Members are destroyed in reverse order, so the pointers to scene objects below are released
    // before the application.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<TextField::NativeField> field;
    std::shared_ptr<engine::SceneObject> cameraObject, root;
    std::shared_ptr<engine::UILabel> label;
    std::shared_ptr<engine::UIInput> input;
    std::shared_ptr<IosNativeInput> native;

private:
    std::string m_platform;
};

TEST_F(NativeTextInputTest, OffIosSelectingFramesAndDisablingChangeNothing)
{
    engine::Device::SetPlatform("Android");
    int events = 0;
    native->mKeyboardWillHideHandler = [&] { ++events; };
    // The field is ready to show its keyboard, so the platform is the one thing that holds it
    // back.
    field->willShow = true;
    Frames(2);
    native->OnSelect(true);
    Frames(2);
    native->OnSelect(false);
    // Longer than the five frames after which iOS would hide, so a countdown started by mistake
    // would have run out.
    Frames(6);
    native->SetEnabled(false);
    native->CloseNativeInput();
    EXPECT_TRUE(field->calls.empty());
    EXPECT_TRUE(input->Enabled());
    EXPECT_FALSE(native->mIsShow);
    // -1 means that no hide is pending.
    EXPECT_EQ(native->mShouldHideKeyborad, -1);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(TextField::keyboardHeight(), 0);
    EXPECT_EQ(TextField::text(), "");
    EXPECT_EQ(TextField::frame(), TextField::CGRectStruct {});
}

TEST_F(NativeTextInputTest, OnIosADeselectionHidesOnTheFifthFrameUnlessReselected)
{
    engine::Device::SetPlatform("IPhonePlayer");
    TextField::enable = true;
    std::vector<std::string> events;
    native->mKeyboardWillShowHandler = [&](float h) { events.push_back("show " + std::to_string(static_cast<int>(h))); };
    native->mKeyboardWillHideHandler = [&] { events.push_back("hide"); };
    field->keyboardHeight = 300.4f;
    app.Step();
    EXPECT_FALSE(input->Enabled()) << "the toolkit's own keyboard never opens";
    SelectAndShow();
    // The order counts: the field is created first, then placed and filled, and only then made
    // active.
    EXPECT_EQ(field->calls, (std::vector<std::string> { "init", "setFrame", "setText", "setActive true", "setDefaultText" }));
    EXPECT_FALSE(label->Enabled());
    // Text typed natively reaches the toolkit input with the next frame, not at once.
    field->text = "hello";
    app.Step();
    EXPECT_EQ(input->Value(), "hello");

    native->OnSelect(false);
    // Three frames use up part of the countdown. The six after the reselection would be more than
    // enough to finish it, so a field still shown proves that it was cancelled.
    Frames(3);
    native->OnSelect(true);
    Frames(6);
    EXPECT_TRUE(native->mIsShow) << "reselected within five frames";
    EXPECT_EQ(events, std::vector<std::string> { "show 300" });

    native->OnSelect(false);
    // A new deselection counts from the start again: four frames leave the field shown and the
    // fifth hides it.
    Frames(4);
    EXPECT_TRUE(native->mIsShow);
    app.Step();
    EXPECT_FALSE(native->mIsShow) << "the fifth frame";
    EXPECT_EQ(events, (std::vector<std::string> { "show 300", "hide" }));
    EXPECT_TRUE(label->Enabled());
    EXPECT_EQ(field->calls.back(), "destroy");
    // Further frames must not raise the hide event a second time.
    Frames(3);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(NativeTextInputTest, ARightToLeftLanguagePlacesTheFieldOneFieldWidthLeft)
{
    engine::Device::SetPlatform("IPhonePlayer");
    LanguageManager::SetCurrentLanguage(LanguageConstants::en);
    app.Step();
    native->OnSelect(true);
    // A copy, so that the second selection can overwrite the field's frame without changing the
    // values compared against.
    const auto leftToRight = field->frame;
    EXPECT_EQ(field->type, 2);
    // The root sits 100 right of the screen's centre, at pixel 600. Half the label's width to the
    // left gives 500, and half its height above the middle line gives 400 - 20 = 380.
    EXPECT_FLOAT_EQ(leftToRight.x, 500);
    EXPECT_FLOAT_EQ(leftToRight.y, 380);
    EXPECT_FLOAT_EQ(leftToRight.w, 200);
    EXPECT_FLOAT_EQ(leftToRight.h, 40);

    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    // Selecting again makes the frame be computed anew, now for Arabic: 500 - 200 = 300, with the
    // same y.
    native->OnSelect(true);
    EXPECT_FLOAT_EQ(field->frame.x, leftToRight.x - leftToRight.w);
    EXPECT_FLOAT_EQ(field->frame.y, leftToRight.y);
    // The language is static and would otherwise carry over into later tests.
    LanguageManager::SetCurrentLanguage(LanguageConstants::en);
}

TEST_F(NativeTextInputTest, AShownKeyboardRaisesOneChangeEventPerNewHeight)
{
    engine::Device::SetPlatform("IPhonePlayer");
    std::vector<float> heights;
    native->mKeyboardChangeHandler = [&](float h) { heights.push_back(h); };
    field->keyboardHeight = 250;
    SelectAndShow();
    Frames(3);
    // The height is rounded before it is compared: 310.6 becomes 311 and raises an event, and the
    // 311.2 that follows also becomes 311 and raises none.
    field->keyboardHeight = 310.6f;
    Frames(3);
    field->keyboardHeight = 311.2f; // rounds to the same height
    Frames(3);
    EXPECT_EQ(heights, (std::vector<float> { 250, 311 }));
}

TEST_F(NativeTextInputTest, DisablingOnIosHidesTheKeyboardAndDropsThePendingHide)
{
    engine::Device::SetPlatform("IPhonePlayer");
    SelectAndShow();
    // Starts the countdown, so that disabling finds a hide still pending.
    native->OnSelect(false);
    native->SetEnabled(false);
    EXPECT_FALSE(native->mIsShow);
    // Back at -1, the countdown cannot fire later for a keyboard that is already hidden.
    EXPECT_EQ(native->mShouldHideKeyborad, -1);
}

}
