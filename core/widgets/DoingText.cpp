/*
 * Steps a label's trailing dots through a cycle kept in the text itself: "Wait..." becomes
 * "Wait.", then "Wait..", then "Wait..." again. Each step may shift a centred label, and
 * resetDoingText sets an absolute x to clear such shifts.
 */
#include "core/widgets/DoingText.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"

namespace Utils {

void updateDoingText(engine::UILabel* label)
{
    if (label == nullptr)
        return;
    std::string text = label->Text();
    // Read before SetText, since the shift needs the old width: growing from 100 to 110 moves the
    // label by 5.
    const int before = label->Width();
    if (text.size() >= 3 && text.compare(text.size() - 3, 3, "...") == 0)
        text.resize(text.size() - 2);
    else if (!text.empty() && text.back() == '.')
        text += ".";
    else
        text += "...";
    label->SetText(std::move(text));
    engine::SceneObject* o = label->Object();
    if (o != nullptr && label->PivotOffset().x == 0.5f) {
        engine::Vector3 p = o->LocalPosition();
        p.x += static_cast<float>(label->Width() - before) * 0.5f;
        o->SetLocalPosition(p);
    }
}

void resetDoingText(engine::UILabel* label, std::string_view text, float resLocalPosX)
{
    if (label == nullptr)
        return;
    label->SetText(std::string(text));
    if (engine::SceneObject* o = label->Object()) {
        engine::Vector3 p = o->LocalPosition();
        p.x = resLocalPosX;
        o->SetLocalPosition(p);
    }
}

}
