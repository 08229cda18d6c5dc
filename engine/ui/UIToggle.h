#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventDelegate.h"
#include <memory>
#include <vector>

namespace engine {

class ReferenceMap;

class UIWidget;

// A check box or, with a group number, one of a set of radio buttons: clicking flips it
// (a grouped one only switches on, unless none-selected is allowed), switching one of
// a group on switches the others off. The active sprite shows the value (alpha 1/0).
// Every change, on or off, runs the change list.
class UIToggle final : public Cloneable<UIToggle> {
public:
    void RemapReferences(const ReferenceMap& map) override;
    // The toggle whose change list is running; null otherwise.
    static UIToggle* Current();
    // The enabled toggles of a group.
    static std::vector<std::shared_ptr<UIToggle>> GroupMembers(int group);
    // The toggle of the group that is on; null when none is.
    static std::shared_ptr<UIToggle> GetActiveToggle(int group);

    int Group { 0 };
    Weak<UIWidget> ActiveSprite;
    bool OptionCanBeNone { false };
    EventDelegate::List OnChange;

    bool Value() const { return m_value; }
    // Runs the change list when the value changes.
    void SetValue(bool on) { Set(on, true); }
    void Set(bool on, bool notify);
    // The value before Start, applied (without the change list) when it starts.
    bool StartsActive() const { return m_startsActive; }
    void SetStartsActive(bool on);

    void HandleClick();

    const MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "UIToggle"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ShowValue();
    bool m_value { false };
    bool m_startsActive { false };
    bool m_started { false };
};

}
