#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The static data store (content) as the downloader (core/download) calls it. The
// store's proxy implements it and is found through the facade under its registration name.
class IGDSManager {
public:
    static constexpr std::string_view NAME = "GDSManager";
    virtual ~IGDSManager() = default;

    // Builds the chat word filter from its static data.
    virtual void InitWordFilter() = 0;
    // Loads the translation texts of the current language.
    virtual void InitI18n() = 0;

    static std::shared_ptr<IGDSManager> Instance() { return ZR::MVC::Proxy::FindRegistered<IGDSManager>(NAME); }
};
