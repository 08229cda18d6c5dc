#pragma once
#include "engine/SceneObject.h"
#include "ui/pages/ZRPageViewContainer.h"
#include <memory>

class ZRContent;

// A page container that keeps the content objects of all its pages under its own object
// and shows only the open one: the others stay active, moved far out of view. A content
// carrying a ZRContent is shown and hidden with its page, and swap pages nested in the
// open content follow it.
class SwapPage : public ZRPageViewContainer {
public:
    // After the content open before a switch was closed.
    PageEvent<SwapPage&> PreviousContentClosed;

    engine::Weak<engine::SceneObject> currentContent;
    int previousPageIndex { -1 };

    using ZRPageViewContainer::AddPage;
    using ZRPageViewContainer::AddPageAt;
    void AddPage(const PageId& id, const std::shared_ptr<engine::SceneObject>& content);
    void AddPageAt(int index, const PageId& id, const std::shared_ptr<engine::SceneObject>& content, const std::any& data);
    // The first page added opens at once with its data; the data of later pages is unused.
    void AddPageAt(int index, const PageId& id, const Title& title, const std::shared_ptr<engine::SceneObject>& content, const std::any& data) override;
    void OpenPageAt(int index, const std::any& data) override;
    // The open page removed: its content is closed and out of view, and none is shown.
    void RemovePageAt(int index) override;

    // In view at the local origin, or out of view at (0, 10000, 0); it stays active.
    static void SetContentVisible(const std::shared_ptr<engine::SceneObject>& object, bool visible);
    void CloseCurrentPage();
    void OpenCurrentPage(const std::any& data);
    void OpenPreviousPage();
    std::shared_ptr<ZRContent> CurrentUIPageContent() const;
    std::shared_ptr<SwapPage> CurrentContentChildSwapPage() const;

    // The component on the object itself, else the first found depth first over its
    // children in child order, inactive ones included.
    template <typename T>
    static std::shared_ptr<T> FindChildComponent(const engine::SceneObject& object)
    {
        return object.GetComponentInChildren<T>(true);
    }

    std::string_view TypeName() const override { return "SwapPage"; }
};
