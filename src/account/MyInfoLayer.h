#pragma once
// The player's own profile (layer key 10), opened by the lobby's avatar and the player-card lists,
// which send 44010 as they open it. The personal tab shows the id, account, nickname, sex,
// birthday, region and signature and, in edit mode, lets the player change all but the first two
// and save them on the hall (44011); the game-info tab shows level, gold, diamonds, lottery
// tickets, charm and the gift badges. The head column shows the big head picture with the VIP
// frame (its file, kept fresh by download, or the default by sex) and takes part in uploading a new
// one (44050). From the panel the password change, the registration of a guest and the real-name
// form open.
//
// The chosen sex is the sex marker's x (145 male, 305 female, anything else secret). The region
// comes from the area picker (ChoosePlayerArea), which writes the country, province and city
// labels.
#include <string>

#include "account/AccountForm.h"
#include "net/msg/AccountMsgs.h"
#include "platform/JniHelpRira.h"
#include "shell/ProfileScreen.h"

struct NetCmd_GetMyInfoReply;

namespace eng {
class HttpClient;
class HttpResponse;
class Label;
class MenuItem;
class Sprite;
}

class MyInfoLayer : public AccountForm, public ProfileScreen, public JavaDateListener {
public:
    static constexpr int kNickNameBytes = 15;
    static constexpr int kSignatureBytes = 55;
    static constexpr float kMaleX = 145, kFemaleX = 305, kSecretX = 460;
    static constexpr const char* kNoSignature = "这家伙很聪明，什么都没留下";

    static MyInfoLayer* create();
    bool init() override;

    // Listens to the hall, shows the player and the head picture, then opens.
    void activate() override;
    // Closes the head spinner, leaves the hall and the layer map, then closes.
    void deactivate() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // Nothing: the profile stays open.
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    // A nickname or signature longer than its limit in bytes goes back to the last accepted text.
    void editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) override;
    // 44010 and 44011 (consumed); 44050 (handled, never consumed).
    bool onMessage(int id, MsgParam& param) override;

    // Fills every widget from the player model.
    void showMyInfo();
    void personalTabTouched(eng::Ref* sender);
    void gameInfoTabTouched(eng::Ref* sender);
    // "修改资料": edit mode.
    void editBtnTouched(eng::Ref* sender);
    // "保存修改": the checks, then 44011.
    void saveChangeBtnTouched(eng::Ref* sender);
    // The record 44011 from the edit widgets, each text bounded to its field.
    NetCmd_ChangeMyInfo changeMyInfoRecord() const;
    void chooseSex(float markerX);
    // The region buttons: the area picker for countries, provinces or cities (after the checks).
    void areaBtnTouched(int areaType);

    // The birthday text ("yyyy-mm-dd"); empty shows the placeholder.
    void setShengriLabel(const std::string& text) override;
    std::string getShengriLabel() const override;
    void onBuchongzhuceSuccess(const std::string& account);
    void onSMRZSuccess();
    void setAreaBtnEnable(bool provinceEnabled, bool cityEnabled);
    void setSMRZBtnVisible(bool visible);
    void setSMRZTipVisible(bool visible);

    // The head picture: the cached file while fresh, else the default by sex and a download.
    void updateHI();
    void setDefalutHeadIcon();
    void askForBigPic(int userId);
    void OnBHICompleted(eng::HttpClient* client, eng::HttpResponse* response, int userId);
    void loadLocalHeadIcon(float dt);
    // The frame of the VIP level with its sparkle and decorations; nothing without a row.
    void setHeadFrame(int vipLevel);
    // ProfileScreen: the head spinner, and the upload's confirmation to the hall (44050).
    LoadingCircleLayer* getLoadingLayer() override { return headSpinner_; }
    void uploadHISuccess() override;

    eng::Node* getGameInfoNode() const { return gameInfo_; }
    eng::Label* getGameLabel(int row) const { return row >= 0 && row < 5 ? gameLabels_[row] : nullptr; }
    eng::Label* getCountryL() const { return countryL_; }
    eng::Label* getProvinceL() const { return provinceL_; }
    eng::Label* getCityL() const { return cityL_; }
    eng::Label* getRegionLabel() const { return regionLabel_; }
    eng::Label* getNickNameLabel() const { return nickLabel_; }
    eng::Label* getSignatureLabel() const { return signatureLabel_; }
    eng::Label* getAccountLabel() const { return accountLabel_; }
    eng::Label* getSecretBirthdayLabel() const { return secretBirthday_; }
    eng::ui::EditBox* getNickNameBox() const { return nickBox_; }
    eng::ui::EditBox* getSignatureBox() const { return signatureBox_; }
    eng::Sprite* getSexMarker() const { return sexMarker_; }
    eng::Sprite* getHeadPicture() const { return headPicture_; }
    eng::Sprite* getHeadBackground() const { return headBackground_; }
    eng::MenuItem* getAreaButton(int areaType) const {
        return areaType >= 0 && areaType < 3 ? areaButtons_[areaType] : nullptr;
    }
    bool isEditing() const;
    const char* typeName() const override { return "MyInfoLayer"; }

private:
    void buildPersonalBox(eng::Node* box);
    void buildGameInfoBox(eng::Node* box);
    void setEditing(bool on);
    void onMyInfoReply(const NetCmd_GetMyInfoReply& reply);
    bool refusesChange(uint32_t status);
    void onChanged();
    void onHeadIconReply();
    void showSex(int sex);
    void addHeadS(eng::Sprite* picture);
    bool textRefused(std::string text, const char* field, eng::ui::EditBox* box) const;
    void openAccountPanel(int key);

    eng::Node* mainFrame_ = nullptr;
    eng::Node* personal_ = nullptr;
    eng::Node* gameInfo_ = nullptr;
    eng::MenuItem* personalTab_ = nullptr;
    eng::MenuItem* gameTab_ = nullptr;
    eng::MenuItem* changePwdBtn_ = nullptr;
    eng::MenuItem* registerBtn_ = nullptr;
    eng::MenuItem* realNameBtn_ = nullptr;
    eng::MenuItem* saveBtn_ = nullptr;
    eng::MenuItem* editBtn_ = nullptr;
    eng::Label* pictureWarning_ = nullptr;
    eng::Label* antiAddictionTip_ = nullptr;
    eng::Label* idLabel_ = nullptr;
    eng::Label* accountLabel_ = nullptr;
    eng::Label* nickLabel_ = nullptr;
    eng::Label* sexLabel_ = nullptr;
    eng::Label* birthdayLabel_ = nullptr;
    eng::Label* secretBirthday_ = nullptr;
    eng::Label* regionLabel_ = nullptr;
    eng::Label* signatureLabel_ = nullptr;
    eng::Label* countryL_ = nullptr;
    eng::Label* provinceL_ = nullptr;
    eng::Label* cityL_ = nullptr;
    eng::ui::EditBox* nickBox_ = nullptr;
    eng::ui::EditBox* signatureBox_ = nullptr;
    eng::Sprite* sexMarker_ = nullptr;
    eng::MenuItem* sexChoices_[3] = {};
    eng::MenuItem* birthdayBtn_ = nullptr;
    eng::MenuItem* areaButtons_[3] = {};
    eng::Label* gameLabels_[5] = {}; // level, gold, diamonds, lottery tickets, charm
    eng::Node* badgeHolder_ = nullptr;
    eng::MenuItem* headButton_ = nullptr;
    eng::Sprite* headBackground_ = nullptr;
    eng::Sprite* changeIcon_ = nullptr;
    eng::Sprite* headPicture_ = nullptr;
    LoadingCircleLayer* headSpinner_ = nullptr;
    std::string lastNick_, lastSignature_;
    std::string rawRegion_;
    bool headEnabled_ = false, changeIconShown_ = false;
    bool birthdaySet_ = false;
};
