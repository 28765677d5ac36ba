#pragma once
// The crab-catching screen (layer key 73): its back button closes it and shows the fishing table.

namespace eng {
class Ref;
}

class CrabScreen {
public:
    virtual void backBtnTouched(eng::Ref* sender) = 0;

protected:
    ~CrabScreen() = default;
};
