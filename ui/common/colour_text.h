// Colours as the properties write them: "RGB(r,g,b)" or one of eight names.
#pragma once

// Red, green, blue and a fourth byte that is always 0: the layout of the framework's colour.
struct RgbColour {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    unsigned char zero = 0;

    bool operator==(const RgbColour& o) const {
        return red == o.red && green == o.green && blue == o.blue && zero == o.zero;
    }
};

// "RGB(" followed by up to three decimal integers (each keeps its low byte, a missing one is 0;
// the closing parenthesis is not read), else one of the names RED, GREEN, BLUE, BLACK, WHITE,
// LTGRAY, GRAY, DKGRAY compared exactly; any other text, and null, gives black.
RgbColour parseColor(const char* text);
