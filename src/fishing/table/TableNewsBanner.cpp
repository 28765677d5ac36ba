#include "fishing/table/TableNewsBanner.h"

#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Sprite.h"
#include "fishing/table/TableArt.h"

void TableNewsBanner::build(eng::Node* table, float W) {
    NewsTipBg = TableArt::sprite("newsTipBg_l.png");
    NewsTipBg->setPosition(W / 2, 545);
    NewsTipBg->setVisible(false);
    table->addChild(NewsTipBg, 8);
    eng::DrawNode* stencil = eng::DrawNode::create();
    stencil->drawSolidRect(eng::Vec2(0, 0), eng::Vec2(880, 60), eng::Color4F(1, 1, 1, 1));
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    clip->setContentSize(eng::Size(880, 60));
    clip->setAnchorPoint({0.5f, 0.5f});
    clip->setPosition(TableArt::middleOf(NewsTipBg));
    NewsTipBg->addChild(clip);
    NewsTextNode = eng::Node::create();
    NewsTextNode->setContentSize(eng::Size(0, 30));
    NewsTextNode->setAnchorPoint({0, 0.5f});
    NewsTextNode->setPosition(0, 30);
    clip->addChild(NewsTextNode);
}
