#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/hud/MenuListItemVO.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
}
class MarchLineMenu;
class MenuListItem;

// The radial action menu of the city or of the map: a fan of buttons at a fixed radius,
// up to three title lines beside chosen buttons and two rings that fill on opening and
// drain on closing. Closed until ShowMenu, open until a HideMenu for its slot (or -1). A
// ShowMenu while open lays the same view out again with the new record. The buttons
// appear when the open animation ends; a close hides them at once and parks the view
// off-screen when its animation ends. Its mediator is MenuListMediator.
class MenuList final : public engine::Cloneable<MenuList> {
public:
    enum class IN_WHERE : int32_t { IN_CITY = 0, IN_MAP = 1 };

    // The widest fan and the largest gap between two neighbours, in degrees.
    static constexpr float ANGLE_MAX = 160.0f;
    static constexpr float STEP_ANGLE_MAX = 45.0f;
    // Each button's distance from the centre.
    static constexpr float CENTER_LENGHT = 175;
    // Where a title goes without a button to stand by.
    static constexpr engine::Vector3 TITLE_FIXED_POSITION { -75, 47, 0 };
    // A title's offset from its button, and the height of one title line.
    static constexpr float TITLE_OFFSET_X = 55, TITLE_LINE_HEIGHT = 24;
    // How far a title with a resource icon moves right.
    static constexpr float TITLE_ICON_SHIFT = 24;
    // Each ring's animation, and the second ring's wait.
    static constexpr float RING_DURATION = 0.1f, RING_DELAY = 0.11f;
    // The parked view's height: the float nearest to the smallest 32-bit integer.
    static constexpr float PARKED_Y = -2147483648.0f;
    // The castle's menu stands right of and above its building; every other sits a
    // little above.
    static constexpr float CASTLE_OFFSET_X = 1.42f, CASTLE_OFFSET_Z = 1.7f, BUILDING_OFFSET_Z = 0.5f;
    static constexpr std::string_view COMPLETE_SHOW_MESSAGE = "OnMenuListCompleteShowMessage";

    // Set in the template.
    engine::Weak<engine::SceneObject> content;
    std::vector<engine::Weak<engine::UILabel>> titleList;
    engine::Weak<MenuListItem> itemPrefab;
    // May be absent.
    engine::Weak<MarchLineMenu> marchLineMenu;
    // One pivot per button, in fan order.
    std::vector<engine::Weak<engine::SceneObject>> slots;
    engine::Weak<engine::UISprite> circle;
    engine::Weak<engine::UISprite> circle1;
    IN_WHERE inWhere { IN_WHERE::IN_CITY };

    // The menu shown last, with the position and parameter it was shown with.
    std::shared_ptr<ZRView::MenuListItemVO> itemVO;
    engine::Vector3 pos {};
    std::any obj;
    // One button per slot, made when the view is created.
    std::vector<engine::Weak<MenuListItem>> items;

    void ShowMenu(std::shared_ptr<ZRView::MenuListItemVO> itemvo, engine::Vector3 position, std::any param);
    // Nothing while closed, or for another slot (0 and above) than the integer the menu
    // was shown with; -1 closes any.
    void HideMenu(int32_t slot);
    // Follows a moving target while open.
    void UpdateMenuListPos(engine::Vector3 position, const std::any& param);
    // Only while open: line i gets titles[i], the rest of the labels empty text.
    void UpdateTitle(const std::vector<std::string>& titles);
    // The first button in slot order, shown or not, whose icon shows exactly name; a
    // disabled button shows its grey icon.
    std::shared_ptr<MenuListItem> GetMenuItemByIcoName(std::string_view name) const;
    // Read by the tutorial's hint monitors, which wait while a menu is open.
    bool Visible() const { return _visible; }

    const std::shared_ptr<ZRView::MenuListItemVO>& ItemVO() const { return itemVO; }
    engine::Vector3 Position() const { return pos; }
    const std::any& Param() const { return obj; }

    std::string_view TypeName() const override { return "MenuList"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    void ShowItem(bool isshow);
    void ShowMenuListItem(const ZRView::MenuListItemVO* itemvo);
    void PlaceTitles(const ZRView::MenuListItemVO& itemvo, size_t count);
    void setTitlePosition(int index, size_t title, int line, float offsetX);
    void setTitleIcoSprite(size_t title, int32_t kind);
    void TweenMenus(bool show);
    void OnOpenComplete();
    void OnCloseComplete();
    void setPosition(engine::Vector3 position, const std::any& param);
    void ShowMarchLineMenu(bool shown);

    bool _visible { false };
};
