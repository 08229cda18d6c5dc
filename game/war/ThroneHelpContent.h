/*
 * Writes the help text it's given into a label held weakly, so a call after the label is gone does
 * nothing.
 */
#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include <string>
#include <string_view>

// The throne contest's help text.
class ThroneHelpContent final : public engine::Component {
public:
    engine::Weak<engine::UILabel> lblContent;

    void SetContent(const std::string& text)
    {
        if (auto label = lblContent.Get())
            label->SetText(text);
    }

    std::string_view TypeName() const override { return "ThroneHelpContent"; }
    // The text changes only through SetContent.
    bool WantsUpdate() const override { return false; }
};
