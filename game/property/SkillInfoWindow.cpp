/*
 * Shows one skill in detail and lets the player raise it. The mediator passes in the tree page,
 * whose current node supplies the id and level; a locked skill then shows the skills it needs, an
 * unlocked one its present and next rank with the learn button. A tap disables the button and
 * sends the request. The skill change notification refreshes the tree first, then refills the
 * window from it and plays the effect. Widgets are held weakly, and the helpers skip those that
 * are gone.
 */
#include "game/property/SkillInfoWindow.h"
#include "game/property/PropertyProxy.h"
#include "engine/ReferenceMap.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/NumberText.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/PlayerProxy.h"
#include <cmath>

namespace {

// The initializer does the registering while the program's statics are set up; the value itself
// carries nothing the window uses.
const bool registered = ZR::MVC::RegisterAttribute::Register<SkillInfoWindow, SkillInfoWindowMediator>();

constexpr engine::Color GRAY_TEXT { 0.5f, 0.5f, 0.5f, 1 };

// Plain scene objects take this overload; widgets take the template below, which switches the
// object they sit on.
void Active(const engine::Weak<engine::SceneObject>& o, bool on)
{
    if (auto p = o.Get())
        p->SetActive(on);
}

template <typename W>
void Active(const engine::Weak<W>& widget, bool on)
{
    if (auto w = widget.Get())
        w->Object()->SetActive(on);
}

void Text(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

// An absolute value has no full mark to fill towards, so its bar is hidden. A percentage of 25
// sets the bar to 0.25.
void Bar(const engine::Weak<engine::UIProgressBar>& bar, bool percent, float value)
{
    if (auto b = bar.Get()) {
        b->Object()->SetActive(percent);
        if (percent)
            b->SetValue(value / 100);
    }
}

// Every type other than the monster tree reads the normal points, so a caller has to sort out
// other types first, as ShowEffect does.
int32_t PointsOf(int32_t type)
{
    auto player = PlayerProxy::Instance();
    if (!player || !player->playerVO)
        return 0;
    return type == SkillProxy::SKILLTYPE_MONSTER ? player->playerVO->skillPointMonster : player->playerVO->skillPointNormal;
}

}

// By the parity of the property name, as the totals read it (an odd name is absolute).
std::string SkillInfoWindow::unitType(int32_t effectId) { return PropertyProxy::getPercent(effectId) == 0 ? "%" : ""; }

// skillTreeView and reqSkills are not listed: initData and ShowRequirements fill them while the
// window is in use. A new widget reference set by the template belongs in this list.
void SkillInfoWindow::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(mainSkill);
    map.Remap(reqSkillTemplate);
    map.Remap(skillDescLabel);
    map.Remap(requirementLabel);
    map.Remap(researchLabel);
    map.Remap(thisRankLabel);
    map.Remap(nextRankLabel);
    map.Remap(thisRankProgress);
    map.Remap(nextRankProgress);
    map.Remap(researchButton);
    map.Remap(maxlevelLabel);
    map.Remap(infoGO);
    map.Remap(requirementGO);
    map.Remap(skillChangeAnimation);
}

const engine::MethodTable& SkillInfoWindow::Methods() const
{
    static const engine::MethodTable t
        = engine::MethodTable::Of<SkillInfoWindow>(ZRContent::Methods(), { { "OnClickResearch", &SkillInfoWindow::OnClickResearch } });
    return t;
}

// Can be called again on an open window, as the mediator does after a level-up. Without the proxy,
// a touched node or the main node it returns before changing any widget.
void SkillInfoWindow::initData(const std::shared_ptr<SkillTreeView>& tree)
{
    (void)registered;
    skillTreeView = tree;
    auto skills = SkillProxy::Instance();
    auto touched = tree ? tree->currentNode : nullptr;
    auto main = mainSkill.Get();
    if (!skills || !touched || !main)
        return;
    Text(requirementLabel, ZR::Translate("required.skill"));
    // A colour this window greyed is no normal colour to come back to.
    if (auto label = researchLabel.Get(); label && !m_labelGreyed)
        resButtonTextColor = label->GetColor();
    // Has to come before the lines below, which read ID, Level and isSkillLock back from the main
    // node.
    main->set(touched->ID, touched->Level, false);
    auto shown = skills->getSkillVO(main->ID, main->Level);
    if (!shown)
        return;
    Text(skillDescLabel, shown->desc());
    if (main->isSkillLock)
        ShowRequirements(*shown);
    else
        ShowEffect(*main, *shown);
}

// The window owns the copies made by ShowRequirements. ShowEffect leaves them in place under the
// hidden requirementGO, so they go with the next locked skill or with the window.
void SkillInfoWindow::DestroyRequirements()
{
    for (const auto& node : reqSkills)
        if (node)
            engine::SceneObject::Destroy(node);
    reqSkills.clear();
}

void SkillInfoWindow::ShowRequirements(const ZRClient::SkillVO& shown)
{
    Active(requirementGO, true);
    Active(infoGO, false);
    DestroyRequirements();
    auto tmpl = reqSkillTemplate.Get();
    if (!tmpl)
        return;
    // A need of 0 means none, so the list holds zero to two pairs of skill id and level.
    std::vector<std::pair<int32_t, int32_t>> needs;
    if (shown.reqSkill1() != 0)
        needs.emplace_back(shown.reqSkill1(), shown.reqSkill1Lv());
    if (shown.reqSkill2() != 0)
        needs.emplace_back(shown.reqSkill2(), shown.reqSkill2Lv());
    auto original = tmpl->ObjectPtr();
    const engine::Vector3 at = original->LocalPosition();
    const auto n = static_cast<int32_t>(needs.size());
    // Centres the row on the template. One need starts at at.x; two start half a spacing to the
    // left, and the step in the loop puts the second half a spacing to the right.
    float x = at.x - static_cast<float>(n / 2) * REQ_SPACING + (n % 2 == 0 ? REQ_SPACING / 2 : 0);
    // The template is switched on while it is copied so that the copies are visible, and hidden
    // again after the loop.
    original->SetActive(true);
    for (const auto& [id, level] : needs) {
        auto copy = engine::SceneObject::Instantiate(*original, original->ParentPtr());
        copy->SetLocalPosition({ x, at.y, at.z });
        if (auto node = copy->GetComponent<SkillNode>())
            node->set(std::to_string(id), level, true);
        reqSkills.push_back(copy);
        x += REQ_SPACING;
    }
    original->SetActive(false);
}

// Relies on initData having checked the skill proxy. For level 3 of 5 it shows the values of
// levels 3 and 4; at 5 of 5 the next rank and the button give way to the mastered text.
void SkillInfoWindow::ShowEffect(const SkillNode& node, const ZRClient::SkillVO& shown)
{
    Active(infoGO, true);
    Active(requirementGO, false);
    auto skills = SkillProxy::Instance();
    const std::string unit = unitType(shown.effect1());
    const bool percent = unit == "%";
    const bool hasNext = node.Level < node.maxLevel;
    float now = 0;
    float next = 0;
    nextSkillVO = nullptr;
    // An unlearned skill has no present value, so now stays 0 and the next rank takes its value
    // from shown.
    if (node.Level == 0) {
        nextSkillVO = skills->getSkillVO(node.ID, 1);
        next = std::fabs(shown.effect1Value());
    } else {
        // The sign is dropped for display: an effect of -15 reads as 15.
        now = std::fabs(shown.effect1Value());
        if (hasNext) {
            nextSkillVO = skills->getSkillVO(node.ID, node.Level + 1);
            next = nextSkillVO ? std::fabs(nextSkillVO->effect1Value()) : 0;
        }
    }
    Text(thisRankLabel, ZR::Translate("this.rank") + ": " + Utils::rankValue(unit, now) + unit);
    Bar(thisRankProgress, percent, now);
    Active(nextRankLabel, hasNext);
    Active(researchButton, hasNext);
    Active(maxlevelLabel, !hasNext);
    if (hasNext) {
        Text(nextRankLabel, ZR::Translate("next.rank") + ": " + Utils::rankValue(unit, next) + unit);
        Bar(nextRankProgress, percent, next);
    } else {
        Active(nextRankProgress, false);
        Text(maxlevelLabel, ZR::Translate("common.skillmastered"));
        return;
    }
    Text(researchLabel, ZR::Translate("common.learn"));
    if (node.Type != SkillProxy::SKILLTYPE_NORMAL && node.Type != SkillProxy::SKILLTYPE_MONSTER)
        return;
    auto button = researchButton.Get();
    auto label = researchLabel.Get();
    // One unspent point of the skill's own tree is enough to enable the button.
    if (PointsOf(node.Type) >= 1) {
        Utils::enabledButton(button.get());
        if (label)
            label->SetColor(resButtonTextColor);
        m_labelGreyed = false;
    } else {
        Utils::disabledButton(button.get());
        if (label)
            label->SetColor(GRAY_TEXT);
        // Remembers that the label now carries the grey, so the next initData does not store it as
        // the normal colour. With no label nothing was greyed and the flag stays false.
        m_labelGreyed = label != nullptr;
    }
}

void SkillInfoWindow::OnClickResearch()
{
    auto main = mainSkill.Get();
    if (!main)
        return;
    // Disabled before the request goes out, so a second tap cannot send the same level-up while
    // the first is pending. After a success ShowEffect decides the button's state anew from the
    // points left.
    Utils::disabledButton(researchButton.Get().get());
    // A refused level-up gives the button back; a success redraws the window.
    engine::Weak<SkillInfoWindow> weak(std::static_pointer_cast<SkillInfoWindow>(shared_from_this()));
    // The callback may run after the window has closed, hence the weak pointer.
    if (auto net = NetProxy::Instance())
        net->OnLevelUpSkill(main->ID, main->Level, {}, [weak] {
            if (auto view = weak.Get())
                Utils::enabledButton(view->researchButton.Get().get());
        });
}

void SkillInfoWindow::PlayChangeAnimation()
{
    // The object may still be on from an earlier level-up; switching it off first makes the
    // switch-on a real change, so the effect can start again.
    if (auto effect = skillChangeAnimation.Get()) {
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void SkillInfoWindow::OnDestroy() { DestroyRequirements(); }

void SkillInfoWindowMediator::OnCreate(const std::any& data)
{
    auto view = std::dynamic_pointer_cast<SkillInfoWindow>(Page());
    // any_cast matches the exact type: a pointer stored as SkillTreeViewDevelop rather than
    // SkillTreeView gives null, and the window stays unfilled.
    const auto* tree = std::any_cast<std::shared_ptr<SkillTreeView>>(&data);
    if (view && tree && *tree)
        view->initData(*tree);
}

ZR::MVC::NotificationInterests SkillInfoWindowMediator::ListNotificationInterests()
{
    // The handler captures this, so it must not be called after the mediator is gone.
    return { { DefaultNotication::PLAYER_SKILL_CHANGE, [this](const ZR::MVC::NotificationPtr&) {
                  auto view = std::dynamic_pointer_cast<SkillInfoWindow>(Page());
                  if (!view || !view->IsActiveAndEnabled())
                      return;
                  auto tree = view->skillTreeView.Get();
                  if (!tree)
                      return;
                  // The node must carry its new level before the window reads it.
                  tree->Refresh();
                  // Reads the refreshed node again, which may also turn the next rank into the
                  // mastered text; the effect then plays over the new content.
                  view->initData(tree);
                  view->PlayChangeAnimation();
              } } };
}
