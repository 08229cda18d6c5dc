/*
 * Builds the two skill trees as tab pages and keeps the points label, the reset button and the tab
 * markers in step with the open tab and the player's data. The mediator's OnCreate runs initData;
 * after that, tab toggles enter through Tab_ToggleSelected and skill changes through
 * playerSkillChange, and both lead to setSkillPoints and setTabs. These two read currentIndex,
 * where 0 is the development tree and anything else the monster tree, so it has to be updated
 * before they run. Widgets and trees are held weakly and tested before use, so a missing one
 * leaves out its part of the display.
 */
#include "game/property/SkillNavigation.h"
#include "engine/ReferenceMap.h"
#include "content/resources/PrefabManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/FillText.h"
#include "game/property/SkillProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowPaper.h"
#include "ui/frame/ZRWindow.h"
#include "ui/popup/TopWindow.h"

namespace {

// Ties the view to its mediator during static initialisation. initData names the constant so that
// it does not count as unused.
const bool registered = ZR::MVC::RegisterAttribute::Register<SkillNavigation, SkillNavigationMediator>();

// Unspent points of one tree. Without a player record the answer is 0, which also hides the tab
// markers.
int32_t Points(int32_t tree)
{
    auto player = PlayerProxy::Instance();
    if (!player || !player->playerVO)
        return 0;
    return tree == SkillProxy::SKILLTYPE_MONSTER ? player->playerVO->skillPointMonster : player->playerVO->skillPointNormal;
}

}

void SkillNavigation::RemapReferences(const engine::ReferenceMap& map)
{
    // Hands every object reference to the map. A new weak field that points into the copied object
    // tree needs its line here too.
    map.Remap(tabPage);
    map.Remap(developSkillView);
    map.Remap(attackSkillView);
    map.Remap(skillPointLabel);
    map.Remap(resetLabel);
    map.Remap(developMorePoints);
    map.Remap(monsterMorePoints);
}

const engine::MethodTable& SkillNavigation::Methods() const
{
    // Built on the first call and shared by all instances. The text "onClickReset" is the lookup
    // name, so renaming the method alone does not change what callers have to ask for.
    static const engine::MethodTable t
        = engine::MethodTable::Of<SkillNavigation>(ZRContent::Methods(), { { "onClickReset", &SkillNavigation::onClickReset } });
    return t;
}

// Loads a template, copies it under the tab panel and registers the copy as a page. Null means
// that the panel, the prefab manager or the template is missing, or that the copy holds no
// SkillTreeView; in the last case the page is still added.
std::shared_ptr<SkillTreeView> SkillNavigation::AddTree(const std::string& contentId, std::string_view pageId, const std::string& title)
{
    auto panel = tabPage.Get();
    auto templates = PrefabManager::Instance();
    if (!panel || !templates)
        return nullptr;
    auto tmpl = engine::Resources::LoadTemplate(templates->GetContentPath(contentId));
    if (!tmpl) {
        ZRLog::PrintfError("SkillNavigation: no template for " + contentId);
        return nullptr;
    }
    auto object = engine::SceneObject::Instantiate(*tmpl, panel->ObjectPtr());
    auto tree = object->GetComponent<SkillTreeView>();
    if (tree)
        tree->window = window;
    if (auto w = window.Get())
        ZRWindow::UpdateWindowDepth(*object, *w);
    panel->AddPage(std::string(pageId), title, object);
    return tree;
}

void SkillNavigation::initData()
{
    (void)registered;
    // A second run would add both pages and the toggle route again. OnDestroy clears the flag.
    if (isInit)
        return;
    isInit = true;
    if (auto label = resetLabel.Get())
        label->SetText(ZR::Translate("common.reset"));
    auto panel = tabPage.Get();
    auto bar = panel ? panel->tab.Get() : nullptr;
    developSkillView = AddTree(developTemplate, DEVELOP_PAGE, ZR::Translate("common.development"));
    // The tab is looked up by page id, so this has to follow the AddTree call that adds the page.
    if (bar)
        if (auto tab = bar->GetTabById(std::string(DEVELOP_PAGE)))
            developMorePoints = tab->Object()->FindDeep(MORE_POINTS);
    auto monster = AddTree(monsterTemplate, MONSTER_PAGE, ZR::Translate("attack.monster"));
    attackSkillView = monster;
    // The dialog starts on index 0, so the monster page stays hidden until its tab is chosen.
    if (monster && monster->Object())
        monster->Object()->SetActive(false);
    if (bar) {
        if (auto tab = bar->GetTabById(std::string(MONSTER_PAGE)))
            monsterMorePoints = tab->Object()->FindDeep(MORE_POINTS);
        bar->setColorButtonColor(0);
        bar->DrawLayout();
        // The token is kept because OnDestroy needs it to drop this route.
        m_toggleToken = panel->RouteToggleTo(std::static_pointer_cast<SkillNavigation>(shared_from_this()));
    }
    currentIndex = 0;
    setTabs();
    setSkillPoints();
}

// The index becomes currentIndex, while the id picks the page: "1" opens the development page, any
// other or a missing id the monster page. Toggling the index that is already open does nothing.
void SkillNavigation::Tab_ToggleSelected(int index, const std::optional<std::string>& id)
{
    if (index == currentIndex)
        return;
    auto panel = tabPage.Get();
    if (!panel)
        return;
    // Set only once the panel is known to exist, and before the two refresh calls below, which
    // read it.
    currentIndex = index;
    const bool develop = id && *id == DEVELOP_PAGE;
    const int at = panel->GetPageIndex(std::string(develop ? DEVELOP_PAGE : MONSTER_PAGE));
    if (at >= 0)
        panel->OpenPageAt(at, {});
    setSkillPoints();
    setTabs();
}

bool SkillNavigation::HasLearnedSkill() const
{
    auto skills = SkillProxy::Instance();
    if (!skills)
        return false;
    // Binding by reference avoids copying the map; the proxy pointer held above keeps it alive
    // during the walk.
    const auto& tree = currentIndex == 0 ? skills->getPlayerNormalSkills() : skills->getPlayerMonsterSkills();
    for (const auto& [id, level] : tree)
        if (level >= 1)
            return true;
    return false;
}

void SkillNavigation::setSkillPoints()
{
    const bool monster = currentIndex != 0;
    const int32_t points = Points(monster ? SkillProxy::SKILLTYPE_MONSTER : SkillProxy::SKILLTYPE_NORMAL);
    if (auto label = skillPointLabel.Get())
        label->SetText(FillIndexed(ZR::Translate(monster ? "monster.skill.points.value" : "skill.points.value"), { ZR::FormatN0(int64_t { points }) }));
    // The button is found on the parent of the label's object, so the label has to stay a direct
    // child of the button.
    auto resetObject = resetLabel.Get() ? resetLabel.Get()->ObjectPtr()->ParentPtr() : nullptr;
    auto button = resetObject ? resetObject->GetComponent<engine::UIButton>() : nullptr;
    if (HasLearnedSkill())
        Utils::enabledButton(button.get());
    else
        Utils::disabledButton(button.get());
}

// Shows or hides one tab's marker and, when shown, places it by the tab's check sprite. It returns
// early for a hidden marker, since the place is worked out again the next time there are points.
void SkillNavigation::PlaceMarker(const engine::Weak<engine::SceneObject>& marker, std::string_view pageId, int32_t points, bool selected)
{
    auto o = marker.Get();
    if (!o)
        return;
    o->SetActive(points > 0);
    if (points <= 0)
        return;
    auto panel = tabPage.Get();
    auto bar = panel ? panel->tab.Get() : nullptr;
    auto tab = bar ? bar->GetTabById(std::string(pageId)) : nullptr;
    auto check = tab ? tab->checkSprite.Get() : nullptr;
    if (!check)
        return;
    // With the check sprite at x 10 and 150 wide, the marker lands at 10 + 150 - 45 = 115.
    const float x = check->Object()->LocalPosition().x + static_cast<float>(check->Width()) - MARKER_INSET;
    const auto below = selected ? tab->ActiveSprite() : std::static_pointer_cast<engine::UIWidget>(check);
    o->SetLocalPosition({ x, selected ? MARKER_Y_SELECTED : MARKER_Y_OTHER, o->LocalPosition().z });
    // One depth above the sprite showing on that tab, so the marker is drawn over it: the active
    // sprite when selected, else the check sprite.
    if (auto widget = o->GetComponent<engine::UIWidget>(); widget && below)
        widget->SetDepth(below->Depth() + 1);
}

void SkillNavigation::setTabs()
{
    if (auto panel = tabPage.Get()) {
        // AddTree can fail for either page, so each title is set only if its page exists.
        if (panel->ContainsPage(std::string(DEVELOP_PAGE)))
            panel->setTitle(std::string(DEVELOP_PAGE), ZR::Translate("common.development"));
        if (panel->ContainsPage(std::string(MONSTER_PAGE)))
            panel->setTitle(std::string(MONSTER_PAGE), ZR::Translate("attack.monster"));
    }
    // Both markers are placed on every call, because a tab switch moves both: the newly selected
    // one goes to -12 and the other to -19. Each counts the points of its own tree, whichever is
    // open.
    PlaceMarker(developMorePoints, DEVELOP_PAGE, Points(SkillProxy::SKILLTYPE_NORMAL), currentIndex == 0);
    PlaceMarker(monsterMorePoints, MONSTER_PAGE, Points(SkillProxy::SKILLTYPE_MONSTER), currentIndex != 0);
}

void SkillNavigation::playerSkillChange()
{
    setSkillPoints();
    setTabs();
    // Only the open tree is redrawn here.
    if (auto tree = (currentIndex == 0 ? developSkillView : attackSkillView).Get())
        tree->Refresh();
}

void SkillNavigation::onClickReset()
{
    // Tested again here, so a click has no effect without a learned skill, whatever state the
    // button is in.
    if (!HasLearnedSkill())
        return;
    const auto ids = ItemProxy::getSkillResetItem();
    // The reset item is taken by tab position: entry 0 for the development tree, entry 1 for the
    // monster tree. A list too short for the open tab opens no window.
    if (currentIndex < 0 || static_cast<size_t>(currentIndex) >= ids.size())
        return;
    if (auto top = TopWindow::instance.Get())
        top->Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT),
            std::make_shared<GetAndUseItemData>(std::vector<int32_t> { ids[static_cast<size_t>(currentIndex)] }, std::any {}, std::string(), nullptr,
                nullptr, nullptr));
}

void SkillNavigation::OnDisable()
{
    // Counterpart of setHNavigationWindowPaper in the mediator's OnCreate.
    if (auto w = window.Get())
        Utils::resumeHNavigationWindowPaper(w.get());
}

void SkillNavigation::OnDestroy()
{
    if (auto panel = tabPage.Get())
        panel->DropRoute(m_toggleToken);
    // The dialog made both tree objects in AddTree and destroys them itself; the weak references
    // skip a tree that is already gone.
    for (auto* tree : { &developSkillView, &attackSkillView })
        if (auto view = tree->Get())
            engine::SceneObject::Destroy(view->ObjectPtr());
    isInit = false;
}

void SkillNavigationMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("common.skills"));
    auto view = std::dynamic_pointer_cast<SkillNavigation>(Page());
    if (!view)
        return;
    view->initData();
    if (auto w = view->window.Get())
        Utils::setHNavigationWindowPaper(w.get());
}

ZR::MVC::NotificationInterests SkillNavigationMediator::ListNotificationInterests()
{
    // The page is fetched anew for each notification, and a closed or inactive view is passed
    // over.
    return { { DefaultNotication::PLAYER_SKILL_CHANGE, [this](const ZR::MVC::NotificationPtr&) {
                  auto view = std::dynamic_pointer_cast<SkillNavigation>(Page());
                  if (view && view->IsActiveAndEnabled())
                      view->playerSkillChange();
              } } };
}
