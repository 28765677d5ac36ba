#pragma once
// A number shown by a node callback, handed over as a retained engine object (the callee releases it).
#include "engine/base/Ref.h"

#include <string>

class ScreenText : public eng::Ref {
public:
    static ScreenText* create(std::string text) {
        auto* t = new ScreenText();
        t->text = std::move(text);
        t->autorelease();
        return t;
    }
    std::string text;
};

using TableText = ScreenText;
