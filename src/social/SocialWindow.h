#pragma once
// The frame the social windows share (friends, mail, the friend picker): a panel that does not
// close on an outside touch, with the backpack's background, its title picture at the top left and
// the close button; and the framed list area under the title, holding the rows of a page and the
// label shown when there are none.
#include "engine/base/Types.h"

namespace eng {
class Label;
class Menu;
class Node;
} // namespace eng
class BaseTouchPanel;

namespace social {

// Builds the window of `show` size on the panel's content node; the menu of its close button, for
// the panel's other buttons.
eng::Menu* buildWindow(BaseTouchPanel& panel, const eng::Size& show, const char* titlePicture);

struct ListArea {
    eng::Node* page = nullptr;        // the rows' node, `size` large
    eng::Label* emptyLabel = nullptr; // "emptyText", hidden
};
// The framed list area of `size` in the window, its page node and its label for an empty list.
ListArea buildListArea(BaseTouchPanel& panel, const eng::Size& show, const eng::Size& size, const char* emptyText);

} // namespace social
