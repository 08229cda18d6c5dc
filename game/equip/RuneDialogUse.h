/*
 * Declares the rune box dialog and the mediator that stands between it and the rest of the game.
 * Button, slider and input callbacks arrive as public On/on methods; the two operation buttons
 * both go through SetOpStatus and a cell tap goes through SelectItem, so mode and selection each
 * have one entry point. The dialog sends nothing through a proxy in its own interface: it exposes
 * two handlers taking a rune and a count, and the mediator has a matching Send. Widgets are held
 * weakly, while the rune list is held by shared pointers.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/equip/BaseRuneDialog.h"
#include "game/equip/Rune.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
// Forward declarations are enough because the header only holds handles to these types; a source
// file that calls into a widget has to include that widget's own header.
class UIButton;
class UIGrid;
class UIInput;
class UILabel;
class UISlider;
class UITexture;
class UITweener;
}
class RuneItem;

// The rune box ("rune_dialog_use"): every rune kind with its count, fusing two runes of a
// level into one of the next and breaking one into two of the level below, several times
// in one request. One copy of a rune of the active set stays.
class RuneDialogUse final : public BaseRuneDialog {
public:
    static constexpr int32_t RUSE_STATUS = 0;
    static constexpr int32_t BREAK_STATUS = 1;
    static constexpr float MOVE_TIME = 0.5f;
    using OpHandler = std::function<void(const ZRClient::RunePtr& rune, int32_t count)>;

    // Starts at -1, which is neither RUSE_STATUS nor BREAK_STATUS, so the first call of
    // SetOpStatus always differs from the stored value.
    int32_t currentStatus { -1 };
    std::vector<ZRClient::RunePtr> list;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<RuneItem> itemTemplate;
    std::vector<engine::Weak<RuneItem>> itemList;
    // Weak like the entries of itemList, so the dialog does not keep a cell alive; Get() can come
    // back empty and has to be tested at each use.
    engine::Weak<RuneItem> selectItem;
    int32_t useCount { 0 };
    // Starting at 1 with useCount at 0 keeps useCount / totalCount defined, and equal to 0, before
    // either is set.
    int32_t totalCount { 1 };

    engine::Weak<engine::UIButton> btnRuse;
    engine::Weak<engine::UILabel> lblRuse;
    engine::Weak<engine::UIButton> btnBreak;
    engine::Weak<engine::UILabel> lblBreak;
    engine::Weak<engine::UIButton> btnOp;
    engine::Weak<engine::UILabel> lblOp;
    engine::Weak<engine::UITexture> topRune;
    engine::Weak<engine::SceneObject> topBG;
    engine::Weak<engine::UILabel> lblTopLevel;
    engine::Weak<engine::UITweener> topEffect;
    engine::Weak<engine::UITexture> leftRune;
    engine::Weak<engine::SceneObject> leftBG;
    engine::Weak<engine::UILabel> leftLevel;
    engine::Weak<engine::UITweener> leftEffect;
    engine::Weak<engine::UITexture> rightRune;
    engine::Weak<engine::SceneObject> rightBG;
    engine::Weak<engine::UILabel> rightLevel;
    engine::Weak<engine::UITweener> rightEffect;
    engine::Weak<engine::SceneObject> topCenter;
    engine::Weak<engine::SceneObject> leftCenter;
    engine::Weak<engine::SceneObject> rightCenter;
    engine::Weak<engine::SceneObject> sliderGroup;
    engine::Weak<engine::UISlider> slider_use;
    engine::Weak<engine::UIInput> countInput;
    engine::Weak<engine::UILabel> label_useCount;
    engine::Weak<engine::SceneObject> successEffect;

    // Both handlers start empty, and calling an empty std::function throws, so test them before
    // the call.
    OpHandler OnRuseHandler;
    OpHandler OnBreakHandler;

    void SetData(const std::vector<ZRClient::RunePtr>& runes);
    void UpdateRuneListCount();
    void SetOpStatus(int32_t op);
    // The field of the same name keeps the cell; the operation is capitalised.
    void SelectItem(const std::shared_ptr<RuneItem>& cell, bool isClick);
    void PlayEffect();
    void ReSelect() { PlayEffect(); }

    void OnRuse() { SetOpStatus(RUSE_STATUS); }
    void OnBreak() { SetOpStatus(BREAK_STATUS); }
    void OnSelect(std::shared_ptr<RuneItem> cell) { SelectItem(cell, true); }
    void OnOp();
    void onSliderChange();
    void onInputReturn();
    void onClickSubCount();
    void onClickAddCount();

    std::string_view TypeName() const override { return "RuneDialogUse"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    // Groups pointers to the three widget handles of one rune position, so Fill can serve top,
    // left and right alike. The tweeners and centre objects are not part of it and have to be
    // handled separately.
    struct Slot {
        engine::Weak<engine::UITexture>* icon;
        engine::Weak<engine::SceneObject>* frame;
        engine::Weak<engine::UILabel>* level;
    };
    // Built afresh on each call: the pointers aim at fields of this very dialog, so a Slot must
    // not outlive it or be carried over to a copy.
    Slot Top() { return { &topRune, &topBG, &lblTopLevel }; }
    Slot Left() { return { &leftRune, &leftBG, &leftLevel }; }
    Slot Right() { return { &rightRune, &rightBG, &rightLevel }; }
    void ClearPreview();
    void ResetEffects();
    void Fill(Slot slot, const ZRClient::RunePtr& rune);
    // The rune of that item id, or none (logged) for a table short of runes.
    ZRClient::RunePtr Find(int32_t id) const;
    void ShowCount();
    void SetSlider(float value);
    void OnMoved();
    bool m_quietSlider { false };
};

class RuneDialogUseMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "RuneDialogUseMediator";
    explicit RuneDialogUseMediator(const std::shared_ptr<RuneDialogUse>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;

private:
    // The flag does not follow the status numbers: RUSE_STATUS is 0, which would convert to false,
    // so compare with the constant instead of passing a status.
    void Send(bool fuse, const ZRClient::RunePtr& rune, int32_t count);
    std::weak_ptr<RuneDialogUse> m_view;
};
