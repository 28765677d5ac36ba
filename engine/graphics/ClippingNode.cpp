/*
 * Manages the life of a stencil node that is held outside the child list. Because Node's own
 * handling of children does not reach it, entering, leaving and cleanup are passed on to it here,
 * and setStencil brings a new stencil to the running state of this node.
 */
#include "engine/graphics/ClippingNode.h"

#include <cstdio>

namespace eng {

ClippingNode* ClippingNode::create() { return createNode<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) { return createNode<ClippingNode>(stencil); }

ClippingNode::~ClippingNode() {
    if (stencil_) {
        stencil_->setParent(nullptr);
        stencil_->release();
    }
}

bool ClippingNode::init() { return true; }

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    if (stencil) stencil->retain();
    if (stencil_) {
        // Leaves the scene while its parent is still set, and before the release that may destroy
        // it.
        if (stencil_->isRunning()) stencil_->onExit();
        stencil_->setParent(nullptr);
        stencil_->release();
    }
    stencil_ = stencil;
    if (stencil_) {
        // Placed in our space, so that conversions and bounding boxes read naturally.
        stencil_->setParent(this);
        if (running_ && !stencil_->isRunning()) stencil_->onEnter();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

// The reverse of onEnter: the stencil leaves before this node does.
void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

std::string ClippingNode::describe() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "alpha=%g", alphaThreshold_);
    std::string out = std::string("stencil=") + (stencil_ ? stencil_->typeName() : "none") + " " + buf;
    if (inverted_) out += " inverted";
    return out;
}

} // namespace eng
