/*
 * Turns typed number text into the form a numeric picture asks for, and tells whether such text
 * fits. The constructor has parse run the grammar of readNumberPicture, which splits the picture
 * into literals, flags and a string of digit slots; the verdict stays in valid_. shownText and
 * fitsText then send the text through readNumber, which yields a sign and two digit strings, and
 * place, which rounds them and tests them against the positions. render comes last and relies on
 * the digit counts that place has settled. Numbers stay digit strings throughout, so no binary
 * floating point enters the rounding.
 */
#include <cstring>

#include "qarvo/format/qarvo_format.h"

namespace {

// Stands for the place of the sign in the leading part.
constexpr char kSignPlace = '\x01';

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isNonZeroDigit(char c) {
    return c >= '1' && c <= '9';
}

// What a numeric picture holds, read by the one grammar that both the check and the format use.
struct NumberPicture {
    std::string prefix;
    std::string before;
    std::string after;
    std::string slots;
    bool hasSign = false;
    bool plusShown = false;
    bool rightAligned = false;
    int rounding = 1;
};

// An "L" or "T" at p: answers the characters read (0 rejects). The character it stands for is
// appended to shown, unless the letter is directly followed by its partner letter.
size_t readEdgeCharacter(const char* p, char partner, std::string& shown) {
    const char next = p[1];
    // In "LT" the L stands for no character and counts as one read, which leaves the T to the
    // caller's next round; "LT5" is rejected.
    if (next == partner)
        return isNonZeroDigit(p[2]) ? 0 : 1;
    if (next == '\0' || isNonZeroDigit(next))
        return 0;
    shown += next;
    return 2;
}

// An empty picture fails in the first loop, whose default case also meets the terminator. On
// false, out may be partly filled, so its content counts only after true.
bool readNumberPicture(const char* picture, NumberPicture& out) {
    if (!picture)
        return false;
    const char* p = picture;
    // The leading part, up to the first digit position.
    while (*p != '#' && *p != '[' && *p != '0') {
        size_t used = 0;
        switch (*p) {
        case ' ':
        case '$':
            out.prefix += *p;
            used = 1;
            break;
        case '+':
        case '-':
            // A second sign adds no second place: "+-#" and "-+#" both give one place with
            // plusShown set.
            if (!out.hasSign)
                out.prefix += kSignPlace;
            out.hasSign = true;
            out.plusShown = out.plusShown || *p == '+';
            used = 1;
            break;
        case 'F':
            out.rightAligned = true;
            used = 1;
            break;
        case 'R':
            // A terminator after R is below '1' and so is rejected here, before p could move two
            // characters past it.
            if (p[1] < '1' || p[1] > '3')
                return false;
            out.rounding = p[1] - '0';
            used = 2;
            break;
        case 'L':
            used = readEdgeCharacter(p, 'T', out.before);
            break;
        case 'T':
            used = readEdgeCharacter(p, 'L', out.after);
            break;
        default:  // any other character, and the end of the text
            return false;
        }
        if (used == 0)
            return false;
        p += used;
    }
    // The digit part.
    while (*p) {
        switch (*p) {
        case '#':
        case '0':
        case ',':
        case '.':
            out.slots += *p++;
            continue;
        case '[':
            break;
        default:
            return false;
        }
        // "[!n]": n positions that always show. The closing character is not examined, but the
        // picture must reach it.
        if (p[1] == '!' && isDigit(p[2])) {
            // Without this test "[!3" would move p by four, beyond the terminator, and the loop
            // would read outside the text.
            if (p[3] == '\0')
                return false;
            out.slots.append(static_cast<size_t>(p[2] - '0'), '0');
            p += 4;
            continue;
        }
        // "[a-b]": b positions, the last a of which always show.
        if (isDigit(p[1]) && p[2] != '\0' && isDigit(p[3]) && p[3] >= p[1]) {
            if (p[4] == '\0')
                return false;
            const int shown = p[1] - '0';
            const int all = p[3] - '0';
            // "[1-3]" gives shown 1 and all 3, hence "##0". The condition p[3] >= p[1] keeps the
            // difference from being negative when it is cast to size_t.
            out.slots.append(static_cast<size_t>(all - shown), '#');
            out.slots.append(static_cast<size_t>(shown), '0');
            p += 5;
            continue;
        }
        return false;
    }
    return true;
}

// Adds one unit at the last digit of digits; answers whether a carry ran out of the front.
bool incrementDigits(std::string& digits) {
    // The index is tested before it is lowered, so the unsigned i does not wrap. "199" becomes
    // "200" without a carry; "99" becomes "00" and answers true, as does an empty string.
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

// Zero comes back as an empty string, so the size of an integer part is its count of significant
// digits.
std::string withoutLeadingZeros(const std::string& digits) {
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

}  // namespace

bool QarvoNumberFormat::isValidPicture(const char* picture) {
    NumberPicture unused;
    return readNumberPicture(picture, unused);
}

// For "qStringEdit" any non-empty picture passes; other types, a null type included, go through
// the number grammar.
bool checkNumberPicture(const char* formatType, const char* picture) {
    if (formatType && std::strcmp(formatType, "qStringEdit") == 0)
        return picture && *picture;
    return QarvoNumberFormat::isValidPicture(picture);
}

QarvoNumberFormat::QarvoNumberFormat(unsigned flags, const char* picture, int)
    : QarvoFormat(flags, picture) {
    valid_ = parse(this->picture());
}

bool QarvoNumberFormat::parse(const std::string& picture) {
    NumberPicture read;
    if (!readNumberPicture(picture.c_str(), read))
        return false;
    prefix_ = read.prefix;
    before_ = read.before;
    after_ = read.after;
    slots_ = read.slots;
    hasSign_ = read.hasSign;
    plusShown_ = read.plusShown;
    rightAligned_ = read.rightAligned;
    rounding_ = read.rounding;
    bool point = false;
    std::string slots;
    for (char c : slots_) {
        // A dropped point must not reach slots_, because render takes one decimal digit for each
        // slot after the point other than a comma. "#.#.#" is kept as "#.##" with two decimal
        // positions.
        if (c == '.') {
            if (point)
                continue;  // the grammar allows a second point; only the first counts
            point = true;
        } else if (c == '#' || c == '0') {
            (point ? decimalPositions_ : integerPositions_)++;
        }
        slots += c;
    }
    slots_ = slots;
    // The grammar accepts "[!0]", which adds no slot, so the positions are counted here as well.
    return integerPositions_ + decimalPositions_ > 0;
}

// Grouping, currency and edge characters are skipped wherever they stand: "$ -1,234.50" gives
// negative, "1234" and "50". Digits, signs and points are tested first, so they count even if they
// are also edge characters.
bool QarvoNumberFormat::readNumber(const std::string& text, Number& number) const {
    number = Number();
    std::string plain;
    for (char c : text) {
        if (isDigit(c) || c == '-' || c == '+' || c == '.')
            plain += c;
        else if (c == ' ' || c == ',' || c == '$' || before_.find(c) != std::string::npos ||
                 after_.find(c) != std::string::npos)
            continue;
        else
            return false;
    }
    size_t i = 0;
    if (i < plain.size() && (plain[i] == '-' || plain[i] == '+'))
        number.negative = plain[i++] == '-';
    std::string integer;
    while (i < plain.size() && isDigit(plain[i]))
        integer += plain[i++];
    if (i < plain.size() && plain[i] == '.') {
        ++i;
        while (i < plain.size() && isDigit(plain[i]))
            number.decimals += plain[i++];
    }
    // Leftover characters mean a misplaced sign or a second point, as in "1-2". "5." and ".5"
    // pass, but a lone "." has no digit and fails.
    if (i != plain.size() || (integer.empty() && number.decimals.empty()))
        return false;
    number.integer = withoutLeadingZeros(integer);
    return true;
}

// Rounds the magnitude, then checks the fit. Mode 1 goes up from a first cut digit of 5, mode 3 on
// any non-zero cut digit, and mode 2 just cuts. The number may already be changed when the answer
// is false.
bool QarvoNumberFormat::place(Number& number) const {
    const size_t keep = static_cast<size_t>(decimalPositions_);
    if (number.decimals.size() > keep) {
        const std::string cut = number.decimals.substr(keep);
        number.decimals.resize(keep);
        bool up = false;
        if (rounding_ == 1)
            up = cut[0] >= '5';
        else if (rounding_ == 3)
            up = cut.find_first_not_of('0') != std::string::npos;
        if (up) {
            // Both parts are joined so that a carry crosses the point: 9.99 with one decimal makes
            // "99", then "00" with a carry, then "100", which splits into "10" and "0".
            std::string digits = number.integer + number.decimals;
            if (incrementDigits(digits))
                digits.insert(digits.begin(), '1');
            number.integer = withoutLeadingZeros(digits.substr(0, digits.size() - keep));
            number.decimals = digits.substr(digits.size() - keep);
        }
    }
    // Short decimals are padded to exactly one digit per decimal position, which render indexes
    // without a check.
    number.decimals.resize(keep, '0');
    // This must come before the sign test: with two decimals and mode 1, "-0.004" rounds to zero
    // and then fits a picture that has no sign place.
    if (number.integer.empty() && number.decimals.find_first_not_of('0') == std::string::npos)
        number.negative = false;  // no negative zero
    if (number.negative && !hasSign_)
        return false;
    return number.integer.size() <= static_cast<size_t>(integerPositions_);
}

// Needs a number that place accepted; a longer integer part would make the padding count below
// wrap around.
std::string QarvoNumberFormat::render(const Number& number) const {
    std::string digitsShown;
    // The integer part: leading zeros of "#" positions are left out.
    const std::string padded =
        std::string(integerPositions_ - number.integer.size(), '0') + number.integer;
    size_t at = 0;
    bool started = false;
    size_t slot = 0;
    for (; slot < slots_.size() && slots_[slot] != '.'; ++slot) {
        const char kind = slots_[slot];
        // A comma shows only after a digit: with "#,##0", 12 is padded to "0012" and shows as
        // "12", while 1234 shows as "1,234".
        if (kind == ',') {
            if (started)
                digitsShown += ',';
            continue;
        }
        const char digit = padded[at++];
        if (started || digit != '0' || kind == '0') {
            started = true;
            digitsShown += digit;
        }
    }
    // A zero over "#" positions, or a picture without integer positions, still gets one 0 before
    // the point.
    if (!started)
        digitsShown += '0';
    // The decimals: trailing zeros of "#" positions are left out, and the point with them.
    if (slot < slots_.size()) {
        std::string decimals;
        std::string kinds;
        size_t d = 0;
        for (++slot; slot < slots_.size(); ++slot) {
            const char kind = slots_[slot];
            if (kind == ',') {
                if (d > 0)
                    decimals += ',', kinds += ',';
                continue;
            }
            decimals += number.decimals[d++];
            kinds += kind;
        }
        // The two strings shrink together so that each character keeps its slot kind. With "0##",
        // the decimals "500" become "5"; a "0" slot stops the trimming.
        while (!decimals.empty() &&
               (kinds.back() == ',' || (kinds.back() == '#' && decimals.back() == '0'))) {
            decimals.pop_back();
            kinds.pop_back();
        }
        if (!decimals.empty())
            digitsShown += '.' + decimals;
    }
    std::string shown = before_;
    for (char c : prefix_) {
        if (c != kSignPlace)
            shown += c;
        else if (number.negative)
            shown += '-';
        else if (plusShown_)
            shown += '+';
    }
    shown += digitsShown + after_;
    const size_t wide = static_cast<size_t>(width());
    // The size test also keeps the unsigned subtraction from wrapping. "F#,##0" is five wide, so
    // 12 gets three spaces in front.
    if (rightAligned_ && shown.size() < wide)
        shown.insert(0, wide - shown.size(), ' ');
    return shown;
}

// Counts one column for each slot, comma, point and literal, and one for the sign place even when
// no sign is shown.
int QarvoNumberFormat::width() const {
    return static_cast<int>(before_.size() + prefix_.size() + slots_.size() + after_.size());
}

// Text that cannot be read or placed comes back unchanged, so nothing typed is lost.
std::string QarvoNumberFormat::shownText(const std::string& text) const {
    Number number;
    if (!valid_ || !readNumber(text, number) || !place(number))
        return text;
    return render(number);
}

bool QarvoNumberFormat::fitsText(const std::string& text) const {
    if (!valid_)
        return false;
    // Blank text has no digits and readNumber would reject it, so emptyFits decides instead.
    if (text.find_first_not_of(' ') == std::string::npos)
        return emptyFits();
    Number number;
    return readNumber(text, number) && place(number);
}

std::string QarvoNumberFormat::stripLiterals(const std::string& text) const {
    std::string plain;
    for (char c : text) {
        if (isDigit(c) || c == '-' || c == '.')
            plain += c;
    }
    return plain;
}

// Stripping works on the text as typed, without rounding: "$1.239" gives "1.239", where shownText
// with two decimals and mode 1 would round to 1.24.
std::string QarvoNumberFormat::value(const std::string& text) const {
    return (flags() & FLD_STRIPLIT) ? stripLiterals(text) : shownText(text);
}
