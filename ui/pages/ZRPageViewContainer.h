#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/pages/PageEvent.h"
#include "ui/pages/ZRPageView.h"
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// An ordered list of pages with ids, titles and content objects, and which one is open.
// Misuse raises the errors of PageErrors.h; a failed operation changes nothing. Inserting
// or removing pages before the open one keeps the same page open, without an event;
// removing the open page leaves none open.
class ZRPageViewContainer : public engine::Component {
public:
    using PageId = std::optional<std::string>;
    using Title = std::optional<std::string>;

    // Another page became the open one: its index and id.
    PageEvent<int, const PageId&> PageOpened;

    void AddPage(const PageId& id, const Title& title, const std::shared_ptr<engine::SceneObject>& content);
    void AddPageWithData(const PageId& id, const Title& title, const std::shared_ptr<engine::SceneObject>& content, const std::any& data);
    virtual void AddPageAt(int index, const PageId& id, const Title& title, const std::shared_ptr<engine::SceneObject>& content, const std::any& data);
    virtual void OpenPageAt(int index, const std::any& data);
    void OpenPage(const PageId& id, const std::any& data);
    virtual void RemovePageAt(int index);
    void RemovePage(const PageId& id);

    // The first page whose id equals id; a missing id finds the first page without one.
    int GetPageIndex(const PageId& id) const;
    const std::shared_ptr<ZRPageView>& GetPageAt(int index) const;
    const std::shared_ptr<ZRPageView>& GetPageByID(const PageId& id) const;
    // A page without id never matches.
    bool ContainsPage(const PageId& id) const;
    int NumPages() const { return static_cast<int>(pages.size()); }
    int CurrentPageIndex() const { return currentPageIndex; }
    // None while no page is open.
    PageId CurrentPageID() const;
    // Nothing is open afterwards; no page is touched.
    void Reset() { currentPageIndex = -1; }

    // A nominal size of the page area.
    virtual engine::Vector2 Size() const { return m_size; }
    virtual void SetSize(engine::Vector2 size) { m_size = size; }

    // A plain container and a swap page take 800 x 400.
    void Awake() override;
    std::string_view TypeName() const override { return "ZRPageViewContainer"; }
    bool WantsUpdate() const override { return false; }

protected:
    // The check of OpenPageAt, for overrides that must check before they change anything.
    void CheckOpenIndex(int index) const;
    // -1 when no page matches.
    int FindPage(const PageId& id) const;

    std::vector<std::shared_ptr<ZRPageView>> pages;
    int currentPageIndex { -1 };

private:
    engine::Vector2 m_size {};
};
