/*
 * Lays text over a character picture made of digit, letter and any-character positions, literals
 * and optional bracketed groups. parse turns the picture into the flat list elements_, where each
 * element carries the number of its group, or -1 outside one. read walks that list once against a
 * text and records what each element took, which groups were left out and how much text was used.
 * Showing, checking and stripping are all built on that record, so they agree on how a text is
 * read.
 */
#include <cctype>

#include "qarvo/format/qarvo_format.h"

QarvoPictureFormat::QarvoPictureFormat(unsigned flags, const char* picture)
    : QarvoFormat(flags, picture) {
    valid_ = parse(this->picture());
}

bool QarvoPictureFormat::parse(const std::string& picture) {
    // Groups are numbered rather than just flagged, so that in "[9][9]" read can tell where the
    // first ends and the second begins.
    int group = -1;
    int groups = 0;
    bool groupHasPosition = false;
    bool anyPosition = false;
    for (size_t i = 0; i < picture.size(); ++i) {
        const char c = picture[i];
        if (c == '\'') {
            // A quoted literal; two quotes inside it stand for one.
            for (++i;; ++i) {
                // A picture that ends inside a quote is rejected. Quoted characters become
                // literals whatever they are, so '9' in quotes is no digit position.
                if (i >= picture.size())
                    return false;
                if (picture[i] == '\'') {
                    if (i + 1 < picture.size() && picture[i + 1] == '\'') {
                        elements_.push_back({literal, '\'', group});
                        ++i;
                        continue;
                    }
                    break;
                }
                elements_.push_back({literal, picture[i], group});
            }
            continue;
        }
        if (c == '[') {
            // Groups do not nest, since an element can hold just one group number.
            if (group >= 0)
                return false;
            group = groups++;
            groupHasPosition = false;
            continue;
        }
        if (c == ']') {
            // A group needs a position because read decides by its first position whether the
            // group is present.
            if (group < 0 || !groupHasPosition)
                return false;
            group = -1;
            continue;
        }
        Kind kind = literal;
        if (c == '9')
            kind = digit;
        else if (c == 'A')
            kind = letter;
        else if (c == 'X')
            kind = anyCharacter;
        if (kind != literal) {
            anyPosition = true;
            groupHasPosition = true;
        }
        // Characters other than 9, A and X stand for themselves, without quotes.
        elements_.push_back({kind, c, group});
    }
    return group < 0 && anyPosition;
}

namespace {

bool positionTakes(QarvoPictureFormat::Kind kind, char c) {
    // The character tests of <cctype> are undefined for negative values, which a plain char above
    // 127 can have.
    const unsigned char u = static_cast<unsigned char>(c);
    switch (kind) {
    case QarvoPictureFormat::digit:
        return std::isdigit(u) != 0;
    case QarvoPictureFormat::letter:
        return std::isalpha(u) != 0;
    case QarvoPictureFormat::anyCharacter:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Literals are optional in the text: under "999-9999" both "555-1234" and "5551234" fill the same
// seven positions. Outside a group, the first position without a fitting character ends the
// reading, and consumed then tells how far it came.
QarvoPictureFormat::Reading QarvoPictureFormat::read(const std::string& text) const {
    const size_t n = elements_.size();
    Reading r;
    r.taken.assign(n, '\0');
    r.absent.assign(n, false);
    size_t i = 0;
    bool stopped = false;
    // Reads one element; a position without a fitting character stops the reading.
    auto step = [&](size_t k, bool& filledPosition) {
        const Element& el = elements_[k];
        if (el.kind == literal) {
            // A literal missing from the text is passed over without stopping; its taken entry
            // stays '\0'.
            if (i < text.size() && text[i] == el.character) {
                r.taken[k] = el.character;
                ++i;
            }
            return;
        }
        if (i < text.size() && positionTakes(el.kind, text[i])) {
            r.taken[k] = text[i++];
            filledPosition = true;
        } else {
            stopped = true;
        }
    };
    for (size_t e = 0; e < n && !stopped;) {
        const int group = elements_[e].group;
        if (group < 0) {
            bool filled = false;
            step(e++, filled);
            continue;
        }
        size_t end = e;
        while (end < n && elements_[end].group == group)
            ++end;
        // Remembered so that literals read at the head of a group can be given back if the group
        // turns out to be absent.
        const size_t start = i;
        bool firstFilled = false;
        bool seenPosition = false;
        for (size_t k = e; k < end && !stopped; ++k) {
            bool filled = false;
            step(k, filled);
            if (elements_[k].kind != literal && !seenPosition) {
                seenPosition = true;
                firstFilled = filled;
            }
        }
        // Only the first position decides. With "999[-99]", the text "123-" takes the hyphen,
        // finds no digit and goes back to 3 characters consumed, so fitsText rejects it. A group
        // whose first position is filled but a later one is not stays present and ends the
        // reading.
        if (!firstFilled) {
            // Left out as a whole: the reading goes on after it.
            for (size_t k = e; k < end; ++k) {
                r.absent[k] = true;
                r.taken[k] = '\0';
            }
            i = start;
            stopped = false;
        }
        e = end;
    }
    r.consumed = i;
    return r;
}

// Literals come from the picture, whether or not the text had them, and text beyond what read
// consumed is dropped. Under "(999) 999", "555" shows as "(555" without guides and as "(555) ___"
// with them.
std::string QarvoPictureFormat::render(const std::string& text, bool guides) const {
    if (!valid_)
        return text;
    const Reading r = read(text);
    std::string shown;
    size_t last = 0;  // one past the last filled position
    for (size_t k = 0; k < elements_.size(); ++k) {
        if (elements_[k].kind != literal && r.taken[k])
            last = k + 1;
    }
    const size_t end = guides ? elements_.size() : last;
    for (size_t k = 0; k < end; ++k) {
        // Absent groups show neither literals nor guides.
        if (r.absent[k])
            continue;
        const Element& el = elements_[k];
        if (el.kind == literal)
            shown += el.character;
        else
            shown += r.taken[k] ? r.taken[k] : '_';
    }
    return shown;
}

std::string QarvoPictureFormat::shownText(const std::string& text) const {
    return render(text, (flags() & FLD_SHOWGUIDES) != 0);
}

bool QarvoPictureFormat::fitsText(const std::string& text) const {
    if (!valid_)
        return false;
    if (text.empty())
        return emptyFits();
    const Reading r = read(text);
    // Text left over after the reading means a character that fits nowhere, or too many of them.
    if (r.consumed < text.size())
        return false;
    // Partly filled text fits unless this flag is set; even then, positions of absent groups may
    // stay empty.
    if (flags() & FLD_COMPLETE) {
        for (size_t k = 0; k < elements_.size(); ++k) {
            if (elements_[k].kind != literal && !r.absent[k] && !r.taken[k])
                return false;
        }
    }
    return true;
}

// Under "(999) 999" the text "(555) 123" gives "555123". With an invalid picture the text comes
// back as it is.
std::string QarvoPictureFormat::stripLiterals(const std::string& text) const {
    if (!valid_)
        return text;
    const Reading r = read(text);
    std::string positions;
    for (size_t k = 0; k < elements_.size(); ++k) {
        if (elements_[k].kind != literal && r.taken[k])
            positions += r.taken[k];
    }
    return positions;
}

// Guides are turned off here whatever FLD_SHOWGUIDES says, so the '_' placeholders do not get into
// the value.
std::string QarvoPictureFormat::value(const std::string& text) const {
    return (flags() & FLD_STRIPLIT) ? stripLiterals(text) : render(text, false);
}
