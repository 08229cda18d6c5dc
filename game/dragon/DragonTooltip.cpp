/*
 * Builds the texts for skill and talent tooltips and turns an icon's place in the scene into
 * screen coordinates for UIItemTip. Both show functions take the same path: find the icon's
 * object, pick a camera, project a point, then hand text and point to the tip. They return without
 * a tip when the object or the camera is absent. Nothing is kept between calls.
 */
#include "game/dragon/DragonTooltip.h"
#include "core/utils/Translate.h"
#include "core/widgets/WidgetHelpers.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"
#include "game/dragon/DragonSkillVO.h"
#include "game/dragon/DragonTalentVO.h"
#include "ui/widgets/UIItemTip.h"
#include <memory>
#include <optional>

namespace {

// The value of the effect at index; empty when the star has fewer effects.
std::string ValueAt(const std::optional<IntArrays>& effects, size_t index)
{
    // An effect row needs two entries, as the shown value is the second: a row of 7, 25 yields 25.
    if (!effects || index >= effects->size() || (*effects)[index].size() < 2)
        return {};
    return std::to_string((*effects)[index][1]);
}

// The current UI camera, else the camera that draws the object (for calls from code).
engine::Camera* CameraFor(const engine::SceneObject& at, std::shared_ptr<engine::Camera>& keep)
{
    if (auto* camera = engine::UICamera::CurrentCamera())
        return camera;
    // The caller's shared pointer keeps this camera alive while the raw pointer returned here is
    // in use.
    keep = engine::Camera::FindForLayer(at.Layer());
    return keep.get();
}

}

namespace DragonTooltip {

std::string SkillText(const DragonSkillVO& skill)
{
    const auto names = skill.effectName();
    const int32_t star = skill.Star();
    const bool top = skill.HasMaxStar();
    const auto current = skill.effects(star);
    // At the top star there is no next one to look up, so next stays empty and the loop prints the
    // max text.
    const auto next = top ? std::nullopt : skill.effects(star + 1);
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        text += names[i] + "\n" + ZR::Translate("this.rank") + ": +" + ValueAt(current, i) + "%\n";
        text += top ? ZR::Translate("common.max") : ZR::Translate("next.rank") + ": +" + ValueAt(next, i) + "%";
        if (i + 1 < names.size())
            text += "\n";
    }
    return text;
}

std::string TalentText(const DragonTalentVO& talent)
{
    std::string status;
    if (talent.IsActive())
        status = "[66FF71]" + ZR::Translate("common.dragontalent.activing") + "[-]";
    else if (talent.IsCoolDown())
        status = "[66FF71]" + ZR::Translate("common.dragontalent.cooldowning") + "[-]";
    // The break is added for an empty status too, so the description begins on the second line in
    // each case.
    return status + "\n" + talent.desc();
}

void ShowAbove(const engine::UIWidget* icon, const std::string& title, const std::string& text, std::function<void()> closeCallback)
{
    auto* at = icon ? icon->Object() : nullptr;
    if (!at)
        return;
    auto point = at->Position();
    // Dividing as a float keeps the half of an odd height: 75 at a scale of 0.01 lifts the point
    // by 0.375.
    point.y += static_cast<float>(icon->Height()) / 2 * Utils::getChromeUIRootScale();
    std::shared_ptr<engine::Camera> layerCamera;
    auto* camera = CameraFor(*at, layerCamera);
    if (!camera)
        return;
    const auto screen = camera->WorldToScreenPoint(point);
    UIItemTip::Show(title, text, 0, screen.x, screen.y, screen.z, true, std::move(closeCallback));
}

void ShowSkill(const engine::UIWidget* icon, const DragonSkillVO& skill, bool atLocalPosition)
{
    auto* at = icon ? icon->Object() : nullptr;
    if (!at)
        return;
    std::shared_ptr<engine::Camera> layerCamera;
    auto* camera = CameraFor(*at, layerCamera);
    if (!camera)
        return;
    const auto screen = camera->WorldToScreenPoint(atLocalPosition ? at->LocalPosition() : at->Position());
    UIItemTip::Show(skill.name(), SkillText(skill), icon->Width(), screen.x, screen.y, screen.z, true, nullptr);
}

}
