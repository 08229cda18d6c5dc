/*
 * Declares the details view of a single rune set, the label used for one line of its bonuses, and
 * the mediator between view and proxy. The view knows nothing of RuneProxy: it calls two handlers
 * that the mediator sets in OnRegister and clears in OnRemove.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/equip/BaseRuneDialog.h"
#include "game/equip/RuneSet.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UIGrid;
class UILabel;
}
class RuneItem;

// One bonus line of a rune set.
class RuneBuffLabel final : public engine::Cloneable<RuneBuffLabel> {
public:
    // Both texts arrive ready made; the sign and unit come from RuneDialogDetails::ValueText.
    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UILabel> lblValue;

    void SetData(const std::string& name, const std::string& value);

    std::string_view TypeName() const override { return "RuneBuffLabel"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

// One rune set ("rune_dialog_details"): its runes, its bonuses, and activating or
// cancelling it.
class RuneDialogDetails final : public BaseRuneDialog {
public:
    using SetHandler = std::function<void(const ZRClient::RuneSetPtr& set)>;

    // Empty while no mediator is registered, in which case a press has no effect.
    SetHandler activeHandler;
    SetHandler unActiveHandler;
    engine::Weak<engine::UIGrid> runeGrid;
    // Template for the cells in runeGrid, while labelTemplate serves the lines in grid.
    engine::Weak<RuneItem> itemTemplate;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<RuneBuffLabel> labelTemplate;
    engine::Weak<engine::UIButton> btnActive;
    engine::Weak<engine::UIButton> btnUnActive;
    engine::Weak<engine::UILabel> lblActive;
    engine::Weak<engine::UILabel> lblUnActive;
    // Bonus lines made so far; the surplus is hidden when a set has fewer effects.
    std::vector<engine::Weak<RuneBuffLabel>> itemList;
    std::vector<engine::Weak<RuneItem>> runeItemList;
    ZRClient::RuneSetPtr set;
    // Result of the last SetActive, passed on to the rune cells; not a setting to change by hand.
    bool isActive { false };

    void SetData(const ZRClient::RuneSetPtr& shown);
    // Refreshes the buttons and the existing cells, but makes no new ones and leaves the bonus
    // lines alone.
    void SetActive();
    void Active();
    void UnActive();
    // "+5%", "-2.5", "0": a sign only for a gain, "%" for an even id.
    static std::string ValueText(int32_t effectId, float value);

    std::string_view TypeName() const override { return "RuneDialogDetails"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
};

// Receives the set through OnCreate and listens for player status changes for as long as its view
// exists.
class RuneDialogDetailsMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "RuneDialogDetailsMediator";
    explicit RuneDialogDetailsMediator(const std::shared_ptr<RuneDialogDetails>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;

private:
    std::weak_ptr<RuneDialogDetails> m_view;
};
