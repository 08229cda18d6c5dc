/*
 * Fills, shows and closes a help panel. A dialog first calls CopyUnder, which swaps its template
 * reference for a hidden copy, then SetTexts, which passes the texts and a close handler to
 * SetAttr. Open hides the help button and shows the panel; a tap on the mask runs the stored
 * handler, which reverses both. SetAttr sets the texts before anything else, because the collider,
 * title background and shadows are measured from the labels.
 */
#include "ui/widgets/UIHelpContent.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/list/ZRListViewShadow.h"

const engine::MethodTable& UIHelpContent::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<UIHelpContent>(Component::Methods(), {
        { "OnClickMask", &UIHelpContent::OnClickMask },
        { "Show", &UIHelpContent::Show },
        { "Hide", &UIHelpContent::Hide },
    });
    return t;
}

void UIHelpContent::SetAttr(const std::string& title, const std::string& desc, std::function<void()> onClose, bool isSmallWin,
    std::optional<std::array<int32_t, 2>> size)
{
    auto title_ = lbltitle.Get();
    auto desc_ = lblDesc.Get();
    if (title_)
        title_->SetText(title);
    if (desc_) {
        desc_->SetText(desc);
        // The collider hangs below and right of the text's top-left corner.
        if (auto collider = desc_->Object()->GetComponent<engine::BoxCollider>()) {
            // Halving by shift keeps the centre in whole units: a text 401 wide and 301 high gets
            // its centre at (200, -150).
            const int32_t w = desc_->Width();
            const int32_t h = desc_->Height();
            collider->SetSize({ static_cast<float>(w), static_cast<float>(h), 0 });
            collider->SetCenter({ static_cast<float>(w >> 1), static_cast<float>(-(h >> 1)), 0 });
        }
    }
    // A title 100 wide gives a background of 322; with no title label the padding alone remains,
    // 222.
    if (auto back = titleBg.Get())
        back->SetWidth((title_ ? title_->Width() : 0) + TITLE_BG_PADDING);
    callback = std::move(onClose);

    if (auto m = mask.Get()) {
        // isSmallWin wins over size when both are given.
        std::optional<std::array<int32_t, 2>> maskSize = isSmallWin ? std::optional(SMALL_WINDOW_MASK) : size;
        if (maskSize) {
            m->SetDimensions((*maskSize)[0], (*maskSize)[1]);
            if (auto collider = m->Object()->GetComponent<engine::BoxCollider>()) {
                // Only width and height follow the mask; the collider keeps its depth and its z
                // centre.
                const auto was = collider->Size();
                collider->SetSize({ static_cast<float>(m->Width()), static_cast<float>(m->Height()), was.z });
                collider->SetCenter({ 0, 0, collider->Center().z });
            }
        }
    }

    if (auto edges = shadow.Get()) {
        // The shadow component keeps these functions, so they capture a weak label and answer 0
        // once it is gone. Position and height are read at each call, which lets the shadows
        // follow the text as it scrolls.
        engine::Weak<engine::UILabel> text = lblDesc;
        auto textY = [text]() -> float {
            auto label = text.Get();
            return label ? label->Object()->LocalPosition().y : 0.f;
        };
        edges->GetTopItemY = textY;
        edges->GetBottomItemY = textY;
        edges->GetBottomItemHeight = [text]() -> float {
            auto label = text.Get();
            auto collider = label ? label->Object()->GetComponent<engine::BoxCollider>() : nullptr;
            return collider ? collider->Size().y : 0.f;
        };
        // Must come after the three functions above are set, since they supply its measurements.
        edges->UpdateShadow();
    }
}

void UIHelpContent::Show()
{
    if (auto* o = Object())
        o->SetActive(true);
}

void UIHelpContent::Hide()
{
    if (auto* o = Object())
        o->SetActive(false);
}

void UIHelpContent::OnClickMask()
{
    if (callback) {
        // Runs a copy, so a handler that calls SetAttr and replaces callback does not destroy the
        // function being executed.
        auto run = callback;
        run();
    }
}

void UIHelpContent::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(lbltitle);
    map.Remap(lblDesc);
    map.Remap(titleBg);
    map.Remap(mask);
    map.Remap(shadow);
}

namespace {
void ShowButton(const engine::Weak<engine::UIButton>& helpButton, bool on)
{
    if (auto button = helpButton.Get(); button && button->Object())
        button->Object()->SetActive(on);
}
}

void UIHelpContent::CopyUnder(engine::SceneObject& view, engine::Weak<UIHelpContent>& helpContent, engine::Vector3 at)
{
    auto tmpl = helpContent.Get();
    if (!tmpl || !tmpl->Object())
        return;
    auto object = engine::SceneObject::Instantiate(*tmpl->Object(), view.shared_from_this());
    object->ResetTransform();
    object->SetLocalPosition(at);
    object->SetActive(false);
    // From here the caller's reference means the copy, so a second CopyUnder would clone that copy
    // rather than the template.
    helpContent = object->GetComponent<UIHelpContent>();
}

void UIHelpContent::SetTexts(const engine::Weak<UIHelpContent>& helpContent, const engine::Weak<engine::UIButton>& helpButton, const std::string& title,
    const std::string& desc, bool isSmallWin)
{
    auto help = helpContent.Get();
    if (!help)
        return;
    // The panel stores the closure below in its own callback; a strong pointer here would make it
    // own itself and never be freed.
    const engine::Weak<UIHelpContent> panel = help;
    help->SetAttr(title, desc,
        [panel, helpButton] {
            ShowButton(helpButton, true);
            if (auto p = panel.Get())
                p->Hide();
        },
        isSmallWin);
}

void UIHelpContent::Open(const engine::Weak<UIHelpContent>& helpContent, const engine::Weak<engine::UIButton>& helpButton)
{
    ShowButton(helpButton, false);
    if (auto help = helpContent.Get())
        help->Show();
}
