/*
 * Keeps text items with a parallel list of data, and the chosen value as text rather than as a
 * position. Clicks arrive through the method table and open or close the list; a choice goes
 * through Select to SetValue, which updates the label and runs the change list. Position and data
 * are looked up from the value when asked for.
 */
#include "engine/ui/UIPopupList.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"

namespace engine {

namespace {
UIPopupList* g_current = nullptr;
}

UIPopupList* UIPopupList::Current() { return g_current; }

const MethodTable& UIPopupList::Methods() const
{
    static const MethodTable t = MethodTable::Of<UIPopupList>(Component::Methods(), { { "OnClick", &UIPopupList::HandleClick } });
    return t;
}

void UIPopupList::AddItem(std::string text, std::any data)
{
    m_items.push_back(std::move(text));
    m_data.push_back(std::move(data));
}

void UIPopupList::RemoveItem(const std::string& text)
{
    // Takes out the first match only, text and data together, since both vectors must keep
    // matching positions. The value stays, even when it was the removed text.
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i] == text) {
            m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
            m_data.erase(m_data.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void UIPopupList::Clear()
{
    m_items.clear();
    m_data.clear();
}

void UIPopupList::SetValue(std::string value)
{
    // Set before the comparison, so choosing the current value again still refreshes the label.
    if (auto label = TextLabel.Get())
        label->SetText(value);
    if (value == m_value)
        return;
    m_value = std::move(value);
    // Restored afterwards, so a list set from within another list's listener hands Current() back
    // to the outer one.
    UIPopupList* previous = g_current;
    g_current = this;
    EventDelegate::Execute(OnChange);
    g_current = previous;
}

int UIPopupList::SelectedIndex() const
{
    // Among equal texts the first one wins, and Data() follows it.
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i] == m_value)
            return static_cast<int>(i);
    return -1;
}

std::any UIPopupList::Data() const
{
    int i = SelectedIndex();
    return i < 0 ? std::any {} : m_data[static_cast<size_t>(i)];
}

void UIPopupList::Select(int index)
{
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return;
    m_open = false;
    SetValue(m_items[static_cast<size_t>(index)]);
}

void UIPopupList::Show()
{
    if (Enabled() && !m_items.empty())
        m_open = true;
}

void UIPopupList::HandleClick()
{
    if (m_open)
        Close();
    else
        Show();
}

void UIPopupList::Start()
{
    if (m_value.empty() && !m_items.empty())
        SetValue(m_items.front());
}

void UIPopupList::RemapReferences(const ReferenceMap& map)
{
    map.Remap(TextLabel);
    EventDelegate::Remap(OnChange, map);
}

}
