// The launch gift pack: the description bubble of a held item, a touch outside that leaves the
// panel open, and the buy button's purchase of product "19" at every tap.
#include "support/ScreenTest.h"

#include "data/ItemConfig.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "rewards/QiHangLiBaoPanel.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/ShopScreen.h"

using namespace fh_test;

namespace {

// The shop as the panel reaches it: the products it was asked to buy.
class BuyingShop : public eng::Layer, public DRBasePanelDelegate, public ShopScreen {
public:
    static BuyingShop* create() { return eng::createNode<BuyingShop>(); }
    void activate() override { active_ = true; }
    void deactivate() override { active_ = false; }
    void yxscJBCZTouched() override {}
    void yxscZSCZTouched() override {}
    void buyProduct(const std::string& product) override { bought.push_back(product); }
    LoadingCircleLayer* getLoadingLayer() const override { return nullptr; }
    void updateGoldAndDimondView() override {}
    void getRechargeFeedback(float) override {}
    void zzbdBtnTouched() override {}
    void onBackMenuTouched() override {}
    std::vector<std::string> bought;
};

class LaunchGiftPackTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        for (auto [id, desc] : {std::pair{202, "冰冻道具"}, std::pair{103, "钻石"}}) {
            auto* item = new ItemConfig();
            item->ItemID = id;
            item->ItemDesc = desc;
            ItemList::SharedItemList()->adopt(item);
        }
        connectHall();
        panel = ctr->openNewPanel<QiHangLiBaoPanel>(UILK_QiHangLiBaoPanel);
        run(0.3f);
    }
    eng::Vec2 middleOf(const std::string& name) {
        eng::Node* node = find<eng::Node>(name);
        EXPECT_NE(node, nullptr) << name;
        if (!node) return {};
        const eng::Size size = node->getContentSize();
        return node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    }
    eng::ui::ImageView* bubble() { return find<eng::ui::ImageView>(QiHangLiBaoPanel::kTipName); }
    QiHangLiBaoPanel* panel = nullptr;
};

TEST_F(LaunchGiftPackTest, HoldingAnItemShowsItsDescriptionBesideItUntilReleased) {
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(QiHangLiBaoPanel::itemOfArea("layout_item_desc_202"), 202);
    EXPECT_EQ(QiHangLiBaoPanel::itemOfArea("layout_item"), 0);
    EXPECT_EQ(bubble(), nullptr);

    const eng::Vec2 at = middleOf("layout_item_desc_202");
    director->getEventDispatcher()->injectTouchBegan(1, at);
    ASSERT_NE(bubble(), nullptr);
    EXPECT_TRUE(bubble()->isVisible());
    auto* text = find<eng::ui::Text>("item_tips_text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "冰冻道具");
    // Anchored at its lower right corner 80 points right of the item's centre and half its height
    // up: the bubble stands left of and above the finger's item.
    eng::Node* area = find<eng::Node>("layout_item_desc_202");
    const eng::Vec2 corner = bubble()->convertToWorldSpace(eng::Vec2(bubble()->getContentSize().width, 0));
    EXPECT_NEAR(corner.x, at.x + 80, 1);
    EXPECT_NEAR(corner.y, at.y + area->getContentSize().height / 2, 1);
    EXPECT_FLOAT_EQ(bubble()->getContentSize().width, text->getContentSize().width + 20);
    director->getEventDispatcher()->injectTouchEnded(1, at);
    EXPECT_FALSE(bubble()->isVisible());

    // Another item moves the same bubble and shows its own text.
    eng::ui::ImageView* first = bubble();
    const eng::Vec2 gem = middleOf("layout_item_desc_103");
    director->getEventDispatcher()->injectTouchBegan(1, gem);
    EXPECT_EQ(bubble(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(text->getString(), "钻石");
    director->getEventDispatcher()->injectTouchCancelled(1, gem);
    EXPECT_FALSE(first->isVisible());
}

TEST_F(LaunchGiftPackTest, ATouchOutsideLeavesItOpenAndEveryBuyTapStartsProduct19) {
    ASSERT_NE(panel, nullptr);
    tap(5, 5);
    run(0.5f);
    EXPECT_EQ(ctr->find<QiHangLiBaoPanel>(UILK_QiHangLiBaoPanel), panel);
    BuyingShop* shop = BuyingShop::create();
    ctr->getUIScene()->addChild(shop);
    ctr->insertLayerToMap(UILK_ShopPanel, shop);
    ASSERT_TRUE(tap("qhlbBuyBtn"));
    ASSERT_TRUE(tap("qhlbBuyBtn"));
    EXPECT_EQ(shop->bought, (std::vector<std::string>{"19", "19"}));
    EXPECT_EQ(ctr->find<QiHangLiBaoPanel>(UILK_QiHangLiBaoPanel), panel);
    // The close button takes the panel and its key away.
    ASSERT_TRUE(tap("CloseBtn"));
    run(0.5f);
    EXPECT_EQ(ctr->getLayerByKey(UILK_QiHangLiBaoPanel), nullptr);
}

} // namespace
