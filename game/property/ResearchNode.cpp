/*
 * Paints one research and keeps its click, render callback and study circle working. set() stores
 * the id and level, asks ResearchProxy for the state of that pair, and then setGrade() and
 * setLevel() draw from the stored fields. Gray is applied in two places: setGrade() tints the
 * backgrounds and picks the badge sprite, while the icon's material is switched in a render
 * callback that reads the state when it is called.
 */
#include "game/property/ResearchNode.h"
#include "content/LanguageManager.h"
#include "content/tables/ResearchTables.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIPanel.h"
#include "game/city/WorkerCircle.h"
#include "game/property/FillText.h"
#include "game/property/ResearchProxy.h"
#include "game/property/SkillProxy.h"
#include "ui/widgets/ImageEffect.h"

namespace {

// The first sprite below the widget's object, the object itself left out.
std::shared_ptr<engine::UISprite> SpriteBelow(const engine::UIWidget* widget)
{
    if (!widget || !widget->Object())
        return nullptr;
    for (const auto& child : widget->Object()->Children())
        if (auto sprite = child->GetComponentInChildren<engine::UISprite>(true))
            return sprite;
    return nullptr;
}

}

void ResearchNode::Awake()
{
    // Both backgrounds are searched from ico and level, so those must be assigned by now. When
    // nothing is found the reference stays empty and setGrade() passes over it.
    icoBG = SpriteBelow(ico.Get().get());
    levelBG = SpriteBelow(level.Get().get());
    if (LanguageManager::isGameLangRTL())
        if (auto icon = ico.Get()) {
            // The x scale becomes -1 whatever it was, which mirrors the icon for right-to-left
            // languages; y and z keep their values.
            auto scale = icon->Object()->LocalScale();
            icon->Object()->SetLocalScale({ -1, scale.y, scale.z });
        }
}

void ResearchNode::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(ico);
    map.Remap(grade);
    map.Remap(level);
    map.Remap(name);
    map.Remap(icoBG);
    map.Remap(levelBG);
    map.Remap(workerCircle);
}

const engine::MethodTable& ResearchNode::Methods() const
{
    static const engine::MethodTable t
        = engine::MethodTable::Of<ResearchNode>(Component::Methods(), { { "OnResearchClick", &ResearchNode::OnResearchClick } });
    return t;
}

bool ResearchNode::isLock() const { return researchState == ResearchProxy::RESEARCHSTATE_LOCK; }
bool ResearchNode::isBLock() const { return researchState == ResearchProxy::RESEARCHSTATE_BLOCK; }
bool ResearchNode::isNormal() const { return researchState == ResearchProxy::RESEARCHSTATE_NORMAL; }

void ResearchNode::set(const std::string& id, int32_t newLevel, int32_t type, bool isCondition, bool changeColor)
{
    auto research = ResearchProxy::Instance();
    if (!research)
        return;
    const std::string researchName = research->getResearchName(id);
    // A research without a name hides the object before any field changes, so ID, Level and
    // researchState still describe the previous one.
    if (researchName.empty()) {
        if (auto o = Object())
            o->SetActive(false);
        return;
    }
    if (auto icon = ico.Get(); icon && !m_renderBound) {
        // The icon stores this callback, so it holds the node weakly: it does not prolong the
        // node's life and does nothing once the node is gone.
        engine::Weak<ResearchNode> self(std::static_pointer_cast<ResearchNode>(shared_from_this()));
        icon->OnRender = [self](const std::shared_ptr<engine::Material>& material) {
            if (auto node = self.Get())
                node->HandleOnRenderCallback(material);
        };
        m_renderBound = true;
    }
    Level = newLevel;
    // Icon, name and maximum depend on the id alone. Going from level 3 to 4 of the same research
    // skips this block and refreshes just the state, colours and level text.
    if (ID != id) {
        Type = type;
        ID = id;
        maxLevel = ResearchProxy::getResearchMaxLevel(id);
        setIco();
        if (auto label = name.Get()) {
            label->SetText(researchName);
            label->SetColor(COLOR_NAME);
            label->SetEffectColor(COLOR_EFFECT_NAME);
        }
    }
    isChangeColor = changeColor;
    // ID and Level must be stored before this call, and setGrade() must follow it, because the
    // colours and the gray badge are chosen from researchState.
    researchState = research->researchState(ID, Level);
    setGrade();
    setLevel(isCondition);
}

void ResearchNode::setLevel(bool isCondition)
{
    // At level 3 of 10 a condition shows "3", other uses show "3/10".
    if (auto label = level.Get())
        label->SetText(isCondition ? std::to_string(Level) : std::to_string(Level) + "/" + std::to_string(maxLevel));
}

// Repaints from the stored fields without asking ResearchProxy again, so researchState must
// already be current.
void ResearchNode::setLockResearch(bool isCondition)
{
    setLevel(isCondition);
    setGrade();
}

void ResearchNode::setIco()
{
    auto icon = ico.Get();
    if (!icon)
        return;
    const int32_t number = ParseId(ID);
    // Comparing names first avoids loading a texture that the icon already shows.
    if (const auto& shown = icon->MainTexture(); shown && shown->Name() == ResearchProxy::getIcoName(number))
        return;
    icon->SetMainTexture(ResearchProxy::loadIcoTexture(number));
}

engine::Color ResearchNode::LevelColor() const
{
    if (!isChangeColor)
        return COLOR_NORMAL;
    // Lock and block are tested before the maximum, so a locked node at its top level still gets
    // COLOR_LOCK.
    if (isLock())
        return COLOR_LOCK;
    if (isBLock())
        return COLOR_BLOCK;
    return isMaxlevel() ? COLOR_MAXLEVEL : COLOR_NORMAL;
}

engine::Color ResearchNode::LevelEffectColor() const
{
    // Keep the order of tests equal to LevelColor(), or text and outline would belong to different
    // states.
    if (!isChangeColor)
        return COLOR_EFFECT_NORMAL;
    if (isLock())
        return COLOR_EFFECT_LOCK;
    if (isBLock())
        return COLOR_EFFECT_BLOCK;
    return isMaxlevel() ? COLOR_EFFECT_MAXLEVEL : COLOR_EFFECT_NORMAL;
}

void ResearchNode::setGrade()
{
    auto badge = grade.Get();
    if (!badge)
        return;
    const bool gray = isChangeColor && isLock();
    for (const auto* bg : { &icoBG, &levelBG })
        if (auto s = bg->Get())
            s->SetColor(gray ? COLOR_GRAY : engine::Color::White());
    if (auto label = level.Get()) {
        label->SetColor(LevelColor());
        label->SetEffectColor(LevelEffectColor());
    }
    auto row = ResearchProxy::getResearchGDS(ID);
    // A missing row counts as grade 0, which hides the badge. Grade 2 selects "level2", or
    // "level2_gray" on a locked node that changes colour.
    const int32_t g = row ? SkillProxy::getGrade(row->NAME) : 0;
    badge->Object()->SetActive(g > 0);
    if (g > 0)
        badge->SetSpriteName("level" + std::to_string(g) + (gray ? "_gray" : ""));
}

void ResearchNode::HandleOnRenderCallback(const std::shared_ptr<engine::Material>& material)
{
    if (isChangeColor && material && material->HasProperty("_isGray")) {
        material->SetInt("_isGray", isLock() ? 0 : 1);
        return;
    }
    // Reached by materials without the property and by nodes that keep their colours. The normal
    // branch is needed too, so that an icon turned gray earlier recovers after unlocking.
    if (isChangeColor && isLock())
        ImageEffect::TurnGray(ico.Get().get());
    else
        ImageEffect::TurnNormal(ico.Get().get());
}

void ResearchNode::PlayEffect(const ZRClient::WorkerPtr& worker)
{
    auto circle = workerCircle.Get();
    if (!circle) {
        auto tmpl = engine::Resources::LoadTemplate(std::string(WorkerCircle::TEMPLATE));
        if (!tmpl)
            return;
        auto object = engine::SceneObject::Instantiate(*tmpl, ObjectPtr());
        // It draws in the node's panel.
        if (auto panel = object->GetComponent<engine::UIPanel>())
            engine::SceneObject::DestroyImmediate(std::static_pointer_cast<engine::Component>(panel));
        object->ResetTransform();
        circle = object->GetComponent<WorkerCircle>();
        if (!circle)
            return;
        if (auto sprite = circle->circle.Get()) {
            if (auto icon = ico.Get())
                sprite->SetDimensions(icon->Width(), icon->Height());
            sprite->SetDepth(CIRCLE_DEPTH);
        }
        if (auto label = circle->lblTime.Get())
            label->SetDepth(CIRCLE_TIME_DEPTH);
        circle->isRevert = true;
        workerCircle = circle;
    }
    // A circle left from an earlier call is shown again and given the new worker, so repeated
    // calls do not stack circles on the node.
    circle->Object()->SetActive(true);
    circle->SetWorker(worker);
}

void ResearchNode::StopEffect()
{
    if (auto circle = workerCircle.Get()) {
        circle->Object()->SetActive(false);
        engine::SceneObject::Destroy(circle->ObjectPtr());
    }
    // Clearing the reference makes the next PlayEffect() build a new circle instead of taking up
    // the one being destroyed.
    workerCircle.Reset();
}

void ResearchNode::OnResearchClick()
{
    // The node travels as a std::shared_ptr<ResearchNode> inside std::any, and a receiver has to
    // cast to exactly that type.
    if (auto o = Object())
        o->SendMessageUpwards(std::string(NODE_CLICK), std::any(std::static_pointer_cast<ResearchNode>(shared_from_this())));
}
