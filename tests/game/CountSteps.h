#pragma once
// Drives a count control (slider, input, plus and minus) by a script of steps:
// "slider 0.25", "type 15" (submitted; <empty> for none), "return", "plus", "minus".
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace gametest {

template <typename Window>
void RunCountSteps(Window& window, const std::string& steps, const std::function<void()>& plus, const std::function<void()>& minus)
{
    std::istringstream in(steps);
    std::string op;
    while (in >> op) {
        if (op == "slider") {
            float v = 0;
            in >> v;
            window.countSlider.Get()->SetValue(v);
        } else if (op == "type") {
            std::string text;
            in >> text;
            window.countInput.Get()->SetValue(text == "<empty>" ? "" : text);
            window.countInput.Get()->Submit();
        } else if (op == "return") {
            window.countInput.Get()->Submit();
        } else if (op == "plus") {
            plus();
        } else if (op == "minus") {
            minus();
        } else {
            ADD_FAILURE() << "unknown step " << op;
        }
    }
}

}
