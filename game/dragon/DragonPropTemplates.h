#pragma once
#include "ui/frame/TemplateParts.h"

// The built-in templates of the dragon properties view ("dragon_prop_content") and of the
// evolution result, the step-up result and the step table.
namespace DragonPropTemplates {

void BuildPropContent(const TemplateParts::Obj& root);
void BuildStageSuccess(const TemplateParts::Obj& root);
void BuildStepSuccess(const TemplateParts::Obj& root);
void BuildStepHelp(const TemplateParts::Obj& root);

}
