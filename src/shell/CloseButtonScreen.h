#pragma once
// A screen that the back key closes through its own close button: the chat panels and the tables
// of the betting games.

namespace eng {
class Ref;
}

class CloseButtonScreen {
public:
    virtual void closeBtnTouched(eng::Ref* sender) = 0;

protected:
    ~CloseButtonScreen() = default;
};
