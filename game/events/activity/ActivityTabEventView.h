#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/events/activity/Activity_PaymentDataVO.h"
#include <array>
#include <cstdint>
#include <string_view>

namespace engine {
class BoxCollider;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}
class ActivityKVKItem;
class ActivityLeaderRewardItem;
class ActivityParticipateItem;
class ActivityPointItem;
class StageProgressUI;
class UIHelpContent;
class ZRListViewShadow;

// The details page of a point event: countdown, points on the stage bar, difficulty, the
// kingdoms of a cross-kingdom event, the ways to earn points, the best-rank reward and, by
// kind, the alliance's top participants or the strongest-lord reward. One scroll content
// whose sections are placed after their lists are filled.
class ActivityTabEventView final : public engine::Cloneable<ActivityTabEventView> {
public:
    static constexpr float BAR_LENGTH = 330;
    static constexpr float BAR_ORIGIN = 24;
    static constexpr float MARKER_Y = 13;
    static constexpr int32_t CROSS_HEIGHT = 480;
    static constexpr size_t STARS = 4;
    static constexpr size_t PARTICIPANTS = 3;

    ZRView::PaymentDataPtr vo;
    int32_t adjust_height { 20 };
    int32_t crossHeight { CROSS_HEIGHT };

    engine::Weak<engine::UIScrollView> scrollView;
    engine::Weak<ZRListViewShadow> shadow;
    engine::Weak<engine::BoxCollider> box_collider;
    engine::Weak<engine::SceneObject> content;
    engine::Weak<UIHelpContent> helpContent;
    engine::Weak<engine::UIButton> lblHelp;

    engine::Weak<engine::UILabel> first_lblTimeName, first_lblTime, first_lblPointName, first_lblPoint, first_lblDesc;
    engine::Weak<StageProgressUI> m_slider;
    engine::Weak<engine::UISprite> limitPoint;
    engine::Weak<engine::UILabel> lblDifficultly;
    std::array<engine::Weak<engine::UISprite>, STARS> star;

    engine::Weak<engine::SceneObject> crossbody;
    engine::Weak<engine::UILabel> lblCrosstitle, lblCrossdesctitle, lblCrossDesc;
    engine::Weak<engine::UIGrid> gridKvk;
    engine::Weak<ActivityKVKItem> kvkItemTemp;
    engine::Weak<engine::UISprite> spKvkBG;

    engine::Weak<engine::SceneObject> second;
    engine::Weak<engine::UILabel> second_lblTitle, second_lblDesc, second_title_name, second_title_point;
    engine::Weak<engine::UIGrid> second_list;
    engine::Weak<engine::UISprite> second_bg, second_border;
    engine::Weak<engine::SceneObject> second_line;
    engine::Weak<engine::SceneObject> doubleImage;
    engine::Weak<engine::UILabel> lblDouble;
    engine::Weak<ActivityPointItem> point_Item;

    engine::Weak<engine::SceneObject> fourth;
    engine::Weak<engine::UILabel> fourth_lblTitle, fourth_lblDescTitle, fourth_lblDesc, fourth_lblCheckMore, fourth_lblTips;
    engine::Weak<engine::UISprite> fourth_bg, fourth_border;
    engine::Weak<engine::UIGrid> fourth_list;
    engine::Weak<engine::UIButton> fourth_check_more;
    engine::Weak<engine::SceneObject> fourth_line;
    engine::Weak<ActivityLeaderRewardItem> leader_reward_item;

    engine::Weak<engine::SceneObject> fifth;
    engine::Weak<engine::UILabel> fifth_lblTitle, fifth_lblDesc, fifth_lblTips, fifth_lblCheckMore;
    engine::Weak<engine::UIButton> fifth_check_more;
    std::array<engine::Weak<ActivityParticipateItem>, PARTICIPANTS> participateList;
    engine::Weak<engine::SceneObject> fifth_empty;

    engine::Weak<engine::SceneObject> six;
    engine::Weak<engine::UILabel> six_lblStage, six_pointname, six_point, six_title, six_lblDescTitle, six_lblCheckMore;
    engine::Weak<engine::UIButton> six_check_more;
    engine::Weak<engine::UISprite> six_bg, six_border;
    engine::Weak<engine::UIGrid> six_list;

    // The position callbacks of the shadow.
    float GetTopItemY();
    float GetBottomItemY();
    float GetBottomItemHeight();

    void Show(const ZRView::PaymentDataPtr& data);
    void ResetScrollPos();
    void UpdateTime();
    void OnClickHelp();
    // The target is a stage marker named by its tier index; anything else does nothing.
    void OnClickGift(const std::any& target);
    void OnFourthClick();
    void OnSixClick();
    void OnFifthClick();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ActivityTabEventView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void ShowTop();
    void ShowKingdoms();
    void ShowEarnPoints();
    void ShowBestRank();
    void ShowStrongestLord();
    void ShowParticipants();
    void ResizeScroll();
    int32_t SecondBottom() const;
    int32_t FourthBottom() const;
};
