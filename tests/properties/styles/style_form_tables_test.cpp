// The form tables themselves: every dialog present once, every written item backed by a control,
// radio tests that can all be reached, and OK a fixed point: a second OK changes nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "properties/styles/style_form.h"

namespace {

// Walks the forms that styleForms() returns and checks the rules that reading and writing a style
// text depend on. The first three tests look only at table data: ids, control ranges, write order
// and test names. The round-trip test then sends each form through readStyleForm and
// writeStyleForm twice with the same facts. The last two call defaultStyleForm and keptStyleTokens
// directly. No state is shared between the tests, so their order does not matter.
TEST(StyleFormTables, HoldTheNineteenDialogsWithDefaultsOnlyWhereTheyHaveTheButton) {
    const std::set<int> expected = {503, 511, 512, 513, 514, 516, 517, 518, 519, 520,
                                    521, 522, 554, 562, 563, 564, 565, 566, 567};
    const std::set<int> withDefaults = {562, 563, 564, 565, 566, 567};
    std::set<int> seen;
    for (const StyleForm& form : styleForms()) {
        EXPECT_TRUE(seen.insert(form.resourceId).second) << form.resourceId;
        EXPECT_EQ(form.hasDefaults, withDefaults.count(form.resourceId) == 1) << form.resourceId;
        // The lookup is compared by address, so it must hand back the table's own entry. A copy
        // with equal contents would fail here.
        EXPECT_EQ(findStyleForm(form.resourceId), &form);
    }
    EXPECT_EQ(seen, expected);
    // 515 lies in the gap between 514 and 516: an unknown id must give null, not a neighbouring
    // form.
    EXPECT_EQ(findStyleForm(515), nullptr);
}

TEST(StyleFormTables, EveryItemNamesAControlAndEveryControlIsWritten) {
    for (const StyleForm& form : styleForms()) {
        if (form.kind == StyleFormKind::Window)
            continue;
        std::set<int> checks, radios, written;
        for (const StyleCheck& check : form.checks) {
            EXPECT_TRUE(checks.insert(check.id).second) << form.resourceId << " " << check.id;
        }
        for (const StyleRadio& radio : form.radios) {
            radios.insert(radio.firstId);
            std::set<int> ids;
            // Both ends belong to the group. If lastId were below firstId, the set would stay
            // empty and the fallback and default checks would fail.
            for (int id = radio.firstId; id <= radio.lastId; ++id)
                ids.insert(id);
            EXPECT_EQ(ids.count(radio.fallbackId), 1u) << form.resourceId;
            EXPECT_EQ(ids.count(radio.defaultId), 1u) << form.resourceId;
            for (const StyleTest& test : radio.tests)
                EXPECT_EQ(ids.count(test.id), 1u) << test.name;
            for (const StyleChoice& choice : radio.writes)
                EXPECT_EQ(ids.count(choice.id), 1u);
        }
        for (const StyleItem& item : form.order) {
            if (item.kind == StyleItemKind::Check) {
                EXPECT_EQ(checks.count(item.id), 1u) << form.resourceId << " " << item.id;
                EXPECT_TRUE(written.insert(item.id).second) << form.resourceId << " " << item.id;
            } else if (item.kind == StyleItemKind::Radio) {
                EXPECT_EQ(radios.count(item.id), 1u) << form.resourceId << " " << item.id;
                // Radio groups go in negated, so a check and a group with the same number count as
                // two entries instead of looking like a duplicate.
                EXPECT_TRUE(written.insert(-item.id).second) << form.resourceId << " " << item.id;
            }
        }
        // Each written item was found to be a control and none came twice, so equal sizes mean no
        // control was left out of the order.
        EXPECT_EQ(written.size(), checks.size() + radios.size()) << form.resourceId;
    }
}

TEST(StyleFormTables, NoRadioTestIsHiddenByAnEarlierShorterName) {
    for (const StyleForm& form : styleForms()) {
        for (const StyleRadio& radio : form.radios) {
            for (size_t earlier = 0; earlier < radio.tests.size(); ++earlier) {
                for (size_t later = earlier + 1; later < radio.tests.size(); ++later) {
                    std::string longer = radio.tests[later].name;
                    // The earlier name may not occur anywhere in the later one, and two equal
                    // names fail too. "WS_CHILD" before "WS_CHILDX" would be reported; the reverse
                    // order would pass.
                    EXPECT_EQ(longer.find(radio.tests[earlier].name), std::string::npos)
                        << form.resourceId << ": " << longer;
                }
            }
        }
    }
}

TEST(StyleFormTables, ASecondOkWithoutChangeWritesTheSameText) {
    const char* texts[] = {"",
                           "WS_CHILD|WS_VISIBLE|WS_TABSTOP|WS_GROUP|WS_DISABLED|WS_BORDER",
                           "WS_CHILD|WS_CLIPSIBLINGS|0x10|ws_visible",
                           "qSTDFRAME|WS_HSCROLL|WS_VSCROLL",
                           "WS_POPUP|WS_THICKFRAME|WS_CAPTION",
                           "SS_RIGHT|SS_GRAYRECT|SBS_VERT|QTXT3D_RAISEDHEAVY|QBB_OFFDEP|QBB_TOP",
                           "LBS_STANDARD|CBS_SIMPLE|ES_CENTER|QPNL3D_GRAY|0x1818|QGRP3D_INSET"};
    for (const StyleForm& form : styleForms()) {
        for (const char* isA : {"Window", "Dialog", "StaticRect", "VScrollBar"}) {
            for (const char* text : texts) {
                StyleObjectFacts facts{isA, "qEditBox", "qEditBox"};
                StyleFormResult first =
                    writeStyleForm(form, readStyleForm(form, text, facts), text, facts);
                // The first pass may rewrite the text, so it is its output, not the original, that
                // has to survive a second pass unchanged.
                StyleFormResult second = writeStyleForm(
                    form, readStyleForm(form, first.style, facts), first.style, facts);
                EXPECT_EQ(second.style, first.style)
                    << form.resourceId << " " << isA << " " << text;
                EXPECT_EQ(second.longStyle, first.longStyle) << form.resourceId;
            }
        }
    }
}

TEST(StyleFormTables, DefaultsChangeNothingInDialogsWithoutTheButton) {
    // 554 is in the table but not among the forms with a defaults button.
    const StyleForm& pane = *findStyleForm(554);
    StyleFormState state = readStyleForm(pane, "WS_BORDER", {});
    StyleFormState after = defaultStyleForm(pane, state);
    EXPECT_EQ(after.checked, state.checked);
}

TEST(StyleFormTables, KeptTokensAreThoseOfNoOwnNameInTheirOrder) {
    // Own names match as whole tokens and without regard to case: "ws_child" is dropped,
    // "WS_CHILDX" stays. Kept tokens are trimmed, so " C " comes back as "C", repeats are not
    // merged, and empty parts between bars give nothing.
    const struct {
        const char* text;
        std::vector<std::string> kept;
    } cases[] = {{"", {}},
                 {"|||", {}},
                 {"A|ws_child|B| C |a", {"A", "B", "C", "a"}},
                 {"WS_CHILD|WS_CHILDX", {"WS_CHILDX"}},
                 {"0x10|WS_VISIBLE|0x10", {"0x10", "0x10"}}};
    for (const auto& c : cases) {
        EXPECT_EQ(keptStyleTokens(c.text, {"WS_CHILD", "WS_VISIBLE"}), c.kept) << c.text;
    }
}

}  // namespace
