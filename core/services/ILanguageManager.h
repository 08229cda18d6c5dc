#pragma once

// The game language (LanguageManager, content) as the text and label helpers (core/text,
// core/widgets) and the coordinate texts (core/map) read it, installed as
// Service<ILanguageManager>. Absent: a left-to-right language.
class ILanguageManager {
public:
    virtual ~ILanguageManager() = default;
    // The game language is written right to left (ar or fa).
    virtual bool isGameLangRTL() const = 0;
};
