#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/font_library.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "object_fixture.h"

namespace engine {
namespace {

class TextTest : public ObjectTest {
protected:
    Text* Label(const std::string& content, Vector2 size, int fontSize) {
        GameObject* object = GameObject::Create("label");
        object->AddComponent<RectTransform>()->SizeDelta(size);
        auto* text = object->AddComponent<Text>();
        text->SetText(content);
        text->FontSize(fontSize);
        text->SetFontStyle(FontStyle::Bold);
        text->Alignment(TextAnchor::MiddleCenter);
        text->VerticalOverflow(VerticalWrapMode::Truncate);
        return text;
    }
    static std::size_t Quads(const Text& text) {
        std::vector<UiVertex> vertices;
        text.BuildMesh(vertices);
        return vertices.size() / 6;
    }
};

// A CJK glyph's cell reaches below the Latin line it sits on; cutting a text by cells
// dropped "分钟" from a one-line label whose line fits ("5分钟" showed as "5").
TEST_F(TextTest, TruncationCutsWholeLinesNotTheTallerCellsOfChineseGlyphs) {
    if (!FontLibrary::Instance().Available() || !FontLibrary::Instance().Provides(U'分', true))
        GTEST_SKIP() << "DejaVu Sans or Noto Sans CJK is not installed";
    EXPECT_EQ(Quads(*Label("5分钟", {300, 56}, 34)), 3u);
    EXPECT_EQ(Quads(*Label("5min", {300, 56}, 34)), 4u);
    // A second line that does not fit is still cut.
    EXPECT_EQ(Quads(*Label("ab\ncd", {300, 56}, 34)), 2u);
    EXPECT_EQ(Quads(*Label("ab\ncd", {300, 120}, 34)), 4u);
    Text* overflowing = Label("ab\ncd", {300, 56}, 34);
    overflowing->VerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(Quads(*overflowing), 4u);
}

}  // namespace
}  // namespace engine
