// The interface pictures, in one look: deep navy and slate panels, cream faces, brass edges.
#include "ArtInterface.h"

namespace {

// The three brass tones go together: rods and studs run between the dark and the light one, and
// the middle one serves for thin lines and the shaded half of a rod.
const CColor BRASS_DARK = Rgb(96, 70, 34);
const CColor BRASS = Rgb(196, 158, 86);
const CColor BRASS_LIGHT = Rgb(246, 222, 156);
const CColor NAVY = Rgb(22, 30, 58);
const CColor CREAM = Rgb(244, 238, 222);

// A gradient with a soft cloudy texture that survives being stretched over a panel.
void TexturedGradient(CCanvas& canvas, CColor upper, CColor lower, int seed, float texture) {
    const int w = canvas.Width(), h = canvas.Height();
    canvas.Shade([&](float x, float y) {
        const CColor base = Mix(upper, lower, y / h);
        // The cloud's cells are a third of the canvas wide and high, so its blotches grow with the
        // picture. Taking 0.5 off centres the noise, which lets it lighten and darken about the
        // base colour instead of shifting it.
        const float cloud = Fbm(x / (w / 3.0f), y / (h / 3.0f), 4, seed) - 0.5f;
        // The grain is hashed from whole pixel positions, so it changes from pixel to pixel,
        // unlike the cloud. It takes the next seed.
        const float grain = HashUnit(static_cast<int>(x), static_cast<int>(y), seed + 1) - 0.5f;
        // Both textures scale the brightness and leave the hue alone. With a texture of 0.14, a
        // cloud value of 0.5 adds 7 percent and a grain value of 0.5 about 1 percent.
        return Scale(base, 1 + texture * cloud + texture * 0.15f * grain);
    });
}

// A brass rod across its width: light in the middle, dark at both sides.
CColor RodColor(float t) {
    // The sine is 0 at both sides and 1 in the middle. The first half rises to the light brass and
    // the second falls from the plain brass, so the rod looks lit from one side: red is about 202
    // at t = 0.25 but about 174 at t = 0.75.
    const float k = std::sin(Clamp01(t) * 3.14159265f);
    return t < 0.5f ? Mix(BRASS_DARK, BRASS_LIGHT, k) : Mix(BRASS_DARK, BRASS, k * 1.1f);
}

// Gold as a function of the position across the object only: a body that dims to 0.55 at both
// sides, plus a narrow highlight about a third of the way from the left. For the trophy's span of
// 18 to 132 the highlight sits near x = 54. The two limits must differ, as their distance is
// divided by.
CColor MetalGold(float x, float left, float right) {
    const float t = (x - left) / (right - left);
    const float shine = std::exp(-std::pow((t - 0.32f) / 0.12f, 2.0f));
    // The clamp keeps points outside the span at the dim side value; without it the sine would
    // turn negative there.
    const float body = 0.55f + 0.45f * std::sin(Clamp01(t) * 3.14159265f);
    return Add(Scale(Rgb(196, 146, 52), body), Scale(Rgb(255, 240, 190), 0.7f * shine));
}

// Draws one-pixel rings from the edge inward, light at the top and left, dark at the bottom and
// right, each fainter than the last: a width of 3 at 0.9 gives 0.9, 0.6 and 0.3. The dark sides
// are laid last and so cover the light ones where they meet at the top right and bottom left.
void Bevel(CCanvas& canvas, int width, CColor light, CColor dark, float alpha) {
    const int w = canvas.Width(), h = canvas.Height();
    for (int i = 0; i < width; ++i) {
        const float a = alpha * (1 - float(i) / width);
        canvas.FillRect(i, i, w - i, i + 1, light, a);
        canvas.FillRect(i, i, i + 1, h - i, light, a);
        canvas.FillRect(i, h - 1 - i, w - i, h - i, dark, a);
        canvas.FillRect(w - 1 - i, i, w - i, h - i, dark, a);
    }
}

} // namespace

// Finds the two colours for a tile number. The numbers have gaps, and one that is not in the table
// gets the navy of tile 1 with a cloud pattern of its own.
void DrawTile(CCanvas& canvas, int n) {
    struct CTileLook {
        int n;
        CColor upper, lower;
    };
    static const CTileLook looks[] = {
        {1, Rgb(38, 50, 88), Rgb(18, 24, 48)},        // navy: the common panel
        {2, Rgb(250, 251, 255), Rgb(240, 243, 250)},  // frost: dark and red text read on it
        {3, Rgb(122, 38, 42), Rgb(68, 18, 24)},       // lost
        {4, Rgb(40, 110, 64), Rgb(18, 62, 36)},       // won
        {5, Rgb(30, 86, 96), Rgb(14, 48, 58)},        // teal
        {6, Rgb(84, 46, 86), Rgb(44, 22, 50)},        // plum
        {11, Rgb(84, 108, 144), Rgb(50, 68, 100)},    // steel: command panels
        {12, Rgb(236, 248, 236), Rgb(222, 240, 222)}, // pale field green
        {15, Rgb(254, 252, 246), Rgb(246, 244, 236)}, // paper: lists, figures and red headings
        {18, Rgb(26, 30, 48), Rgb(12, 14, 26)},       // midnight
        {19, Rgb(246, 238, 214), Rgb(226, 212, 180)}, // parchment
        {20, Rgb(252, 251, 246), Rgb(244, 242, 234)}, // cream: the text box and the newspaper
    };
    for (const CTileLook& look : looks)
        if (look.n == n) {
            // Light tiles get a much weaker texture, as blotches would disturb the text on them.
            // The upper colour decides: the steel tile stays below 150 in all three channels and
            // counts as dark, while the paper tile is far above it.
            const bool light = Luminance(look.upper) > 150;
            // The tile number goes into the seed, so that tiles do not share one cloud pattern.
            TexturedGradient(canvas, look.upper, look.lower, 40 + n, light ? 0.03f : 0.14f);
            return;
        }
    TexturedGradient(canvas, Rgb(38, 50, 88), Rgb(18, 24, 48), 40 + n, 0.14f);
}

void DrawDialogBack(CCanvas& canvas) {
    TexturedGradient(canvas, Rgb(34, 44, 80), Rgb(14, 18, 38), 7, 0.12f);
    const float w = canvas.Width();
    // The glow's centre lies 40 pixels above the canvas, so only its lower part reaches the
    // picture, as a soft light along the top.
    canvas.Glow(w / 2, -40, w * 0.6f, Rgb(120, 140, 200), 0.18f);
    // A thin brass line inside the edge.
    canvas.FillShape(
        0, 0, canvas.Width(), canvas.Height(),
        [&](float x, float y) {
            // The distance is negative inside the box and zero on its edge. Its absolute value
            // less 0.6 is negative only within 0.6 of the edge, which turns the filled box into a
            // line about 1.2 pixels wide. Other outlines here are made the same way.
            const float d = SdRoundBox(x, y, 7, 7, w - 7, canvas.Height() - 7, 6);
            return std::abs(d) - 0.6f;
        },
        BRASS, 0.55f);
}

void DrawButtonFace(CCanvas& canvas, bool pressed) {
    // Light faces: red team names (standings rows) and the pressed face's grey-green caption
    // need them.
    const CColor upper = pressed ? Rgb(234, 230, 218) : Rgb(254, 252, 246);
    // The gradient turns round when pressed: the raised face darkens downward, the pressed one
    // lightens downward.
    const CColor lower = pressed ? Rgb(246, 243, 234) : Rgb(242, 238, 228);
    TexturedGradient(canvas, upper, lower, pressed ? 61 : 60, 0.03f);
    if (pressed)
        Bevel(canvas, 3, Rgb(250, 246, 236), Rgb(120, 108, 84), 0.9f);
    else
        Bevel(canvas, 3, Rgb(255, 255, 250), Rgb(140, 126, 96), 0.9f);
    if (pressed) {
        // The light falls into a pressed button from the bottom right.
        const int w = canvas.Width(), h = canvas.Height();
        // Goes over the light outer ring that Bevel has just drawn at the top and left, so it has
        // to come after it. Only the outermost pixel turns dark; the fainter light rings inside it
        // stay.
        canvas.FillRect(0, 0, w, 1, Rgb(120, 108, 84), 0.9f);
        canvas.FillRect(0, 0, 1, h, Rgb(120, 108, 84), 0.9f);
    }
}

// Two colourings of one design. The stripes are the pixels whose x + y is a multiple of 12, such
// as (0, 12), (1, 11) and (2, 10), so they are one pixel wide and climb to the right.
void DrawPregameBack(CCanvas& canvas, bool warm) {
    if (warm)
        TexturedGradient(canvas, Rgb(190, 106, 44), Rgb(116, 52, 26), 70, 0.1f);
    else
        TexturedGradient(canvas, Rgb(56, 108, 160), Rgb(28, 58, 100), 71, 0.1f);
    const int w = canvas.Width(), h = canvas.Height();
    // Fine diagonal pinstripes.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x + y) % 12 == 0)
                canvas.Blend(x, y, warm ? Rgb(255, 190, 110) : Rgb(150, 200, 240), 0.12f);
    // Drawn last, so that the stripes do not run over the edge. The dark side is the gradient's
    // lower colour at 60 percent, which keeps it in the same hue.
    Bevel(canvas, 2, warm ? Rgb(255, 200, 140) : Rgb(170, 210, 245),
          Scale(warm ? Rgb(116, 52, 26) : Rgb(28, 58, 100), 0.6f), 0.8f);
}

void DrawFrameEdge(CCanvas& canvas, bool horizontal) {
    const int w = canvas.Width(), h = canvas.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Sampled at pixel centres, which keeps the rod even on both sides: one 5 pixels thick
            // is read at 0.1, 0.3, 0.5, 0.7 and 0.9. DrawFrameCorner samples its stubs in the same
            // way, so edge and corner match where they meet.
            const float across = horizontal ? (y + 0.5f) / h : (x + 0.5f) / w;
            const float along = horizontal ? x : y;
            // The noise varies along the rod only, its other coordinate being fixed, so the
            // brightness changes slowly along the length and the profile across stays intact.
            canvas.Set(x, y, Scale(RodColor(across), 0.94f + 0.08f * ValueNoise(along / 9, 0.5f, 3)));
        }
}

// Corners are numbered clockwise from the top left: 0 top left, 1 top right, 2 bottom right, 3
// bottom left. The picture is always 15 x 15, and pixels outside the stubs and the stud are left
// as they were.
void DrawFrameCorner(CCanvas& canvas, int corner) {
    // The edges meet in rows and columns 5..9; the stub of each edge runs to the corner's open
    // sides and a round brass stud covers the joint.
    const bool right = corner == 1 || corner == 2;
    const bool bottom = corner == 2 || corner == 3;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) {
            // A stub runs away from the corner towards the edge it joins. At the top left that is
            // x from 7 to 14; at the right corners it is x from 0 to 7. Both stubs start in the
            // middle, under the stud.
            const bool horizontalStub = y >= 5 && y <= 9 && (right ? x <= 7 : x >= 7);
            const bool verticalStub = x >= 5 && x <= 9 && (bottom ? y <= 7 : y >= 7);
            if (horizontalStub)
                canvas.Set(x, y, RodColor((y - 5 + 0.5f) / 5));
            else if (verticalStub)
                canvas.Set(x, y, RodColor((x - 5 + 0.5f) / 5));
        }
    // Must follow the stubs, since it hides the place where they cross and the horizontal one
    // simply wins.
    canvas.FillShapeBy(
        0, 0, 15, 15, [](float x, float y) { return SdCircle(x, y, 7.5f, 7.5f, 5.6f); },
        [](float x, float y) {
            // The brightest point lies up and to the left of the stud's centre at 7.5, which makes
            // the flat disc look round.
            const float d = std::hypot(x - 5.8f, y - 5.6f);
            return Mix(BRASS_LIGHT, BRASS_DARK, Clamp01(d / 7.5f));
        });
}

void DrawScrollTrack(CCanvas& canvas) {
    const int w = canvas.Width(), h = canvas.Height();
    // The height of the arrow button at each end. The trough takes the rest, so the canvas has to
    // be more than 28 pixels high.
    const int arrow = 14;
    canvas.FillShapeBy(
        0, arrow, w, h - arrow,
        [&](float x, float y) { return SdRoundBox(x, y, 0.5f, arrow + 0.5f, w - 0.5f, h - arrow - 0.5f, 3); },
        [&](float x, float) {
            // Dark along the middle and lighter towards both sides, the reverse of a rod, so the
            // trough looks hollow.
            return Mix(Rgb(30, 36, 54), Rgb(58, 68, 92), std::abs(x - w / 2.0f) / (w / 2.0f));
        });
    for (int end = 0; end < 2; ++end) {
        // The half pixel puts the button's outline on pixel centres. The casts below drop it again
        // to get whole bounds for the fill.
        const float top = end == 0 ? 0.5f : h - arrow + 0.5f;
        canvas.FillShapeBy(
            0, static_cast<int>(top), w, static_cast<int>(top) + arrow,
            [&](float x, float y) { return SdRoundBox(x, y, 0.5f, top, w - 0.5f, top + arrow - 1, 2.5f); },
            [&](float, float y) { return Mix(CREAM, Rgb(200, 188, 160), (y - top) / arrow); });
        // The tip is above the base in the upper button and below it in the lower one. The upper
        // arrow runs from 4 down to 9.5; on a canvas 100 high the lower one has its base at 89.5
        // and its tip at 96. The corners are thus passed in opposite turning directions, and
        // SdTriangle has to take both.
        const float cx = w / 2.0f, tip = end == 0 ? top + 3.5f : top + arrow - 4.5f;
        const float baseY = end == 0 ? top + arrow - 5 : top + 3;
        canvas.FillShape(
            0, static_cast<int>(top), w, static_cast<int>(top) + arrow,
            [&](float x, float y) { return SdTriangle(x, y, cx, tip, cx - 3.6f, baseY, cx + 3.6f, baseY); },
            NAVY);
    }
}

void DrawGauge(CCanvas& canvas) {
    const int w = canvas.Width(), h = canvas.Height();
    // From red through orange and yellow to green, evenly spaced from left to right.
    const CColor stops[] = {Rgb(196, 44, 34), Rgb(232, 140, 36), Rgb(236, 212, 48), Rgb(70, 184, 72)};
    canvas.FillShapeBy(
        0, 0, w, h, [&](float x, float y) { return SdRoundBox(x, y, 1, 7, w - 1, h - 7, 17); },
        [&](float x, float y) {
            const float t = Clamp01(x / w) * 3;
            // Held at 2 because the right edge gives t = 3, and stops[i + 1] would then be past
            // the end. Halfway across, t is 1.5, which mixes orange and yellow in equal parts.
            const int i = std::min(static_cast<int>(t), 2);
            CColor c = Mix(stops[i], stops[i + 1], t - i);
            // Runs from 0 at the bar's top to 1 at its bottom. The bar is inset by 7 at both, so
            // the canvas must be more than 14 high.
            const float v = (y - 7) / (h - 14);
            c = Scale(c, 0.75f + 0.35f * (1 - v));
            // A gloss over the upper 40 percent: up to 35 percent white at the top, fading to
            // nothing at v = 0.4 so that no line shows.
            if (v < 0.4f)
                c = Mix(c, Rgb(255, 255, 255), 0.35f * (1 - v / 0.4f));
            return c;
        });
}

void DrawFormBanner(CCanvas& canvas, bool hot) {
    const int w = canvas.Width();
    const float top = 6, bottom = 68, notch = 16;
    // A ribbon with notched ends.
    const auto ribbon = [&](float x, float y) {
        const float box = SdRoundBox(x, y, 4, top, w - 4.0f, bottom, 4);
        const float mid = (top + bottom) / 2;
        // Each notch is a triangle with its base just outside the ribbon's end and its point 16
        // pixels inward at half height.
        const float leftNotch = SdTriangle(x, y, 3, top, 3, bottom, 3 + notch, mid);
        const float rightNotch = SdTriangle(x, y, w - 3.0f, top, w - 3.0f, bottom, w - 3 - notch, mid);
        // The greatest of these distances is negative only inside the box and outside both
        // triangles, which cuts the notches out.
        return std::max({box, -leftNotch, -rightNotch});
    };
    const CColor upper = hot ? Rgb(255, 206, 80) : Rgb(214, 238, 255);
    const CColor lower = hot ? Rgb(198, 52, 24) : Rgb(52, 110, 190);
    canvas.FillShapeBy(0, 0, w, 80, ribbon, [&](float x, float y) {
        // The noise bends the gradient's bands up and down. It can push the value beyond either
        // colour, hence the clamp.
        const float flicker = Fbm(x / 18, y / 10, 3, hot ? 81 : 82) - 0.5f;
        return Scale(Mix(upper, lower, Clamp01((y - top) / (bottom - top) + 0.25f * flicker)), 1.0f);
    });
    // A fine darker border inside the ribbon.
    canvas.FillShape(
        0, 0, w, 80, [&](float x, float y) { return std::abs(ribbon(x, y) + 3) - 0.7f; },
        hot ? Rgb(120, 30, 12) : Rgb(24, 54, 110), 0.8f);
    const auto font = ArtFont(CArtFace::SERIF_BOLD_ITALIC, 58);
    // The letters are filled with their own gradient, near white at the top and tinted below, so a
    // dark outline is what separates them from the ribbon.
    const CColor outline = hot ? Rgb(110, 24, 8) : Rgb(16, 40, 90);
    DrawStyledText(
        canvas, *font, w / 2, static_cast<int>(top) + 1, hot ? "HOT" : "NOT", CAlign::CENTER,
        [&](float, float y) {
            return Mix(Rgb(255, 255, 250), hot ? Rgb(255, 236, 170) : Rgb(210, 232, 255), (y - top) / 60);
        },
        outline, 2, 0.0f);
}

void DrawHallOfFamePlaque(CCanvas& canvas) {
    const float w = canvas.Width(), h = canvas.Height();
    // Adding part of y to x slants the highlight. The span grows to match, from 0 at the top left
    // corner to w + 0.4h at the bottom right, so the shading covers the plaque exactly once.
    canvas.FillShapeBy(
        0, 0, canvas.Width(), canvas.Height(),
        [&](float x, float y) { return SdRoundBox(x, y, 1, 1, w - 1, h - 1, 14); },
        [&](float x, float y) { return Scale(MetalGold(x + y * 0.4f, 0, w + h * 0.4f), 0.9f); });
    // The brown field starts 9 pixels in and leaves the gold beneath it showing as a rim.
    canvas.FillShapeBy(
        0, 0, canvas.Width(), canvas.Height(),
        [&](float x, float y) { return SdRoundBox(x, y, 9, 9, w - 9, h - 9, 8); },
        [&](float x, float y) {
            // The noise cells are 40 pixels wide but less than one high, which draws them out into
            // fine level streaks.
            const float brushed = ValueNoise(x / 40, y * 1.7f, 5) - 0.5f;
            return Scale(Mix(Rgb(98, 68, 36), Rgb(66, 44, 24), y / h), 1 + 0.12f * brushed);
        });
    // The inner edge catches the light on its lower side.
    canvas.FillShape(
        0, 0, canvas.Width(), canvas.Height(),
        [&](float x, float y) { return std::abs(SdRoundBox(x, y, 9, 9, w - 9, h - 9, 8)) - 0.8f; },
        Rgb(40, 26, 14), 0.9f);
    // Four studs, each 18 pixels from its two nearest sides. Their light centre is moved one pixel
    // up and left.
    for (const float cx : {18.0f, w - 18})
        for (const float cy : {18.0f, h - 18})
            canvas.FillShapeBy(
                0, 0, canvas.Width(), canvas.Height(),
                [&](float x, float y) { return SdCircle(x, y, cx, cy, 3.2f); },
                [&](float x, float y) {
                    return Mix(BRASS_LIGHT, BRASS_DARK, Clamp01(std::hypot(x - cx + 1, y - cy + 1) / 4));
                });
}

// Laid out in fixed coordinates for a canvas 150 wide and 270 high. The parts are painted from
// back to front, so their order matters: the bowl hides the inner ends of the handles, and the
// rim, lettering and star lie on the bowl.
void DrawTrophy(CCanvas& canvas) {
    const float cx = 75;
    // One span for foot, stem, handles and bowl, so that the highlight falls at the same x on all
    // of them and they look like one piece.
    const auto gold = [&](float x, float) { return MetalGold(x, 18, 132); };
    // Plinth of dark wood with a brass plate.
    canvas.FillShapeBy(
        0, 200, 150, 270, [&](float x, float y) { return SdRoundBox(x, y, 24, 214, 126, 266, 4); },
        [&](float x, float y) {
            const float grain = ValueNoise(x / 30, y / 2.5f, 12);
            return Scale(Rgb(92, 52, 30), 0.75f + 0.35f * grain);
        });
    canvas.FillShapeBy(
        0, 220, 150, 262, [&](float x, float y) { return SdRoundBox(x, y, 46, 230, 104, 250, 2); },
        [&](float x, float) { return Scale(MetalGold(x, 46, 104), 0.9f); });
    // Foot, stem and knob.
    canvas.FillShapeBy(
        0, 190, 150, 216, [&](float x, float y) { return SdRoundBox(x, y, 44, 198, 106, 214, 3); }, gold);
    canvas.FillShapeBy(
        0, 120, 150, 200,
        [&](float x, float y) {
            // The stem is 6 wide on each side of the centre at y = 150 and flares both ways: to 16
            // at y = 198, where it meets the foot, and to nearly 13 at its top, y = 122.
            const float half = 6 + 10 * std::pow(Clamp01((y - 150) / 48), 2.0f) +
                               8 * std::pow(Clamp01((150 - y) / 26), 2.0f);
            return std::max(std::abs(x - cx) - half, std::max(122 - y, y - 199));
        },
        gold);
    // An ellipse 14 by 6. Dividing by the radii makes the edge 1, and multiplying by 6 brings the
    // value back to roughly pixels.
    canvas.FillShapeBy(
        0, 150, 150, 180, [&](float x, float y) { return std::hypot((x - cx) / 14, (y - 164) / 6) * 6 - 6; },
        gold);
    // Handles, then the bowl over them.
    for (const float side : {-1.0f, 1.0f}) {
        const float hx = cx + side * 52, hy = 66;
        canvas.FillShapeBy(
            0, 20, 150, 120,
            [&](float x, float y) {
                const float ring = std::abs(std::hypot((x - hx) / 1.0f, (y - hy) / 1.25f) - 22) - 4.5f;
                // Drops the part of the ring more than 8 pixels towards the cup, by giving it a
                // value that lies outside. For the left handle, centred at x = 23, that is
                // everything right of 31.
                return side * (x - hx) < -8 ? 1.0f : ring;
            },
            gold);
    }
    canvas.FillShapeBy(
        0, 18, 150, 140,
        [&](float x, float y) {
            const float u = (y - 30) / 100;
            // The half width is 54 at the rim, about 44 halfway down and 0 at y = 130. Below that
            // the root's argument would be negative, so it is held at 0.
            const float half = 54 * std::sqrt(std::max(0.0f, 1 - u * u)) * (1 - 0.1f * u);
            return y < 30 ? 30 - y : std::abs(x - cx) - half;
        },
        gold);
    // The open mouth. It is 2 pixels wider on each side than the bowl and drawn over it, so it
    // forms a lip.
    canvas.FillShapeBy(
        0, 16, 150, 44, [&](float x, float y) { return std::hypot((x - cx) / 56, (y - 30) / 9) * 9 - 9; },
        [&](float x, float y) {
            // Dull gold in the lower part and pale at the top, changing between y = 34 and y = 26,
            // which gives the opening depth.
            return Mix(Scale(MetalGold(x, 18, 132), 0.55f), Rgb(255, 236, 170), Clamp01((34 - y) / 8));
        });
    const auto font = ArtFont(CArtFace::SERIF_BOLD, 13);
    DrawText(canvas, *font, static_cast<int>(cx), 72, "CHAMPIONS", Rgb(110, 74, 18), CAlign::CENTER);
    canvas.FillShape(
        0, 50, 150, 100,
        [&](float x, float y) {
            // A five-pointed star over the lettering.
            const float dx = x - cx, dy = y - 60;
            const float angle = std::atan2(dy, dx), radius = std::hypot(dx, dy);
            // The radius swings between 4 and 9 five times a turn. Since y grows downward,
            // straight up is an angle of minus a quarter turn; the added quarter turn makes k = 1
            // there, so one point stands upright. At 36 degrees to either side k is 0.
            const float k = std::cos(5 * (angle + 3.14159265f / 2)) * 0.5f + 0.5f;
            return radius - (4 + 5 * k);
        },
        Rgb(120, 80, 20));
}

void DrawSponsor(CCanvas& canvas, int n) {
    const int w = canvas.Width(), h = canvas.Height();
    struct CSponsor {
        const char* name;
        const char* line;
        CColor upper, lower, ink, accent;
    };
    // The order matters: entry 1 goes with case 1 of the logo switch, and so on.
    static const CSponsor sponsors[] = {
        {"RIDGELINE MOTORS", "Trucks built for the long season", Rgb(30, 84, 58), Rgb(14, 44, 30), CREAM,
         Rgb(226, 196, 110)},
        {"COPPERFIELD COFFEE", "Brewed hot before the first pitch", Rgb(120, 70, 40), Rgb(62, 34, 20), CREAM,
         Rgb(236, 160, 90)},
        {"PINECREST SAVINGS", "Save like a closer.", Rgb(28, 40, 82), Rgb(12, 18, 44), CREAM, BRASS},
        {"NORTHWIND AIRWAYS", "Fly with us to every road game", Rgb(96, 160, 216), Rgb(36, 84, 150),
         Rgb(255, 255, 255), Rgb(255, 214, 90)},
        {"SUNDIAL SPORTING GOODS", "Gloves \xB7 Bats \xB7 Cleats \xB7 Caps", Rgb(236, 120, 40),
         Rgb(168, 48, 30), Rgb(255, 250, 236), Rgb(255, 224, 120)},
    };
    // Numbers start at 1. The clamp keeps the index within the table: 0 takes the first entry and
    // 9 the last.
    const CSponsor& sponsor = sponsors[std::clamp(n, 1, 5) - 1];
    TexturedGradient(canvas, sponsor.upper, sponsor.lower, 90 + n, 0.08f);
    Bevel(canvas, 3, Scale(sponsor.accent, 1.0f), Scale(sponsor.lower, 0.55f), 0.85f);
    canvas.FillShape(
        0, 0, w, h,
        [&](float x, float y) { return std::abs(SdRoundBox(x, y, 7, 7, w - 7.0f, h - 7.0f, 4)) - 0.6f; },
        sponsor.accent, 0.7f);

    // Two layouts: tall pictures have the logo centred above the text, low ones have it at the
    // left with the text beside it. The logos are drawn relative to logoX, logoY and r, so one
    // drawing serves both.
    const bool tall = h > 150;
    const float logoX = tall ? w / 2.0f : 58, logoY = tall ? 70 : h / 2.0f, r = tall ? 40 : 30;
    const CColor logo = sponsor.accent;
    switch (n) {
    case 1: // mountains
        // The smaller of two distances is negative inside either shape, so min joins the two peaks
        // into one outline. The other logos are put together in the same way.
        canvas.FillShape(
            0, 0, w, h,
            [&](float x, float y) {
                return std::min(SdTriangle(x, y, logoX - r, logoY + r * 0.6f, logoX - r * 0.2f,
                                           logoY - r * 0.7f, logoX + r * 0.5f, logoY + r * 0.6f),
                                SdTriangle(x, y, logoX - r * 0.1f, logoY + r * 0.6f, logoX + r * 0.45f,
                                           logoY - r * 0.3f, logoX + r, logoY + r * 0.6f));
            },
            logo);
        break;
    case 2: // a cup and its steam
        canvas.FillShape(
            0, 0, w, h,
            [&](float x, float y) {
                const float cup = SdRoundBox(x, y, logoX - r * 0.6f, logoY - r * 0.1f, logoX + r * 0.5f,
                                             logoY + r * 0.7f, 6);
                const float handle =
                    std::abs(SdCircle(x, y, logoX + r * 0.55f, logoY + r * 0.25f, r * 0.22f)) - 2.5f;
                // Starts far outside any shape, so that the first wisp replaces it.
                float steam = 1e9f;
                for (int i = -1; i <= 1; ++i) {
                    // Three wisps side by side, each swaying by up to 3 pixels with the height.
                    // The test below cuts them off above and below, so they hang clear of the cup.
                    const float sx = logoX - r * 0.05f + i * r * 0.3f + 3 * std::sin((y - logoY) / 5);
                    steam =
                        std::min(steam, std::max(std::abs(x - sx) - 2,
                                                 std::max(logoY - r * 0.85f - y, y - (logoY - r * 0.25f))));
                }
                return std::min({cup, handle, steam});
            },
            logo);
        break;
    case 3: // a pine tree
        canvas.FillShape(
            0, 0, w, h,
            [&](float x, float y) {
                float d = SdRoundBox(x, y, logoX - 4, logoY + r * 0.55f, logoX + 4, logoY + r * 0.9f, 1);
                for (int i = 0; i < 3; ++i) {
                    // Each tier starts 0.45r below the last but is 0.65r high, so they overlap and
                    // no gap opens. With r = 40 the tops lie at -36, -18 and 0 from the centre.
                    // The tiers widen downward, from 0.35r to 0.75r on each side.
                    const float ty = logoY - r * 0.9f + i * r * 0.45f;
                    d = std::min(d,
                                 SdTriangle(x, y, logoX, ty, logoX - r * (0.35f + 0.2f * i), ty + r * 0.65f,
                                            logoX + r * (0.35f + 0.2f * i), ty + r * 0.65f));
                }
                return d;
            },
            logo);
        break;
    case 4: // a paper plane
        canvas.FillShape(
            0, 0, w, h,
            [&](float x, float y) {
                return SdTriangle(x, y, logoX - r, logoY - r * 0.05f, logoX + r, logoY - r * 0.55f,
                                  logoX - r * 0.15f, logoY + r * 0.55f);
            },
            logo);
        // Shares two corners with the first triangle and is darker, so it reads as the fold under
        // the wing. It has to be painted second.
        canvas.FillShape(
            0, 0, w, h,
            [&](float x, float y) {
                return SdTriangle(x, y, logoX - r * 0.15f, logoY + r * 0.55f, logoX + r, logoY - r * 0.55f,
                                  logoX - r * 0.05f, logoY + r * 0.1f);
            },
            Scale(logo, 0.7f));
        break;
    default: // the sun over a dial
        canvas.FillShape(
            0, 0, w, h,
            [&](float x, float y) {
                const float disc = SdCircle(x, y, logoX, logoY, r * 0.45f);
                const float angle = std::atan2(y - logoY, x - logoX);
                // A ring from 0.57r to 0.93r, cut into rays where the sine is near 0. That happens
                // twelve times a turn, so there are twelve rays, and the disc of 0.45r stays clear
                // of them.
                const float rays =
                    std::max(std::abs(std::hypot(x - logoX, y - logoY) - r * 0.75f) - r * 0.18f,
                             (std::abs(std::sin(angle * 6)) - 0.35f) * r * 0.3f);
                return std::min(disc, rays);
            },
            logo);
        break;
    }
    // The name at the largest size that fits beside the logo.
    int nameSize = tall ? 38 : 34;
    // Steps down one size at a time until the name fits, but stops at 16 even if it is still too
    // wide. The measuring font must be the same face as nameFont, or the width found here would
    // not hold for the text drawn.
    while (nameSize > 16 &&
           ArtFont(n == 3 ? CArtFace::SERIF_BOLD : CArtFace::SANS_BOLD, nameSize)->TextWidth(sponsor.name) >
               (tall ? w - 40 : w - 130))
        --nameSize;
    const auto nameFont = ArtFont(n == 3 ? CArtFace::SERIF_BOLD : CArtFace::SANS_BOLD, nameSize);
    const auto lineFont = ArtFont(CArtFace::SERIF_BOLD_ITALIC, tall ? 26 : 20);
    // In the low layout the text is centred between x = 104 and the right edge, clear of the logo,
    // which ends at 88. The w - 130 allowed above leaves 13 pixels free on each side of it.
    const int textX = tall ? w / 2 : (w + 104) / 2;
    const CAlign align = CAlign::CENTER;
    // Moves a smaller name down by half of what it lost, so it stays centred in its row: size 26
    // starts at 20 instead of 16.
    const int nameY = tall ? 122 : 16 + (34 - nameSize) / 2;
    DrawStyledText(
        canvas, *nameFont, textX, nameY, sponsor.name, align, [&](float, float) { return sponsor.ink; },
        Scale(sponsor.lower, 0.5f), 0, 0.55f);
    DrawStyledText(
        canvas, *lineFont, textX, tall ? 170 : 60, sponsor.line, align,
        [&](float, float) { return sponsor.accent; }, sponsor.accent, 0, 0.4f);
    // Comes last, so that it covers the lettering as well as the picture.
    canvas.RemovePureBlack();
}

// Drawn in fixed coordinates for a 32 x 32 icon: the rounded navy square, then the ball, then its
// seams over it.
void DrawIcon(CCanvas& canvas) {
    canvas.FillShapeBy(
        0, 0, 32, 32, [](float x, float y) { return SdRoundBox(x, y, 1, 1, 31, 31, 6); },
        [](float, float y) { return Mix(Rgb(44, 58, 104), NAVY, y / 32); });
    canvas.FillShapeBy(
        0, 0, 32, 32, [](float x, float y) { return SdCircle(x, y, 16, 16, 11); },
        [](float x, float y) {
            // The lightest point is up and to the left of the ball's centre at (16, 16), as on the
            // studs.
            return Mix(Rgb(255, 255, 250), Rgb(200, 196, 186), Clamp01(std::hypot(x - 12, y - 11) / 16));
        });
    // The seams of the ball.
    for (const float side : {-1.0f, 1.0f})
        canvas.FillShape(
            0, 0, 32, 32,
            [side](float x, float y) {
                // The seams are arcs of two circles of the ball's own size, centred at x = 1 and x
                // = 31. They reach in to x = 12 and x = 20 and so bend towards each other.
                const float ring = std::abs(SdCircle(x, y, 16 + side * 15, 16, 11)) - 0.8f;
                // The greater distance keeps only the arc inside a circle of radius 10, one pixel
                // within the ball's edge, and the rest of the ring is not drawn.
                return std::max(ring, SdCircle(x, y, 16, 16, 10));
            },
            Rgb(210, 40, 40));
}
