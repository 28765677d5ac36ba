#pragma once
// The match hall (layer key 511). Opened with activate() once added to the UI scene and registered.
#include "shell/BaseTouchPanel.h"
#include "shell/MatchBarScreen.h"
#include "shell/MatchHallScreen.h"

class NBisaiPanel : public BaseTouchPanel, public MatchHallScreen, public MatchBarScreen {
public:
    static NBisaiPanel* create();
    bool init() override;

    // Shows the hall's page `page` with the match kind `kind` selected.
    void showCurrentNode(int page, int kind) override {
        page_ = page;
        kind_ = kind;
    }
    // The bar is drawn with the panel's content; nothing to refresh yet.
    void updateBarView() override {}
    int getPage() const { return page_; }
    int getKind() const { return kind_; }

    const char* typeName() const override { return "NBisaiPanel"; }

protected:
    int page_ = 0;
    int kind_ = 0;
};
