#pragma once
// The area picker: the countries, the provinces of a country or the cities of a province from the
// city table, in a scrolling list; a pick writes the choice into the open profile's region labels
// (and enables or disables its province and city buttons) and closes. A touch outside the list
// closes it; a drag only scrolls. Not registered: the profile's region buttons add it to the scene.
#include <string>
#include <vector>

#include "shell/BaseTouchPanel.h"

namespace eng {
class Label;
namespace ui {
class ScrollView;
}
}

enum AreaType { AreaType_Country = 0, AreaType_Province = 1, AreaType_City = 2 };

class ChoosePlayerArea : public BaseTouchPanel {
public:
    // `filter` is ignored for countries, a country for provinces and a province for cities.
    static ChoosePlayerArea* createChooseAreaPanel(AreaType type, const std::string& filter);
    bool initChooseAreaPanel(AreaType type, const std::string& filter);
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void deactivate() override;

    const std::vector<std::string>& getItems() const { return items_; }
    const std::vector<eng::Label*>& getRowLabels() const { return rows_; }
    eng::ui::ScrollView* getScrollView() const { return scroll_; }
    const std::string& getSelectedText() const { return selected_; }
    const char* typeName() const override { return "ChoosePlayerArea"; }

private:
    void writeChoice(const std::string& choice);

    AreaType type_ = AreaType_Country;
    std::vector<std::string> items_;
    std::vector<eng::Label*> rows_;
    std::string selected_;
    eng::Node* container_ = nullptr;
    eng::ui::ScrollView* scroll_ = nullptr;
};
