#include "account/MyInfoLayer.h"

#include "data/Player.h"

MyInfoLayer* MyInfoLayer::create() { return eng::createNode<MyInfoLayer>(); }

bool MyInfoLayer::init() { return BaseTouchPanel::init(); }

void MyInfoLayer::onBuchongzhuceSuccess(const std::string& account) { Player::currentPlayer()->setAccount(account); }
