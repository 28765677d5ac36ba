#pragma once
// The match panels that close through a button named "btn_close": the match detail (key 401),
// the rules (key 402) and the matchmaking room (key 403). `touchEnded` tells the rules panel that
// the touch on the button ended.

namespace eng {
class Ref;
}

class MatchButtonScreen {
public:
    virtual void onButtonClicked(eng::Ref* sender, bool touchEnded) = 0;

protected:
    ~MatchButtonScreen() = default;
};
