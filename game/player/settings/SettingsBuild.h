#pragma once
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "ui/frame/TemplateParts.h"
#include <memory>
#include <string>

namespace engine {
class Component;
class UILabel;
class UIButton;
class UISprite;
class UITexture;
class UIToggle;
}

// The pieces the settings pages' templates are built of, and the builders themselves.
namespace SettingsBuild {

using Obj = std::shared_ptr<engine::SceneObject>;

using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Button;
std::shared_ptr<engine::UISprite> Sprite(const Obj& parent, const std::string& name, engine::Vector3 at = {});
// An on/off toggle calling method on target when it changes.
std::shared_ptr<engine::UIToggle> Toggle(const Obj& parent, const std::string& name, engine::Vector3 at, const std::shared_ptr<engine::Component>& target,
    const std::string& method);

// Ends a window page: the window's height, its view and the view's mediator. The pages are
// laid out around the window's middle and the window puts their origin at its top-left
// corner, so each child of the page moves right by half the page's width.
void Page(const Obj& root, const std::shared_ptr<engine::Component>& view);

void BuildAccount(const Obj& root);
void BuildBind(const Obj& root);
void BuildSwitch(const Obj& root);
void BuildDialog(const Obj& root);
void BuildLanguage(const Obj& root);
void BuildNotifications(const Obj& root);
void BuildOptions(const Obj& root);
void BuildSearch(const Obj& root);
void BuildSearchPlayer(const Obj& root);
void BuildRank(const Obj& root);
void BuildBlockedPlayers(const Obj& root);

}
