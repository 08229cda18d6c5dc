/*
 * Declares the requirements dialog and the mediator that decides what it shows. The mediator turns
 * the building type given to OnCreate into titles and conditions and writes them through the
 * view's setters. Setters show rows but do not hide them, so Clear has to run before the dialog is
 * filled again.
 */
#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
}

// What the alliance still needs to open the alliance city or the resource tower: up to
// three conditions, each with what it has against what it needs and a tick when met.
class AllianceTerritoryTutorialView final : public ZRContent {
public:
    static constexpr std::string_view WINDOW_ID = "alliance_territory_tutorial_dialog";
    static constexpr std::string_view CONTENT_ID = "alliance_territory_tutorial_content";
    static constexpr std::string_view WINDOW_STYLE = "popalliancewindow";
    // Sizes the row arrays and is the bound Fill checks. RemapReferences loops up to it as well.
    static constexpr size_t ROWS = 3;

    engine::Weak<engine::UILabel> lblTitle, lblDesc;
    // This array and the four after it run in parallel: one index addresses the same row in all
    // five.
    std::array<engine::Weak<engine::SceneObject>, ROWS> conditions;
    std::array<engine::Weak<engine::UILabel>, ROWS> lblDescs, lblValues;
    std::array<engine::Weak<engine::UISprite>, ROWS> icons, sprOKs;

    // Hides the rows only; title, description, row texts and tick states stay as they were.
    void Clear();
    void SetTitle(const std::string& text);
    void SetDesc(const std::string& text);
    void SetAllianceCity(const std::string& text, const std::string& value, bool ok);
    // index runs from 0 to 2; a larger value is ignored.
    void SetAllianceTechLevel(const std::string& text, const std::string& value, bool ok, size_t index);
    void SetAlliancePower(const std::string& text, const std::string& value, bool ok);
    void SetAllianceMemberCount(const std::string& text, const std::string& value, bool ok);
    void SetAllianceGift(const std::string& text, const std::string& value, bool ok);

    std::string_view TypeName() const override { return "AllianceTerritoryTutorialView"; }
    bool WantsUpdate() const override { return false; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    void Awake() override;

private:
    void Fill(size_t index, std::string_view icon, const std::string& text, const std::string& value, bool ok);
};

class AllianceTerritoryTutorialViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceTerritoryTutorialViewMediator";
    explicit AllianceTerritoryTutorialViewMediator(const std::shared_ptr<AllianceTerritoryTutorialView>& view)
        : ZRContentMediator(NAME, view), m_view(view) { }

    // data: the building's typeid (int).
    void OnCreate(const std::any& data) override;

    // Stays 0 when OnCreate gets no int32_t, and 0 matches neither the tower nor the city.
    int32_t m_buildingType { 0 };

private:
    void ShowTower(AllianceTerritoryTutorialView& view) const;
    void ShowCity(AllianceTerritoryTutorialView& view) const;
    // Does not keep the view alive, so OnCreate resolves and checks it before handing the Show
    // methods a plain reference.
    engine::Weak<AllianceTerritoryTutorialView> m_view;
};
