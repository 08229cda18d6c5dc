/*
 * Shows one skill as icon, level text, grade badge and prerequisite lines. set() is the entry: it
 * stores the id and level, works out isSkillLock and then redraws, in that order, because the
 * badge, the tints and the lines depend on the lock. The icon's own look follows later, when its
 * render callback reads isSkillLock. OnSkillClick passes the node itself up the object tree.
 */
#include "game/property/SkillNode.h"
#include "engine/ReferenceMap.h"
#include "content/tables/ResearchTables.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/property/FillText.h"
#include "game/property/SkillProxy.h"
#include "ui/widgets/ImageEffect.h"

namespace {

constexpr engine::Color GRAY { 0.5f, 0.5f, 0.5f, 1 };

// The first sprite below the widget's object, the object itself left out.
std::shared_ptr<engine::UISprite> SpriteBelow(const engine::UIWidget* widget)
{
    if (!widget || !widget->Object())
        return nullptr;
    // Each child is searched with everything below it before the next, so a sprite deep under the
    // first child wins over one directly on the second.
    for (const auto& child : widget->Object()->Children())
        if (auto sprite = child->GetComponentInChildren<engine::UISprite>(true))
            return sprite;
    return nullptr;
}

void Tint(const engine::Weak<engine::UISprite>& sprite, bool gray)
{
    if (auto s = sprite.Get())
        s->SetColor(gray ? GRAY : engine::Color::White());
}

}

void SkillNode::Awake()
{
    // Needs ico and level to be assigned already. If no sprite is found, Tint skips that
    // background.
    icoBG = SpriteBelow(ico.Get().get());
    levelBG = SpriteBelow(level.Get().get());
}

void SkillNode::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(ico);
    map.Remap(grade);
    map.Remap(level);
    // Taken by reference, so that the entries in the vector are remapped and not copies of them.
    for (auto& line : lines)
        map.Remap(line);
    map.Remap(icoBG);
    map.Remap(levelBG);
}

const engine::MethodTable& SkillNode::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<SkillNode>(Component::Methods(), { { "OnSkillClick", &SkillNode::OnSkillClick } });
    return t;
}

void SkillNode::set(const std::string& id, int32_t newLevel, bool isCondition)
{
    auto icon = ico.Get();
    // Bound once per node. The callback holds the node weakly, so the icon does not keep it alive,
    // and it reads the node's current state, so later calls need no new binding.
    if (icon && !m_renderBound) {
        engine::Weak<SkillNode> self(std::static_pointer_cast<SkillNode>(shared_from_this()));
        icon->OnRender = [self](const std::shared_ptr<engine::Material>& material) {
            if (auto node = self.Get())
                node->HandleOnRenderCallback(material);
        };
        m_renderBound = true;
    }
    // Icon, type and maximum level depend on the id alone and are looked up only when it changes.
    // The lock and the lines are redone on every call, since they also depend on the levels of
    // other skills.
    if (id != ID) {
        ID = id;
        const int32_t number = ParseId(id);
        if (icon) {
            const auto& shown = icon->MainTexture();
            // Compared by name, because different skills can share one icon; the load is then
            // skipped.
            if (!shown || shown->Name() != SkillProxy::getIcoName(number))
                icon->SetMainTexture(SkillProxy::loadIcoTexture(number));
        }
        Type = SkillProxy::getSkillType(id);
        maxLevel = SkillProxy::getSkillMaxLevel(id);
    }
    Level = newLevel;
    auto skills = SkillProxy::Instance();
    isSkillLock = skills && skills->isSkillLock(ID, Level);
    setLevelText(isCondition);
    setGrade();
    // All lines go dark first, so none stays lit from an earlier id or level, or on a locked node.
    hideLines();
    if (!isSkillLock)
        showLines();
}

void SkillNode::setLevelText(bool isCondition)
{
    if (auto label = level.Get())
        label->SetText(isCondition ? std::to_string(Level) : std::to_string(Level) + "/" + std::to_string(maxLevel));
}

void SkillNode::setGrade()
{
    if (auto badge = grade.Get()) {
        auto row = SkillProxy::getSkillGDS(ID);
        const int32_t g = row ? SkillProxy::getGrade(row->NAME) : 0;
        badge->Object()->SetActive(g > 0);
        // Grade 2 gives "level2", or "level2_gray" while locked. Grade 0 has no sprite and hides
        // the badge.
        if (g > 0)
            badge->SetSpriteName("level" + std::to_string(g) + (isSkillLock ? "_gray" : ""));
    }
    Tint(icoBG, isSkillLock);
    Tint(levelBG, isSkillLock);
}

void SkillNode::hideLines()
{
    for (const auto& line : lines)
        if (auto o = line.Get())
            o->SetActive(false);
}

// Lights the line of each prerequisite whose held level reaches the required one: with 5 required,
// a held 5 lights it and a held 4 does not. Called only for unlocked skills.
void SkillNode::showLines()
{
    if (lines.empty())
        return;
    auto row = SkillProxy::getSkillLevelGDS(ID, Level);
    auto skills = SkillProxy::Instance();
    if (!row || !skills)
        return;
    // The "own" line follows the prerequisite tested last.
    bool last = false;
    bool any = false;
    const std::pair<int32_t, int32_t> needs[] = { { row->REQ_SKILL1, row->REQ_SKILL_LV1 }, { row->REQ_SKILL2, row->REQ_REQ_SKILL2_LV } };
    for (const auto& [skill, required] : needs) {
        // Id 0 marks an unused prerequisite slot.
        if (skill == 0)
            continue;
        const std::string name = std::to_string(skill);
        last = skills->getPlayerSkillLevel(name) >= required;
        any = true;
        if (auto line = Line(name))
            line->SetActive(last);
    }
    if (auto own = Line(OWN_LINE))
        own->SetActive(any && last);
}

// First living line of that name, or null. Not every prerequisite needs a line, so callers test
// the result.
std::shared_ptr<engine::SceneObject> SkillNode::Line(std::string_view name) const
{
    for (const auto& line : lines)
        if (auto o = line.Get(); o && o->Name() == name)
            return o;
    return nullptr;
}

void SkillNode::HandleOnRenderCallback(const std::shared_ptr<engine::Material>& material)
{
    // A material with this property is steered through it alone; the return keeps ImageEffect for
    // materials without it.
    if (material && material->HasProperty("_isGray")) {
        material->SetInt("_isGray", isSkillLock ? 0 : 1);
        return;
    }
    if (isSkillLock)
        ImageEffect::TurnGray(ico.Get().get());
    else
        ImageEffect::TurnNormal(ico.Get().get());
}

void SkillNode::OnSkillClick()
{
    // The payload is a shared_ptr<SkillNode>, and a receiver has to any_cast to exactly that type.
    if (auto o = Object())
        o->SendMessageUpwards(std::string(SHOW_SKILL_INFO), std::any(std::static_pointer_cast<SkillNode>(shared_from_this())));
}
