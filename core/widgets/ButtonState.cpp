/*
 * Switches a button's look and its touch input together, so that a greyed button takes no presses.
 * Both directions accept null and leave the collider step out when the button has no object or box
 * collider.
 */
#include "core/widgets/ButtonState.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"

namespace Utils {

namespace {

void SetColliderEnabled(engine::UIButton& button, bool enabled)
{
    if (engine::SceneObject* o = button.Object())
        if (auto box = o->GetComponent<engine::BoxCollider>())
            box->SetEnabled(enabled);
}

}

void disabledButton(engine::UIButton* button)
{
    disabledButton(button, { 0.5f, 0.5f, 0.5f, 1 });
}

void disabledButton(engine::UIButton* button, engine::Color disabledColor)
{
    if (button == nullptr)
        return;
    // Set before the state, so that the immediate switch can use it. With a disabled sprite,
    // disabledColor is ignored.
    button->DisabledColor = button->HasDisabledSprite() ? engine::Color { 1, 1, 1, 1 } : disabledColor;
    button->SetState(engine::UIButton::State::Disabled, true);
    SetColliderEnabled(*button, false);
}

void enabledButton(engine::UIButton* button)
{
    if (button == nullptr)
        return;
    button->SetState(engine::UIButton::State::Normal, true);
    SetColliderEnabled(*button, true);
}

}
