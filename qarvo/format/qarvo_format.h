// Edit pictures: what a formatted edit field accepts and how it shows a text. Portable: no
// Windows header. Two kinds share one base, so that an edit field can hold either:
//
// QarvoPictureFormat: a string picture, read from left to right.
//     9        a digit position (0 to 9)
//     A        a letter position (a letter of the standard classification)
//     X        a position for any character
//     '...'    a quoted literal: the characters between the quotes stand for themselves; two
//              quotes inside it stand for one quote
//     [...]    an optional part: its positions are all left empty or filled like the others;
//              optional parts do not nest and hold at least one position
//     anything else stands for itself, as if it were quoted.
//   An entered text is read against the picture: a literal of the picture may be typed or left
//   out; each position takes the next character when it fits, and the first position left empty
//   ends the reading. An optional part whose first position is left empty is absent.
//   A picture with an unclosed quote or bracket, a nested or empty optional part, a "]" without
//   its "[", or no position at all is bad: nothing fits it and texts are shown unchanged.
//
// QarvoNumberFormat: a numeric picture.
//     leading part, before the first "#", "0" or "[":
//       "$" and " "   shown as they stand, in their place
//       "-"           the place of the sign; negative numbers are allowed
//       "+"           the place of the sign; positive numbers show "+" too
//       "F"           the shown text is right-aligned to the picture's width
//       "R1" "R2" "R3"  rounding of surplus decimals: to nearest with halves away from zero
//                     (the default), toward zero, away from zero
//       "L" c / "T" c a character c shown before / after the number; c is not a digit 1 to
//                     9 and the picture does not end before it. An "L" directly followed by
//                     "T" (or a "T" by "L") adds no character: the second letter starts its own
//                     pair
//     digit part:
//       "#"           a digit position; leading zeros of the integer part are not shown
//       "0"           a digit position that always shows its digit; an integer part of zero
//                     shows one "0" all the same
//       ","           a thousands separator, shown when a digit stands left of it
//       "."           the decimal point (once); positions after it are decimals; the decimals
//                     of "#" positions lose their trailing zeros
//       "[!n]"        n digit positions that always show (n is 0 to 9)
//       "[a-b]"       b digit positions of which the last a always show (digits a <= b)
//   A number is read from the text leaving out the picture's shown characters, separators and
//   blanks: an optional sign, digits, an optional point and decimals. A number with more integer
//   digits than the picture has positions, or negative without a sign place, does not fit.
//   checkNumberPicture tells whether a picture follows this grammar.
//
// Flags of both kinds (the edit field's style bits):
//     FLD_NOTREQUIRED  an empty text fits
//     FLD_COMPLETE     a string text fits only with every position of its parts filled
//     FLD_STRIPLIT     value() gives the text without the picture's literals (for numbers:
//                      only the sign, the digits and the point)
//     FLD_SHOWGUIDES   shownText() shows the empty positions of a string picture as "_"
#pragma once

#include <string>
#include <vector>

#include "qarvo/controls/qarvo_text_format.h"
#include "qarvo/core/qarvo_api.h"

enum QarvoFormatFlags : unsigned {
    FLD_NOTREQUIRED = 0x100,
    FLD_STRIPLIT = 0x40000,
    FLD_COMPLETE = 0x80000,
    FLD_SHOWGUIDES = 0x200000,
};

// The edit field reads a format through QarvoTextFormat (format and fits); the texts of the
// operations below are the same, as standard strings.
class QARVO_API QarvoFormat : public QarvoTextFormat {
public:
    QarvoFormat(unsigned flags, const char* picture);
    ~QarvoFormat() override;

    QarvoString format(const char* text) const override;
    bool fits(const char* text) const override;

    unsigned flags() const { return flags_; }
    const std::string& picture() const { return picture_; }
    // Whether the picture could be read.
    virtual bool isValid() const = 0;
    // The text as the field shows it.
    virtual std::string shownText(const std::string& text) const = 0;
    // Whether the text is acceptable as the field's value.
    virtual bool fitsText(const std::string& text) const = 0;
    // The text without the picture's literals.
    virtual std::string stripLiterals(const std::string& text) const = 0;
    // What the field stores of the text it holds: the text as shown without guides, or
    // without literals under FLD_STRIPLIT.
    virtual std::string value(const std::string& text) const = 0;

protected:
    bool emptyFits() const { return (flags_ & FLD_NOTREQUIRED) != 0; }

private:
    unsigned flags_;
    std::string picture_;
};

class QARVO_API QarvoPictureFormat : public QarvoFormat {
public:
    QarvoPictureFormat(unsigned flags, const char* picture);

    bool isValid() const override { return valid_; }
    std::string shownText(const std::string& text) const override;
    bool fitsText(const std::string& text) const override;
    std::string stripLiterals(const std::string& text) const override;
    std::string value(const std::string& text) const override;

    // One element of the picture: a position of a class, or a literal character.
    enum Kind { digit, letter, anyCharacter, literal };
    struct Element {
        Kind kind;
        char character;  // the literal's character
        int group;       // the optional part it belongs to, or -1
    };

private:
    // Reads the text against the picture: which character each element took ('\0' for none)
    // and how many characters of the text were read.
    struct Reading {
        std::vector<char> taken;
        std::vector<bool> absent;  // element of an optional part that was left out
        size_t consumed = 0;
    };
    Reading read(const std::string& text) const;
    bool parse(const std::string& picture);
    std::string render(const std::string& text, bool guides) const;

    std::vector<Element> elements_;
    bool valid_ = false;
};

class QARVO_API QarvoNumberFormat : public QarvoFormat {
public:
    // The third argument is the callers' and has no meaning for the format; they pass 0.
    QarvoNumberFormat(unsigned flags, const char* picture, int reserved = 0);

    bool isValid() const override { return valid_; }
    std::string shownText(const std::string& text) const override;
    bool fitsText(const std::string& text) const override;
    std::string stripLiterals(const std::string& text) const override;
    std::string value(const std::string& text) const override;

    // The grammar of numeric pictures (see above).
    static bool isValidPicture(const char* picture);

    // A number read from a text: its sign and its digits before and after the point.
    struct Number {
        bool negative = false;
        std::string integer;   // no leading zeros; empty for zero
        std::string decimals;  // as typed
    };
    // False when the text holds no number of this picture's form.
    bool readNumber(const std::string& text, Number& number) const;

private:
    bool parse(const std::string& picture);
    // The number rounded to the picture's decimals; false when it does not fit.
    bool place(Number& number) const;
    std::string render(const Number& number) const;
    int width() const;

    std::string slots_;   // the digit part: '#', '0', ',' and '.'
    std::string prefix_;  // "$", blanks and the sign place (kSignPlace), in their order
    std::string before_;  // the L characters
    std::string after_;   // the T characters
    bool hasSign_ = false;
    bool plusShown_ = false;
    bool rightAligned_ = false;
    int rounding_ = 1;
    int integerPositions_ = 0;
    int decimalPositions_ = 0;
    bool valid_ = false;
};

// Whether a picture is acceptable for a field of the format type: the string field "qStringEdit"
// (compared byte for byte) takes any picture that is not empty, every other type a numeric
// picture.
QARVO_API bool checkNumberPicture(const char* formatType, const char* picture);
