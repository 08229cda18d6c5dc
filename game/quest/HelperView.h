#pragma once
#include "engine/SceneObject.h"
#include "game/quest/HelperVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UIProgressBar;
}
class IListItem;
class HelperViewItem;
class ZRListView;

// The advice panel ("help_content"): every advice kind with its busy and total queues,
// their sums as a ratio and a bar, and a go-to button on each kind with an idle queue.
class HelperView final : public engine::Cloneable<HelperView, ZRContent> {
public:
    std::function<void(const ZRView::HelperVOPtr&)> GotoHandler;
    engine::Weak<engine::UIProgressBar> buffPercent;
    engine::Weak<engine::UILabel> helperRatio;
    engine::Weak<engine::UILabel> helperDesc;
    engine::Weak<ZRListView> listView;
    engine::Weak<HelperViewItem> helperItemPrefab;
    std::vector<ZRView::HelperVOPtr> helpList;

    void UpdateData(std::vector<ZRView::HelperVOPtr> list);
    void RefreshUI();
    // A row's "Goto" message.
    void Goto(const ZRView::HelperVOPtr& vo);
    std::shared_ptr<IListItem> GetItem(ZRListView& list, int index);
    int GetTotal(ZRListView& list) const;
    // The list asks its rows by these names.
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) { return GetItem(list, index); }
    int GetTotalNum(ZRListView& list) const { return GetTotal(list); }

    void Awake() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "HelperView"; }
    bool WantsUpdate() const override { return false; }
};

// Fills the panel once when it opens; a row's go-to closes the panel and leads there.
class HelperViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "HelperViewMediator";
    explicit HelperViewMediator(const std::shared_ptr<HelperView>& view) : ZRContentMediator(NAME, view) { }
    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    void Goto(const ZRView::HelperVOPtr& vo);
};
