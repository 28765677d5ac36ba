// The renewal panel: its card, its options and prices, and the renewal order and its answer.
#include "rewards/DaoHuXuQiPanel.h"

#include <string>

#include "data/CannonUpgradeConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "fishing/cannon/CannonSprite.h"
#include "net/COnlineServer.h"
#include "net/MessageRoutes.h"
#include "net/msg/ShopMsgs.h"
#include "platform/PlatformAPI.h"
#include "rewards/CannonDelegatePanel.h"
#include "rewards/XuQiTipPanel.h"
#include "shell/CannonPreview.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/SceneZ.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

const eng::Size kShow(1080, 720);
const eng::Rect kFrameInsets(25, 72, 115, 50);
const eng::Rect kBoxInsets(14, 14, 32, 26);
// Heights of the rows for options 1 to 3 inside the option box, top down; labels, radio buttons
// and the ring share them.
constexpr float kRowY[3] = {190, 116, 42};
const eng::Color3B kYellow(255, 255, 0);
const eng::Color3B kWhite(255, 255, 255);

// The analytics name of a renewal of the cannon item by that option; null for the items without.
const char* renewalEvent(int itemId, int option) {
    static const struct {
        int item;
        const char* names[3];
    } kEvents[] = {
        {3, {"续期3天寒冰炮", "续期7天寒冰炮", "续期30天寒冰炮"}},
        {5, {"续期3天电磁炮", "续期7天电磁炮", "续期30天电磁炮"}},
        {7, {"续期3天镭射炮", "续期7天镭射炮", "续期30天镭射炮"}},
        {8, {"续期3天飓风炮", "续期7天飓风炮", "续期30天飓风炮"}},
        {9, {"续期3天烈狙炮", "续期7天烈狙炮", "续期30天烈狙炮"}},
    };
    // Options count from 1 and the names from 0, so this keeps the index below within 0 to 2. Item
    // 5 with option 2 gives the second name of its row.
    if (option < 1 || option > 3) return nullptr;
    for (const auto& e : kEvents) {
        if (e.item == itemId) return e.names[option - 1];
    }
    return nullptr;
}

} // namespace

// --- the card --------------------------------------------------------------------------------------

DaoHuXuQiItem* DaoHuXuQiItem::createXuqiItemWithId(int itemCode) { return eng::createNode<DaoHuXuQiItem>(itemCode); }

bool DaoHuXuQiItem::initXuqiItemWithId(int itemCode) {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    eng::Node* bg = ScreenArt::nine("s9_fontBg.png", kBoxInsets, getContentSize());
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg);
    const CannonUpgradeConfig* row = CannonUpgradeList::getCannonById(itemCode);
    // An unlisted code still makes a valid card that shows only its background, so the panel can
    // be built without a known cannon.
    if (!row) return true;
    eng::Sprite* plate = ScreenArt::sprite("back_itD.png");
    plate->setAnchorPoint(eng::Vec2(0.5f, 0));
    plate->setPosition(121, 86);
    addChild(plate);
    // The code packs two numbers: 302 is item 3 with 2 as its last two digits. The panel sends
    // only the item part to the server.
    preview_ = CannonPreview::create(itemCode / 100, itemCode % 100);
    if (preview_) {
        preview_->setScale(0.85f);
        preview_->setPosition(plate->getContentSize().width / 2, 23);
        plate->addChild(preview_);
    }
    eng::Sprite* line = ScreenArt::sprite("line_FP.png");
    line->setScale(0.5f);
    line->setPosition(121, 225);
    addChild(line);
    std::string desc;
    // The '#' marks in the configured description are dropped, so "a#b" is shown as "ab".
    for (char c : row->ItemDesc) {
        if (c != '#') desc += c;
    }
    eng::Label* descL = ScreenArt::ttf(desc, 22);
    descL->setDimensions(230, 0);
    descL->setPosition(121, 50);
    addChild(descL);
    eng::Label* name = ScreenArt::ttf(row->Name, 25);
    name->setPosition(121, 247);
    addChild(name);
    return true;
}

// --- the panel -------------------------------------------------------------------------------------

DaoHuXuQiPanel::DaoHuXuQiPanel() : CannonDelegatePanel(UILK_DaoHuXuQiPanel) {}

DaoHuXuQiPanel* DaoHuXuQiPanel::createDaoHuXuQiPanelWith(int itemCode) {
    return eng::createNode<DaoHuXuQiPanel>(itemCode);
}

DaoHuXuQiPanel* DaoHuXuQiPanel::create() { return createDaoHuXuQiPanelWith(0); }

// Builds the parts that are the same for every cannon and leaves the rest to setItemCode. That
// call has to come last, since it uses the ring and the option labels without testing them.
bool DaoHuXuQiPanel::initDaoHuXuQiPanelWith(int itemCode) {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    setIsCloseTouchInOutsize(false);
    eng::Node* content = getContentNode();
    const eng::Vec2 centre(kShow.width / 2, kShow.height / 2);
    frame_ = ScreenArt::nine("backp_tishi.png", kFrameInsets, eng::Size(700, 435));
    frame_->setPosition(centre);
    content->addChild(frame_);
    eng::Label* title = ScreenArt::ttf("道具续期", 30);
    title->enableOutline(eng::Color4B(9, 0, 70, 255), 2);
    title->setPosition(centre.x, centre.y + 172);
    content->addChild(title);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    content->addChild(menu, 3);
    if (auto* close = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr,
                                                     [this](eng::Ref* s) { closeBtnTouched(s); })) {
        close->setName("close");
        close->setPosition(853, 546);
        menu->addChild(close);
    }
    if (auto* ok = MyMenuItemSprite::createByType(MMIS_RED, "确定", nullptr,
                                                  [this](eng::Ref* s) { okBtnTouched(s); })) {
        ok->setName("ok");
        ok->setPosition(666, 213);
        menu->addChild(ok);
    }

    eng::Node* box = ScreenArt::nine("s9_fontBg.png", kBoxInsets, eng::Size(339, 230));
    box->setAnchorPoint(eng::Vec2(0, 0));
    box->setPosition(497, 259);
    content->addChild(box, 2);
    for (float y : {77.f, 154.f}) {
        eng::Sprite* line = ScreenArt::sprite("line_FP.png");
        line->setScale(0.8f);
        line->setPosition(339.f / 2, y);
        box->addChild(line);
    }
    eng::Menu* radios = eng::Menu::create();
    radios->setPosition(0, 0);
    box->addChild(radios, 2);
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* icon = ScreenArt::sprite("room_zs.png");
        icon->setPosition(238, i == 0 ? 190 : i == 1 ? 118 : 46);
        box->addChild(icon);
        optionL_[i] = ScreenArt::ttf("", 30);
        optionL_[i]->setAnchorPoint(eng::Vec2(0, 0.5f));
        optionL_[i]->setPosition(80, kRowY[i]);
        box->addChild(optionL_[i]);
        // Both states use the same empty circle; the choice is shown by moving ring_ over it. The
        // lambda copies i, so each button keeps its own option number.
        auto* radio = eng::MenuItemSprite::create(ScreenArt::sprite("yuedlb_xuanzequan.png"),
                                                  ScreenArt::sprite("yuedlb_xuanzequan.png"),
                                                  [this, i](eng::Ref*) { chooseOption(i + 1); });
        radio->setName("option" + std::to_string(i + 1));
        radio->setPosition(40, kRowY[i]);
        radios->addChild(radio);
    }
    ring_ = ScreenArt::sprite("yuedlb_xuanzhongquan.png");
    ring_->setPosition(40, kRowY[0]);
    ring_->setVisible(false);
    box->addChild(ring_, 3);
    setItemCode(itemCode);
    return true;
}

// Takes the panel back to its state before any price is known and swaps the card. It does not ask
// for prices; activate does, with the code set by then, so the code must be set first.
void DaoHuXuQiPanel::setItemCode(int itemCode) {
    itemCode_ = itemCode;
    option_ = 0;
    for (int& p : prices_) p = 0;
    for (eng::Label* l : optionL_) l->setString("");
    ring_->setVisible(false);
    if (card_) card_->removeFromParent();
    // Assigned even when no card could be made, so card_ does not go on pointing at the one just
    // removed.
    card_ = DaoHuXuQiItem::createXuqiItemWithId(itemCode);
    if (!card_) return;
    card_->setAnchorPoint(eng::Vec2(0, 0));
    card_->setPosition(240, 220);
    getContentNode()->addChild(card_, 2);
}

void DaoHuXuQiPanel::activate() {
    CannonDelegatePanel::activate();
    NetCmd_RenewItem ask;
    // One command serves two purposes: option 0 asks for the prices, 1 to 3 order that renewal.
    // The reply's kind tells them apart in onRenewReply.
    ask.option = 0;
    ask.itemId = static_cast<uint32_t>(itemCode_ / 100);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(ask);
}

// Sets the choice that okBtnTouched orders and renewed later turns into days and seconds. A number
// outside 1 to 3 leaves the former choice as it was.
void DaoHuXuQiPanel::chooseOption(int option) {
    if (option < 1 || option > 3) return;
    ring_->setPosition(40, kRowY[option - 1]);
    ring_->setVisible(true);
    for (int i = 0; i < 3; ++i) optionL_[i]->setColor(i == option - 1 ? kYellow : kWhite);
    option_ = option;
}

// Ends in one of three ways. With 100 diamonds, an option priced 80 sends the order and one priced
// 120 opens the shortage box; with no option chosen the player is asked to choose. No diamonds are
// taken here, and the panel stays open for the reply.
void DaoHuXuQiPanel::okBtnTouched(eng::Ref*) {
    const int diamonds = Player::currentPlayer()->getDimondNum();
    // The range test must stand before the price lookup: with no option chosen the index would be
    // -1.
    const bool affordable = option_ >= 1 && option_ <= 3 && diamonds >= prices_[option_ - 1];
    if (affordable) {
        if (const char* event = renewalEvent(itemCode_ / 100, option_)) PlatformAPI::TDSDEvent(event);
    }
    UICtr::playEffect("open_wnd.mp3", false, false);
    if (affordable) {
        NetCmd_RenewItem order;
        order.option = static_cast<uint8_t>(option_);
        order.itemId = static_cast<uint32_t>(itemCode_ / 100);
        COnlineServer::sharedOnlineServer()->sendOnlineRecord(order);
        return;
    }
    if (option_ != 0) {
        CannonPanelSteps::showDiamondShortTip();
        return;
    }
    TipPanel::showTipPanel(kChooseText, nullptr, nullptr, TipPanelType_OK);
}

void DaoHuXuQiPanel::closeBtnTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
    // Away from a table the player returns to the backpack, with a fresh list requested; at an
    // open table closing the panel just uncovers the game.
    if (!CannonPanelSteps::activeTable()) CannonPanelSteps::openBackpackAndAskList();
}

bool DaoHuXuQiPanel::onMessage(int id, MsgParam& param) {
    using Route = MessageRoute<DaoHuXuQiPanel>;
    static const Route kRoutes[] = {
        {HallMsg::RenewItem, &DaoHuXuQiPanel::onRenewReply},
    };
    return routeMessage(*this, kRoutes, id, param);
}

void DaoHuXuQiPanel::onRenewReply(MsgParam& param) {
    // Status 9124 is tied to the same shortage box that the local check opens, for the case where
    // the server finds too few diamonds although the local count sufficed.
    if (CannonPanelSteps::showRefusal(param.status, 9124, &CannonPanelSteps::showDiamondShortTip)) return;
    NetCmd_RenewItemReply reply;
    // A price list cut short or with rows of another size is dropped: it is no finished renewal.
    if (!readMessage(param, reply)) return;
    // Skips a reply about another item, such as a late answer to an earlier query. Widening to 64
    // bits keeps a large unsigned id from turning negative in the comparison.
    if (static_cast<int64_t>(reply.itemId) != itemCode_ / 100) return;
    if (reply.kind != 0) {
        renewed(static_cast<int>(reply.itemId));
        return;
    }
    // Each row writes the same three labels and prices, so the last row stands if several come;
    // without rows the labels keep their text.
    for (const NetCmd_RenewItemReply::Prices& row : reply.rows) {
        for (int i = 0; i < 3; ++i) {
            // The blanks leave room for the diamond icon between the days and the price.
            const char* gap = i == 2 ? "天               " : "天                 ";
            optionL_[i]->setString(std::to_string(row.days[i]) + gap + std::to_string(row.price[i]));
            // Prices arrive unsigned and are capped at the largest int: 3000000000 becomes
            // 2147483647, where a plain cast could give a negative price that any balance covers.
            prices_[i] = row.price[i] > 0x7fffffffu ? 0x7fffffff : static_cast<int>(row.price[i]);
        }
    }
}

// Applies a finished renewal to the local backpack by replacing the entry, then shows the result
// box and updates the cannon at the table.
void DaoHuXuQiPanel::renewed(int itemId) {
    const int index = option_ == 1 ? 0 : option_ == 2 ? 1 : 2;
    Player* me = Player::currentPlayer();
    // Both levels are read before the entry is deleted, because the new entry is given them
    // unchanged; only its time comes from the option.
    const int maxLevel = me->getItemMaxLevelFromBackpackById(itemId);
    const int inUse = me->getitemUseLevelFromBackpackById(itemId);
    me->deleteBackpackNewsFromItemsID(itemId, 1);
    me->addBackpackNewsToVec(itemId, 1, kOptionSeconds[index], maxLevel, inUse);
    // The box takes the full code with its last two digits, while the backpack calls above use the
    // bare item id. The index picks days here and seconds above, so the two tables must keep the
    // same order.
    if (XuQiTipPanel* tip = XuQiTipPanel::createTipPanelWithItemIdAndDay(itemCode_, kOptionDays[index])) {
        UICtr::shareUICtr()->getUIScene()->addChild(tip, SceneZ::kPanel);
        tip->activate();
    }
    // Null away from an open table, in which case only the backpack changes.
    if (CannonSprite* mine = CannonPanelSteps::ownCannon())
        mine->setUseCannonByType(UICtr::getCannonTypeByCannonId(itemId));
}
