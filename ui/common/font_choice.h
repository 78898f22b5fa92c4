// The font an object's properties ask for.
#pragma once

class ObjectInstance;

struct FontChoice {
    const char* face;
    int points;
    int weight;
};

// From "FontName" (Helvetica, TimesRoman, Courier and Dialog by their Windows faces, any other
// name MS Sans Serif), "FontSize" (below 6, or missing, gives 12) and "FontStyle" ("BOLD" gives
// weight 700, else 400); names compared under the program-wide mode. A null object gives the
// defaults.
FontChoice fontChoiceFromProperties(ObjectInstance* object);
