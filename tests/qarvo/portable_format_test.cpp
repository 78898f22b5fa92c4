// String and numeric edit pictures: reading pictures, showing texts, what fits, literals stripped.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "qarvo/format/qarvo_format.h"

namespace {

// Whether a text fits a picture under the flags.
struct FitCase {
    unsigned flags;
    const char* picture;
    const char* text;
    bool fits;
};

template <class Format>
void expectFits(const FitCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const FitCase& c = cases[i];
        Format format(c.flags, c.picture);
        EXPECT_EQ(format.fitsText(c.text), c.fits) << c.picture << " / " << c.text;
    }
}

TEST(QarvoPictureFormat, ReadsGoodPicturesAndRefusesBadOnes) {
    struct Case {
        const char* picture;
        bool valid;
    };
    const Case cases[] = {
        {"99'/'99'/'99", true},
        {"'('999') '999'-'9999", true},
        {"AAA-999", true},  // an unquoted "-" stands for itself
        {"99[-9999]", true},
        {"'it''s' X", true},  // a doubled quote inside a literal
        {"", false},
        {"'/'", false},    // no position
        {"99'/", false},   // unclosed quote
        {"99[99", false},  // unclosed optional part
        {"99]", false},
        {"[9[9]]", false},  // nested
        {"9[]", false},     // empty optional part
        {"9['-']", false},  // optional part without a position
    };
    for (const Case& c : cases) {
        QarvoPictureFormat format(0, c.picture);
        EXPECT_EQ(format.isValid(), c.valid) << c.picture;
    }
    // A bad picture fits nothing and leaves texts as they are.
    QarvoPictureFormat bad(FLD_NOTREQUIRED, "99'/");
    EXPECT_FALSE(bad.fitsText(""));
    EXPECT_FALSE(bad.fitsText("12"));
    EXPECT_EQ(bad.shownText("12x"), "12x");
}

TEST(QarvoPictureFormat, ShowsTextsWithLiteralsAndGuides) {
    struct Case {
        unsigned flags;
        const char* picture;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {0, "99'/'99'/'99", "123456", "12/34/56"},
        {0, "99'/'99'/'99", "12/34/56", "12/34/56"},  // typed literals are taken as literals
        {0, "99'/'99'/'99", "12/3", "12/3"},
        {0, "99'/'99'/'99", "123", "12/3"},
        {0, "99'/'99'/'99", "", ""},
        {0, "99'/'99'/'99", "1a23", "1"},  // reading stops at the first misfit
        {FLD_SHOWGUIDES, "99'/'99'/'99", "123", "12/3_/__"},
        {FLD_SHOWGUIDES, "'('999') '999'-'9999", "", "(___) ___-____"},
        {0, "'('999') '999'-'9999", "5551234567", "(555) 123-4567"},
        {0, "AA-99", "ab12", "ab-12"},
        {0, "AA-99", "a112", "a"},  // a digit is no letter
        {0, "XX'.'X", "#!?", "#!.?"},
        {0, "99999[-9999]", "12345", "12345"},  // the optional part left out
        {0, "99999[-9999]", "123456789", "12345-6789"},
        {FLD_SHOWGUIDES, "99999[-9999]", "12345", "12345"},
        {0, "[AA]999", "123", "123"},  // an absent part at the front
        {0, "[AA]999", "ab123", "ab123"},
    };
    for (const Case& c : cases) {
        QarvoPictureFormat format(c.flags, c.picture);
        EXPECT_EQ(format.shownText(c.text), c.shown) << c.picture << " / " << c.text;
    }
}

TEST(QarvoPictureFormat, FitsByTheFlags) {
    const FitCase cases[] = {
        {0, "99'/'99'/'99", "12/34/56", true},
        {0, "99'/'99'/'99", "12", true},  // a partial text fits without FLD_COMPLETE
        {FLD_COMPLETE, "99'/'99'/'99", "12", false},
        {FLD_COMPLETE, "99'/'99'/'99", "123456", true},
        {0, "99'/'99'/'99", "", false},  // empty needs FLD_NOTREQUIRED
        {FLD_NOTREQUIRED, "99'/'99'/'99", "", true},
        {FLD_NOTREQUIRED | FLD_COMPLETE, "99'/'99'/'99", "", true},
        {0, "99'/'99'/'99", "12/34/567", false},  // a character left over
        {0, "99", "1x", false},
        {FLD_COMPLETE, "99999[-9999]", "12345", true},
        {FLD_COMPLETE, "99999[-9999]", "12345-67", false},  // a part begun must be complete
        {FLD_COMPLETE, "99999[-9999]", "12345-6789", true},
        {FLD_COMPLETE, "AAA", "ab1", false},
        {FLD_COMPLETE, "AAA", "abc", true},
    };
    expectFits<QarvoPictureFormat>(cases, std::size(cases));
}

TEST(QarvoPictureFormat, StoresWithOrWithoutLiterals) {
    QarvoPictureFormat kept(FLD_SHOWGUIDES, "'('999') '999'-'9999");
    QarvoPictureFormat stripped(FLD_STRIPLIT, "'('999') '999'-'9999");
    EXPECT_EQ(kept.stripLiterals("(555) 123-4567"), "5551234567");
    EXPECT_EQ(kept.value("5551234"), "(555) 123-4");  // shown form, without the guides
    EXPECT_EQ(stripped.value("(555) 123-4567"), "5551234567");
    EXPECT_EQ(stripped.value("555"), "555");
}

TEST(QarvoNumberFormat, FollowsTheNumericPictureGrammar) {
    struct Case {
        const char* picture;
        bool accepted;
    };
    const Case cases[] = {
        {"$#####.00", true}, {"-##,###", true},
        {"R2###", true},     {"[!5]##", true},
        {"[2-5]", true},     {"-##############.###############", true},
        {" +F$###", true},   {"L*T%###", true},
        {"LT###", true},  // "L" before "T" adds nothing; "T#" is a trailing "#"
        {"TL*###", true},    {"0.00", true},
        {"R4###", false},    {"R", false},
        {"L5#", false},      {"LT5#", false},
        {"TL5#", false},     {"T7#", false},
        {"abc", false},      {"-", false},
        {"", false},         {"$$", false},      // ends before a digit position
        {"L", false},                            // nothing after the letter
        {"##x", false},      {"#[5-2]", false},  // range downwards
        {"#[!x]", false},    {"#[!5", false},    // ends inside the group
        {"#[1-5", false},    {"#[1", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QarvoNumberFormat::isValidPicture(c.picture), c.accepted) << c.picture;
        EXPECT_EQ(checkNumberPicture("qIntEdit", c.picture), c.accepted) << c.picture;
    }
    EXPECT_FALSE(QarvoNumberFormat::isValidPicture(nullptr));
}

TEST(QarvoNumberFormat, StringFieldsTakeAnyPictureButAnEmptyOne) {
    EXPECT_TRUE(checkNumberPicture("qStringEdit", "abc"));
    EXPECT_TRUE(checkNumberPicture("qStringEdit", "99'/'99"));
    EXPECT_FALSE(checkNumberPicture("qStringEdit", ""));
    EXPECT_FALSE(checkNumberPicture("qStringEdit", nullptr));
    // Byte for byte: another case is a numeric type.
    EXPECT_FALSE(checkNumberPicture("qstringedit", "abc"));
    EXPECT_TRUE(checkNumberPicture(nullptr, "###"));
}

TEST(QarvoNumberFormat, ShowsNumbersByThePicture) {
    struct Case {
        const char* picture;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"#####", "42", "42"},
        {"#####", "0042", "42"},
        {"#####", "0", "0"},
        {"00000", "42", "00042"},
        {"-##,###", "-12345", "-12,345"},
        {"-##,###", "12345", "12,345"},
        {"-##,###", "123", "123"},
        {"##,###", "1,2,3", "123"},  // separators are read past
        {"$#####.00", "12", "$12.00"},
        {"$#####.00", "12.5", "$12.50"},
        {"$#####.00", "$12.345", "$12.35"},  // rounded to nearest
        {"$#####.00", "0", "$0.00"},
        {"$##,###.00", "1234.5", "$1,234.50"},
        {"$-###,###,###,###.##", "-1234567.5", "$-1,234,567.5"},  // "#" decimals drop zeros
        {"$-############.##", "7.00", "$7"},
        {"+###", "5", "+5"},
        {"+###", "-5", "-5"},
        {"R2###.#", "1.99", "1.9"},  // toward zero
        {"R3###.#", "1.01", "1.1"},  // away from zero
        {"R3-###.#", "-1.01", "-1.1"},
        {"###.#", "9.96", "10"},   // the carry reaches the integer part
        {"-###.#", "-0.04", "0"},  // no negative zero
        {"L*T%###", "12", "*12%"},
        {"F###", "7", "  7"},
        {"F$-###", "-7", "  $-7"},
        {"[!3]", "7", "007"},
        {"[1-3]", "0", "0"},
        {"[2-4]", "5", "05"},
        {"#,##0", "0", "0"},
        {"-##############.###############", "12345678901234.123456789012345",
         "12345678901234.123456789012345"},  // beyond a double's digits
    };
    for (const Case& c : cases) {
        QarvoNumberFormat format(0, c.picture, 0);
        ASSERT_TRUE(format.isValid()) << c.picture;
        EXPECT_EQ(format.shownText(c.text), c.shown) << c.picture << " / " << c.text;
    }
}

TEST(QarvoNumberFormat, FitsOnlyNumbersThatHavePositions) {
    const FitCase cases[] = {
        {0, "-###", "-12", true},
        {0, "-###", "999", true},
        {0, "-###", "1000", false},  // one integer digit too many
        {0, "###", "-1", false},     // negative without a sign place
        {0, "###", "-0", true},
        {0, "###.#", "999.96", false},  // rounding carries beyond the positions
        {0, "###.#", "999.94", true},
        {0, "-###", "", false},
        {FLD_NOTREQUIRED, "-###", "", true},
        {FLD_NOTREQUIRED, "-###", "   ", true},
        {0, "-###", "12a", false},
        {0, "-###", "1-2", false},
        {0, "-###", ".", false},
        {0, "-###", "--1", false},
        {0, "$#####.00", "$12.50", true},  // its own shown text fits
        {0, "$#####.00", "12.50%", false},
        {0, "T%###", "12%", true},
    };
    expectFits<QarvoNumberFormat>(cases, std::size(cases));
    // A text that does not fit is shown unchanged; a bad picture fits nothing.
    QarvoNumberFormat small(0, "##", 0);
    EXPECT_EQ(small.shownText("123"), "123");
    QarvoNumberFormat bad(FLD_NOTREQUIRED, "abc", 0);
    EXPECT_FALSE(bad.isValid());
    EXPECT_FALSE(bad.fitsText(""));
    EXPECT_EQ(bad.shownText("5"), "5");
}

TEST(QarvoNumberFormat, StoresWithOrWithoutLiterals) {
    QarvoNumberFormat shown(0, "$##,###.00", 0);
    QarvoNumberFormat stripped(FLD_STRIPLIT, "$-##,###.00", 0);
    EXPECT_EQ(shown.value("1234.5"), "$1,234.50");
    EXPECT_EQ(stripped.value("$-1,234.50"), "-1234.50");
    EXPECT_EQ(stripped.stripLiterals("+$ 12"), "12");
}

TEST(QarvoFormat, AnEditFieldReadsBothKindsThroughTheTextFormat) {
    QarvoPictureFormat date(FLD_COMPLETE, "99'/'99'/'99");
    QarvoNumberFormat money(FLD_NOTREQUIRED, "$#####.00", 0);
    const QarvoTextFormat* formats[] = {&date, &money};
    EXPECT_STREQ(formats[0]->format("123456").c_str(), "12/34/56");
    EXPECT_TRUE(formats[0]->fits("12/34/56"));
    EXPECT_FALSE(formats[0]->fits("12"));
    EXPECT_STREQ(formats[1]->format("3.5").c_str(), "$3.50");
    EXPECT_TRUE(formats[1]->fits(""));
    EXPECT_TRUE(formats[1]->fits(nullptr));  // no text is an empty one
}

}  // namespace
