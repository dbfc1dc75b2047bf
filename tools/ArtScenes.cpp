// Ballparks: a ground plane seen from behind home plate, the field marked on it in feet, the wall
// and the stands raised column by column, the sky, the light towers.
#include "ArtScenes.h"

#include <vector>

#include "FieldPicture.h"

namespace {

// Paints ballpark pictures pixel by pixel from a model of the field in feet. ClassifyGround says
// what lies at a ground point and GroundColor turns that into a colour; DrawBallpark and
// DrawFieldPicture both run the camera projection backwards, from picture sample to field point,
// and ask these two. DrawBallpark then adds the sky, stands, scoreboard and towers in a fixed
// order, with a per-pixel layer map telling later passes what they may cover. The style functions
// at the end only fill in the colours, distances and lighting that DrawBallpark reads.
constexpr float PI = 3.14159265f;
constexpr float DEG = PI / 180;

// The field in feet: home plate at the origin, x to the first-base side, z to centre field.
struct CFieldShape {
    float fences[5];
    float foulWidth; // foul ground beside the lines
    float backstop;  // radius behind home plate

    // Maps -45..45 degrees onto 0..4 and eases between neighbouring fence distances with a cosine,
    // so the wall has no corner at the five given points. At -33.75 degrees t is 0.5, which gives
    // the mean of the first two: 352.5 for 330 and 375.
    float FenceAt(float degrees) const {
        const float t = std::clamp((degrees + 45) / 22.5f, 0.0f, 4.0f);
        // Capped at 3 so that the right-field line (t = 4) uses the last pair with f = 1 instead
        // of reading past the array.
        const int i = std::min(static_cast<int>(t), 3);
        const float f = t - i;
        const float s = (1 - std::cos(f * PI)) / 2;
        return fences[i] + (fences[i + 1] - fences[i]) * s;
    }
};

// OUTSIDE means that no ground is painted there; the callers skip such samples.
enum CGround { OUTSIDE, GRASS, DIRT, TRACK, LINE, BASE, MOUND, WALL_EDGE };

// The stripe has a meaning only for GRASS; the other kinds carry 0.
struct CGroundPoint {
    CGround kind;
    float stripe; // 0 or 1: the mowing pattern
};

// The tests run from the most specific marking to plain grass and the first match wins, so their
// order is the drawing priority: bags over lines, lines over dirt, dirt over grass. lineWidth is
// half the width of a foul line, in feet.
CGroundPoint ClassifyGround(const CFieldShape& field, float x, float z, float lineWidth) {
    const float r = std::hypot(x, z);
    const float degrees = std::atan2(x, z) / DEG;
    const bool fair = std::abs(degrees) <= 45;
    // The axes turned by 45 degrees, so that the infield becomes a square along a and b: first
    // base is near (90, 0), second at (90, 90), third near (0, 90).
    const float a = (x + z) * 0.70710678f; // along the first-base line
    const float b = (z - x) * 0.70710678f; // along the third-base line
    const float pole = field.FenceAt(45);
    float edge; // feet inside the boundary
    if (fair) {
        edge = field.FenceAt(degrees) - r;
    } else {
        // In foul ground the boundary is a strip beside the line, ending level with the pole. perp
        // is the distance from the line into foul ground, positive on both sides.
        const float along = degrees > 0 ? a : b;
        const float perp = degrees > 0 ? -b : -a;
        edge = std::min(field.foulWidth - perp, pole - along);
        // The larger value joins the strip with a circle around home plate. With foulWidth 18 and
        // backstop 56, a point 40 feet straight behind the plate is 10 feet outside the strip but
        // 16 feet inside the circle, so it counts as field.
        edge = std::max(edge, field.backstop - r);
    }
    if (edge < 0)
        return {OUTSIDE, 0};
    // A checkerboard of 20-foot squares: a = 30, b = 10 gives 1 + 0, the light shade, while a =
    // 30, b = 30 gives 2, the dark one. floor keeps the squares next to zero from merging into one
    // of double width.
    const float stripe =
        static_cast<float>((static_cast<int>(std::floor(a / 20)) + static_cast<int>(std::floor(b / 20))) & 1);
    if (edge < 1.2f)
        return {WALL_EDGE, 0};
    // Tested before the lines, so the foul lines stop where the track begins.
    if (edge < (fair ? 14 : 8))
        return {TRACK, 0};
    // Home plate and the bases, then the foul lines.
    const auto inBox = [&](float a0, float a1, float b0, float b1) {
        return a >= a0 && a <= a1 && b >= b0 && b <= b1;
    };
    // First and third lie on the fair side of their lines, inside the 90-foot square, while second
    // is centred on its corner.
    if (inBox(0, 1.6f, 0, 1.6f) || inBox(88, 90, 0, 2) || inBox(88.8f, 91.2f, 88.8f, 91.2f) ||
        inBox(0, 2, 88, 90))
        return {BASE, 0};
    // The pitcher's plate; it has to come before the mound, which would otherwise swallow it.
    if (std::abs(z - 60.5f) < 0.45f && std::abs(x) < 1.2f)
        return {BASE, 0};
    if ((std::abs(b) < lineWidth && a > 0) || (std::abs(a) < lineWidth && b > 0))
        return {LINE, 0};
    const float mound = std::hypot(x, z - 60.5f);
    if (mound < 9)
        return {MOUND, 0};
    if (r < 13)
        return {DIRT, 0};
    // The infield dirt is what remains of a 95-foot circle around the pitcher's plate once the
    // grass square is taken out. The 47 degrees let it reach just past the foul lines.
    const bool infieldGrass = a > 4 && a < 86 && b > 4 && b < 86;
    if (!infieldGrass && mound < 95 && std::abs(degrees) < 47)
        return {DIRT, 0};
    // Base paths along the lines out to the bags.
    if ((std::abs(b) < 3.5f && a > 0 && a < 92) || (std::abs(a) < 3.5f && b > 0 && b < 92))
        return {DIRT, 0};
    return {GRASS, stripe};
}

struct CGroundColors {
    CColor grass = Rgb(60, 124, 54);
    CColor grassLight = Rgb(70, 138, 60);
    CColor dirt = Rgb(168, 112, 72);
    CColor track = Rgb(132, 86, 58);
    CColor line = Rgb(238, 236, 228);
    CColor mound = Rgb(182, 124, 82);
    CColor wallEdge = Rgb(30, 62, 44);
};

// The noise is sampled in field feet, not in pixels, so the grain belongs to the ground and gets
// finer with distance. Lines, bases and the wall's edge stay flat.
CColor GroundColor(const CGroundColors& colors, const CGroundPoint& point, float x, float z, int seed) {
    const float grain = Fbm(x / 9, z / 9, 3, seed);
    switch (point.kind) {
    case GRASS:
        return Scale(Mix(colors.grass, colors.grassLight, point.stripe), 0.9f + 0.2f * grain);
    case DIRT:
        return Scale(colors.dirt, 0.92f + 0.16f * grain);
    case TRACK:
        return Scale(colors.track, 0.9f + 0.2f * grain);
    case LINE:
    case BASE:
        return colors.line;
    case MOUND:
        return Scale(colors.mound, 0.95f + 0.1f * grain);
    case WALL_EDGE:
        return colors.wallEdge;
    case OUTSIDE:
        break;
    }
    return {};
}

// A tiny lamp font for the scoreboard: 3 x 5 digits.
const char* const LAMP_DIGITS[10] = {
    "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
    "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111"};

// A level pinhole camera. Depth is counted from the camera, so callers add back to a field z, and
// it must be above zero. With a horizon of 332, a focal length of 715, a height of 75 and back
// 150, home plate falls on row 332 + 715 * 75 / 150 = 689.5. Something as high as the camera lies
// on the horizon at any depth.
struct CCamera {
    float cx, horizon, focal, height, back;
    float ScreenY(float heightFeet, float depth) const {
        return horizon + focal * (height - heightFeet) / depth;
    }
    float ScreenX(float x, float depth) const { return cx + focal * x / depth; }
};

// What a pixel of the ballpark shows so far. The scoreboard and the tower poles are drawn only
// where it is still LAYER_SKY, which puts them behind the stands.
enum CLayer : uint8_t { LAYER_SKY, LAYER_STRUCTURE, LAYER_GROUND };

} // namespace

// The passes depend on each other: the sky fills the whole canvas, the ground marks its pixels,
// the wall and stands rise from the ground's far edge, and the scoreboard and poles fill in behind
// them. Sizes in pixels are multiplied by s, so the picture looks alike at other widths.
void DrawBallpark(CCanvas& canvas, const CParkStyle& style) {
    const int width = canvas.Width(), height = canvas.Height();
    const float s = width / 1024.0f;
    const CCamera camera{width / 2.0f, 332 * s, 715 * s, 75, 150};
    CFieldShape field{};
    std::copy(std::begin(style.fences), std::end(style.fences), field.fences);
    // At 1024 x 768 the bottom edge is at depth 53625 / 436 = 123, which is 27 feet behind the
    // plate, and its corners are 88 feet to the side. That is 92 feet from the plate, within the
    // radius set next.
    field.foulWidth = 48;
    // Wide enough that the bottom of the picture is all field.
    field.backstop = 100;
    const CGroundColors colors;
    std::vector<uint8_t> layer(static_cast<std::size_t>(width) * height, LAYER_SKY);

    // Sky, a tree line on the horizon, clouds and stars.
    for (int y = 0; y < height; ++y) {
        // Runs from 0 at the top to 1 at the horizon and stays at 1 below it. Both gradients meet
        // in skyMid at 0.55.
        const float t = std::min(y / camera.horizon, 1.0f);
        const CColor base = t < 0.55f ? Mix(style.skyTop, style.skyMid, t / 0.55f)
                                      : Mix(style.skyMid, style.skyHorizon, (t - 0.55f) / 0.45f);
        for (int x = 0; x < width; ++x) {
            CColor c = base;
            // The noise is stretched far more across than down, which makes flat, drawn-out
            // clouds. The band below thins them out at the top of the sky and near the horizon.
            const float cloud = SmoothStep(0.5f, 0.78f, Fbm(x / (260 * s), y / (70 * s), 5, style.seed + 7));
            const float band = SmoothStep(0.05f, 0.35f, t) * (1 - SmoothStep(0.8f, 1.0f, t));
            c = Mix(c, Mix(style.cloud, style.skyHorizon, 0.35f * t), cloud * band * style.cloudAmount);
            // Hashing the pixel position scatters the stars the same way on each run. Their
            // brightness falls to nothing at t = 0.5, so the cut-off there does not show.
            if (style.stars > 0 && t < 0.5f && HashUnit(x, y, style.seed + 3) > 0.9988f)
                c = Add(c, Scale(Rgb(255, 250, 235), style.stars * (1 - t * 2) * HashUnit(x, y, 9)));
            // The second noise coordinate is constant, so the height of the trees varies with x
            // alone. Everything below the tree line gets the dark colour, down to the bottom, as a
            // base for the later passes.
            const float treeTop =
                camera.horizon - 8 * s - 16 * s * Fbm(x / (45 * s), 0.5f, 4, style.seed + 11);
            if (y > treeTop)
                c = Mix(Scale(style.skyHorizon, 0.22f), style.haze, 0.25f);
            canvas.Set(x, y, c);
        }
    }

    // The ground, four samples a pixel.
    for (int y = static_cast<int>(camera.horizon) + 1; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            CColor sum{};
            int inside = 0;
            for (int sample = 0; sample < 4; ++sample) {
                const float sx = x + 0.25f + 0.5f * (sample & 1), sy = y + 0.25f + 0.5f * (sample >> 1);
                // ScreenY solved for depth at height 0, then ScreenX solved for x: row 689.5 of a
                // 1024-wide picture gives depth 150, hence wz = 0, home plate.
                const float depth = camera.focal * camera.height / (sy - camera.horizon);
                const float wx = (sx - camera.cx) * depth / camera.focal, wz = depth - camera.back;
                // At least 0.6 of a pixel to either side of the line, so that far lines do not
                // break up between samples: at depth 550 that is 0.46 feet instead of 0.3.
                const CGroundPoint point =
                    ClassifyGround(field, wx, wz, std::max(0.3f, 0.6f * depth / camera.focal));
                if (point.kind == OUTSIDE)
                    continue;
                CColor c = GroundColor(colors, point, wx, wz, style.seed);
                // Brightest 150 feet out from the plate, at 1.08 times fieldLight, and falling
                // towards 0.78 times far from there.
                const float light =
                    style.fieldLight * (0.78f + 0.3f * std::exp(-std::pow((wz - 150) / 260, 2.0f)));
                // Haze begins at depth 200 and reaches its limit of 0.3 at depth 620.
                c = Mix(Scale(c, light), style.haze, std::clamp((depth - 200) / 1400, 0.0f, 0.3f));
                sum = Add(sum, c);
                ++inside;
            }
            // Partly covered pixels are averaged over the samples that hit the field, so the edge
            // is not darkened by the missing ones.
            if (inside == 4) {
                canvas.Set(x, y, Scale(sum, 0.25f));
                layer[static_cast<std::size_t>(y) * width + x] = LAYER_GROUND;
            } else if (inside > 0) {
                // The wall's foot: the structure drawn below covers the rest.
                canvas.Set(x, y, Scale(sum, 1.0f / inside));
                layer[static_cast<std::size_t>(y) * width + x] = LAYER_GROUND;
            }
        }

    // The wall and the stands, column by column from where the ground ends.
    for (int x = 0; x < width; ++x) {
        const float sx = x + 0.5f;
        const auto outsideAt = [&](float depth) {
            const float wx = (sx - camera.cx) * depth / camera.focal;
            return ClassifyGround(field, wx, depth - camera.back, 0.3f).kind == OUTSIDE;
        };
        // The depth seen at the bottom edge of the picture, where the search for the wall starts.
        const float bottomDepth = camera.focal * camera.height / (height - camera.horizon);
        float nearDepth = bottomDepth, farDepth = bottomDepth;
        // Steps outwards by 5 percent until the ray leaves the field, then halves the bracket 20
        // times. At depth 550 the bracket is about 26 feet, so the remaining error is far below a
        // pixel and the wall's foot runs smoothly from column to column. The limit of 4000 ends
        // the search if no edge is found.
        while (!outsideAt(farDepth) && farDepth < 4000) {
            nearDepth = farDepth;
            farDepth *= 1.05f;
        }
        for (int i = 0; i < 20; ++i) {
            const float mid = (nearDepth + farDepth) / 2;
            (outsideAt(mid) ? farDepth : nearDepth) = mid;
        }
        const float depth = farDepth;
        const float wx = (sx - camera.cx) * depth / camera.focal;
        const float wz = depth - camera.back;
        const float degrees = std::atan2(wx, wz) / DEG;
        // Seams, seats and lights are placed by this length, so they stay fixed to the wall and
        // shrink with distance.
        const float arc = std::hypot(wx, wz) * degrees * DEG; // feet along the wall
        // The left and right heights blend within 8 degrees of centre field.
        const float wallHeight =
            style.wallLeft + (style.wallRight - style.wallLeft) * SmoothStep(-8, 8, degrees);
        // The second deck stands only beyond 27 degrees on either side, which leaves centre field
        // low and open.
        const bool upperDeck = std::abs(degrees) > 27;
        const float lowRise = upperDeck ? 42 : 30, lowDepth = upperDeck ? 75 : 60;
        // Rows going up the picture, with the tiers set back as they rise. In dead centre at 1024
        // wide, with a 400-foot fence and a 10-foot wall, the base is at 429.5, the wall top at
        // 416.5, the seats end at 373 and the facade at 362.5. Without an upper deck yUpper and
        // yRoof equal yFacade, so the last two branches below are not reached.
        const float yBase = camera.ScreenY(0, depth);
        const float yWall = camera.ScreenY(wallHeight, depth);
        const float yLow = camera.ScreenY(wallHeight + lowRise, depth + lowDepth);
        const float yFacade = camera.ScreenY(wallHeight + lowRise + 9, depth + lowDepth);
        const float yUpper =
            upperDeck ? camera.ScreenY(wallHeight + lowRise + 9 + 40, depth + lowDepth + 65) : yFacade;
        const float yRoof =
            upperDeck ? camera.ScreenY(wallHeight + lowRise + 9 + 40 + 5, depth + lowDepth + 70) : yFacade;
        const float shade = 0.8f + 0.2f * std::cos(degrees * DEG);
        // Goes upwards from the wall's foot, which is why passing yRoof can end the column. The
        // limit to height covers a foot that lies below the picture.
        for (int y = std::min(static_cast<int>(std::ceil(yBase)), height) - 1; y >= 0; --y) {
            const float sy = y + 0.5f;
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            if (sy < yRoof)
                break;
            // Keeps the blended ground pixels right at the foot; ground above it is covered by the
            // wall.
            if (layer[at] == LAYER_GROUND && sy > yBase - 0.5f)
                continue;
            CColor c;
            if (sy >= yWall) {
                const float u = (sy - yWall) / std::max(yBase - yWall, 1.0f);
                // A darker joint every 14 feet. Adding 1000 shifts the pattern, since 1000 leaves
                // 6 after division by 14: the first joint is 8 feet from centre, not at centre
                // itself.
                const bool seam = std::fmod(std::abs(arc) + 1000, 14.0f) < 0.35f;
                c = Scale(style.wall, (0.75f + 0.3f * (1 - u)) * (seam ? 0.7f : 1.0f));
                // The yellow cap takes 8 percent of the wall but at least 1.2 pixels, so it stays
                // visible far away.
                if (sy - yWall < std::max(1.2f, (yBase - yWall) * 0.08f))
                    c = Rgb(222, 190, 70);
            } else if (sy >= yLow) {
                const float t = (yWall - sy) / std::max(yWall - yLow, 1.0f);
                const int row = static_cast<int>(t * (upperDeck ? 26 : 20));
                // Seats are 2.2 feet wide. Colours are hashed from seat and row rather than from
                // the pixel, so all pixels of one seat agree.
                const int seat = static_cast<int>(std::floor(arc / 2.2f));
                const float rowPart = t * (upperDeck ? 26 : 20) - row;
                const float pick = HashUnit(seat, row, style.seed + 21);
                CColor person;
                if (pick < 0.42f)
                    person = style.seat;
                else {
                    static const CColor shirts[] = {Rgb(230, 230, 225), Rgb(200, 40, 40), Rgb(40, 70, 160),
                                                    Rgb(230, 200, 60),  Rgb(60, 60, 70),  Rgb(210, 150, 110),
                                                    Rgb(120, 170, 210), Rgb(150, 60, 40)};
                    person = shirts[Hash(seat, row, style.seed + 5) % 8];
                }
                // t grows upwards, so a small rowPart is the lower part of a row; darkening it
                // separates the rows.
                c = Scale(person,
                          style.crowdLight * (0.75f + 0.35f * t) * (rowPart < 0.22f ? 0.6f : 1.0f) * shade);
                c = Mix(c, style.haze, std::clamp((depth - 300) / 1500, 0.0f, 0.25f));
            } else if (sy >= yFacade) {
                c = Scale(style.facade, 0.8f);
                // Lamps 2 feet wide every 24 feet, in the upper 60 percent of the facade only.
                if (std::fmod(std::abs(arc) + 1000, 24.0f) < 2.0f && sy < yLow - (yLow - yFacade) * 0.4f)
                    c = Rgb(255, 226, 160);
            } else if (sy >= yUpper) {
                const float t = (yFacade - sy) / std::max(yFacade - yUpper, 1.0f);
                const int row = static_cast<int>(t * 22);
                const int seat = static_cast<int>(std::floor(arc / 2.2f));
                const float pick = HashUnit(seat, row, style.seed + 31);
                CColor person = pick < 0.5f ? style.seat
                                            : Scale(Rgb(200, 190, 180), 0.6f + 0.6f * HashUnit(seat, row, 4));
                const float rowPart = t * 22 - row;
                c = Scale(person, style.crowdLight * 0.8f * (0.7f + 0.4f * t) *
                                      (rowPart < 0.22f ? 0.6f : 1.0f) * shade);
            } else {
                c = Scale(style.facade, 0.55f);
                // The lower 40 percent of the roof band is a lit strip.
                if (sy > yRoof + (yUpper - yRoof) * 0.6f)
                    c = Rgb(250, 232, 190);
            }
            canvas.Set(x, y, c);
            layer[at] = LAYER_STRUCTURE;
        }
    }

    // The scoreboard beyond centre field, behind the bleachers.
    {
        // 95 feet behind the centre-field fence, 124 feet wide and split into 44 square cells that
        // act as lamps.
        const float depth = field.fences[2] + 95 + camera.back;
        const float left = camera.ScreenX(-62, depth), right = camera.ScreenX(62, depth);
        const float top = camera.ScreenY(100, depth), bottom = camera.ScreenY(40, depth);
        const float cell = (right - left) / 44;
        for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y)
            for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) {
                // The bounds come first because they protect the index into layer. Skipping pixels
                // that are not sky lets the bleachers hide the lower part of the board.
                if (x < 0 || y < 0 || x >= width || y >= height ||
                    layer[static_cast<std::size_t>(y) * width + x] != LAYER_SKY)
                    continue;
                const int cx = static_cast<int>((x - left) / cell), cy = static_cast<int>((y - top) / cell);
                CColor c = Rgb(26, 30, 36);
                if (cx == 0 || cx == 43 || cy == 0)
                    c = Rgb(70, 74, 82);
                // Two rows of nine innings and the runs: lamp digits.
                const int row = (cy - 3) / 7, rowPart = (cy - 3) % 7;
                const int column = (cx - 2) / 4, columnPart = (cx - 2) % 4;
                if (cy >= 3 && row < 2 && rowPart < 5 && cx >= 2 && column < 10 && columnPart < 3) {
                    static const int scores[2][10] = {{0, 1, 0, 0, 2, 0, 0, 1, 0, 4},
                                                      {0, 0, 3, 0, 0, 1, 0, 0, 9, 4}};
                    const int digit = scores[row][column];
                    // A 9 in the table means an empty field with its lamps off, so the digit 9
                    // itself cannot be shown.
                    const bool lit = digit != 9 && LAMP_DIGITS[digit][rowPart * 3 + columnPart] == '1';
                    c = lit ? (column == 9 ? Rgb(255, 240, 200) : Rgb(255, 186, 70)) : Rgb(44, 40, 36);
                }
                canvas.Set(x, y, c);
            }
    }

    // Light towers above the stands, their banks of lamps and the glow they throw.
    struct CTower {
        float degrees, beyond;
    };
    const CTower towers[] = {{-58, 70}, {-30, 110}, {30, 110}, {58, 70}};
    for (const CTower& tower : towers) {
        // Towers beyond 45 degrees stand in foul ground, where there is no fence distance, so they
        // take that of the nearer pole.
        const float r = field.FenceAt(std::clamp(tower.degrees, -45.0f, 45.0f)) + tower.beyond;
        const float tx = r * std::sin(tower.degrees * DEG), tz = r * std::cos(tower.degrees * DEG);
        const float depth = tz + camera.back;
        const float px = camera.ScreenX(tx, depth);
        const float yTop = camera.ScreenY(185, depth), yFoot = camera.ScreenY(60, depth);
        const float pole = std::max(1.5f, camera.focal * 2.2f / depth);
        canvas.FillShape(
            static_cast<int>(px - pole - 2), static_cast<int>(yTop), static_cast<int>(px + pole + 3),
            static_cast<int>(yFoot),
            [&](float qx, float qy) {
                // Reports a distance of 1, outside the shape, for pixels that are not sky, so the
                // pole vanishes behind the stands.
                const float d = SdSegment(qx, qy, px, yTop, px, yFoot, pole / 2);
                const int ix = static_cast<int>(qx), iy = static_cast<int>(qy);
                const bool sky = ix >= 0 && iy >= 0 && ix < width && iy < height &&
                                 layer[static_cast<std::size_t>(iy) * width + ix] == LAYER_SKY;
                return sky ? d : 1.0f;
            },
            Scale(style.facade, 0.6f));
        const float bankW = camera.focal * 34 / depth, bankH = camera.focal * 16 / depth;
        const float bx = px - bankW / 2, by = yTop - bankH;
        canvas.FillRect(static_cast<int>(bx) - 1, static_cast<int>(by) - 1, static_cast<int>(bx + bankW) + 2,
                        static_cast<int>(by + bankH) + 2, Scale(style.facade, 0.5f));
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 6; ++column) {
                const float lx = bx + bankW * (column + 0.5f) / 6, ly = by + bankH * (row + 0.5f) / 3;
                const float lr = std::max(0.8f, bankW / 16);
                // Without tower glow the lamps are plain grey and the two halos below are left
                // out.
                const CColor lamp = style.towerGlow > 0 ? Rgb(255, 250, 232) : Rgb(150, 150, 150);
                canvas.FillShape(
                    static_cast<int>(lx - lr - 1), static_cast<int>(ly - lr - 1),
                    static_cast<int>(lx + lr + 2), static_cast<int>(ly + lr + 2),
                    [&](float qx, float qy) { return SdCircle(qx, qy, lx, ly, lr); }, lamp);
            }
        if (style.towerGlow > 0) {
            canvas.Glow(px, by + bankH / 2, 150 * s, Rgb(255, 236, 200), 0.45f * style.towerGlow);
            canvas.Glow(px, by + bankH / 2, 40 * s, Rgb(255, 250, 240), 0.7f * style.towerGlow);
        }
    }

    // The black removal comes last so that it works on the finished pixels, after the vignette has
    // changed them.
    canvas.Vignette(style.vignette);
    canvas.RemovePureBlack();
}

// Inverts the projection of ProjectFieldPoint with the same constants, so points placed by that
// function match this drawing: home plate is at (350, 520). The canvas needs the FIELD_PICTURE
// size, because the view is not scaled to it. The horizon lies above the picture, so no row
// divides by zero.
void DrawFieldPicture(CCanvas& canvas) {
    CFieldShape field{{330, 375, 400, 375, 330}, 18, 56};
    const CGroundColors colors;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            CColor sum{};
            int inside = 0;
            for (int sample = 0; sample < 4; ++sample) {
                const double sx = x + 0.25 + 0.5 * (sample & 1), sy = y + 0.25 + 0.5 * (sample >> 1);
                const double depth = FIELD_VIEW_FOCAL * FIELD_VIEW_HEIGHT / (sy - FIELD_VIEW_HORIZON_Y);
                const float wx = static_cast<float>((sx - FIELD_VIEW_CENTER_X) * depth / FIELD_VIEW_FOCAL);
                const float wz = static_cast<float>(depth - FIELD_VIEW_BACK);
                const CGroundPoint point = ClassifyGround(
                    field, wx, wz, static_cast<float>(std::max(0.3, 0.7 * depth / FIELD_VIEW_FOCAL)));
                if (point.kind == OUTSIDE)
                    continue;
                const float light = 0.85f + 0.25f * std::exp(-std::pow((wz - 120) / 240, 2.0f));
                sum = Add(sum, Scale(GroundColor(colors, point, wx, wz, 5), light));
                ++inside;
            }
            // The cut-out edge takes no black from outside: it stays transparent or is whole.
            if (inside >= 2)
                canvas.Set(x, y, Scale(sum, 1.0f / inside));
        }
}

// The base of the other styles. Fences, wall heights, crowd light and tower glow keep the defaults
// of CParkStyle.
CParkStyle DuskStyle() {
    CParkStyle style;
    style.skyTop = Rgb(14, 18, 48);
    style.skyMid = Rgb(58, 44, 96);
    style.skyHorizon = Rgb(226, 124, 78);
    style.cloud = Rgb(240, 150, 120);
    style.cloudAmount = 0.55f;
    style.stars = 0.5f;
    style.seat = Rgb(40, 70, 130);
    style.wall = Rgb(34, 78, 56);
    style.facade = Rgb(70, 72, 86);
    style.haze = Rgb(120, 90, 110);
    style.fieldLight = 1.0f;
    style.vignette = 0.42f;
    style.seed = 11;
    return style;
}

// Changes only what differs from dusk; the wall, the facade and the vignette are taken over from
// there.
CParkStyle NightStyle() {
    CParkStyle style = DuskStyle();
    style.skyTop = Rgb(6, 8, 22);
    style.skyMid = Rgb(16, 22, 52);
    style.skyHorizon = Rgb(44, 58, 96);
    style.cloud = Rgb(70, 80, 120);
    style.cloudAmount = 0.35f;
    style.stars = 0.9f;
    style.haze = Rgb(40, 50, 80);
    style.seat = Rgb(120, 30, 36);
    style.crowdLight = 0.6f;
    style.seed = 23;
    return style;
}

// Starts from dusk and overrides per park. Numbers other than 1 to 5 get the afternoon park.
// Entries 0 and 1 of fences are the left side, 3 and 4 the right.
CParkStyle ParkStyle(int n) {
    CParkStyle style = DuskStyle();
    style.seed = 100 + n;
    style.vignette = 0.3f;
    switch (n) {
    case 1: // a classic symmetrical park at dusk
        break;
    case 2: // night, a tall wall in left field
        // Replaces the whole style, so the seed is set again and the vignette is the 0.42 of dusk
        // instead of 0.3.
        style = NightStyle();
        style.seed = 102;
        style.fences[0] = 312;
        style.fences[1] = 365;
        style.fences[2] = 410;
        style.wallLeft = 36;
        style.wall = Rgb(36, 86, 60);
        style.seat = Rgb(36, 110, 70);
        break;
    case 3: // sunset, a short porch in right field
        style.skyTop = Rgb(40, 40, 92);
        style.skyMid = Rgb(150, 80, 110);
        style.skyHorizon = Rgb(250, 168, 84);
        style.cloud = Rgb(255, 190, 140);
        style.cloudAmount = 0.7f;
        style.stars = 0;
        style.fences[3] = 355;
        style.fences[4] = 314;
        style.wallRight = 14;
        style.seat = Rgb(150, 40, 40);
        style.haze = Rgb(180, 120, 100);
        style.fieldLight = 1.05f;
        break;
    case 4: // blue twilight, brick wall
        style.skyTop = Rgb(10, 22, 50);
        style.skyMid = Rgb(30, 70, 110);
        style.skyHorizon = Rgb(110, 160, 170);
        style.cloud = Rgb(150, 170, 190);
        style.cloudAmount = 0.4f;
        style.stars = 0.35f;
        style.wall = Rgb(120, 54, 40);
        style.seat = Rgb(200, 110, 40);
        style.haze = Rgb(70, 100, 120);
        style.fences[2] = 405;
        break;
    case 5: // late evening in the desert: deep purple, a big centre field
        style.skyTop = Rgb(20, 10, 40);
        style.skyMid = Rgb(70, 30, 90);
        style.skyHorizon = Rgb(200, 90, 110);
        style.cloud = Rgb(210, 110, 150);
        style.cloudAmount = 0.45f;
        style.stars = 0.7f;
        style.fences[1] = 390;
        style.fences[2] = 420;
        style.fences[3] = 390;
        style.seat = Rgb(30, 40, 90);
        style.haze = Rgb(100, 60, 100);
        break;
    default: // a summer afternoon: the lights are off
        style.skyTop = Rgb(52, 104, 176);
        style.skyMid = Rgb(110, 160, 214);
        style.skyHorizon = Rgb(200, 220, 232);
        style.cloud = Rgb(250, 250, 250);
        style.cloudAmount = 0.65f;
        style.stars = 0;
        // Zero also turns the lamps grey in DrawBallpark.
        style.towerGlow = 0;
        style.fieldLight = 1.08f;
        style.crowdLight = 0.8f;
        style.seat = Rgb(40, 90, 150);
        style.facade = Rgb(120, 124, 134);
        style.haze = Rgb(170, 190, 205);
        style.fences[0] = 325;
        style.fences[4] = 335;
        style.vignette = 0.2f;
        break;
    }
    return style;
}
