#pragma once
#include "content/resources/PrefabLib.h"
#include "core/mvc/Proxy.h"
#include <memory>
#include <string>
#include <string_view>

// The built-in resource path of an object template by content id, window style id or
// building type, from the template library. An id the library does not list raises
// std::out_of_range: there is no path to give.
class PrefabManager final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "PrefabManager";
    static constexpr std::string_view LIB_PATH = "-PrefabLib";

    PrefabManager() : Proxy(NAME) { }
    static std::shared_ptr<PrefabManager> Instance() { return FindRegistered<PrefabManager>(NAME); }

    // Loads the library; logs "lib:==>True" when it is missing, "lib:==>False" otherwise.
    void OnRegister() override;

    const std::string& GetContentPath(std::string_view contentId) const;
    const std::string& GetStylePath(std::string_view styleId) const;
    const std::string& GetBuildingPath(std::string_view buildingType) const;

    const std::shared_ptr<PrefabLib>& lib() const { return m_lib; }

private:
    const std::string& Lookup(const std::vector<PrefabPath> PrefabLib::*list, std::string_view listName, std::string_view id) const;

    std::shared_ptr<PrefabLib> m_lib;
};
