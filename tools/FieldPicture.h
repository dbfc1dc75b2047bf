// The game screen's field picture (graphics/field1.bmp): its size, which the parks' screen
// points give as the field picture's width and height, and the view it is drawn in, so that the
// points of the fielders, runners and batters can be placed on it.
#pragma once

#include <cmath>

constexpr int FIELD_PICTURE_WIDTH = 700;
constexpr int FIELD_PICTURE_HEIGHT = 560;
// Where the picture fits between the game screen's panels.
constexpr int FIELD_PICTURE_LEFT = 162;
constexpr int FIELD_PICTURE_TOP = 78;

// The view: a camera high behind home plate. Field coordinates are in feet with home plate at
// (0, 0), x towards first base's side and z towards centre field.
constexpr double FIELD_VIEW_FOCAL = 600.0;      // pixels
constexpr double FIELD_VIEW_HEIGHT = 245.0;     // feet above the field
constexpr double FIELD_VIEW_BACK = 200.0;       // feet behind home plate
constexpr double FIELD_VIEW_HORIZON_Y = -215.0; // picture row of the horizon
constexpr double FIELD_VIEW_CENTER_X = FIELD_PICTURE_WIDTH / 2.0;

// The picture pixel of a field point.
inline void ProjectFieldPoint(double x, double z, int& pictureX, int& pictureY) {
    const double depth = z + FIELD_VIEW_BACK;
    pictureX = static_cast<int>(std::lround(FIELD_VIEW_CENTER_X + FIELD_VIEW_FOCAL * x / depth));
    pictureY =
        static_cast<int>(std::lround(FIELD_VIEW_HORIZON_Y + FIELD_VIEW_FOCAL * FIELD_VIEW_HEIGHT / depth));
}
