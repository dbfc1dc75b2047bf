// The interface pictures: panel tiles, the dialog back, button faces, frame pieces, the scroll
// track and gauge, banners, the hall of fame plaque, the trophy, sponsors and the icon.
#pragma once

#include "ArtKit.h"

// Tile n (the file bc<n>.bmp), 256 x 256.
void DrawTile(CCanvas& canvas, int n);
void DrawDialogBack(CCanvas& canvas);
void DrawButtonFace(CCanvas& canvas, bool pressed);
void DrawPregameBack(CCanvas& canvas, bool warm);
// The bitmap frame: edge pieces (300 x 5 or 5 x 300) and corners (15 x 15), on black.
void DrawFrameEdge(CCanvas& canvas, bool horizontal);
// Corner: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
void DrawFrameCorner(CCanvas& canvas, int corner);
void DrawScrollTrack(CCanvas& canvas);
void DrawGauge(CCanvas& canvas);
void DrawFormBanner(CCanvas& canvas, bool hot);
void DrawHallOfFamePlaque(CCanvas& canvas);
void DrawTrophy(CCanvas& canvas);
// Sponsor n = 1..5.
void DrawSponsor(CCanvas& canvas, int n);
void DrawIcon(CCanvas& canvas);
