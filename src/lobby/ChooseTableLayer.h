#pragma once
// The table list of a fishing room: four tabs for the newbee, beginner, middle and expert rooms,
// the chosen room's tables with the avatars of the players seated at each, and a bottom bar with
// the room's largest cannon and its gold range. A touch on a table sits the player down there.
// While open it is a delegate of the hall session and asks for the list again 10 s after each
// one arrives. No screen of the game opens it yet; whoever does sets its four room ids.
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "net/CDrenakServerDelg.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/SessionSubscription.h"

class LoadingCircleLayer;
class PlayerHeadItem;
struct NetCmd_TableListReply;

namespace eng {
class EventListenerTouchOneByOne;
class Event;
class Label;
class MenuItem;
class Scale9Sprite;
class Touch;
namespace ui {
class ScrollView;
}
} // namespace eng

// One table of the list: its number and the avatars of its four seats.
class TableCell : public eng::Node {
public:
    static constexpr float kWidth = 576;
    static constexpr float kHeight = 95;

    static TableCell* createWithInfo(int roomId, int tableId, int seat1, int seat2, int seat3, int seat4, char look1,
                                     char look2, char look3, char look4);
    bool initWithInfo(int roomId, int tableId, int seat1, int seat2, int seat3, int seat4, char look1, char look2,
                      char look3, char look4);

    void onTouchIn();
    void onTouchOut();
    // Sits the player down at this table.
    void selfTouched();

    int getRoomId() const { return roomId_; }
    int getTableId() const { return tableId_; }
    int getSeatUser(int seat) const { return seat >= 1 && seat <= 4 ? seats_[seat - 1] : 0; }
    PlayerHeadItem* getSeatAvatar(int seat) const { return seat >= 1 && seat <= 4 ? avatars_[seat - 1] : nullptr; }
    eng::Scale9Sprite* getBackground() const { return background_; }
    const char* typeName() const override { return "TableCell"; }

    // The picture and sex a look code gives a seated player; false for a code that sets neither.
    static bool lookOf(int code, bool* ownPicture, int* sex);

private:
    int roomId_ = 0;
    int tableId_ = 0;
    int seats_[4] = {};
    PlayerHeadItem* avatars_[4] = {};
    eng::Scale9Sprite* background_ = nullptr;
};

class ChooseTableLayer : public eng::Layer, public DRBasePanelDelegate, public CDrenakServerDelg {
public:
    // The list asks again this long after a list arrived.
    static constexpr float kRefreshSeconds = 10;
    // A touch that moves further than this is a drag of the list, not a tap.
    static constexpr float kDragDistance = 15;

    static ChooseTableLayer* create();
    bool init() override;
    ~ChooseTableLayer() override;

    void activate() override;
    void deactivate() override;
    bool onMessage(int id, MsgParam& param) override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    int getNewBeeRoomId() const { return roomIds_[0]; }
    void setNewBeeRoomId(int id) { roomIds_[0] = id; }
    int getBeginnerRoomId() const { return roomIds_[1]; }
    void setBeginnerRoomId(int id) { roomIds_[1] = id; }
    int getMiddleRoomId() const { return roomIds_[2]; }
    void setMiddleRoomId(int id) { roomIds_[2] = id; }
    int getExportRoomId() const { return roomIds_[3]; }
    void setExportRoomId(int id) { roomIds_[3] = id; }
    int getSelectedRoomId() const { return selectedRoomId_; }

    // Asks for the selected room's list.
    void freshBtnTouched(eng::Ref* sender);
    void updateScrollView(float dt);
    // The four tabs.
    void xsqBtnTouched(eng::Ref* sender);
    void cjqBtnTouched(eng::Ref* sender);
    void zjqBtnTouched(eng::Ref* sender);
    void gjqBtnTouched(eng::Ref* sender);
    void chooseShorterRoom(eng::Ref* sender);
    void chooseTopperRoom(eng::Ref* sender);
    // The bottom bar from the selected room's row.
    void updateBtmBar();
    void loadView(const NetCmd_TableListReply& reply);

    // The gold range of a room: "10万以上", "0~5000", ...
    static std::string goldRangeText(int lower, int upper);

    const std::vector<TableCell*>& getCells() const { return cells_; }
    eng::Label* getCannonLabel() const { return cannonL_; }
    eng::Label* getGoldRangeLabel() const { return goldRangeL_; }
    eng::MenuItem* getTab(int room) const { return room >= 0 && room < 4 ? tabs_[room] : nullptr; }
    LoadingCircleLayer* getSpinner() const { return spinner_; }
    const char* typeName() const override { return "ChooseTableLayer"; }

private:
    // The list of the room's tables (the lobby closes), and leaving a table (the list again).
    // Every answer of the list closes the spinner.
    void onTableList(const NetCmd_TableListReply& reply);
    void onTableLeft();
    void hideSpinner();
    // Selects tab `room` (0 newbee .. 3 expert) and its room id.
    void selectRoom(int room);
    // A tab's press: the room's gold rules, then the list of the room.
    void tabTouched(int room);
    void showSpinner();
    void buildTabs(const eng::Size& size, bool narrow);
    void buildBottomBar(const eng::Size& size, bool narrow);

    int roomIds_[4] = {};
    int selectedRoomId_ = 0;
    int selectedTab_ = 0;
    eng::ui::ScrollView* scrollView_ = nullptr;
    eng::Node* container_ = nullptr;
    std::vector<TableCell*> cells_;
    eng::MenuItem* tabs_[4] = {};
    eng::Label* cannonL_ = nullptr;
    eng::Label* goldRangeL_ = nullptr;
    LoadingCircleLayer* spinner_ = nullptr;
    eng::EventListenerTouchOneByOne* touchListener_ = nullptr;
    bool moved_ = false;
    // The table list's place among the hall's delegates while it is open.
    SessionSubscription hallMessages_{this, &SessionSubscription::hall};
    eng::Vec2 touchBegan_;
};
