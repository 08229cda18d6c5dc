#pragma once
#include "engine/SceneObject.h"
#include <memory>
#include <string>

class TabButton;
class TabPanel;

// The tab page of built-in dialog templates: a bar holding one tab button to copy and a
// swap page under a tab panel.
namespace TabPageTemplate {

// A 200 x 70 tab ("tab"): background, active sprite, title, toggle and collider; with
// badges also the count badge ("ext" with "num") and the warning mark.
std::shared_ptr<TabButton> Tab(const std::shared_ptr<engine::SceneObject>& parent, bool withBadges = false);
// The panel object `name` at `at`, its bar `barName` at `barAt` with the tab template,
// and its "swap" page.
std::shared_ptr<TabPanel> Panel(const std::shared_ptr<engine::SceneObject>& parent, const std::string& name, engine::Vector3 at, const std::string& barName,
    engine::Vector3 barAt, bool withBadges = false);

}
