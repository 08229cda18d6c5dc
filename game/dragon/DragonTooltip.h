#pragma once
#include <functional>
#include <string>

namespace engine {
class UIWidget;
}
class DragonSkillVO;
class DragonTalentVO;

// The dragon views' tooltips: their texts, and the shared tooltip shown just above an icon.
namespace DragonTooltip {

// Per effect: its name, this rank's value, then the next rank's or the top mark.
std::string SkillText(const DragonSkillVO& skill);
// Active, else cooling, else no status line; then the description.
std::string TalentText(const DragonTalentVO& talent);
// Above the icon's centre by half its height in the UI root's scale, as the current UI
// camera (else the camera of the icon's layer) sees it; nothing without an icon or a camera.
void ShowAbove(const engine::UIWidget* icon, const std::string& title, const std::string& text, std::function<void()> closeCallback = {});
// The skill's tooltip as wide as its icon, at the icon's world position (a row) or, as the
// star dialog places it, its local position.
void ShowSkill(const engine::UIWidget* icon, const DragonSkillVO& skill, bool atLocalPosition);

}
