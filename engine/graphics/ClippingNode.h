#pragma once
// Shows its children only where its stencil node covers (or, inverted, only where it does not).
// With an alpha threshold below 1 only the stencil's pixels with more alpha than the threshold
// count. The stencil is not a child: it is retained, enters and leaves the scene with the
// clipping node, and is placed in the clipping node's space.
#include "engine/scene/Node.h"

namespace eng {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;
    bool init() override;
    bool init(Node* stencil);

    Node* getStencil() const { return stencil_; }
    void setStencil(Node* stencil);
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    const char* typeName() const override { return "ClippingNode"; }
    std::string describe() const override;

private:
    Node* stencil_ = nullptr;
    float alphaThreshold_ = 1.0f;
    bool inverted_ = false;
};

} // namespace eng
