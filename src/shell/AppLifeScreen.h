#pragma once
// A screen told when the application leaves the foreground and comes back: the game tables and
// the matchmaking room (key 403).

class AppLifeScreen {
public:
    virtual void onAppEnterBg() = 0;
    virtual void onAppEnterFg() = 0;

protected:
    ~AppLifeScreen() = default;
};
