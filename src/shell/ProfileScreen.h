#pragma once
// The own-profile panel (layer key 10): its busy spinner shows while a new avatar goes up, and it
// tells the game server when the upload is done. The platform's date picker starts from its
// birthday text.
#include <string>

class LoadingCircleLayer;

class ProfileScreen {
public:
    virtual LoadingCircleLayer* getLoadingLayer() = 0;
    virtual void uploadHISuccess() = 0;
    // The birthday as shown, "" when none is shown.
    virtual std::string getShengriLabel() const { return std::string(); }

protected:
    ~ProfileScreen() = default;
};
