#pragma once
// The sign-in calendar (layer key 75), opened by the lobby when today's sign-in is due and from its
// fold-out row: 30 day cells with their prizes (and, for sign-in group 1, the cumulative prize as
// day 31), the signed-day count, a sign of today, a make-up of a missed day for diamonds and a
// button that leads to a special cannon. The hall server says which days are signed (44107) and
// answers every sign (44108); the panel asks for the state again after each.
//
// While open it is a message delegate of the hall session and consumes 44107 and 44108 only.
// Every close clears its digit of the after-login chain and goes on with the chain.
#include <vector>

#include "engine/menu/MenuItem.h"
#include "net/CDrenakServerDelg.h"
#include "shell/BaseTouchPanel.h"
#include "shell/SessionSubscription.h"

struct NetCmd_SignInReply;
struct NetCmd_SignInStateReply;

namespace eng {
class Label;
class Menu;
class Sprite;
}
class QianDaoPrizeCfg;

// One day cell: the day's prize from the sign-in prize table and its state.
class QianDaoItem : public eng::MenuItemSprite {
public:
    enum QianDaoState { Signed = 0, MakeUp = 1, Today = 2, Later = 3 };

    // Null when the prize table has no row for (group, day).
    static QianDaoItem* createByDay(int group, int day, QianDaoState state);
    bool initByDay(int group, int day, QianDaoState state);
    void setQDState(QianDaoState state);
    QianDaoState getQDState() const { return state_; }
    virtual int getGroup() const { return group_; }
    virtual void setGroup(int group) { group_ = group; }
    virtual int getDay() const { return day_; }
    virtual void setDay(int day) { day_ = day; }
    const QianDaoPrizeCfg* getPrize() const { return prize_; }
    const char* typeName() const override { return "QianDaoItem"; }

private:
    int group_ = 0;
    int day_ = 0;
    QianDaoState state_ = Signed;
    const QianDaoPrizeCfg* prize_ = nullptr;
    eng::Sprite* shade_ = nullptr;
    eng::Sprite* makeUpMark_ = nullptr;
    eng::Sprite* todayFrame_ = nullptr;
};

class QiHangQianDaoPanel : public BaseTouchPanel, public CDrenakServerDelg {
public:
    static QiHangQianDaoPanel* create();
    bool init() override;
    // Nothing while the matchmaking room is open; else opens and asks for the state.
    void activate() override;
    void deactivate() override;
    void afterScale() override;
    // A touch outside never closes the calendar.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    bool onMessage(int id, MsgParam& param) override;

    // Days 1 to 30 from the 30 day flags (1 signed) and today.
    void updateState(const unsigned char* flags);
    // A tap on a cell: a make-up (asked first), a sign, or nothing.
    void cellTouched(QianDaoItem* cell);
    void cannonBtnTouched();
    void closeBtnTouched();

    int getToday() const { return today_; }
    int getGroup() const { return group_; }
    // Day 1..30, or 31 for the cumulative cell; null when that cell does not exist.
    QianDaoItem* getCell(int day) const;
    eng::Label* getSignedCountL() const { return signedCountL_; }
    const char* typeName() const override { return "QiHangQianDaoPanel"; }

private:
    void onStateReply(const NetCmd_SignInStateReply& reply);
    bool refusesSignIn(uint32_t status);
    void onSignReply(const NetCmd_SignInReply& reply);
    void buildCells();
    void sendSignIn(int day);

    int today_ = 1;
    int group_ = 0;
    bool cellsTried_ = false;
    bool closing_ = false;
    std::vector<QianDaoItem*> cells_;
    QianDaoItem* cumulative_ = nullptr;
    eng::Label* signedCountL_ = nullptr;
    eng::Label* infoL_[2] = {};
    eng::Menu* menu_ = nullptr;
    eng::MenuItem* cannonBtn_ = nullptr;
    eng::Node* bg_ = nullptr;
    SessionSubscription hallMessages_{this, &SessionSubscription::hall};
};
