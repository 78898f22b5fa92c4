// libFuzzer target of the edit pictures: the input is a picture, a NUL, and a text; both kinds
// of format read the picture, and every operation runs on the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "qarvo/format/qarvo_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string picture = input.substr(0, split);
    const std::string text = split == std::string::npos ? std::string() : input.substr(split + 1);
    const unsigned flagSets[] = {0, FLD_NOTREQUIRED | FLD_COMPLETE, FLD_STRIPLIT | FLD_SHOWGUIDES};
    for (unsigned flags : flagSets) {
        QarvoPictureFormat stringFormat(flags, picture.c_str());
        QarvoNumberFormat numberFormat(flags, picture.c_str(), 0);
        const QarvoFormat* formats[] = {&stringFormat, &numberFormat};
        for (const QarvoFormat* format : formats) {
            const std::string shown = format->shownText(text);
            format->fitsText(text);
            format->fitsText(shown);
            format->stripLiterals(text);
            format->value(text);
            format->shownText(shown);
        }
    }
    checkNumberPicture("qIntEdit", picture.c_str());
    return 0;
}
