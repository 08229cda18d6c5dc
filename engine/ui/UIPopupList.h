#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventDelegate.h"
#include <any>
#include <string>
#include <vector>

namespace engine {

class ReferenceMap;

class UILabel;

// A drop-down choice of text items, each with optional data. A click opens (or closes)
// the list; choosing an item sets the value, shows it on the text label and runs the
// change list when it differs. Without a value, the first item is chosen at Start.
class UIPopupList final : public Cloneable<UIPopupList> {
public:
    void RemapReferences(const ReferenceMap& map) override;
    // The list whose change list is running; null otherwise.
    static UIPopupList* Current();

    Weak<UILabel> TextLabel;
    EventDelegate::List OnChange;

    const std::vector<std::string>& Items() const { return m_items; }
    void AddItem(std::string text, std::any data = {});
    void RemoveItem(const std::string& text);
    void Clear();

    const std::string& Value() const { return m_value; }
    void SetValue(std::string value);
    // The data of the chosen item; empty when none.
    std::any Data() const;
    // The chosen item's position; -1 when none.
    int SelectedIndex() const;
    // Chooses the item at index (as a tap on it would; the list closes).
    void Select(int index);

    bool IsOpen() const { return m_open; }
    void Show();
    void Close() { m_open = false; }

    void HandleClick();

    const MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "UIPopupList"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;

private:
    std::vector<std::string> m_items;
    std::vector<std::any> m_data;
    std::string m_value;
    bool m_open { false };
};

}
