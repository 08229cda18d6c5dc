#include "game/quest/TutorialSpeechBoxQuickWindow.h"
#include "core/scene/ScreenInfo.h"
#include "core/utils/Translate.h"
#include "core/utils/Utf16Length.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/quest/TutorialSpeechBox.h"
#include "game/quest/TutorialView.h"

const engine::MethodTable& TutorialSpeechBoxQuickWindow::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<TutorialSpeechBoxQuickWindow>(ZRContent::Methods(),
        { { "ShowText", &TutorialSpeechBoxQuickWindow::ShowText }, { "ClickButton", &TutorialSpeechBoxQuickWindow::ClickButton } });
    return table;
}

void TutorialSpeechBoxQuickWindow::Awake()
{
    if (auto button = Button.Get(); button && button->Object()) {
        auto* buttonObject = button->Object();
        // Over the whole screen, whatever the window's layout.
        const int width = ScreenInfo::activeUIWidth(), height = ScreenInfo::activeUIHeight();
        if (auto sprite = buttonObject->GetComponent<engine::UISprite>())
            sprite->SetDimensions(width, height);
        // The toolkit fits a widget's collider to it.
        if (auto box = buttonObject->GetComponent<engine::BoxCollider>())
            box->SetSize({ static_cast<float>(width), static_cast<float>(height), 0 });
        PlaceButton();
    }
    if (auto label = lblOk.Get())
        label->SetText(ZR::Translate("common.ok"));
    if (auto label = pressAnywhereLabel.Get())
        label->SetText(ZR::Translate("common.tap.anywhere"));
}

void TutorialSpeechBoxQuickWindow::PlaceButton()
{
    auto button = Button.Get();
    auto* buttonObject = button ? button->Object() : nullptr;
    auto* o = Object();
    if (!o || !buttonObject)
        return;
    // Over the middle of the screen: the interface root's centre, wherever the root stands
    // in the world (the world's origin lies off the screen when it does not stand there).
    auto root = engine::UIRoot::Find(*o);
    const engine::Vector3 centre = root && root->Object() ? root->Object()->Position() : engine::Vector3 {};
    buttonObject->SetLocalPosition(o->InverseTransformPoint(centre));
}

void TutorialSpeechBoxQuickWindow::Show(const std::any& data, bool isBack)
{
    ZRContent::Show(data, isBack);
    m_HasBeenCompleteAndClicked = false;
    const auto* given = std::any_cast<Settings>(&data);
    if (!given)
        return;
    settings = *given;
    if (auto button = Button.Get(); button && button->Object())
        button->Object()->SetActive(settings.ShowButton);
    // The window's slide-in has just moved the button with it; a new content's first
    // LateUpdate comes a frame late.
    PlaceButton();
    num = 1;
    // A text that replaces one still typing starts over on one timer.
    CancelInvoke("ShowText");
    ShowText();
    InvokeRepeating("ShowText", TYPING_PERIOD, TYPING_PERIOD);
}

void TutorialSpeechBoxQuickWindow::ShowText()
{
    if (ZR::Utf16Length(settings.Text) < num) {
        CancelInvoke("ShowText");
        return;
    }
    if (auto label = Label.Get())
        label->SetText(std::string(ZR::Utf16Prefix(settings.Text, num)));
    ++num;
}

void TutorialSpeechBoxQuickWindow::ClickButton()
{
    const int32_t length = ZR::Utf16Length(settings.Text);
    if (num < length) {
        if (auto label = Label.Get())
            label->SetText(settings.Text);
        num = length;
        CancelInvoke("ShowText");
        return;
    }
    if (m_HasBeenCompleteAndClicked)
        return;
    m_HasBeenCompleteAndClicked = true;
    if (auto view = TutorialView::instance.Get())
        view->CompleteCurrentStep();
}

void TutorialSpeechBoxQuickWindow::OnDestroy()
{
    ZRContent::OnDestroy();
    if (m_HasBeenCompleteAndClicked)
        return;
    auto view = TutorialView::instance.Get();
    if (auto speech = view ? view->SpeechBox.Get() : nullptr)
        speech->KeepForItsStep(settings.Text);
}
