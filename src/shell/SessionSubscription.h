#pragma once
// A screen's place in one session's delegate list, kept as a member of the screen: `add` in
// activate, `remove` in deactivate, and removed when the screen goes (the member's destructor), so
// that no session keeps a delegate that no longer exists. The session is looked up at each call
// (its singleton may be replaced between runs), never kept.
//
//     SessionSubscription hall_{this, &SessionSubscription::hall};
//     void activate() override { hall_.add(); ... }
//     void deactivate() override { hall_.remove(); ... }
class CDrenakServer;
class CDrenakServerDelg;

class SessionSubscription {
public:
    using SessionOf = CDrenakServer* (*)();

    SessionSubscription(CDrenakServerDelg* delegate, SessionOf session) : delegate_(delegate), session_(session) {}
    ~SessionSubscription() { remove(); }
    SessionSubscription(const SessionSubscription&) = delete;
    SessionSubscription& operator=(const SessionSubscription&) = delete;

    // Appends the delegate to the session's list (an earlier entry of it goes first).
    void add();
    // Takes the delegate out of the list when this member put it there; nothing otherwise.
    void remove();
    bool isAdded() const { return added_; }

    // The sessions a screen listens on, each game's from its row (shell/GameRows.h).
    static CDrenakServer* hall();
    static CDrenakServer* login();
    static CDrenakServer* blackjack();
    static CDrenakServer* forestParty();
    static CDrenakServer* birdsAndBeasts();
    static CDrenakServer* fruitMachine();

private:
    CDrenakServerDelg* delegate_;
    SessionOf session_;
    bool added_ = false;
};
