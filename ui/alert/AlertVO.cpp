/*
 * Builds an alert's data by moving the arguments into the fields, with a translated default for an
 * empty confirm label.
 */
#include "ui/alert/AlertVO.h"
#include "content/I18n.h"

namespace ZRClient {

// Inside the initializers' parentheses each name means the parameter, so confirmLabel.empty()
// tests the argument, not the field.
AlertVO::AlertVO(std::string text, std::string title, ALERT_LEVEL level, int32_t flag, std::string confirmLabel, std::function<void()> confirmCallBack,
    std::function<void()> cancelCallback, std::string cancelLabel, int32_t alignment, std::string confirmIcon, std::string cancelIcon)
    : flag(flag)
    , title(std::move(title))
    , desc(std::move(text))
    , confirmLabel(confirmLabel.empty() ? ZR::I18N::I18n::T("common.ok") : std::move(confirmLabel))
    , cancelLabel(std::move(cancelLabel))
    , confirmCallBack(std::move(confirmCallBack))
    , cancelCallback(std::move(cancelCallback))
    , level(level)
    , alignment(alignment)
    , confirmIcon(std::move(confirmIcon))
    , cancelIcon(std::move(cancelIcon))
{
}

}
