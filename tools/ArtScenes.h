// The ballpark pictures: the screens' default background, the parks' pictures, the game screen's
// background and the field picture drawn over it.
#pragma once

#include "ArtKit.h"

struct CParkStyle {
    CColor skyTop, skyMid, skyHorizon;
    CColor cloud;
    float cloudAmount = 0.3f;
    float stars = 0;                             // 0..1
    CColor seat;                                 // empty seats
    CColor wall;                                 // outfield wall padding
    CColor facade;                               // concourse and roof
    float fences[5] = {330, 375, 400, 375, 330}; // left line, left-centre, centre, right-centre, right line
    float wallLeft = 10, wallRight = 10;         // feet
    float fieldLight = 1.0f;                     // the lights on the field
    float crowdLight = 0.55f;
    float towerGlow = 1.0f; // 0: lights off (day)
    CColor haze;            // the air far away
    float vignette = 0.3f;
    int seed = 1;
};

// A ballpark from high behind home plate at any 4:3 size.
void DrawBallpark(CCanvas& canvas, const CParkStyle& style);
// The field alone, on black (transparent), FIELD_PICTURE_WIDTH x FIELD_PICTURE_HEIGHT.
void DrawFieldPicture(CCanvas& canvas);

CParkStyle DuskStyle();
// Park n = 1..6.
CParkStyle ParkStyle(int n);
CParkStyle NightStyle();
