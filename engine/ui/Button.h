#pragma once
// A button widget: a normal, a pressed and a disabled picture (files or sprite frames) and an
// optional title. Touches are on from the start. It shows the pressed picture while a finger holds
// it, the disabled one when it is not bright; a state without its own picture shows the normal
// one. The size follows the normal picture unless scale-nine is on, which makes the size the
// widget's own and stretches the pictures to it.
#include <string>

#include "engine/ui/Widget.h"

namespace eng {
class Label;
}

namespace eng::ui {

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                          TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled, TextureResType type);

    // --- pictures ------------------------------------------------------------------------------
    // An empty name keeps that state's picture; a missing picture in strict mode leaves it empty.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getNormalFile() const { return normal_.name; }
    const std::string& getPressedFile() const { return pressed_.name; }
    const std::string& getDisabledFile() const { return disabled_.name; }
    // The picture nodes (Sprite, or Scale9Sprite with scale-nine on), null while not loaded.
    Node* getRendererNormal() const { return normal_.node; }
    Node* getRendererClicked() const { return pressed_.node; }
    Node* getRendererDisabled() const { return disabled_.node; }
    // The picture node shown now, if any.
    Node* getShownRenderer() const;

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return capInsets_; }

    // The zoom of a pressed button without a pressed picture, kept for a drawing backend.
    void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
    bool isPressedActionEnabled() const { return pressedActionEnabled_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }

    // --- title ---------------------------------------------------------------------------------
    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return titleText_; }
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const { return titleColor_; }
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return titleFontSize_; }
    void setTitleFontName(const std::string& name);
    const std::string& getTitleFontName() const { return titleFontName_; }
    // The title label, made on first use; centred on the button.
    Label* getTitleRenderer();

    const char* typeName() const override { return "Button"; }
    std::string describe() const override;

protected:
    void onPressStateChangedToNormal() override { show(&normal_); }
    void onPressStateChangedToPressed() override { show(pressed_.node ? &pressed_ : &normal_); }
    void onPressStateChangedToDisabled() override { show(disabled_.node ? &disabled_ : &normal_); }
    Size getVirtualRendererSize() const override;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override;
    void copyProperties(const Widget* from) override;

private:
    struct Picture {
        std::string name;
        TextureResType type = TextureResType::LOCAL;
        Node* node = nullptr; // a child
    };
    void load(Picture& picture, const std::string& name, TextureResType type);
    void rebuild(Picture& picture);
    void show(const Picture* picture);

    Picture normal_, pressed_, disabled_;
    const Picture* shown_ = nullptr;
    bool scale9_ = false;
    Rect capInsets_;
    bool pressedActionEnabled_ = false;
    float zoomScale_ = 0.1f;

    Label* title_ = nullptr; // a child
    std::string titleText_;
    Color3B titleColor_ = Color3B::WHITE;
    float titleFontSize_ = 14;
    std::string titleFontName_ = "Helvetica";
};

} // namespace eng::ui
