// Feeds random text to the rich-text XML form, which reads language-table and server text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Director.h"
#include "engine/base/Ref.h"
#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string xml(reinterpret_cast<const char*>(data), size);
    eng::ui::RichText* text = eng::ui::RichText::createWithXML(xml);
    if (text) {
        text->ignoreContentAdaptWithSize(false);
        text->setContentSize(eng::Size(200, 0));
        text->formatText();
    }
    eng::AutoreleasePool::current()->clear();
    return 0;
}
