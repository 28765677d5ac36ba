#pragma once
// The language chooser, opened from the title's language button: the language editions of the
// language table, this build's edition (channel 118) first and marked as current, every other with
// a "Change" button that opens its address in the system browser (only an http(s) address opens).
// Nothing inside the running game changes. Not registered.
#include <string>

#include "shell/BaseTouchPanel.h"

namespace eng {
class Label;
class Menu;
namespace ui {
class ScrollView;
}
}

// One row of the list: the edition's name and its button.
class LangyageItem : public eng::Node {
public:
    static LangyageItem* createItemBtnWithConfig(const std::string& name, const std::string& url);
    bool initItemBtnWithConfig(const std::string& name, const std::string& url);
    // false: the current edition's look (no button, a yellow name in the middle).
    void setItemBtnVisible(bool visible);
    eng::Label* getNameLabel() const { return name_; }
    eng::Menu* getMenu() const { return menu_; }

private:
    eng::Label* name_ = nullptr;
    eng::Menu* menu_ = nullptr;
};

class LanguageSwitchPanel : public BaseTouchPanel {
public:
    static LanguageSwitchPanel* create();
    bool init() override;
    void deactivate() override;
    // Clears the drag only: the panel stays open.
    void onTouchEnded(eng::Touch*, eng::Event*) override { moved_ = false; }

    eng::Node* getContainer() const { return container_; }
    eng::ui::ScrollView* getScrollView() const { return scroll_; }
    const char* typeName() const override { return "LanguageSwitchPanel"; }

private:
    eng::Node* container_ = nullptr;
    eng::ui::ScrollView* scroll_ = nullptr;
};
