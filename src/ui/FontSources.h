// The screen fonts of the program folder and the installed Debian font files they are copied
// from (by the program-folder builder, and by the tests' display set-up), with the packages'
// copyright files that go beside them.
#pragma once

struct CFontSource {
    const char* programName; // in graphics/
    const char* installed;
};

// Liberation shares the metrics of the faces the screens were laid out for; the blackletter
// masthead takes a Gotico face whose digits are visible.
constexpr CFontSource PROGRAM_FONTS[] = {
    {"arialm.ttf", "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"},
    {"arialmbd.ttf", "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"},
    {"timesm.ttf", "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf"},
    {"timesmbd.ttf", "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf"},
    {"timesmbi.ttf", "/usr/share/fonts/truetype/liberation/LiberationSerif-BoldItalic.ttf"},
    {"courm.ttf", "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf"},
    {"courmbd.ttf", "/usr/share/fonts/truetype/liberation/LiberationMono-Bold.ttf"},
    {"oldengl.ttf", "/usr/share/fonts/opentype/gotico-antiqua/Jessen-Cicero12.otf"},
};

struct CLicenceSource {
    const char* programName; // in graphics/licences/
    const char* installed;
};

constexpr CLicenceSource FONT_LICENCES[] = {
    {"fonts-liberation.copyright", "/usr/share/doc/fonts-liberation/copyright"},
    {"fonts-gotico-antiqua.copyright", "/usr/share/doc/fonts-gotico-antiqua/copyright"},
};
