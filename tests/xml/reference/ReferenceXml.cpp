// The plain reference XML reader: one recursive pass over the bytes, a token reader for the
// inside of tags and a byte scan for element content.
#include "ReferenceXml.h"

#include <cstddef>
#include <cstdint>

namespace refxml {

// The length comes from the lead byte alone; the bytes after it are not checked here. An encoding
// outside the listed cases counts each byte as one character.
int CharLength(int encoding, unsigned char lead) {
    switch (encoding) {
    case 1:
        // Bytes outside these three ranges, such as 0x85 or 0xC0, count as one character each, so
        // a scan still moves forward over malformed input.
        if (lead >= 0xC2 && lead <= 0xDF)
            return 2;
        if (lead >= 0xE0 && lead <= 0xEF)
            return 3;
        if (lead >= 0xF0 && lead <= 0xF4)
            return 4;
        return 1;
    case 3:
        return (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEF) ? 2 : 1;
    case 4:
        return lead >= 0xA1 && lead <= 0xF7 ? 2 : 1;
    case 5:
    case 6:
        return lead >= 0x81 && lead <= 0xFE ? 2 : 1;
    default:
        return 1;
    }
}

namespace {

bool IsSpace(char c) {
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

// Touches A to Z alone and ignores the locale; bytes from 0x80 up come back unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

enum class Tok {
    Clear,
    TagStart,
    EndTagStart,
    DeclStart,
    TagEnd,
    ShortClose,
    Equals,
    Quoted,
    Text,
    End
};

struct Token {
    Tok kind = Tok::End;
    std::size_t start = 0;
    std::size_t end = 0;   // one past the token
    // Index into kMarkers; -1 for the other kinds.
    int clear = -1;        // which opener, for Tok::Clear
    std::size_t inner = 0; // quoted text: content start; content ends at end - 1
};

struct Marker {
    const char* open;
    const char* close;
};
// The index matters: Next stores it in Token::clear, and ClearSection gives entry 1 its own
// closing rule. The openers are matched with exact case, so "<pre>" is an ordinary tag. The loop
// in Next has the count 4 written out and must change along with this table.
constexpr Marker kMarkers[] = {
    {"<![CDATA[", "]]>"}, {"<!DOCTYPE", ">"}, {"<!--", "-->"}, {"<PRE>", "</PRE>"}};

// How a parsing step ended. Closed: it is complete and the parent goes on. Pending: an end tag was
// read that may belong to an enclosing element, with its name in pending. End: the text ran out.
// Stop: error and errorAt are set and all levels unwind.
enum class Exit { Closed, Pending, End, Stop };

class Reader {
public:
    // The text is cut at its first zero byte, then padded with zeros. Zero thus marks the end for
    // every scan, and lookahead such as s[pos + 1] needs no bounds check.
    Reader(const std::string& text, int encoding) : enc(encoding) {
        std::size_t n = 0;
        while (n < text.size() && text[n] != 0)
            ++n;
        s.assign(text, 0, n);
        s.append(4, '\0');
    }

    // Turns the way the pass ended into a code, then picks the element to return. Code 1 still
    // delivers an element; codes above 2 return without setting one.
    Result Run() {
        Result r;
        r.root = std::make_unique<Node>();
        Node& root = *r.root;
        int code = 0;
        // A stop outranks a recorded missing end tag, so error is looked at first and missingAt
        // counts only if the pass reached the end of the text.
        if (Content(root) == Exit::Stop) {
            code = error;
            Position(errorAt, r.line, r.column);
        } else if (haveMissing) {
            code = 1;
            Position(missingAt, r.line, r.column);
        }
        // Also after an error: a text without any element is reported as such.
        if (root.children.empty()) {
            code = 2;
            r.line = r.column = 0;
        }
        if (code > 2) {
            r.error = code;
            return r;
        }
        const Node* result = &root;
        // A sole child with nothing beside it takes the place of the root. In "<a><leaf/></a>" the
        // search below therefore runs among the children of a, while a comment or declaration
        // before <a> keeps it among the top-level nodes, where a does not match.
        if (root.children.size() == 1 && root.order.size() == 1)
            result = root.children[0].get();
        // The chosen node itself may be the match, as in "<leaf/>"; otherwise its direct children
        // are tried in order and the first match wins. Deeper levels are not searched.
        if (!(result->named && SameNoCase(result->name, "leaf"))) {
            const Node* found = nullptr;
            for (const auto& child : result->children)
                if (SameNoCase(child->name, "leaf")) {
                    found = child.get();
                    break;
                }
            // A root without children also arrives here, with code 2, and leaves with 11 because
            // there is nothing to match.
            if (found == nullptr) {
                r.error = 11;
                r.line = r.column = 0;
                return r;
            }
            result = found;
        }
        r.error = code;
        // Points into the tree that r.root owns, so it is valid only as long as that tree lives.
        r.element = result;
        return r;
    }

private:
    std::string s;
    int enc;
    std::size_t pos = 0;
    int error = 0;
    std::size_t errorAt = 0;
    bool haveMissing = false;
    // Where the first missing end tag was noticed; later ones do not replace it.
    std::size_t missingAt = 0;
    std::string pending;       // name of an end tag that closes enclosing elements
    std::size_t pendingAt = 0; // its "<"

    // Next character start; a character never reaches over the terminating zero.
    std::size_t Advance(std::size_t p) const {
        int n = CharLength(enc, static_cast<unsigned char>(s[p]));
        for (int k = 1; k < n; ++k)
            if (s[p + k] == 0)
                return p + k;
        return p + n;
    }

    void Position(std::size_t at, int& line, int& column) const {
        line = 1;
        column = 1;
        std::size_t p = 0;
        while (p < at && s[p] != 0) {
            if (s[p] == '\n') {
                ++line;
                column = 1;
                ++p;
            } else {
                ++column;
                p = Advance(p);
            }
        }
    }

    // Errors are reported at the first character of the token or entity that raised them.
    Exit Fail(int code, std::size_t at) {
        error = code;
        errorAt = at;
        return Exit::Stop;
    }

    void Missing(std::size_t at) {
        if (!haveMissing) {
            haveMissing = true;
            missingAt = at;
        }
    }

    // Needs no length check: the terminating zero differs from every character of lit, so the
    // comparison ends there.
    bool StartsWith(std::size_t p, const char* lit) const {
        for (std::size_t i = 0; lit[i] != 0; ++i)
            if (s[p + i] != lit[i])
                return false;
        return true;
    }

    // Skips white space, reads one token and leaves pos just behind it. There is no way to push a
    // token back, so a caller that looks ahead has to carry the extra token on itself.
    Token Next() {
        while (IsSpace(s[pos]))
            ++pos;
        Token t;
        t.start = pos;
        char c = s[pos];
        if (c == 0) {
            t.kind = Tok::End;
            t.end = pos;
            return t;
        }
        // Must come before the test for a plain "<", which would otherwise take "<!--" as the
        // start of a tag.
        for (int i = 0; i < 4; ++i)
            if (StartsWith(pos, kMarkers[i].open)) {
                t.kind = Tok::Clear;
                t.clear = i;
                t.end = pos + std::string(kMarkers[i].open).size();
                pos = t.end;
                return t;
            }
        auto fixed = [&](Tok kind, std::size_t len) {
            t.kind = kind;
            t.end = pos + len;
            pos = t.end;
            return t;
        };
        if (c == '<' && s[pos + 1] == '/')
            return fixed(Tok::EndTagStart, 2);
        if (c == '<' && s[pos + 1] == '?')
            return fixed(Tok::DeclStart, 2);
        if (c == '<')
            return fixed(Tok::TagStart, 1);
        if (c == '>')
            return fixed(Tok::TagEnd, 1);
        if (c == '/' && s[pos + 1] == '>')
            return fixed(Tok::ShortClose, 2);
        if (c == '=')
            return fixed(Tok::Equals, 1);
        if (c == '"' || c == '\'') {
            std::size_t p = pos + 1;
            // A "<" ends the search as well, so an unclosed quote cannot swallow the markup that
            // follows it.
            while (s[p] != 0 && s[p] != '<' && s[p] != c)
                p = Advance(p);
            if (s[p] == c) {
                t.kind = Tok::Quoted;
                t.inner = pos + 1;
                t.end = p + 1;
                pos = t.end;
                return t;
            }
            // No closing quote before "<" or the end: the quote is plain text.
        }
        std::size_t p = pos;
        // A "/" ends the text only when ">" follows: "a/b" is one token, while "a/>" gives "a" and
        // then ShortClose. The cases above have handled every stopping character, so at least one
        // character is taken here.
        while (true) {
            char d = s[p];
            if (d == 0 || IsSpace(d) || d == '<' || d == '>' || d == '=' ||
                (d == '/' && s[p + 1] == '>'))
                break;
            p = Advance(p);
        }
        t.kind = Tok::Text;
        t.end = p;
        pos = p;
        return t;
    }

    // Entity decoding of [begin, end); false (with the error set) on a bad reference.
    bool Decode(std::size_t begin, std::size_t end, std::string& out) {
        static const char* const names[] = {"amp", "lt", "gt", "quot", "apos"};
        static const char values[] = {'&', '<', '>', '"', '\''};
        std::size_t p = begin;
        while (p < end) {
            if (s[p] != '&') {
                std::size_t q = Advance(p);
                // The range may end inside a character, since callers trim white space and "?"
                // byte by byte; the copy must not run past it.
                if (q > end)
                    q = end;
                out.append(s, p, q - p);
                p = q;
                continue;
            }
            bool done = false;
            for (int i = 0; i < 5 && !done; ++i) {
                std::string name = names[i];
                std::size_t len = name.size();
                // The closing ";" has to lie inside the range too. For "&amp;" at offset 0, len is
                // 3, the ";" sits at 4, and p moves on by 5.
                if (p + 1 + len >= end)
                    continue;
                bool same = true;
                for (std::size_t k = 0; k < len; ++k)
                    if (Lower(s[p + 1 + k]) != name[k])
                        same = false;
                if (same && s[p + 1 + len] == ';') {
                    out.push_back(values[i]);
                    p += len + 2;
                    done = true;
                }
            }
            if (done)
                continue;
            // "&#65;" and "&#x41;" both give 65, the byte "A". Without a digit or the ";" the
            // reference falls through to error 12, as does an unknown name or a bare "&".
            if (p + 1 < end && s[p + 1] == '#') {
                bool hex = p + 2 < end && (s[p + 2] == 'x' || s[p + 2] == 'X');
                std::size_t q = p + (hex ? 3 : 2);
                std::uint64_t value = 0;
                std::size_t digits = 0;
                while (q < end) {
                    char d = s[q];
                    int v = -1;
                    if (d >= '0' && d <= '9')
                        v = d - '0';
                    else if (hex && d >= 'a' && d <= 'f')
                        v = d - 'a' + 10;
                    else if (hex && d >= 'A' && d <= 'F')
                        v = d - 'A' + 10;
                    if (v < 0)
                        break;
                    value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(v);
                    // The cap keeps a long run of digits from overflowing, and a capped value
                    // still fails the test against 256.
                    if (value > 1000000)
                        value = 1000000;
                    ++digits;
                    ++q;
                }
                if (digits > 0 && q < end && s[q] == ';') {
                    if (value >= 256) {
                        Fail(13, p);
                        return false;
                    }
                    // The value becomes one raw byte whatever the encoding is.
                    out.push_back(static_cast<char>(static_cast<unsigned char>(value)));
                    p = q + 1;
                    continue;
                }
            }
            Fail(12, p);
            return false;
        }
        return true;
    }

    // Stores the text of [begin, end) in node, merging over a trailing comment.
    bool StoreText(Node& node, std::size_t begin, std::size_t end) {
        while (begin < end && IsSpace(s[begin]))
            ++begin;
        while (end > begin && IsSpace(s[end - 1]))
            --end;
        if (begin == end)
            return true;
        std::string text;
        if (!Decode(begin, end, text))
            return false;
        std::size_t n = node.order.size();
        // With exactly one comment between two texts, the comment is removed and the texts are
        // joined: "a <!-- x --> b" becomes "ab". With two comments in between, the entry before
        // the last is not a text, so everything stays separate.
        if (n >= 2 && node.order[n - 2].first == Kind::Text &&
            node.order[n - 1].first == Kind::Clear &&
            node.clears[static_cast<std::size_t>(node.order[n - 1].second)].open == "<!--") {
            // The last Clear entry in order refers to the last element of clears, so removing both
            // keeps the remaining indexes right.
            node.clears.pop_back();
            node.order.pop_back();
            node.texts[static_cast<std::size_t>(node.order.back().second)] += text;
            return true;
        }
        node.texts.push_back(text);
        node.order.emplace_back(Kind::Text, static_cast<int>(node.texts.size() - 1));
        return true;
    }

    // Searched character by character: a closing marker never starts inside a multi-byte
    // character.
    std::size_t Find(std::size_t from, const char* marker) const {
        for (std::size_t q = from; s[q] != 0; q = Advance(q))
            if (StartsWith(q, marker))
                return q;
        return std::string::npos;
    }

    // Stores the raw content between opener and closer, without trimming or decoding, and moves
    // pos behind the closer. The search starts after the opener, so "<!-->" does not close itself.
    Exit ClearSection(Node& node, const Token& t) {
        const Marker& m = kMarkers[t.clear];
        std::string close = m.close;
        std::size_t at = std::string::npos;
        // Whichever of "<" and ">" comes first decides the closer. In "<!DOCTYPE a [<!ELEMENT b
        // ANY>]>" the "<" comes first, so the section runs to "]>" and not to the ">" after ANY.
        if (t.clear == 1) {
            for (std::size_t q = t.end; s[q] != 0; q = Advance(q)) {
                if (s[q] == '<') {
                    close = "]>";
                    at = Find(t.end, "]>");
                    break;
                }
                if (s[q] == '>') {
                    at = q;
                    break;
                }
            }
        } else {
            at = Find(t.end, m.close);
        }
        if (at == std::string::npos)
            return Fail(7, t.start);
        node.clears.push_back({m.open, s.substr(t.end, at - t.end), close});
        node.order.emplace_back(Kind::Clear, static_cast<int>(node.clears.size() - 1));
        pos = at + close.size();
        return Exit::Closed;
    }

    // The end name must begin with the element name, ignoring case, and then stop or go on with a
    // separator: "</a/b>" closes a, "</ab>" does not.
    static bool EndMatches(const std::string& element, const std::string& end) {
        std::size_t n = element.size();
        if (end.size() < n)
            return false;
        for (std::size_t i = 0; i < n; ++i)
            if (Lower(element[i]) != Lower(end[i]))
                return false;
        if (end.size() == n)
            return true;
        char c = end[n];
        return IsSpace(c) || c == '/' || c == '<' || c == '=' || c == '>';
    }

    std::string TextOf(const Token& t) const { return s.substr(t.start, t.end - t.start); }

    // Only the "?" goes: a lone "?" before ">" still leaves an attribute, with an empty name.
    static void DropQuestion(std::string& text) {
        if (!text.empty() && text.back() == '?')
            text.pop_back();
    }

    // A child element: its start tag from the name on, then its content.
    Exit Element(Node& parent, bool declaration, const Token& nameToken) {
        auto owned = std::make_unique<Node>();
        Node& node = *owned;
        node.named = true;
        node.declaration = declaration;
        node.name = TextOf(nameToken); // the "?" rule of declarations is for attributes only
        node.parent = &parent;
        // Attached before the attributes are read, so a tag that fails halfway still counts as a
        // child of its parent and Run keeps its error code. The node lives on the heap, so the
        // reference stays valid after the move.
        parent.children.push_back(std::move(owned));
        parent.order.emplace_back(Kind::Element, static_cast<int>(parent.children.size() - 1));

        Token t = Next();
        while (true) {
            if (t.kind == Tok::Text) {
                Attr attr;
                attr.name = TextOf(t);
                if (declaration)
                    DropQuestion(attr.name);
                Token u = Next();
                if (u.kind == Tok::Equals) {
                    Token v = Next();
                    if (v.kind != Tok::Text && v.kind != Tok::Quoted)
                        return Fail(8, v.start);
                    std::size_t b = v.kind == Tok::Quoted ? v.inner : v.start;
                    std::size_t e = v.kind == Tok::Quoted ? v.end - 1 : v.end;
                    // In "<?x a=1?>" the value token is "1?", because text stops at ">" and not at
                    // "?". The test on e > b protects an empty value.
                    if (declaration && e > b && s[e - 1] == '?')
                        --e;
                    std::string value;
                    if (!Decode(b, e, value))
                        return Exit::Stop;
                    attr.value = value;
                    node.attributes.push_back(attr);
                    t = Next();
                    continue;
                }
                // An attribute without "=" is stored by name alone. The token read ahead already
                // belongs to the next step, so it becomes t instead of being read again.
                if (u.kind == Tok::Text || u.kind == Tok::TagEnd || u.kind == Tok::ShortClose) {
                    node.attributes.push_back(attr);
                    t = u;
                    continue;
                }
                return Fail(8, u.start);
            }
            if (t.kind == Tok::ShortClose || (t.kind == Tok::TagEnd && declaration))
                return Exit::Closed;
            if (t.kind == Tok::TagEnd)
                break;
            return Fail(8, t.start);
        }
        return Content(node);
    }

    // Reads content until the node's end tag, an end tag for an outer element, the end of the text
    // or an error. It recurses through Element for each child. The unnamed root finishes with End
    // or Stop.
    Exit Content(Node& node) {
        while (true) {
            std::size_t begin = pos;
            std::size_t p = pos;
            // A byte scan, not Next, because ">", "=" and quotes are plain text in content.
            while (s[p] != 0 && s[p] != '<')
                p = Advance(p);
            pos = p;
            // The markup is read before the text is stored, so a bad reference in the text
            // stops the parse before the markup's own errors.
            Token t = Next();
            if (t.kind == Tok::End) {
                // Only markup stores the text before it: a trailing run is dropped.
                if (node.named && !node.declaration)
                    Missing(p);
                return Exit::End;
            }
            if (!StoreText(node, begin, p))
                return Exit::Stop;
            Exit exit = Exit::Closed;
            switch (t.kind) {
            case Tok::Clear:
                exit = ClearSection(node, t);
                if (exit == Exit::Stop)
                    return exit;
                continue;
            case Tok::TagStart:
            case Tok::DeclStart: {
                Token name = Next();
                if (name.kind != Tok::Text)
                    return Fail(4, name.start);
                exit = Element(node, t.kind == Tok::DeclStart, name);
                break;
            }
            case Tok::EndTagStart: {
                Token name = Next();
                if (name.kind != Tok::Text)
                    return Fail(5, name.start);
                Token close = Next();
                if (close.kind != Tok::TagEnd)
                    return Fail(5, close.start);
                std::string endName = TextOf(name);
                if (node.named && EndMatches(node.name, endName))
                    return Exit::Closed;
                // In "<leaf><b>x</leaf>" the end tag reaches b first. The gap is recorded at its
                // "<", column 11, and Pending hands the name up to leaf, which closes. The result
                // is code 1 with the element still delivered.
                Missing(t.start);
                if (!node.named) // the unnamed root never closes: it is where the search ends
                    return Fail(6, t.start);
                pending = endName;
                pendingAt = t.start;
                return Exit::Pending;
            }
            default:
                return Fail(8, t.start); // not reached: content markup always starts with "<"
            }
            if (exit == Exit::Stop || exit == Exit::End)
                return exit;
            if (exit == Exit::Pending) {
                // No open element matched the name, so the stray end tag becomes error 6 at its
                // own "<", which replaces the milder code 1.
                if (!node.named)
                    return Fail(6, pendingAt);
                if (EndMatches(node.name, pending)) {
                    pending.clear();
                    return Exit::Closed;
                }
                return Exit::Pending;
            }
        }
    }
};

} // namespace

Result Parse(const std::string& text, int encoding) {
    return Reader(text, encoding).Run();
}

} // namespace refxml
