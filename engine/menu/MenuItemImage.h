#pragma once
// A sprite menu item built from picture names: file names (looked up through the search paths)
// or sprite-frame names (looked up in the frame cache). An empty name means no image for that
// state. A missing picture follows the frame cache's picture mode: in strict mode a missing
// normal picture makes create() return null and a missing selected or disabled one leaves that
// state without an image.
#include <string>

#include "engine/menu/MenuItem.h"

namespace eng {

class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const Callback& callback);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled = "", const Callback& callback = nullptr);
    static MenuItemImage* createWithSpriteFrameNames(const std::string& normal, const std::string& selected,
                                                     const Callback& callback);
    static MenuItemImage* createWithSpriteFrameNames(const std::string& normal, const std::string& selected,
                                                     const std::string& disabled, const Callback& callback = nullptr);

    bool initWithNormalImage(const std::string& normal, const std::string& selected, const std::string& disabled,
                             const Callback& callback);
    bool initWithSpriteFrameNames(const std::string& normal, const std::string& selected, const std::string& disabled,
                                  const Callback& callback);

    const char* typeName() const override { return "MenuItemImage"; }
};

} // namespace eng
