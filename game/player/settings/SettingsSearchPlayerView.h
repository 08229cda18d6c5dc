#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "ui/list/SimpleListView.h"
#include "ui/list/SimpleListViewMediator.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The player search ("settings_search_player_content"): a name, and the matching players
// page by page in two columns.
class SettingsSearchPlayerView final : public engine::Cloneable<SettingsSearchPlayerView, SimpleListView> {
public:
    static constexpr std::string_view PLACEHOLDER = "alliance.invites.tip";

    engine::Weak<engine::UIInput> InputLabel;
    engine::Weak<engine::UILabel> lblSearch;
    // With the typed text.
    std::function<void(const std::string&)> OnClickSearch;

    // Raises OnClickSearch unless the input still shows its placeholder.
    void onClickSearch();

    void Start() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "SettingsSearchPlayerView"; }
    bool WantsUpdate() const override { return false; }
};

class SettingsSearchPlayerViewMediator final : public SimpleListViewMediator {
public:
    static constexpr std::string_view NAME = "SettingsSearchPlayer";
    explicit SettingsSearchPlayerViewMediator(const std::shared_ptr<SettingsSearchPlayerView>& view) : SimpleListViewMediator(NAME, view) { }

    // The name of the running search.
    std::string currentSearchPlayerName;

    void OnRegister() override;
    void OnRemove() override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

    void OnClickSearch(const std::string& playerName);
    // page counts from 0; the request asks for page + 1.
    void SearchPlayer(const std::string& playerName, int32_t page);
    void OnLoadMore(int numLoadedPages) override;
    void OnClickListItem(const std::any& itemData) override;
    void OnSearchResultReceived(const ZR::MVC::NotificationPtr& note);
};
