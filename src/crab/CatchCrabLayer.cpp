#include "crab/CatchCrabLayer.h"

#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

CatchCrabLayer* CatchCrabLayer::create() { return eng::createNode<CatchCrabLayer>(); }

bool CatchCrabLayer::init() { return BaseTouchPanel::init(); }


void CatchCrabLayer::backBtnTouched(eng::Ref*) {
    deactivate();
    if (eng::Node* table = UICtr::shareUICtr()->getLayerByKey(UILK_GameFishingLayer)) table->setVisible(true);
}
