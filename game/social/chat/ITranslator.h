#pragma once
#include "core/text/OutsideText.h"
#include <string>
#include <utility>

// A text the player can have translated: a chat line, a private mail, a news mail or an
// alliance comment. The row showing it sets isTranslating and asks for the translation;
// setting translation_msg shows it.
class ITranslator {
public:
    virtual ~ITranslator() = default;

    virtual bool isShowTranslation() const = 0;
    virtual void isShowTranslation(bool value) = 0;
    virtual bool isTranslating() const = 0;
    virtual void isTranslating(bool value) = 0;
    virtual ZR::OutsideText translation_msg() const = 0;
    virtual void translation_msg(ZR::OutsideText value) = 0;
    // The text to translate and to show untranslated.
    virtual ZR::OutsideText source_msg() const = 0;
    virtual bool hasTranslation() const = 0;
    virtual float itemheight() const = 0;
    virtual void itemheight(float value) = 0;
    virtual float itemtranslationheight() const = 0;
    virtual void itemtranslationheight(float value) = 0;
    virtual std::string from_lang() const = 0;
    virtual void from_lang(std::string value) = 0;
    virtual bool canTranslation() const = 0;
    virtual bool canshowTips() const = 0;
};

// The state every translatable record keeps the same way: setting the translation shows
// it and ends the request.
class TranslatorFields : public ITranslator {
public:
    bool isShowTranslation() const override { return m_isShowTranslation; }
    void isShowTranslation(bool value) override { m_isShowTranslation = value; }
    bool isTranslating() const override { return m_isTranslating; }
    void isTranslating(bool value) override { m_isTranslating = value; }
    ZR::OutsideText translation_msg() const override { return m_translation_msg; }
    void translation_msg(ZR::OutsideText value) override
    {
        m_translation_msg = std::move(value);
        m_isShowTranslation = true;
        m_isTranslating = false;
    }
    bool hasTranslation() const override { return !m_translation_msg.empty(); }
    float itemheight() const override { return m_itemheight; }
    void itemheight(float value) override { m_itemheight = value; }
    float itemtranslationheight() const override { return m_itemtranslationheight; }
    void itemtranslationheight(float value) override { m_itemtranslationheight = value; }
    std::string from_lang() const override { return m_from_lang; }
    void from_lang(std::string value) override { m_from_lang = std::move(value); }

protected:
    // The translation or the text, as the record shows it now.
    ZR::OutsideText Shown(const ZR::OutsideText& text) const { return m_isShowTranslation && !m_translation_msg.empty() ? m_translation_msg : text; }

    bool m_isShowTranslation { false };
    bool m_isTranslating { false };
    ZR::OutsideText m_translation_msg;
    float m_itemheight { 0 };
    float m_itemtranslationheight { 0 };
    std::string m_from_lang;
};
