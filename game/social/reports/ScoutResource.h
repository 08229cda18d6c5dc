#pragma once
#include "engine/SceneObject.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
}
namespace ZRClient {
class ScoutContent;
struct ScoutRes;
}

// The plain sections of a scout report: the resources seen, the city defence (also the
// last-online line) and the two sections no report fills.

// One resource line: name, held and not collected.
class ScoutResourceItem final : public engine::Cloneable<ScoutResourceItem> {
public:
    engine::Weak<engine::UILabel> lblName, lblHeld, lblNotCollect;
    engine::Weak<engine::UISprite> ico;

    void SetData(const ZRClient::ScoutRes& res);

    std::string_view TypeName() const override { return "ScoutResourceItem"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

class ScoutResource final : public engine::Cloneable<ScoutResource> {
public:
    static constexpr int BASE_HEIGHT = 180;
    // A line of stone or ore, once the reader's city shows that resource.
    static constexpr int LINE_HEIGHT = 50;
    static constexpr int TITLE_BG_MARGIN = 72;

    engine::Weak<engine::UILabel> lblTitle, lblHeld, lblNotCollect;
    engine::Weak<engine::UISprite> titleBg, background, border;
    engine::Weak<ScoutResourceItem> wood, food, stone, ore;

    void SetData(const ZRClient::ScoutContent& content);
    float height() const;
    float bottom() const;

    std::string_view TypeName() const override { return "ScoutResource"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

// A title and a text on a header strip.
class ScoutDefenseCity final : public engine::Cloneable<ScoutDefenseCity> {
public:
    engine::Weak<engine::UILabel> lblTitle, lblNumber;
    engine::Weak<engine::UISprite> header;

    void SetData(const ZRClient::ScoutContent& content);
    void SetData(const std::string& title, const std::string& text);
    float height() const;
    float bottom() const;

    std::string_view TypeName() const override { return "ScoutDefenseCity"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

class ScoutScience final : public engine::Cloneable<ScoutScience> {
public:
    engine::Weak<engine::UILabel> lblTitle, lblText;

    void SetData(const ZRClient::ScoutContent& content);

    std::string_view TypeName() const override { return "ScoutScience"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

class ScoutSkill final : public engine::Cloneable<ScoutSkill> {
public:
    engine::Weak<engine::UILabel> lblTitle, lblText;

    void SetData(const ZRClient::ScoutContent& content);

    std::string_view TypeName() const override { return "ScoutSkill"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
