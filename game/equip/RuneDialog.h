/*
 * Declares the three nested levels of the rune set screen, a set cell inside a level row inside
 * the dialog, and the mediator that feeds them. Data goes down through the SetData methods, and
 * clicks come back through a handler on the row and a named message from the cell. Views refer to
 * scene objects weakly and share the rune sets by pointer.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/equip/BaseRuneDialog.h"
#include "game/equip/RuneSet.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIGrid;
class UILabel;
class UISprite;
}
class RuneItem;
class ZRListView;

// One rune set in a level group: its name, the active marker and its runes.
class RuneSetItem final : public engine::Cloneable<RuneSetItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "RuneSetItem";

    engine::Weak<engine::UILabel> lblBuffName;
    engine::Weak<engine::SceneObject> selected;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<RuneItem> itemTemplate;
    // Kept so that a click can pass on the set now shown; null makes the click do nothing.
    ZRClient::RuneSetPtr runeSet;
    // Cells made so far, indexed by rune position. They are hidden rather than destroyed when a
    // set has fewer runes.
    std::vector<engine::Weak<RuneItem>> itemList;

    using ViewListItem::SetData;
    void SetData(const ZRClient::RuneSetPtr& set);
    void ClickItem();

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "RuneSetItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

// One level group of the set list: a title that folds the group's set grid open and shut.
class RuneSetItemList final : public engine::Cloneable<RuneSetItemList, ViewListItem> {
public:
    // RuneDialog::Row asks the list for reusable rows under this name and Type() reports it, so
    // the two have to stay equal.
    static constexpr std::string_view TYPE_NAME = "RuneSetItemList";
    static constexpr float COLLAPSED_HEIGHT = 70;
    // Room for the title of an open row, added to the height of the grid lines.
    static constexpr float TITLE_HEIGHT = 80;
    // Extra height of the background and frame over the grid: 300 of grid lines gives sprites of
    // 310.
    static constexpr int GRID_MARGIN = 10;

    // (row index, row height, collapsed).
    std::function<void(int index, float height, bool collapsed)> ClickTitleHandler;
    engine::Weak<engine::UILabel> lblAvaliable;
    engine::Weak<engine::UILabel> lblRankValue;
    engine::Weak<engine::SceneObject> extendOpen;
    engine::Weak<engine::SceneObject> extendClose;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<engine::UISprite> gridBg;
    engine::Weak<engine::UISprite> gridFrame;
    engine::Weak<RuneSetItem> itemTemplate;
    // GridLines counts this copy, so the height stays available after SetData has returned.
    std::vector<ZRClient::RuneSetPtr> runeSets;
    // True while collapsed.
    bool isExtend { true };
    std::vector<engine::Weak<RuneSetItem>> itemList;

    using ViewListItem::SetData;
    void SetData(const std::vector<ZRClient::RuneSetPtr>& sets, bool collapsed);
    void ClickTitle();
    // Two sets a grid line.
    float itemHeight() const;

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "RuneSetItemList"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    void ShowState();
    float GridLines() const;
};

// The rune sets by level ("rune_dialog_content"), under a header naming the active set.
class RuneDialog final : public BaseRuneDialog {
public:
    engine::Weak<ZRListView> listView;
    engine::Weak<RuneSetItemList> itemTemplate;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<RuneItem> runeItemTemplate;
    std::vector<engine::Weak<RuneItem>> activeRuneItemList;
    // Names the active set, or says that there is none.
    engine::Weak<engine::UILabel> lblActiveRune;
    std::vector<ZRClient::RuneSetPtr> runeSets;
    // Sets by level, in the order they arrived; the number of keys is the number of list rows.
    std::map<int32_t, std::vector<ZRClient::RuneSetPtr>> runeDic;
    // Fold state by level, true while folded, as in RuneSetItemList::isExtend.
    std::map<int32_t, bool> statusDic;
    // Row heights by level, changed together with statusDic so that a row's height fits its fold
    // state.
    std::map<int32_t, float> heightDic;
    // The id found by the last SetActiveRunInfo. The markers in the rows do not use it; they read
    // the player data again.
    int32_t activeID { 0 };

    void SetData(const std::vector<ZRClient::RuneSetPtr>& sets);
    void SetActiveRunInfo();
    void ClickTitle(int index, float height, bool collapsed);
    void showRuneSetItemDetails(ZRClient::RuneSetPtr set);
    void ReloadList();

    std::string_view TypeName() const override { return "RuneDialog"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    std::shared_ptr<IListItem> Row(ZRListView& list, int index);
};

// Supplies the proxy's sets when the content is created, and on return refreshes just what depends
// on the active set.
class RuneDialogMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "RuneDialogMediator";
    explicit RuneDialogMediator(const std::shared_ptr<RuneDialog>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    void OnBack(const std::any& data) override;

private:
    // Weak, so this member does not keep the view alive; each use locks it and does nothing if the
    // view has gone.
    std::weak_ptr<RuneDialog> m_view;
};
