#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/troops/TroopVO.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIGrid;
class UILabel;
class UISprite;
}
namespace ZRClient {
class ScoutContent;
}
class ScoutDefenseDoubleTroopItem;

// What a scout report's troop, trap and wounded sections share: a header with a count,
// collapsed to it or opened on a grid of two troops a row.
class ScoutCountSection : public engine::Component {
public:
    static constexpr int TITLE_BG_MARGIN = 73;
    // Background and border of a grid of one row; the border is one less.
    static constexpr int ONE_ROW_BACKGROUND = 216;
    static constexpr int ONE_ROW_BORDER = 215;

    engine::Weak<engine::UILabel> lblTitle, lblCount;
    engine::Weak<engine::UISprite> titleBg, header, background, border, tab, bar;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<engine::SceneObject> body;
    engine::Weak<ScoutDefenseDoubleTroopItem> rowTemplate;
    std::vector<ZRClient::TroopPtr> list;
    float itemHeight { 0 };

    float height() const { return itemHeight; }
    float bottom() const;
    float headerHeight() const;

    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

protected:
    void SetTitle(const std::string& key);
    // The count; collapsed to the header when asked.
    void Header(const std::string& count, bool collapse);
    // Tab, background, border and body as high as the header, body hidden.
    void Collapse();
    // The body shown and the list laid out; the grid's row count.
    int Lay(std::vector<ZRClient::TroopPtr> entries, bool isRough);
};

class ScoutDefenseTroop final : public engine::Cloneable<ScoutDefenseTroop, ScoutCountSection> {
public:
    void ShowHeader(const ZRClient::ScoutContent& content, bool isRough);
    void SetData(const ZRClient::ScoutContent& content, bool isRough);

    std::string_view TypeName() const override { return "ScoutDefenseTroop"; }
    void Awake() override;
};

class ScoutTrap final : public engine::Cloneable<ScoutTrap, ScoutCountSection> {
public:
    void ShowHeader(const ZRClient::ScoutContent& content, bool isRough);
    void SetData(const ZRClient::ScoutContent& content, bool isRough);

    std::string_view TypeName() const override { return "ScoutTrap"; }
    void Awake() override;
};

// Wounded (type 0), rallying (1) or rallied (2) troops; the last two are always exact.
class ScoutWounded final : public engine::Cloneable<ScoutWounded, ScoutCountSection> {
public:
    void ShowHeader(const ZRClient::ScoutContent& content, bool isRough, int type);
    void SetData(const ZRClient::ScoutContent& content, bool isRough, int type);

    std::string_view TypeName() const override { return "ScoutWounded"; }
};
