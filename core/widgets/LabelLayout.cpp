/*
 * Places labels and icons side by side by setting local x from their widths, leaving y and z
 * alone. The language service decides the direction on each call, and left-to-right is assumed
 * while there is none.
 */
#include "core/widgets/LabelLayout.h"
#include "core/services/ILanguageManager.h"
#include "core/services/Service.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace Utils {

namespace {

bool Rtl()
{
    const auto language = Service<ILanguageManager>::Get();
    return language && language->isGameLangRTL();
}

void SetX(engine::SceneObject* o, float x)
{
    if (o == nullptr)
        return;
    engine::Vector3 p = o->LocalPosition();
    p.x = x;
    o->SetLocalPosition(p);
}

}

float GetUILabelScreenWidth(const engine::UILabel* label)
{
    return label ? static_cast<float>(label->Width()) : 0.0f;
}

void ConnectLabel(engine::UILabel* leftLabel, engine::UILabel* rightLabel, int32_t space, bool isCenter, int32_t centerWidth)
{
    if (leftLabel == nullptr || rightLabel == nullptr || leftLabel->Object() == nullptr)
        return;
    engine::SceneObject* left = leftLabel->Object();
    engine::SceneObject* right = rightLabel->Object();
    const int32_t a = leftLabel->Width();
    const int32_t b = rightLabel->Width();
    // Centres the pair when it fits: widths 40 and 60 with space 10 in 200 put the left label at
    // 45.
    if (isCenter && a + b < centerWidth)
        SetX(left, static_cast<float>(centerWidth - a - b - space) * 0.5f);
    // Read after the centring, so that the right label follows the left one's new place.
    const float leftX = left->LocalPosition().x;
    // Right-to-left uses the distance between the two labels' middles, left-to-right the left
    // label's full width.
    if (Rtl())
        SetX(right, leftX + static_cast<float>(a / 2 + b / 2 + space)); // whole-number halves
    else
        SetX(right, leftX + static_cast<float>(a + space));
}

void ConnectLabelAndIco(int32_t containerWidth, engine::UISprite* sprite, engine::UILabel* label, int32_t space)
{
    if (sprite == nullptr || label == nullptr)
        return;
    const float l = static_cast<float>(label->Width());
    const float s = static_cast<float>(sprite->Width());
    // Half the joint width to the left of 0: label 60 and sprite 40 give -50, so the label goes to
    // -10 plus space, or 20 plus space in right-to-left.
    const float c = (-l - s) * 0.5f;
    SetX(sprite->Object(), c);
    SetX(label->Object(), Rtl() ? c + s + l / 2 + static_cast<float>(space) : c + s + static_cast<float>(space));
}

}
