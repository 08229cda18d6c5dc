#pragma once

// What the lower layers read of the game language (LanguageManager, subsystem 3),
// installed as Service<ILanguageManager>. Absent: a left-to-right language.
class ILanguageManager {
public:
    virtual ~ILanguageManager() = default;
    // The game language is written right to left (ar or fa).
    virtual bool isGameLangRTL() const = 0;
};
