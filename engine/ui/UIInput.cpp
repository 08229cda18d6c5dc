/*
 * Runs a text field. Typed text goes from Update through Insert to SetValue, which cuts it to the
 * limit, stores it, refreshes the label and runs OnChange. One file-wide pointer holds the
 * selected field, another the field whose list is running. Init has to read the label's own text
 * and colour before UpdateLabel overwrites them, so it is called first.
 */
#include "engine/ui/UIInput.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Input.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
UIInput* g_current = nullptr;
UIInput* g_selection = nullptr;

// Puts back the previous field instead of null: when a change callback sets another field's value,
// Current() is the outer field again afterwards.
struct CurrentScope {
    UIInput* previous;
    explicit CurrentScope(UIInput* now) : previous(g_current) { g_current = now; }
    ~CurrentScope() { g_current = previous; }
};
}

UIInput* UIInput::Current() { return g_current; }
UIInput* UIInput::Selection() { return g_selection; }

const MethodTable& UIInput::Methods() const
{
    static const MethodTable t = MethodTable::Of<UIInput>(Component::Methods(), { { "OnSelect", &UIInput::HandleSelect } });
    return t;
}

std::shared_ptr<Component> UIInput::CloneComponent() const
{
    auto copy = std::make_shared<UIInput>(*this);
    // The selection pointer still names the original, so a copied flag would make both fields take
    // the typed text.
    copy->m_selected = false;
    return copy;
}

void UIInput::Init()
{
    // Without a label this is tried again at the next call; after one success it must not run
    // again, or it would take the active text colour for the placeholder's.
    if (m_initialized)
        return;
    auto label = Label.Get();
    if (!label)
        return;
    m_initialized = true;
    m_defaultColor = label->GetColor();
    if (!m_defaultTextSet)
        m_defaultText = label->Text();
}

std::string UIInput::Limited(std::string value) const
{
    if (m_characterLimit <= 0)
        return value;
    size_t units = 0, i = 0;
    while (i < value.size()) {
        size_t at = i;
        // Code points from 0x10000 up take two UTF-16 units. With limit 3, "ab" and an emoji count
        // 4, so the value is cut back to "ab".
        units += utf8::Next(value, i) >= 0x10000 ? 2 : 1;
        if (units > static_cast<size_t>(m_characterLimit)) {
            value.resize(at);
            break;
        }
    }
    return value;
}

void UIInput::SetValue(std::string value)
{
    Init();
    value = Limited(std::move(value));
    // An equal value refreshes the label but does not run the change list.
    if (value == m_value) {
        UpdateLabel();
        return;
    }
    m_value = std::move(value);
    UpdateLabel();
    CurrentScope scope(this);
    EventDelegate::Execute(OnChange);
}

void UIInput::SetDefaultText(std::string text)
{
    Init();
    m_defaultText = std::move(text);
    m_defaultTextSet = true;
    UpdateLabel();
}

void UIInput::SetCharacterLimit(int limit)
{
    m_characterLimit = limit < 0 ? 0 : limit;
    // Cuts the present value to the new limit, which runs OnChange if it gets shorter.
    if (m_characterLimit > 0)
        SetValue(m_value);
}

void UIInput::SetSelected(bool selected)
{
    if (selected == m_selected)
        return;
    Init();
    m_selected = selected;
    if (selected) {
        // Deselecting the old field clears g_selection, so the new one is stored after it.
        if (g_selection && g_selection != this)
            g_selection->SetSelected(false);
        g_selection = this;
    } else if (g_selection == this) {
        g_selection = nullptr;
    }
    UpdateLabel();
}

void UIInput::HandleSelect(bool selected)
{
    if (Enabled())
        SetSelected(selected);
}

void UIInput::Insert(std::string_view text)
{
    // Edits a copy, so a whole batch of typed text runs OnChange at most once.
    std::string value = m_value;
    bool submit = false;
    for (size_t i = 0; i < text.size();) {
        size_t start = i;
        char32_t cp = utf8::Next(text, i);
        if (cp == U'\b') {
            if (!value.empty())
                value.resize(utf8::LastCodePointStart(value));
        } else if (cp == U'\n' || cp == U'\r') {
            // What follows the line feed is dropped: "ab\ncd" adds "ab" and submits.
            if (Lines == LineType::SingleLine) {
                submit = true;
                break;
            }
            value += '\n';
        } else if (cp >= 0x20 && cp != 0x7F) {
            value.append(text.substr(start, i - start));
        }
    }
    // Comes before Submit so that the submit list sees the new value.
    SetValue(std::move(value));
    if (submit)
        Submit();
}

void UIInput::Submit()
{
    CurrentScope scope(this);
    EventDelegate::Execute(OnSubmit);
}

void UIInput::UpdateLabel()
{
    auto label = Label.Get();
    if (!label)
        return;
    if (IsShowingPlaceholder()) {
        label->SetText(m_defaultText);
        label->SetColor(m_defaultColor);
        return;
    }
    // One star per UTF-16 unit, so an emoji outside the basic plane shows two.
    if (Type == InputType::Password)
        label->SetText(std::string(utf8::Utf16Length(m_value), '*'));
    else
        label->SetText(m_value);
    label->SetColor(ActiveTextColor);
}

void UIInput::OnDisable()
{
    SetSelected(false);
}

void UIInput::Update()
{
    if (!m_selected)
        return;
    const std::string& typed = Input::InputString();
    if (!typed.empty())
        Insert(typed);
}

void UIInput::RemapReferences(const ReferenceMap& map)
{
    map.Remap(Label);
    EventDelegate::Remap(OnSubmit, map);
    EventDelegate::Remap(OnChange, map);
}

}
