#pragma once
// The real-name form (layer key 40), opened from the profile's real-name button, from the message
// box's real-name button and by the chain of panels due after login. The player types a real name,
// an identity-card number and the four-character picture code drawn on the device; the three go
// to the hall (44096). Every close clears digit 5 of the panels due after login (when the lobby is
// open) and opens the next one due.
#include <string>

#include "account/AccountForm.h"
#include "net/msg/AccountMsgs.h"

namespace eng {
class DrawNode;
class Label;
class MenuItem;
}

class RealNameAuthentication : public AccountForm {
public:
    static constexpr int kNameLength = 15;
    static constexpr int kIdLength = 18;
    static constexpr int kCodeLength = 4;
    // The code's characters: 1 to 9 and the letters that cannot be mistaken for them, w twice.
    static constexpr const char* kCodeAlphabet = "123456789abcdefghkmnprstuvwxw";

    static RealNameAuthentication* create();
    bool init() override;

    // Shows the form and listens to the hall and the login connection.
    void activate() override;
    // Leaves both connections and the layer map at once, shrinks away and hands the chain on.
    void deactivate() override;
    // The identity box keeps digits, and a final x or X as "X" at the 18th place.
    void editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) override;
    // 44096 (consumed) and the status notice 202 (never consumed).
    bool onMessage(int id, MsgParam& param) override;

    // Draws a new picture code: noise, four characters and their looks.
    void shuaXinYzm();
    // The look of one code character from four random numbers.
    static void yzmAction(eng::Label* label, int a, int b, int c, int d);
    bool checkNickInput();
    bool checkIDNumberInput();
    bool checkYZMInput();
    void submitMsgBtnTouched(eng::Ref* sender);
    // The record 44096 from the boxes, each text cut at a character boundary to its field.
    NetCmd_RealNameCheck realNameRecord() const;

    eng::ui::EditBox* getNameBox() const { return nameBox_; }
    eng::ui::EditBox* getIdBox() const { return idBox_; }
    eng::ui::EditBox* getCodeBox() const { return codeBox_; }
    const std::string& getCode() const { return code_; }
    const char* typeName() const override { return "RealNameAuthentication"; }

private:
    void drawCode(int boundA, int boundB, int boundC, int boundD);
    void onChecked();
    bool refusesCheck(uint32_t status);
    void closeTouched(eng::Ref* sender);

    eng::ui::EditBox* nameBox_ = nullptr;
    eng::ui::EditBox* idBox_ = nullptr;
    eng::ui::EditBox* codeBox_ = nullptr;
    eng::MenuItem* codeImage_ = nullptr;
    eng::DrawNode* noise_ = nullptr;
    eng::Label* codeLabels_[4] = {};
    std::string code_;
};
