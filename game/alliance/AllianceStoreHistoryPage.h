/*
 * Declares the page that holds the rows of the chosen tab and serves them to a ZRListView. SetData
 * sets only the headers and UpdateData only the rows, so headers can appear while the rows are
 * still loading.
 */
#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
}
class AllianceStoreHistoryItem;
class IListItem;
class ZRListView;

// The page both history tabs show: three column headers over the rows, or the empty
// sprite.
class AllianceStoreHistoryPage final : public engine::Cloneable<AllianceStoreHistoryPage> {
public:
    using Row = std::array<std::string, 3>;

    // Shown only when UpdateData gets no rows; Awake hides it, so it does not show before the
    // first reply.
    engine::Weak<engine::UISprite> empty;
    engine::Weak<engine::UILabel> lblTitle0;
    engine::Weak<engine::UILabel> lblTitle1;
    engine::Weak<engine::UILabel> lblTitle2;
    engine::Weak<ZRListView> listView;
    // The row that GetItems has cloned when the list needs a new one.
    engine::Weak<AllianceStoreHistoryItem> itemTemplate;
    // The text of the rows, not of the headers; the list's callbacks index into it.
    std::vector<Row> titles;

    void SetData(const std::string& title0, const std::string& title1, const std::string& title2);
    void UpdateData(std::vector<Row> rows);
    int GetTotal(ZRListView&) const { return static_cast<int>(titles.size()); }
    std::shared_ptr<IListItem> GetItems(ZRListView& list, int index);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceStoreHistoryPage"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};
