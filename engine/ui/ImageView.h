#pragma once
// A picture widget (a file or a sprite frame). Its size follows the picture unless scale-nine is
// on, which makes the size the widget's own and stretches the picture to it. Touches are off until
// enabled.
#include <string>

#include "engine/ui/Widget.h"

namespace eng::ui {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& name, TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(const std::string& name, TextureResType type);

    // A missing picture in strict mode leaves the view without one.
    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureFile() const { return name_; }
    TextureResType getTextureResType() const { return type_; }
    // The picture node (Sprite, or Scale9Sprite with scale-nine on), null without a picture.
    Node* getVirtualRenderer() const { return picture_; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return capInsets_; }

    const char* typeName() const override { return "ImageView"; }
    std::string describe() const override;

protected:
    Size getVirtualRendererSize() const override { return pictureSize(picture_); }
    void onSizeChanged() override;
    Widget* createCloneInstance() const override;
    void copyProperties(const Widget* from) override;

private:
    void rebuild();

    std::string name_;
    TextureResType type_ = TextureResType::LOCAL;
    Node* picture_ = nullptr; // a child
    bool scale9_ = false;
    Rect capInsets_;
};

} // namespace eng::ui
