// The leaf-file check on small broken files: each mistake found once, on its line, with what
// the reader makes of it; clean files and the harmless default angle range give nothing.
#include "LeafFileCheck.h"

#include "LeafDocument.h"
#include "LeafFile.h"
#include "Xml.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Both texts are matched as parts of the full message, so the wording around them may change
// without breaking the table. The line must match exactly.
struct Expected {
    int line;
    const char* what;    // part of the warning
    const char* instead; // part of what is used instead
};

// The warnings must be listed in the order the check reports them, and their number must match as
// well; an empty list states that the file is clean.
struct CheckCase {
    const char* name;
    std::vector<std::string> stems; // the stem elements, their lines from line 3 on
    std::vector<Expected> warnings;
};

// Found by googletest through argument-dependent lookup; without it a failing case would be
// printed as raw bytes instead of its name.
void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.name;
}

std::string LeafText(const std::vector<std::string>& stems) {
    std::string text = "<leaf>\n<stems>\n";
    for (const std::string& stem : stems)
        text += stem + "\n";
    return text + "</stems>\n</leaf>\n";
}

const char* kShapeFirstPointOnly = "<shape type=\"bezier\" segments=\"0\">\n"
                                   "<firstpoint x=\"0\" y=\"0\" />\n"
                                   "</shape>";

class LeafFileCheckTable : public testing::TestWithParam<CheckCase> {};

TEST_P(LeafFileCheckTable, FindsEachMistakeOnItsLine) {
    const CheckCase& c = GetParam();
    std::string text = LeafText(c.stems);
    xml::ParseResult parsed = xml::ParseString(text);
    // The broken files must still be well-formed XML: the mistakes lie in names and values, and a
    // parse error would leave nothing sensible to check.
    ASSERT_EQ(parsed.error, 0) << text;
    std::vector<LeafFileWarning> found = CheckLeafFile(parsed.element);
    // An assertion, because the loop indexes both lists with one counter. On a wrong count it
    // prints the file and the first warning found, if there is one.
    ASSERT_EQ(found.size(), c.warnings.size()) << text << (found.empty() ? "" : found[0].what);
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].line, c.warnings[i].line) << found[i].what;
        EXPECT_NE(found[i].what.find(c.warnings[i].what), std::string::npos) << found[i].what;
        EXPECT_NE(found[i].instead.find(c.warnings[i].instead), std::string::npos)
            << found[i].what << "; " << found[i].instead;
    }
}

// A number is expected to be read up to the first character that does not fit: "0,30" gives 0.00,
// "1,5" and "1..2" give 1.00, and "2.5" as a whole number gives 2. Angles are in radians with
// degrees in brackets, so 7 becomes 401. The case with a stem outside the list closes the list
// early and opens it again, so that the closing tags added by LeafText still balance.
INSTANTIATE_TEST_SUITE_P(
    Table, LeafFileCheckTable,
    testing::Values(
        CheckCase{"clean",
                  {"<stem><id>0</id><name>Stem</name><MaxLength> 0.25 </MaxLength>"
                   "<distribution>+2</distribution><hasblade>1</hasblade>"
                   "<substems><substem>1</substem></substems></stem>",
                   "<stem><id>1</id><rlaangle>0.1</rlaangle><marginrepeat>-3e1</marginrepeat>"
                   "</stem>"},
                  {}},
        CheckCase{"misspelled_element",
                  {"<stem><id>0</id>\n<maxlenght>0.3</maxlenght></stem>"},
                  {{4, "unknown element <maxlenght> in <stem>", "ignored"}}},
        CheckCase{"stem_outside_stems",
                  {"</stems><stem><id>4</id></stem><stems>"},
                  {{3, "unknown element <stem> in <leaf>", "ignored"}}},
        CheckCase{"word_for_a_float",
                  {"<stem><maxlength>abc</maxlength></stem>"},
                  {{3, "<maxlength> \"abc\" is not a number", "read as 0.00"}}},
        CheckCase{"decimal_comma",
                  {"<stem>\n<veinlength>0,30</veinlength></stem>"},
                  {{4, "<veinlength> \"0,30\" is not a number", "read as 0.00"}}},
        CheckCase{"fraction_for_an_integer",
                  {"<stem><distribution>2.5</distribution></stem>"},
                  {{3, "<distribution> \"2.5\" is not a whole number", "read as 2"}}},
        CheckCase{"word_for_a_boolean",
                  {"<stem><hasblade>yes</hasblade></stem>"},
                  {{3, "<hasblade> \"yes\" is not a whole number", "read as 0"}}},
        CheckCase{"group_member_and_flat_key",
                  {"<stem><lengthrandomize>\n<rla>x</rla></lengthrandomize>\n"
                   "<rlbhspacing>1..2</rlbhspacing></stem>"},
                  {{4, "<rla> \"x\"", "read as 0.00"}, {5, "<rlbhspacing> \"1..2\"", "1.00"}}},
        CheckCase{"point_attribute",
                  {"<stem><curvature><firstpoint x=\"0\" y=\"64\" />\n<segment>\n"
                   "<controlpoint id=\"1\" x=\"90\" y=\"80\" />\n"
                   "<controlpoint id=\"2\" x=\"190\" y=\"96\" />\n"
                   "<endpoint x=\"1,5\" y=\"90\" randy=\"\" /></segment></curvature></stem>"},
                  {{7, "x=\"1,5\" of <endpoint> is not a number", "read as 1.00"},
                   {7, "randy=\"\" of <endpoint>", "read as 0.00"}}},
        CheckCase{"unknown_element_in_a_curve",
                  {"<stem><power><firstpoint x=\"0\" y=\"0\" />\n<segment><controlpt />"
                   "<endpoint x=\"512\" y=\"0\" /></segment></power></stem>"},
                  {{4, "unknown element <controlpt> in <segment>", "ignored"}}},
        CheckCase{"substem_naming_no_level",
                  {"<stem><id>0</id><substems>\n<substem>7</substem></substems></stem>"},
                  {{4, "<substem> 7 names no level", "dropped"}}},
        CheckCase{"substem_zero_ends_the_list",
                  {"<stem><id>1</id><substems><substem>3</substem>\n<substem>0</substem>"
                   "<substem>5</substem></substems></stem>",
                   "<stem><id>3</id></stem>"},
                  {{4, "<substem> 0 ends the list", "the 1 after it are dropped"}}},
        CheckCase{"unreachable_level",
                  {"<stem><id>0</id></stem>", "<stem><id>2</id><name>Orphan</name></stem>"},
                  {{4, "level 2 \"Orphan\" is not reachable from the root", "never grown"}}},
        CheckCase{"curve_of_one_point",
                  {"<stem>", kShapeFirstPointOnly, "</stem>"},
                  {{4, "curve <shape> has only its first point", "used as a single point"}}},
        CheckCase{"curve_without_points",
                  {"<stem>\n<thickness type=\"bezier\" segments=\"0\"></thickness></stem>"},
                  {{4, "curve <thickness> has no points", "used as an empty curve"}}},
        CheckCase{"default_angle_range_in_use",
                  {"<stem><anglerandomize>\n<rlbc>0.5</rlbc></anglerandomize></stem>"},
                  {{3, "range -572.96 to 1145.92 (-32828 to 65656 degrees) with chance 0.50",
                    "used as given"}}},
        CheckCase{"flat_angle_chance",
                  {"<stem><rlbcangle>0.2</rlbcangle></stem>"},
                  {{3, "<anglerandomize> range", "used as given"}}},
        CheckCase{"narrow_angle_range_in_use",
                  {"<stem><anglerandomize><rlbc>1</rlbc><rlbl>-0.5</rlbl><rlbh>0.5</rlbh>"
                   "</anglerandomize></stem>"},
                  {}},
        CheckCase{"wide_common_angle_range",
                  {"<stem><anglerandomize><rla>7</rla></anglerandomize></stem>"},
                  {{3, "common range +-7.00 (401 degrees)", "used as given"}}}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// Ties the check to the writer: an element that DocumentText writes but the check does not know
// would be reported here.
TEST(LeafFileCheck, ShippedFormOfADocumentIsClean) {
    LeafDocument document;
    StemLevel* leaflet = document.CreateLevel();
    leaflet->name = "Leaflet";
    // The second level has to be linked to the root; left alone it would be reported as not
    // reachable.
    document.root->AddSubLevel(leaflet);
    xml::ParseResult parsed = xml::ParseString(DocumentText(document));
    ASSERT_EQ(parsed.error, 0);
    // Each warning becomes a failure of its own, so all of them are shown at once instead of just
    // a wrong count.
    for (const LeafFileWarning& w : CheckLeafFile(parsed.element))
        ADD_FAILURE() << w.line << ": " << w.what << "; " << w.instead;
}

} // namespace
