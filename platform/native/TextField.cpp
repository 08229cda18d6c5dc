#include "platform/native/TextField.h"
#include "engine/platform/Device.h"
#include "platform/native/IosNativeInput.h"

// The pointer is borrowed from the shared field, so it is fetched anew in each call and not kept.
TextField::NativeField* TextField::Field() { return IosNativeInput::IsIos() ? native.get() : nullptr; }

void TextField::init()
{
    if (auto* f = Field())
        f->calls.push_back("init");
}

void TextField::destroy()
{
    if (auto* f = Field()) {
        f->calls.push_back("destroy");
        // The field object stays installed and keeps its text and frame; only the active flag
        // drops.
        f->active = false;
    }
}

void TextField::setFrame(float x, float y, float w, float h, int32_t type)
{
    if (auto* f = Field()) {
        f->calls.push_back("setFrame");
        f->frame = { x, y, w, h };
        f->type = type;
    }
}

TextField::CGRectStruct TextField::frame()
{
    auto* f = Field();
    return f ? f->frame : CGRectStruct {};
}

void TextField::setActive(bool active)
{
    if (auto* f = Field()) {
        f->calls.push_back(active ? "setActive true" : "setActive false");
        f->active = active;
    }
}

bool TextField::active()
{
    auto* f = Field();
    return f && f->active;
}

std::string TextField::text()
{
    auto* f = Field();
    return f ? f->text : std::string();
}

void TextField::setText(const std::string& text)
{
    if (auto* f = Field()) {
        f->calls.push_back("setText");
        f->text = text;
    }
}

void TextField::setDefaultText(const std::string& text)
{
    if (auto* f = Field()) {
        f->calls.push_back("setDefaultText");
        f->defaultText = text;
    }
}

float TextField::keyboardHeight()
{
    auto* f = Field();
    return f ? f->keyboardHeight : 0;
}

bool TextField::keyboardWillShow()
{
    auto* f = Field();
    return f && f->willShow;
}

bool TextField::keyboardWillHide()
{
    auto* f = Field();
    return f && f->willHide;
}

void TextField::ResetForTests()
{
    enable = false;
    done = false;
    native.reset();
}
