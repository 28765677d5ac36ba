#pragma once
// The common menu buttons in their ten looks. Pictures are sprite frames of a loaded sheet or
// single image files (UICtr::createSpriteByName); titles use the TrueType font "fzcy.ttf" of the
// writable folder.
#include "engine/menu/MenuItem.h"

enum MMISType : int {
    MMIS_CLOSE = 0,
    MMIS_RED = 1,
    MMIS_BLUE = 2,
    MMIS_GREEN = 3,
    MMIS_LARGE_RED = 4,
    MMIS_LARGE_GREEN = 5,
    MMIS_BLUE_ROUND = 6,
    MMIS_TAB = 7,
    MMIS_STAR = 8,
    MMIS_RADIO = 9,
};

class MyMenuItemSprite : public eng::MenuItemSprite {
public:
    // Either text may be null. Null when the look is unknown or its picture is missing.
    static MyMenuItemSprite* createByType(MMISType type, const char* title, const char* second,
                                          const Callback& callback);
    virtual bool initByType(MMISType type, const char* title, const char* second, const Callback& callback);

    const char* typeName() const override { return "MyMenuItemSprite"; }
};
