// The openers of the crab game: the fishing table, the backpack and the bounty panel reach the crab
// screen through these, so that every way in loads the screen's pictures before it is built and
// hands it the room it plays over.
#include "shell/CrabScreen.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/services/FileUtils.h"
#include "shell/RoomScreen.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

CrabScreen* CrabScreen::openOverTable(int roomType) {
    UICtr* ctr = UICtr::shareUICtr();
    if (eng::Node* table = ctr->getLayerByKey(UILK_GameFishingLayer)) table->setVisible(false);
    if (!ctr->getLayerByKey(UILK_CatchCrabLayer)) {
        eng::FileUtils* files = eng::FileUtils::getInstance();
        const std::string sheet = files->getWritablePath() + "sg_1.plist";
        if (files->isFileExist(sheet)) eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    }
    RoomScreen* room = ctr->openPanel<RoomScreen>(UILK_CatchCrabLayer,
                                                  [roomType](RoomScreen* crab) { crab->setRoomType(roomType); });
    return room ? ctr->find<CrabScreen>(UILK_CatchCrabLayer) : nullptr;
}

CrabScreen* CrabScreen::openOverTable() {
    const RoomScreen* table = UICtr::shareUICtr()->find<RoomScreen>(UILK_GameFishingLayer);
    return openOverTable(table ? table->getRoomType() : 1);
}

void CrabScreen::openBounty() { UICtr::shareUICtr()->openPanel(UILK_CrabXuanShangPanel); }
