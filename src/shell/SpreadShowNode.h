#pragma once
// One promoted-app tile of the title screen: the tile frame as a button that opens the app's
// download address, with the app's animated picture on it.
#include "engine/scene/Node.h"

class SpreadShowNode : public eng::Node {
public:
    // Null when the id is not in the promotion table.
    static SpreadShowNode* createWithId(int spreadAppId);
    virtual bool initWithId(int spreadAppId);

    int getSpreadAppId() const { return spreadAppId_; }
    const char* typeName() const override { return "SpreadShowNode"; }
    std::string describe() const override { return "app " + std::to_string(spreadAppId_); }

private:
    int spreadAppId_ = 0;
};
