/*
 * Declares the store's front page and its mediator, joined by three handlers: the view calls them
 * on a click, and the mediator fills them with the opening of other content. The view holds its
 * widgets weakly, so each has to be checked before use.
 */
#pragma once
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
}
class AllianceStoreBanner;
class UIHelpContent;

// The alliance store's front page: the player's loyalty and the ways to the store, the
// catalogue and the history.
class AllianceStore final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = "alliance_store_content";

    engine::Weak<AllianceStoreBanner> banner;
    engine::Weak<engine::UILabel> lblStore;
    engine::Weak<engine::UILabel> lblCatalog;
    engine::Weak<engine::UILabel> lblHistory;
    // Set by the mediator while it is registered and empty otherwise, so they go through a check
    // before each call.
    std::function<void()> OnStoreHandler;
    std::function<void()> OnCataLogHandler;
    std::function<void()> OnStoreHistoryHandler;
    engine::Weak<UIHelpContent> helpContent;
    // A button, whatever its prefix suggests; it is used along with helpContent to fill and open
    // the help.
    engine::Weak<engine::UIButton> lblHelp;

    // The banner on the store side.
    void SetData(int64_t loyalty);
    void OnStoreList();
    void OnCataLogList();
    void OnStoreHistory();
    void OnClickHelp();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "AllianceStore"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class AllianceStoreMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceStoreMediator";
    explicit AllianceStoreMediator(const std::shared_ptr<AllianceStore>& view) : ZRContentMediator(NAME, view) { }

    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;

private:
    void Open(std::string_view contentId, std::any data);
    // Null when there is no page or it is of another type, so callers test the result.
    std::shared_ptr<AllianceStore> View() const { return std::dynamic_pointer_cast<AllianceStore>(Page()); }
};
