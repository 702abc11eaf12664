/*
 * Builds the triangles for a sprite or plain colour in one of several shapes. PopulateMesh picks
 * the builder from the type and fill method. The builders take their area from the rect, usually
 * through DrawRect, and their texture coordinates from UvMin and UvMax, and cut both in step so
 * that a partial fill crops the sprite instead of squeezing it.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// Radians per degree, since std::cos and std::sin take radians.
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
}

// The fill builders rely on the 0 to 1 range: 1.5 is stored as 1.
void Image::FillAmount(float amount) { m_FillAmount = std::clamp(amount, 0.0f, 1.0f); }

const Texture* Image::MainTexture() const {
    return m_Sprite != nullptr ? m_Sprite->GetTexture() : nullptr;
}

void Image::SetNativeSize() {
    if (m_Sprite == nullptr) return;
    RectTransform* rect = GetRectTransform();
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, m_Sprite->TextureRect().width);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, m_Sprite->TextureRect().height);
}

Vector2 Image::UvMin() const {
    // Without a texture the coordinates span 0 to 1, so the mesh builders need no special case.
    if (m_Sprite == nullptr || m_Sprite->GetTexture() == nullptr) return Vector2::zero();
    const Texture* t = m_Sprite->GetTexture();
    const Rect r = m_Sprite->TextureRect();
    // Pixels become fractions of the whole texture: a sprite starting at x 64 in a texture 256
    // wide gives 0.25.
    return {r.x / static_cast<float>(t->Width()), r.y / static_cast<float>(t->Height())};
}

Vector2 Image::UvMax() const {
    if (m_Sprite == nullptr || m_Sprite->GetTexture() == nullptr) return Vector2::one();
    const Texture* t = m_Sprite->GetTexture();
    const Rect r = m_Sprite->TextureRect();
    return {r.XMax() / static_cast<float>(t->Width()), r.YMax() / static_cast<float>(t->Height())};
}

// Shrinks the rect to the sprite's proportions when asked, and places the spare room by the pivot.
// The height checks keep the aspect divisions away from zero.
Rect Image::DrawRect() const {
    Rect r = GetRectTransform()->GetRect();
    if (!m_PreserveAspect || m_Sprite == nullptr || m_Sprite->TextureRect().height <= 0 ||
        r.height <= 0)
        return r;
    const float spriteAspect = m_Sprite->TextureRect().width / m_Sprite->TextureRect().height;
    const float rectAspect = r.width / r.height;
    const Vector2 pivot = GetRectTransform()->Pivot();
    // The sprite is relatively wider, so the width stays and the height shrinks.
    if (spriteAspect > rectAspect) {
        const float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        // A square sprite in a 200 by 100 rect gets width 100. With pivot 0.5 half of the spare
        // 100 goes to the left, so x moves by 50.
        const float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::PopulateMesh(std::vector<UiVertex>& out, Color color) const {
    // Slicing needs the sprite's border, so a sliced image without a sprite is drawn as a simple
    // one.
    if (m_Type == Type::Sliced && m_Sprite != nullptr) return AddSliced(out, color);
    if (m_Type == Type::Filled) {
        if (m_FillMethod == FillMethod::Radial360) return AddRadialFill(out, color);
        return AddLinearFill(out, color);
    }
    AddSimple(out, color);
}

void Image::AddSimple(std::vector<UiVertex>& out, Color color) const {
    const Rect r = DrawRect();
    AddQuad(out, r.Min(), r.Max(), UvMin(), UvMax(), color);
}

void Image::AddSliced(std::vector<UiVertex>& out, Color color) const {
    // Uses the full rect, not DrawRect, so preserving the aspect has no effect on sliced images.
    const Rect r = GetRectTransform()->GetRect();
    const Vector4 border = m_Sprite->Border();  // left, bottom, right, top in pixels
    const Rect pixels = m_Sprite->TextureRect();
    // Borders shrink together when the rect is smaller than they are.
    const float sx = border.x + border.z > r.width && border.x + border.z > 0
                         ? r.width / (border.x + border.z)
                         : 1.0f;
    const float sy = border.y + border.w > r.height && border.y + border.w > 0
                         ? r.height / (border.y + border.w)
                         : 1.0f;
    // Four cut lines per axis bound three columns and three rows. With borders of 20 and 20 in a
    // rect 30 wide, sx is 0.75 and the cuts lie at 0, 15, 15 and 30 from the left.
    const float xs[4] = {r.XMin(), r.XMin() + border.x * sx, r.XMax() - border.z * sx, r.XMax()};
    const float ys[4] = {r.YMin(), r.YMin() + border.y * sy, r.YMax() - border.w * sy, r.YMax()};
    const Vector2 uv0 = UvMin(), uv1 = UvMax();
    const Vector2 uvSize = uv1 - uv0;
    // Texture cuts use the unscaled borders, so shrunken borders are squeezed, not cropped.
    // Borders of 15 on a sprite 60 pixels wide cut its span at a quarter and three quarters.
    const float us[4] = {uv0.x, uv0.x + uvSize.x * border.x / pixels.width,
                         uv1.x - uvSize.x * border.z / pixels.width, uv1.x};
    const float vs[4] = {uv0.y, uv0.y + uvSize.y * border.y / pixels.height,
                         uv1.y - uvSize.y * border.w / pixels.height, uv1.y};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            // Cells with no area are left out, such as the middle column once the borders have
            // shrunk to meet.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            AddQuad(out, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]},
                    {us[x + 1], vs[y + 1]}, color);
        }
}

void Image::AddLinearFill(std::vector<UiVertex>& out, Color color) const {
    if (m_FillAmount <= 0.0f) return;
    const Rect r = DrawRect();
    Vector2 min = r.Min(), max = r.Max(), uvMin = UvMin(), uvMax = UvMax();
    // Indexes x or y of the vectors, so one piece of code serves both directions.
    const int axis = m_FillMethod == FillMethod::Horizontal ? 0 : 1;
    if (m_FillOrigin == 0) {
        // A quarter fill of a rect 200 wide keeps the first 50 units, and the texture span is cut
        // to the same quarter.
        max[axis] = min[axis] + (max[axis] - min[axis]) * m_FillAmount;
        uvMax[axis] = uvMin[axis] + (uvMax[axis] - uvMin[axis]) * m_FillAmount;
    } else {
        // Any origin other than 0 keeps max fixed and pulls min towards it.
        min[axis] = max[axis] - (max[axis] - min[axis]) * m_FillAmount;
        uvMin[axis] = uvMax[axis] - (uvMax[axis] - uvMin[axis]) * m_FillAmount;
    }
    AddQuad(out, min, max, uvMin, uvMax, color);
}

// A fan from the centre: the filled sweep starts at the origin edge's middle and turns
// clockwise (or counter-clockwise) by fillAmount of a full turn, clipped to the rect.
void Image::AddRadialFill(std::vector<UiVertex>& out, Color color) const {
    if (m_FillAmount <= 0.0f) return;
    const Rect r = DrawRect();
    const Vector2 centre = r.Center();
    const Vector2 half = r.Size() * 0.5f;
    if (half.x <= 0 || half.y <= 0) return;
    const Vector2 uv0 = UvMin(), uv1 = UvMax();
    const float startAngles[4] = {270.0f, 0.0f, 90.0f,
                                  180.0f};  // bottom, right, top, left (counter-clockwise from +x)
    // The clamp keeps an origin outside 0 to 3 from reading past the table.
    const float start = startAngles[std::clamp(m_FillOrigin, 0, 3)];
    // Angles grow counter-clockwise, so a clockwise fill has a negative sweep.
    const float sweep = 360.0f * m_FillAmount * (m_FillClockwise ? -1.0f : 1.0f);

    std::vector<float> angles;
    // Steps span at most 5 degrees: a quarter turn takes 18, and a tiny sweep still takes 2.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 5.0f)));
    for (int i = 0; i <= steps; ++i)
        angles.push_back(start + sweep * static_cast<float>(i) / static_cast<float>(steps));
    // Corners inside the sweep, so the clipped outline follows the rect exactly.
    const float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
    // Starting two turns back covers sweeps that reach below zero. A clockwise quarter from 270
    // spans 180 to 270 and picks up only 225. A corner that matches a step merely adds a triangle
    // without area.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
        for (float c = corner - 720.0f; c <= hi; c += 360.0f)
            if (c > lo && c < hi) angles.push_back(c);
    // Sorted in the direction of the sweep, so neighbouring angles bound one slice and the winding
    // stays consistent.
    if (sweep < 0)
        std::sort(angles.rbegin(), angles.rend());
    else
        std::sort(angles.begin(), angles.end());

    auto edgePoint = [&](float degrees) {
        // Unit square corners sit at 45 degrees, then the square is stretched to the rect.
        const float dx = std::cos(degrees * kDegrees), dy = std::sin(degrees * kDegrees);
        // Dividing by the larger component pushes the point onto the square's edge: 0 degrees
        // gives (1, 0) and 45 gives (1, 1). Sine and cosine are not both zero, so the division
        // holds.
        const float scale = 1.0f / std::max(std::fabs(dx), std::fabs(dy));
        return Vector2(dx * scale, dy * scale);
    };
    auto vertexAt = [&](Vector2 unit) {
        const Vector2 p = centre + Vector2::Scale(unit, half);
        // Maps the -1 to 1 square onto 0 to 1, so the centre samples the middle of the sprite.
        const Vector2 t = (unit + Vector2::one()) * 0.5f;
        return MakeVertex(p, uv0 + Vector2::Scale(uv1 - uv0, t), color);
    };
    const UiVertex middle = vertexAt(Vector2::zero());
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        out.push_back(middle);
        out.push_back(vertexAt(edgePoint(angles[i])));
        out.push_back(vertexAt(edgePoint(angles[i + 1])));
    }
}

}  // namespace engine
