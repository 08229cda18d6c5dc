#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventDelegate.h"
#include <string>

namespace engine {

class ReferenceMap;

class UILabel;

// A text field. While selected (by a press on it, or SetSelected) it takes the text typed
// each frame (Input::InputString): '\b' deletes the last character, a line feed submits
// a single-line field and is inserted into a multi-line one. The label shows the value,
// or the placeholder (default text, in the label's first colour) while empty and not
// selected. The character limit counts UTF-16 units; 0 is no limit.
class UIInput final : public Cloneable<UIInput> {
public:
    void RemapReferences(const ReferenceMap& map) override;
    enum class InputType { Standard, AutoCorrect, Password };
    enum class LineType { SingleLine, MultiLine };

    // The field whose submit or change list is running; null otherwise.
    static UIInput* Current();
    // The selected field; null when none is.
    static UIInput* Selection();

    Weak<UILabel> Label;
    InputType Type { InputType::Standard };
    LineType Lines { LineType::SingleLine };
    Color ActiveTextColor { 1, 1, 1, 1 };
    EventDelegate::List OnSubmit;
    EventDelegate::List OnChange;

    const std::string& Value() const { return m_value; }
    // Cut to the limit; runs the change list when the value changes.
    void SetValue(std::string value);
    // The placeholder: the label's text when the field first sees it, unless set.
    const std::string& DefaultText() const { return m_defaultText; }
    void SetDefaultText(std::string text);
    int CharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);
    bool IsShowingPlaceholder() const { return m_value.empty() && !m_selected; }

    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected);
    // Inserts at the end as typing would (limit applied, line feeds by line type).
    void Insert(std::string_view text);
    void Submit();
    void RemoveFocus() { SetSelected(false); }

    void HandleSelect(bool selected);

    const MethodTable& Methods() const override;
    // A copy is not selected.
    std::shared_ptr<Component> CloneComponent() const override;
    std::string_view TypeName() const override { return "UIInput"; }
    void Start() override { Init(); UpdateLabel(); }
    void OnDisable() override;
    void Update() override;

private:
    void Init();
    void UpdateLabel();
    std::string Limited(std::string value) const;
    std::string m_value;
    std::string m_defaultText;
    bool m_defaultTextSet { false };
    Color m_defaultColor { 1, 1, 1, 1 };
    int m_characterLimit { 0 };
    bool m_selected { false };
    bool m_initialized { false };
};

}
