#pragma once
#include "engine/SceneObject.h"
#include "ui/list/BaseListView.h"
#include <any>
#include <cstdint>
#include <memory>
#include <mutex>

// A list shown one whole page at a time: a point a page under it, an arrow on either side,
// an arrow tap or a drag moving one page, a tap on a point jumping to its page. The points
// are copies of a hidden template point, named by their page index and spaced about it.
class PagedListView : public BaseListView {
public:
    static constexpr int32_t MOVE_TYPE_LEFT = 0, MOVE_TYPE_RIGHT = 1, MOVE_TYPE_DIRECT = 2, MOVE_TYPE_DRAG = 3;
    static constexpr float PAGE_POINT_GAP = 38;

    engine::Weak<engine::SceneObject> pagePointTemp, pagePointsParent, leftArrow, rightArrow;
    float pagePointCenterX { 0 };
    float pagePointY { 0 };
    int32_t currentIndex { -1 };
    bool isPageMoving { false };
    std::recursive_mutex lockObject;

    // A point a page, each "off"; nothing while the points' parent is hidden or already holds points.
    void initPagePoints();
    // The focused page's point lit and its arrows shown; ends a move.
    virtual void setPageUI();
    virtual void setArrows(int32_t index);
    virtual void hideArrows();
    void changePage(int32_t moveKind, const std::shared_ptr<engine::SceneObject>& pagePoint = nullptr);
    void OnClickLeftArrow() { changePage(MOVE_TYPE_LEFT); }
    void OnClickRightArrow() { changePage(MOVE_TYPE_RIGHT); }
    void onDragBegin() { changePage(MOVE_TYPE_DRAG); }
    // point: the tapped point's scene object; anything else is ignored.
    void OnClickPagePoint(const std::any& point = {});

    void clearData() override;
    const engine::MethodTable& Methods() const override;
    void Awake() override;

protected:
    virtual int32_t PageCount() const = 0;
    // The focused page, within the pages (0 without any).
    int32_t FocusedIndex() const;

private:
    // The page refresh once the list settles after a drag or a jump; an arrow's move
    // ends with its own refresh.
    void OnListSettled();
    void Point(int32_t index, bool on);
    bool m_arrowMove { false };
};
