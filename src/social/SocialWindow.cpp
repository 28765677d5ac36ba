/*
 * Puts together the common parts of a social window. buildWindow sizes the panel and fills its
 * content node, and buildListArea then hangs the framed list on that same node. The nodes handed
 * back are already in the panel's tree, so callers only add to them.
 */
#include "social/SocialWindow.h"

#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "shell/BaseTouchPanel.h"
#include "shell/ScreenArt.h"

namespace social {

eng::Menu* buildWindow(BaseTouchPanel& panel, const eng::Size& show, const char* titlePicture) {
    panel.setShowSize(show);
    panel.setIsCloseTouchInOutsize(false);
    eng::Node* content = panel.getContentNode();
    if (eng::Sprite* bg = ScreenArt::sprite("backp_bg.png")) {
        bg->setAnchorPoint(eng::Vec2(0, 0));
        content->addChild(bg);
    }
    // A missing picture leaves out just the title; the menu and its close button are still made.
    if (eng::Sprite* title = ScreenArt::sprite(titlePicture)) {
        title->setPosition(130, 578);
        content->addChild(title);
    }
    return panel.addMenuWithCloseButton(eng::Vec2(982, 555));
}

ListArea buildListArea(BaseTouchPanel& panel, const eng::Size& show, const eng::Size& size, const char* emptyText) {
    eng::Scale9Sprite* frame = ScreenArt::nine("s9_qingseBg.png", eng::Rect(12, 12, 60, 55), size);
    frame->setPosition(show.width / 2 - 5, 320);
    panel.getContentNode()->addChild(frame);
    ListArea area;
    area.page = eng::Node::create();
    area.page->setContentSize(size);
    frame->addChild(area.page, 2);
    area.emptyLabel = ScreenArt::label(emptyText, 45);
    area.emptyLabel->setName("emptyText");
    area.emptyLabel->setPosition(size.width / 2, 260);
    area.emptyLabel->setVisible(false);
    // The label is a child of the page, so clearing all the page's children would remove it along
    // with the rows.
    area.page->addChild(area.emptyLabel, 3);
    return area;
}

} // namespace social
