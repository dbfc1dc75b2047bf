// Where LoadParkBackground finds a park's picture name: the park record.
//
// Stand-in until the park records exist: no park has a picture, exactly as when the league
// has no Park.dat, so the background stays as it is. The park record code replaces this body
// with CPark::Load of park `park` and its picture file field.
#include "ui/display.h"

std::string ReadParkPictureName(int /*park*/) { return ""; }
