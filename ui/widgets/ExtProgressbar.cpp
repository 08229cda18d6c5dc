/*
 * Fills both bars and the three labels in one call, skipping whichever widget is not set.
 */
#include "ui/widgets/ExtProgressbar.h"
#include "core/widgets/LabelLayout.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"

void ExtProgressbar::SetValue(const std::string& title, float fixPercent, float percent, const std::string& fixValue, const std::string& value,
    bool isRed)
{
    auto titleLabel = lblTitle.Get();
    auto fixLabel = lblFixValue.Get();
    if (titleLabel)
        titleLabel->SetText(title);
    if (auto bar = fixSlider.Get())
        bar->SetValue(fixPercent);
    if (auto bar = slider.Get())
        bar->SetValue(percent);
    if (fixLabel)
        fixLabel->SetText(fixValue);
    if (auto label = lblValue.Get()) {
        label->SetText(value);
        // The colour is applied only if the constant parses. Nothing restores the former colour,
        // so after one red call the label remains red through later calls with isRed false.
        engine::Color red;
        if (isRed && engine::TextMeasurer::ParseColor(RED_VALUE_COLOR, red))
            label->SetColor(red);
    }
    // Comes last, so both labels already hold their new texts when they are connected.
    Utils::ConnectLabel(titleLabel.get(), fixLabel.get(), 0, false, 0);
}

void ExtProgressbar::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(fixSlider);
    map.Remap(slider);
    map.Remap(lblTitle);
    map.Remap(lblFixValue);
    map.Remap(lblValue);
}
