// Compares the XML reader with the plain reference reader on generated and hand-picked
// documents: error code, line and column, and on success the whole tree in document order.
#include "Encoding.h"
#include "ReferenceXml.h"
#include "Xml.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace {

// Keeps a dump to one line per node and makes odd bytes visible. Backslashes are doubled so that a
// real backslash cannot be taken for an escape: the bytes C3 A9 become \xC3\xA9, while a backslash
// followed by "n" becomes \\n.
std::string Escape(std::string_view text) {
    std::string out;
    // The loop variable is unsigned so that bytes from 0x80 up compare as large numbers and print
    // as two hex digits; as a negative char they would be widened to more.
    for (unsigned char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20 || c >= 0x7F) {
            // Four characters and the closing zero are needed.
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
            out += buffer;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

// One canonical line per node; the marked node is the parse result.
void Dump(const xml::Element& e, const xml::Element& mark, int depth, std::string& out) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += e == mark ? "* " : "- ";
    out += "<" + Escape(e.GetName()) + ">";
    if (e.IsDeclaration())
        out += " decl";
    // An attribute without a value prints as [x] and one with an empty value as [x=], so mixing
    // the two up shows as a mismatch.
    for (int i = 0; i < e.AttributeCount(); ++i) {
        xml::Attribute a = e.GetAttributeAt(i);
        out += " [" + Escape(a.name);
        if (a.value)
            out += "=" + Escape(*a.value);
        out += "]";
    }
    out += " counts " + std::to_string(e.ChildCount()) + "/" + std::to_string(e.TextCount()) + "/" +
           std::to_string(e.ClearCount()) + "\n";
    // Items give the document order across all kinds: the kind picks the list and the index is the
    // position within that list. "<leaf>a<b/>c</leaf>" walks text 0, element 0, text 1.
    for (int i = 0; i < e.ItemCount(); ++i) {
        int k = e.GetItemIndex(i);
        switch (e.GetItemKind(i)) {
        case xml::Element::Item::Element:
            Dump(e.GetChild(k), mark, depth + 1, out);
            break;
        case xml::Element::Item::Text:
            out.append(static_cast<std::size_t>(depth + 1) * 2, ' ');
            out += "text " + std::to_string(k) + " \"" + Escape(e.GetText(k)) + "\"\n";
            break;
        case xml::Element::Item::Clear: {
            xml::ClearSection c = e.GetClear(k);
            out.append(static_cast<std::size_t>(depth + 1) * 2, ' ');
            out += "clear " + std::to_string(k) + " " + Escape(c.open) + "|" + Escape(c.content) +
                   "|" + Escape(c.close) + "\n";
            break;
        }
        }
    }
}

// Has to print character for character what the overload for xml::Element prints, since the two
// results are compared as strings. A change of format in one belongs in the other too.
void Dump(const refxml::Node& n, const refxml::Node* mark, int depth, std::string& out) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    // The mark is recognized by its address, so it has to point into the tree being printed and
    // not at a copy.
    out += &n == mark ? "* " : "- ";
    out += "<" + Escape(n.name) + ">";
    if (n.declaration)
        out += " decl";
    for (const auto& a : n.attributes) {
        out += " [" + Escape(a.name);
        if (a.value)
            out += "=" + Escape(*a.value);
        out += "]";
    }
    out += " counts " + std::to_string(n.children.size()) + "/" + std::to_string(n.texts.size()) +
           "/" + std::to_string(n.clears.size()) + "\n";
    // Each pair names a kind and a position in the vector of that kind, which matches GetItemKind
    // and GetItemIndex on the other side.
    for (const auto& [kind, k] : n.order) {
        auto index = static_cast<std::size_t>(k);
        switch (kind) {
        case refxml::Kind::Element:
            Dump(*n.children[index], mark, depth + 1, out);
            break;
        case refxml::Kind::Text:
            out.append(static_cast<std::size_t>(depth + 1) * 2, ' ');
            out += "text " + std::to_string(k) + " \"" + Escape(n.texts[index]) + "\"\n";
            break;
        case refxml::Kind::Clear: {
            const refxml::Clear& c = n.clears[index];
            out.append(static_cast<std::size_t>(depth + 1) * 2, ' ');
            out += "clear " + std::to_string(k) + " " + Escape(c.open) + "|" + Escape(c.content) +
                   "|" + Escape(c.close) + "\n";
            break;
        }
        }
    }
}

// Everything the two readers report, as text: code, position, and the tree above and below
// the result.
std::string Describe(const xml::ParseResult& r) {
    std::string out = "code " + std::to_string(r.error) + " at " + std::to_string(r.line) + ":" +
                      std::to_string(r.column) + "\n";
    // Without an element the description is the code line alone, so failures are compared by code
    // and position.
    if (r.element) {
        xml::Element top = r.element;
        // Climbing to the top brings in what stands beside the result, such as a declaration or a
        // text before the leaf; a dump from the result down would miss differences there.
        while (top.Parent())
            top = top.Parent();
        Dump(top, r.element, 0, out);
    }
    return out;
}

std::string Describe(const refxml::Result& r) {
    std::string out = "code " + std::to_string(r.error) + " at " + std::to_string(r.line) + ":" +
                      std::to_string(r.column) + "\n";
    // Follows the same steps as the other overload, because the text has to come out identical.
    if (r.element != nullptr) {
        const refxml::Node* top = r.element;
        while (top->parent != nullptr)
            top = top->parent;
        Dump(*top, r.element, 0, out);
    }
    return out;
}

// The two descriptions of one document; equal strings mean that the readers agree.
struct Outcome {
    std::string product;
    std::string reference;
};

// ParseString takes no encoding and works with the shared setting, while the reference reader gets
// the encoding as an argument. The setting therefore has to be in place before the first Describe.
Outcome Run(const std::string& text, xml::Encoding encoding) {
    xml::SetCurrentEncoding(encoding);
    Outcome o{Describe(xml::ParseString(std::string_view(text))),
              Describe(refxml::Parse(text, encoding))};
    // Goes back to UTF-8, not to whatever was set before, so later tests start from UTF-8.
    xml::SetCurrentEncoding(xml::EncodingUtf8);
    return o;
}

// Grammar-based documents: mostly shaped like leaf files, with every kind of slip mixed in.
class Generator {
public:
    explicit Generator(std::uint32_t seed) : rng(seed) {}

    std::string Document() {
        std::string d;
        if (Chance(40))
            d += Pick({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<?xml version='1.0'?>",
                       "<?xml?>", "<?\?>", "<?xml version=1.0?>", "<? xml a b ?>",
                       "<?xml version=\"1.0\" ?>", "<?pi x=\"?\"?>", "<?xml/>"});
        if (Chance(50))
            d += Space();
        if (Chance(20))
            d += Comment();
        if (Chance(10))
            d += Text();
        if (Chance(15))
            d += Clear();
        // A second top element, here or after the leaf, changes how the first tag is looked for: a
        // single top element is searched inside, several are not.
        if (Chance(15))
            d += Element(0, Name());
        // Four in five documents have a leaf in some mix of cases. The others mostly exercise the
        // failure to find the first tag.
        d += Element(0, Chance(80) ? Cased("leaf") : Name());
        if (Chance(15))
            d += Element(0, Name());
        if (Chance(20))
            d += Space();
        if (Chance(10))
            d += Text();
        if (Chance(10))
            d += Comment();
        // A stray end tag with nothing left to close.
        if (Chance(5))
            d += EndTag(Name());
        // Slips are applied last, to the finished text, so they can hit any part of it, including
        // the middle of a marker or of a multi-byte character.
        return Mutate(d);
    }

    // Bytes for encodings whose lead bytes are not UTF-8's.
    std::string Legacy() {
        std::string d = Document();
        int n = Below(4);
        for (int i = 0; i < n; ++i) {
            // The + 1 lets a byte land behind the last character as well.
            auto at = static_cast<std::size_t>(Below(static_cast<int>(d.size()) + 1));
            // Adds 0x80 to 0xFE, as Below(0x7F) ends at 126. Such a byte may come right before a
            // markup character, where the encoding decides whether the two belong together.
            d.insert(at, 1, static_cast<char>(0x80 + Below(0x7F)));
        }
        return d;
    }

private:
    std::mt19937 rng;

    // n must be above zero, as it is the divisor.
    int Below(int n) { return static_cast<int>(rng() % static_cast<std::uint32_t>(n)); }
    // Takes a percentage: Chance(30) holds for the draws 0 to 29 out of 100.
    bool Chance(int percent) { return Below(100) < percent; }
    // Returns a std::string and not a pointer, so that results can be joined with "+". The list
    // must not be empty, and an entry listed twice is drawn twice as often.
    std::string Pick(std::initializer_list<const char*> list) {
        return *(list.begin() + Below(static_cast<int>(list.size())));
    }

    std::string Cased(std::string word) {
        // Modes 0 and 2 leave the word alone, mode 1 raises every letter and mode 3 tosses a coin
        // for each, so half of all calls return the word unchanged.
        int mode = Below(4);
        for (char& c : word) {
            if (mode == 1 || (mode == 3 && Chance(50)))
                c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        }
        return word;
    }

    std::string Space() { return Pick({" ", "\n", "\t", "\r\n", "  \n  ", "\n\n", " \t ", "\r"}); }

    // Covers the lengths of two, three and four bytes that a multi-byte UTF-8 character can have.
    std::string Wide() {
        return Pick({"\xC3\xA9", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80", "\xC2\xA0", "\xE2\x80\x94",
                     "\xCE\xA9"});
    }

    std::string Name() {
        // Several names are the start of another, such as "a" and "ab" or "lea" and "leaf", so a
        // reader that compares only the beginning of an end tag's name is caught.
        std::string n = Cased(Pick({"leaf", "stems", "a", "b", "ab", "x", "p", "leaves", "lea"}));
        // One draw is tested against rising limits, so each branch gets the gap between its limit
        // and the one before: under 5 is 5%, under 8 another 3%. The other ladders in this class
        // work the same way. Here 86% of the names stay plain.
        int r = Below(100);
        if (r < 5)
            n += Wide();
        else if (r < 8)
            n += "/b";
        else if (r < 10)
            n = "ns:" + n;
        else if (r < 12)
            n += "?";
        else if (r < 14)
            n += "\"";
        return n;
    }

    std::string Entity() {
        int r = Below(100);
        if (r < 40)
            return "&" + Cased(Pick({"amp", "lt", "gt", "quot", "apos"})) + ";";
        // Correct references up to the largest accepted value, 255, written in decimal and in hex,
        // with leading zeros and with a large X.
        if (r < 70)
            return Pick({"&#65;", "&#x41;", "&#X6a;", "&#255;", "&#xff;", "&#0065;", "&#9;",
                         "&#32;", "&#10;", "&#233;", "&#xE9;", "&#x00000041;"});
        // Malformed, unknown or too large references. "&#x100;" is 256, the first value past the
        // limit, and gives another code than a malformed one such as "&#;".
        return Pick({"&#256;", "&#x100;", "&#99999999999999999999;", "&#;", "&#x;", "&foo;", "&amp",
                     "&", "& amp;", "&#65", "&#xg;", "&#-1;", "&ampx;", "&AMP ;", "&#1000;",
                     "&#x1F600;"});
    }

    std::string Word() {
        std::string w;
        int n = 1 + Below(3);
        for (int i = 0; i < n; ++i) {
            int r = Below(100);
            if (r < 50)
                w += Pick({"a", "bc", "12.5", "x", "-3", "hello", "Z"});
            else if (r < 65)
                w += Wide();
            else if (r < 80)
                w += Entity();
            else
                w += Pick({">", "=", "/>", "/", "\"", "'", "?", "]]>", "-->", "]", "!"});
        }
        return w;
    }

    std::string Text() {
        std::string t;
        if (Chance(30))
            t += Space();
        int n = 1 + Below(4);
        for (int i = 0; i < n; ++i) {
            // Words are parted by at least one white space character, and the wider gaps inside a
            // text must come through the same in both readers.
            if (i > 0)
                t += Chance(70) ? std::string(" ") : Space();
            t += Word();
        }
        if (Chance(30))
            t += Space();
        // A raw "<" at the end turns whatever is added next into markup.
        if (Chance(3))
            t += "<";
        return t;
    }

    std::string Comment() {
        int r = Below(100);
        // An open comment runs on to the next "-->" in the document, if there is one, and takes
        // the markup in between with it.
        if (r < 3)
            return "<!-- open ";
        // The wide character stands directly before the closing marker, so a scan that steps by
        // whole characters has to land exactly on the marker.
        return "<!--" + Pick({"", " c ", "a<b>", "--", "-", " x > y "}) + Wide() + "-->";
    }

    std::string Clear() {
        int r = Below(100);
        // A section ends at its first complete marker. " ] ]> " holds none and stays content,
        // while "x]]" followed by "]]>" has to give the content "x]]".
        if (r < 20)
            return "<![CDATA[" + Pick({"", "a<b>&amp;", " ] ]> ", "x]]"}) + "]]>";
        if (r < 35)
            return Pick({"<!DOCTYPE leaf>", "<!DOCTYPE x [<!ENTITY a 'b'>]>", "<!DOCTYPE>",
                         "<!DOCTYPE a [ <b> ]x]>", "<!DOCTYPEleaf SYSTEM \"f\">"});
        if (r < 50)
            return "<PRE>" + Pick({" x ", "<b>", "", "\n  a\n"}) + "</PRE>";
        // Sections whose marker is missing. They take in later text until a marker turns up or the
        // data ends.
        if (r < 55)
            return Pick({"<![CDATA[ open", "<!DOCTYPE a [ <b>", "<PRE> open", "<!DOCTYPE"});
        // Near misses: markers are case sensitive, so these have to be read as ordinary tags or
        // fail as such.
        if (r < 60)
            return Pick({"<pre>x</pre>", "<![cdata[x]]>", "<!doctype x>", "<!- x ->"});
        return Comment();
    }

    std::string Attributes(bool declaration) {
        std::string a;
        // Zero to three attributes. Names are not checked for repeats, so one tag can carry the
        // same name twice.
        int n = Below(4);
        for (int i = 0; i < n; ++i) {
            a += Chance(85) ? std::string(" ") : Space();
            a += Cased(Pick({"x", "y", "name", "id", "A", "seed", "w"}));
            int r = Below(100);
            // The same white space is put on both sides of "=", so it is either absent from both
            // or present on both.
            std::string around = Chance(80) ? "" : Space();
            if (r < 35) {
                a += around + "=" + around + "\"" + Value() + "\"";
            } else if (r < 55) {
                a += around + "=" + around + "'" + Value() + "'";
            } else if (r < 75) {
                // Unquoted values. When "v/" comes last, the ">" after it makes "/>", so the
                // reader must decide whether the slash belongs to the value or to the end of the
                // tag.
                a += "=" + Pick({"12.5", "-3", "a&amp;b", "x&#65;", "v/", "1?", "&lt;q"});
            } else if (r < 88) {
                // valueless
            } else {
                // Broken forms: missing values, quotes without a partner, doubled "=" and a quoted
                // string with no name.
                a += Pick({"=", "= >", "=\"open <", "=\"a'", "='b\"'", "==1", "\"q\"", "=<"});
            }
        }
        // Half of the declarations end in a question mark: joined to the last attribute, alone, or
        // inside quotes.
        if (declaration && Chance(50))
            a += Pick({"?", " ?", "\"?\""});
        return a;
    }

    // Zero to two pieces. A piece may be the very quote that encloses the value, which then ends
    // early and leaves the rest as stray characters in the tag.
    std::string Value() {
        std::string v;
        int n = Below(3);
        for (int i = 0; i < n; ++i) {
            int r = Below(100);
            if (r < 40)
                v += Pick({"1.0", "a b", " ", "x", "UTF-8", "\n"});
            else if (r < 60)
                v += Entity();
            else if (r < 75)
                v += Wide();
            else
                v += Pick({">", "=", "/>", "?", "'", "\""});
        }
        return v;
    }

    std::string EndTag(const std::string& name) {
        std::string e = "</";
        if (Chance(5))
            e += Space();
        e += name;
        if (Chance(10))
            e += Space();
        // Rarely the tag ends in something other than a plain ">". The empty choice leaves it
        // open, so the text that follows runs into it.
        if (Chance(3))
            return e + Pick({"", " x>", "/>", "=>"});
        return e + ">";
    }

    std::string Element(int depth, const std::string& name) {
        std::string e = "<";
        bool declaration = Chance(4);
        if (declaration)
            e = "<?";
        if (Chance(3))
            e += Space();
        e += name + Attributes(declaration);
        if (Chance(10))
            e += Space();
        // Declarations end here without content or end tag. An ordinary element may also get a
        // bare ">", which leaves it open for an outer end tag or the end of the data to close.
        if (declaration || Chance(25))
            return e + Pick({"/>", ">", "/>", " />"});
        // The start tag is left unfinished, so what comes next is read as part of it.
        if (Chance(2))
            return e + Pick({"", " =", " \"x\"", " <", "<!-- -->"});
        e += ">";
        // Below depth 4 there is at most one item, which stops the branching. Depth itself has no
        // fixed limit: another level needs one item (50%) that is an element (35%), about 17.5%,
        // so the recursion dies out quickly.
        int items = depth > 4 ? Below(2) : Below(6);
        for (int i = 0; i < items; ++i) {
            int r = Below(100);
            if (r < 35)
                e += Text();
            else if (r < 50)
                e += Comment();
            else if (r < 60)
                e += Clear();
            else if (r < 63)
                e += Pick({"<", "< ", "<=", "<>", "</>", "<?>"});
            else if (r < 65)
                e += EndTag(Name());
            else
                e += Element(depth + 1, Name());
        }
        // 80% close under their own name, some of them in different case, 5% with something added
        // to the name and 10% under a random name. The last 5% get no end tag at all.
        int r = Below(100);
        if (r < 80)
            e += EndTag(Chance(70) ? name : Cased(name));
        else if (r < 85)
            e += EndTag(name + Pick({"/x", "x", " ", "/"}));
        else if (r < 95)
            e += EndTag(Name());
        return e;
    }

    std::string Mutate(std::string d) {
        int r = Below(100);
        // The test for empty text matters because Below(0) would divide by zero. The new length is
        // at most size - 1, so at least one byte is lost.
        if (r < 8 && !d.empty()) {
            d.resize(static_cast<std::size_t>(Below(static_cast<int>(d.size()))));
        } else if (r < 14) {
            auto at = static_cast<std::size_t>(Below(static_cast<int>(d.size()) + 1));
            // The last three entries are multi-byte characters cut short, which puts a lead byte
            // in front of unrelated text.
            d.insert(at, Pick({"<", ">", "=", "/", "\"", "'", "&", "\n", "</", "<?", "?>", "\xC3",
                               "\xE4\xB8", "\xF0\x9F"}));
        } else if (r < 18 && d.size() > 2) {
            // Starts no later than the second to last byte. erase takes only what is left when
            // fewer than the drawn 1 to 3 bytes remain.
            auto at = static_cast<std::size_t>(Below(static_cast<int>(d.size()) - 1));
            d.erase(at, 1 + static_cast<std::size_t>(Below(3)));
        }
        return d;
    }
};

// Gathers disagreements over a whole run, so that one failure message shows how many there are
// along with samples.
struct Mismatches {
    int count = 0;
    std::string first;

    void Check(const std::string& text, xml::Encoding encoding) {
        Outcome o = Run(text, encoding);
        if (o.product == o.reference)
            return;
        // Every mismatch is counted, but only the first five are written out; from the sixth on
        // only the number grows, which keeps the message readable.
        if (++count <= 5)
            first += "encoding " + std::to_string(encoding) + ", text \"" + Escape(text) +
                     "\"\nproduct:\n" + o.product + "reference:\n" + o.reference + "\n";
    }
};

TEST(XmlReferenceDifferentialTest, GeneratedDocumentsInUtf8AndSingleByte) {
    Generator generator(20240611u);
    Mismatches m;
    for (int i = 0; i < 6000; ++i) {
        std::string d = generator.Document();
        // The same text runs under both encodings, so a disagreement in just one of them points at
        // the handling of characters.
        m.Check(d, xml::EncodingUtf8);
        m.Check(d, xml::EncodingLegacy);
    }
    // Checked after the loop, so a failure gives the total over all 12000 comparisons and not just
    // the first mismatch.
    EXPECT_EQ(m.count, 0) << m.first;
}

TEST(XmlReferenceDifferentialTest, GeneratedDocumentsInDoubleByteEncodings) {
    Generator generator(77001u);
    Mismatches m;
    for (int i = 0; i < 2000; ++i) {
        // One text is drawn and then read in all six encodings: the inserted high bytes mean
        // something different in each, but the two readers have to agree every time.
        std::string d = generator.Legacy();
        for (xml::Encoding encoding :
             {xml::EncodingUtf8, xml::EncodingLegacy, xml::EncodingShiftJis, xml::EncodingGb2312,
              xml::EncodingBig5, xml::EncodingGbk})
            m.Check(d, encoding);
    }
    EXPECT_EQ(m.count, 0) << m.first;
}

TEST(XmlReferenceDifferentialTest, HandPickedDocuments) {
    const char* const documents[] = {
        "<leaf><stems/></leaf>",
        "<?xml version=\"1.0\"?>\n<leaf a=1/>",
        "<leaf><a></b></leaf>",
        "<leaf><a><b></a>x</leaf>",
        "<a></b>",
        "only text",
        "<!-- c -->",
        "",
        "<leaf>&#65;&#x41;&AMP;&lT;</leaf>",
        "<leaf>&#x100;</leaf>",
        "<leaf>&bogus;</leaf>",
        "<leaf>a<!-- c -->b</leaf>",
        "<leaf>a<!-- c --><!-- d -->b</leaf>",
        "<leaf>a<!-- c -->b<!-- d -->c</leaf>",
        "<leaf>a<![CDATA[c]]>b</leaf>",
        "<leaf x=12.5 y = '3' z w=\"&quot;q&quot;\"/>",
        "<leaf x=/>",
        "<leaf \"x\"/>",
        "<leaf x=\"a<b\"/>",
        "<leaf>\n  <a>\n</leaf>",
        "<leaf>\n\xE4\xB8\xAD\xE4\xB8\xAD</leaf></x>",
        "<leaf><a/b></a></leaf>",
        "<leaf><ab></a></leaf>",
        "<leaf><a></ab></a></leaf>",
        "<leaf></LEAF/x>",
        "<leaf><!DOCTYPE a [<!ENTITY x 'y'>]><!DOCTYPE b></leaf>",
        "<leaf><!DOCTYPE a [<b>",
        "<leaf><PRE> <x> </PRE><pre>y</pre></leaf>",
        "<leaf><![CDATA[ never closed",
        "<doc><leaf/></doc>",
        "<doc/><Leaf/>",
        "<leaf>",
        "<leaf><",
        "<leaf></",
        "<leaf></leaf",
        "<leaf a",
        "<leaf a=",
        "< leaf >x</ leaf >",
        "<leaf>x > y = z</leaf>",
        "<?xml?><?xml?><leaf/>",
        "<?\?><leaf/>",
        "<?xml a=\"1?\" b=2? ?><leaf/>",
        "<leaf>&#0;</leaf>",
        "<leaf>&#;</leaf>",
        "<leaf>\xC3</leaf>",
        "<leaf>\xF0<</leaf>",
        "<leaf a=\"\xE4\">\"</leaf>",
        "\r\n<leaf>\r\n</leaf>\r\n",
        "<leaf/></x>",
        "<x/></y><leaf/>",
        "<leaf><!--\x81-->x--></leaf>",
        "<leaf><![CDATA[\x81]]>]]></leaf>",
        "<leaf><!DOCTYPE a\x81>b></leaf>",
    };
    Mismatches m;
    // Each text runs in three encodings, since some hold high bytes that matter only where
    // characters span several bytes.
    for (const char* d : documents)
        for (xml::Encoding encoding :
             {xml::EncodingUtf8, xml::EncodingLegacy, xml::EncodingShiftJis})
            m.Check(d, encoding);
    // The text ends at its first zero byte.
    m.Check(std::string("<leaf a=1/>\0<x>", 15), xml::EncodingUtf8);
    // The length is passed because a string built from the literal alone would already end at the
    // zero. Here the zero comes while the element is open, so the end tag behind it must not
    // count.
    m.Check(std::string("<leaf>a\0</leaf>", 14), xml::EncodingUtf8);
    EXPECT_EQ(m.count, 0) << m.first;
}

TEST(XmlReferenceDifferentialTest, NullTextHasNoElements) {
    // The cast selects the overload that takes a pointer. The reference reader is not run here, so
    // the outcome is written out.
    xml::ParseResult r = xml::ParseString(static_cast<const char*>(nullptr));
    EXPECT_EQ(r.error, xml::ErrorNoElements);
    EXPECT_EQ(r.line, 0);
    EXPECT_EQ(r.column, 0);
    EXPECT_TRUE(r.element.IsEmpty());
}

// A few of the documents above with the outcome written out, so that both readers agreeing on
// a wrong answer does not go unnoticed.
TEST(XmlReferenceDifferentialTest, ReferenceAgreesWithTheDescribedOutcomes) {
    struct Case {
        const char* text;
        int error;
        int line;
        int column;
    };
    // Columns count from 1. In the case with y=&#256; the tag's start takes columns 1 to 5, x and
    // its value 7 to 16, and y= 18 and 19, so the entity that is too large starts at column 20.
    const Case cases[] = {
        {"<leaf><stems/></leaf>", 0, 0, 0},
        {"<a></b>", 6, 1, 4},
        {"only text", 11, 0, 0},
        {"<!-- c --> text", 11, 0, 0},
        {"<leaf>&#x100;</leaf>", 13, 1, 7},
        {"<leaf>&bogus;</leaf>", 12, 1, 7},
        {"", 11, 0, 0},
        {"<doc/>", 11, 0, 0},
        {"<doc><leaf/></doc>", 0, 0, 0},
        {"<leaf><a></b></leaf>", 6, 1, 10},
        {"<leaf><a><b></a>\n</leaf>", 1, 1, 13},
        {"<leaf>\n<a>", 1, 2, 4},
        {"<leaf x=\"&#x41;\" y=&#256;/>", 13, 1, 20},
        {"<leaf><!-- open", 7, 1, 7},
        {"<leaf><", 4, 1, 8},
        {"<leaf></>", 5, 1, 9},
        {"<leaf x=>", 8, 1, 9},
        {"text &amp <leaf/>", 11, 0, 0}, // code 2 replaces the 12: no element came before
    };
    for (const Case& c : cases) {
        // Runs the reference reader alone, so its answers rest on written values and not on
        // agreement with the reader under test.
        refxml::Result r = refxml::Parse(c.text, xml::EncodingUtf8);
        EXPECT_EQ(r.error, c.error) << c.text;
        EXPECT_EQ(r.line, c.line) << c.text;
        EXPECT_EQ(r.column, c.column) << c.text;
    }
    refxml::Result merged = refxml::Parse("<leaf>a<!-- c -->b</leaf>", xml::EncodingUtf8);
    // Has to stop the test on null, because the next lines follow the pointer.
    ASSERT_NE(merged.element, nullptr);
    ASSERT_EQ(merged.element->texts.size(), 1u);
    EXPECT_EQ(merged.element->texts[0], "ab");
    // Joining "a" and "b" also drops the comment between them, so no clear section may remain.
    EXPECT_TRUE(merged.element->clears.empty());

    refxml::Result decoded =
        refxml::Parse("<LEAF x=12.5 y='&#65;&AMP;'>&#x41;</LEAF>", xml::EncodingUtf8);
    ASSERT_NE(decoded.element, nullptr);
    ASSERT_EQ(decoded.element->attributes.size(), 2u);
    // The value is optional. Comparing it directly makes a missing value fail the check, with no
    // need to test for it first.
    EXPECT_EQ(decoded.element->attributes[0].value, "12.5");
    EXPECT_EQ(decoded.element->attributes[1].value, "A&");
    ASSERT_EQ(decoded.element->texts.size(), 1u);
    EXPECT_EQ(decoded.element->texts[0], "A");

    // A declaration first: the root holds two children and "leaf" is found by name.
    refxml::Result declared = refxml::Parse("<?xml version=\"1.0\"?>\n<leaf/>", 1);
    ASSERT_NE(declared.element, nullptr);
    EXPECT_EQ(declared.element->name, "leaf");
    ASSERT_NE(declared.element->parent, nullptr);
    EXPECT_EQ(declared.element->parent->children.size(), 2u);
}

} // namespace
