// Tokenizer and element builder of the XML reader. Open elements live on an explicit stack and
// their items on shared scratch stacks that move into the document when the element closes.
#include "Parser.h"

#include "AsciiText.h"

#include "ByteScan.h"
#include "Encoding.h"
#include "Entities.h"
#include "ErrorText.h"

#include <array>
#include <cstring>

namespace xml {

namespace {

// Turns a text that ends in zero bytes into a Document tree in one forward pass. ParseBuffer hands
// the text to the document, then calls Run and Finish in that order. Run switches on inTag between
// ParseStartTag, which reads attributes, and StepContent, which reads text up to the next markup
// and acts on it, until done is set. Names, values and texts are views into the source unless
// decoding or joining made a copy in doc.strings. Finish picks the result element and settles the
// final code and position.
enum class Tok : std::uint8_t {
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

// Offsets count from Parser::s, and a token's end is where reading continues. For a quoted token
// they take in both quotes; AddAttribute strips them.
struct Token {
    Tok type;
    std::size_t start;
    std::size_t end;
    int clear = -1;      // which clear-section marker
    bool hasAmp = false; // a text or quoted text holding "&"
};

// Byte classes for the scanners.
enum : std::uint8_t {
    // The values are separate bits, since one byte can stop several scanners: "<" carries
    // kTextStop, kQuoteStop and kContentStop.
    kLead = 1,         // starts a multi-byte character
    kSpace = 2,        // tab, line feed, carriage return, blank
    kTextStop = 4,     // may end a text token: white space, "<", ">", "=", "/" and byte 0
    kQuoteStop = 8,    // may end quoted text: either quote, "<" and byte 0
    kAmp = 16,         // "&"
    kContentStop = 32, // ends the text between markup: "<" and byte 0
};

struct ClearMarker {
    std::string_view open;
    std::string_view close;
};

// Tried in this order.
constexpr std::array<ClearMarker, 4> kClearMarkers = {{
    {"<![CDATA[", "]]>"},
    {"<!DOCTYPE", ">"},
    {"<!--", "-->"},
    {"<PRE>", "</PRE>"},
}};
// These are indexes into kClearMarkers, so they have to follow any reordering of that table.
constexpr int kDoctype = 1;
constexpr int kComment = 2;

constexpr std::string_view kFirstTag = "leaf";

// A text run of an open element; merged runs grow in an owned string.
struct TextRef {
    std::string_view view;
    // Null until a second run joins; from then on view is out of date and the string counts.
    std::string* owned = nullptr;
};

// Each mark is the size of a scratch stack when the element opened. Entries from the mark upwards
// belong to the element, since inner elements take theirs away when they close.
struct Frame {
    std::uint32_t node;
    std::uint32_t markChildren;
    std::uint32_t markTexts;
    std::uint32_t markClears;
    std::uint32_t markOrder;
};

class Parser {
public:
    Parser(Document& doc, std::size_t offset, Encoding encoding);
    void Run();
    ParseOutcome Finish(std::unique_ptr<Document> document);

private:
    // Tokens
    Token Next(std::size_t p) const;
    Token MarkupAt(std::size_t p) const;
    std::size_t ScanText(std::size_t p, bool& hasAmp) const;
    std::size_t ScanQuoted(std::size_t p, char quote, bool& hasAmp) const;
    std::size_t ScanToMarkup(std::size_t p) const;
    std::size_t SkipSpace(std::size_t p) const;
    std::size_t FindBytes(std::size_t from, std::string_view marker) const;
    std::string_view View(std::size_t begin, std::size_t end) const {
        return std::string_view(s + begin, end - begin);
    }

    // Content
    void StepContent();
    bool StoreText(std::size_t begin, std::size_t end);
    void AppendText(std::string_view text, bool decoded);
    void ParseClear(const Token& opener);
    void OpenChild(bool declaration);
    void ParseEndTag(std::size_t tagStart);
    bool EndTagMatches(const Frame& frame, std::size_t at) const;
    void EndOfData();

    // Start tags
    void ParseStartTag();
    bool QuickAttribute(std::uint32_t node, bool declaration);
    bool AddAttribute(std::uint32_t node, bool declaration, std::string_view name,
                      const Token* value);
    bool Decode(std::string_view raw, std::string_view& decoded);

    // Element lifetime
    void Reserve();
    void PushFrame(std::uint32_t node);
    void CloseTop();
    void Finalize(const Frame& frame);
    std::uint32_t RootChildCount() const;
    void Fail(ErrorCode code, std::size_t at);
    void RecordMissingEndTag(std::size_t at);
    void LineAndColumn(std::size_t at, int& line, int& column) const;

    Document& doc;
    const char* s;
    std::size_t size; // bytes from s to the end of the buffer, terminating zeros included
    const CharLengths& lengths;
    std::array<std::uint8_t, 256> classes{};

    std::vector<Frame> frames;
    std::vector<std::uint32_t> sChildren;
    std::vector<TextRef> sTexts;
    std::vector<ClearData> sClears;
    std::vector<OrderItem> sOrder;
    // Reused by each Decode call, so a view into it lasts only until the next one.
    std::string decodeBuffer;

    std::size_t pos = 0;
    bool inTag = false;
    bool done = false;
    ErrorCode error = ErrorNone;
    std::size_t errorPos = 0;
};

// Keeps a pointer into doc.source, which must be filled before this runs and not change
// afterwards. Lead bytes are classed first, so a byte that opens a multi-byte character gets kLead
// and nothing else.
Parser::Parser(Document& doc, std::size_t offset, Encoding encoding)
    : doc(doc), s(doc.source.data() + offset), size(doc.source.size() - offset),
      lengths(CharLengthTable(encoding)) {
    for (int b = 0; b < 256; ++b) {
        std::uint8_t& c = classes[static_cast<std::size_t>(b)];
        if (lengths[static_cast<std::size_t>(b)] > 1)
            c = kLead;
        else if (IsXmlSpace(static_cast<char>(b)))
            c = kSpace | kTextStop;
        else if (b == '<' || b == 0)
            c = kTextStop | kQuoteStop | kContentStop;
        else if (b == '>' || b == '=' || b == '/')
            c = kTextStop;
        else if (b == '"' || b == '\'')
            c = kQuoteStop;
        else if (b == '&')
            c = kAmp;
    }
}

// ---- Tokens ----

std::size_t Parser::ScanText(std::size_t p, bool& hasAmp) const {
    for (;;) {
        p = scan::Skip<scan::Set::Text>(s, p, size);
        auto c = static_cast<unsigned char>(s[p]);
        std::uint8_t k = classes[c] & (kLead | kTextStop | kAmp);
        if (k == 0) {
            ++p;
        } else if (k & kLead) {
            // Jumping the whole character keeps its later bytes from being taken for markup or
            // "&".
            p += lengths[c];
        } else if (k & kAmp) {
            hasAmp = true;
            ++p;
        } else if (c != '/' || s[p + 1] == '>') {
            // A "/" ends the text only before ">": "a/b" is one token, while "a/>" gives "a" and
            // leaves "/>".
            return p;
        } else {
            ++p;
        }
    }
}

// Stops at the matching quote, at "<" or at byte 0, so the caller must look at the byte there to
// learn whether the text was closed. The other kind of quote is passed over.
std::size_t Parser::ScanQuoted(std::size_t p, char quote, bool& hasAmp) const {
    for (;;) {
        p = scan::Skip<scan::Set::Quoted>(s, p, size);
        auto c = static_cast<unsigned char>(s[p]);
        std::uint8_t k = classes[c] & (kLead | kQuoteStop | kAmp);
        if (k == 0) {
            ++p;
        } else if (k & kLead) {
            p += lengths[c];
        } else if (k & kAmp) {
            hasAmp = true;
            ++p;
        } else if (c == '"' || c == '\'') {
            if (c == quote)
                return p;
            ++p;
        } else {
            return p;
        }
    }
}

std::size_t Parser::ScanToMarkup(std::size_t p) const {
    for (;;) {
        p = scan::Skip<scan::Set::Content>(s, p, size);
        auto c = static_cast<unsigned char>(s[p]);
        std::uint8_t k = classes[c] & (kLead | kContentStop);
        if (k == 0)
            ++p;
        else if (k & kContentStop)
            return p;
        else
            p += lengths[c];
    }
}

bool MatchesAt(const char* at, std::string_view marker) {
    // Stops at the first difference, so it never reads past the terminating zeros.
    for (std::size_t i = 0; i < marker.size(); ++i)
        if (at[i] != marker[i])
            return false;
    return true;
}

Token Parser::MarkupAt(std::size_t p) const {
    // Markers are tried only after "!" or "P"; a new one with another second byte needs the loop's
    // test widened. "<Price>" passes that test, differs from "<PRE>" in case, and becomes a
    // TagStart.
    char second = s[p + 1];
    for (int k = 0; (second == '!' || second == 'P') && k < static_cast<int>(kClearMarkers.size());
         ++k)
        if (MatchesAt(s + p, kClearMarkers[k].open))
            return {Tok::Clear, p, p + kClearMarkers[k].open.size(), k};
    if (second == '/')
        return {Tok::EndTagStart, p, p + 2};
    if (second == '?')
        return {Tok::DeclStart, p, p + 2};
    return {Tok::TagStart, p, p + 1};
}

inline std::size_t Parser::SkipSpace(std::size_t p) const {
    // Most runs are a single blank; only long ones (indentation) go sixteen bytes at a time.
    for (int i = 0; i < 4; ++i, ++p)
        if (!(classes[static_cast<unsigned char>(s[p])] & kSpace))
            return p;
    p = scan::Skip<scan::Set::NonSpace>(s, p, size);
    while (classes[static_cast<unsigned char>(s[p])] & kSpace)
        ++p;
    return p;
}

// Reads one token without moving pos; callers do that by storing the token's end. A text token
// holds at least one byte.
Token Parser::Next(std::size_t p) const {
    p = SkipSpace(p);
    char c = s[p];
    switch (c) {
    case 0:
        return {Tok::End, p, p};
    case '<':
        return MarkupAt(p);
    case '>':
        return {Tok::TagEnd, p, p + 1};
    case '=':
        return {Tok::Equals, p, p + 1};
    case '/':
        if (s[p + 1] == '>')
            return {Tok::ShortClose, p, p + 2};
        break;
    case '"':
    case '\'': {
        bool hasAmp = false;
        std::size_t q = ScanQuoted(p + 1, c, hasAmp);
        if (s[q] == c)
            return {Tok::Quoted, p, q + 1, -1, hasAmp};
        // No closing quote before "<" or the end: the quote starts ordinary text.
        hasAmp = false;
        std::size_t end = ScanText(p + 1, hasAmp);
        return {Tok::Text, p, end, -1, hasAmp};
    }
    default:
        break;
    }
    bool hasAmp = false;
    std::size_t end = ScanText(p, hasAmp);
    return {Tok::Text, p, end, -1, hasAmp};
}

std::size_t Parser::FindBytes(std::size_t from, std::string_view marker) const {
    // By character: a closing marker is never found inside a multi-byte character.
    for (std::size_t i = from; s[i] != 0; i += lengths[static_cast<unsigned char>(s[i])])
        if (s[i] == marker[0] && MatchesAt(s + i, marker))
            return i;
    return std::string_view::npos;
}

// ---- Content ----

void Parser::StepContent() {
    // Leading white space is skipped here, so the text's trim only looks at its end.
    std::size_t textBegin = SkipSpace(pos);
    std::size_t markup = ScanToMarkup(textBegin);
    // Text that no markup follows is not stored: the step goes straight to EndOfData.
    if (s[markup] == 0) {
        pos = markup;
        EndOfData();
        return;
    }
    Token token = MarkupAt(markup);
    pos = token.end;
    // The text is stored before the markup is acted on, so sOrder keeps document order. False
    // means Fail has already set done.
    if (textBegin < markup && !StoreText(textBegin, markup))
        return;
    switch (token.type) {
    case Tok::Clear:
        ParseClear(token);
        break;
    case Tok::EndTagStart:
        ParseEndTag(token.start);
        break;
    default:
        OpenChild(token.type == Tok::DeclStart);
        break;
    }
}

bool Parser::StoreText(std::size_t begin, std::size_t end) {
    while (begin < end && IsXmlSpace(s[begin]))
        ++begin;
    while (end > begin && IsXmlSpace(s[end - 1]))
        --end;
    if (begin == end)
        return true;
    std::string_view text = View(begin, end);
    bool decoded = std::memchr(text.data(), '&', text.size()) != nullptr;
    // Decode takes raw by value, so the same view can be input and output. Afterwards it points
    // into decodeBuffer.
    if (decoded && !Decode(text, text))
        return false;
    AppendText(text, decoded);
    return true;
}

void Parser::AppendText(std::string_view text, bool decoded) {
    const Frame& frame = frames.back();
    // Entries below the mark belong to outer elements, so the element needs two of its own before
    // the last two may be examined.
    std::size_t items = sOrder.size() - frame.markOrder;
    if (items >= 2 && sOrder.back().kind == ItemKind::Clear &&
        sOrder[sOrder.size() - 2].kind == ItemKind::Text &&
        sClears.back().open == kClearMarkers[kComment].open) {
        // A comment between two texts disappears and the texts join.
        sClears.pop_back();
        sOrder.pop_back();
        TextRef& earlier = sTexts.back();
        // The first join copies the earlier text to a string, and later ones append to the same
        // string: "a<!--x-->b<!--y-->c" ends as the single text "abc".
        if (!earlier.owned)
            earlier.owned = &doc.strings.emplace_back(earlier.view);
        earlier.owned->append(text);
        return;
    }
    // decodeBuffer is overwritten by the next decoding, so the text needs a copy that lives with
    // the document.
    if (decoded)
        text = doc.strings.emplace_back(text);
    // The index counts from the element's own mark, so it stays right when Finalize moves the
    // entries into the document.
    sOrder.push_back({ItemKind::Text, static_cast<std::uint32_t>(sTexts.size() - frame.markTexts)});
    sTexts.push_back({text, nullptr});
}

void Parser::ParseClear(const Token& opener) {
    std::size_t start = opener.end;
    std::string_view close = kClearMarkers[opener.clear].close;
    // In "<!DOCTYPE a [<!ELEMENT b ANY>]>" the first ">" closes the inner declaration, so a plain
    // ">" would end the section too early.
    if (opener.clear == kDoctype) {
        // An internal subset ("<" before the first ">") ends at "]>".
        for (std::size_t p = start; s[p] != 0 && s[p] != '>';
             p += lengths[static_cast<unsigned char>(s[p])]) {
            if (s[p] == '<') {
                close = "]>";
                break;
            }
        }
    }
    std::size_t at = FindBytes(start, close);
    if (at == std::string_view::npos) {
        Fail(ErrorUnmatchedEndClearTag, opener.start);
        return;
    }
    const Frame& frame = frames.back();
    sOrder.push_back(
        {ItemKind::Clear, static_cast<std::uint32_t>(sClears.size() - frame.markClears)});
    sClears.push_back({kClearMarkers[opener.clear].open, View(start, at), close});
    pos = at + close.size();
}

void Parser::OpenChild(bool declaration) {
    // Next skips white space, so "< a>" opens an element named "a".
    Token name = Next(pos);
    pos = name.end;
    if (name.type != Tok::Text) {
        Fail(ErrorMissingTagName, name.start);
        return;
    }
    auto index = static_cast<std::uint32_t>(doc.nodes.size());
    NodeData& node = doc.nodes.emplace_back();
    node.name = View(name.start, name.end);
    node.parent = frames.back().node;
    node.isDeclaration = declaration;
    // A start tag's attributes come before anything else of the element: they lie in one run.
    node.attributes = {static_cast<std::uint32_t>(doc.attributes.size()), 0};
    const Frame& parent = frames.back();
    sOrder.push_back(
        {ItemKind::Element, static_cast<std::uint32_t>(sChildren.size() - parent.markChildren)});
    // The child is entered before PushFrame takes its marks, so it counts among the parent's
    // entries and not its own. RootChildCount relies on this too.
    sChildren.push_back(index);
    PushFrame(index);
    inTag = true;
}

bool Parser::EndTagMatches(const Frame& frame, std::size_t at) const {
    std::string_view name = doc.nodes[frame.node].name;
    // The root's name is empty, so no end tag can match it. The size test keeps the byte after the
    // name readable.
    if (name.empty() || at + name.size() >= size)
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (LowerAscii(s[at + i]) != LowerAscii(name[i]))
            return false;
    // This byte must end the name; otherwise "</leafy>" would close "leaf".
    char next = s[at + name.size()];
    return next == 0 || IsXmlSpace(next) || next == '/' || next == '<' || next == '=' ||
           next == '>';
}

// Errors point at the end tag's "<", or at the token that stands where its name or ">" belongs.
void Parser::ParseEndTag(std::size_t tagStart) {
    Token name = Next(pos);
    pos = name.end;
    if (name.type != Tok::Text) {
        Fail(ErrorMissingEndTagName, name.start);
        return;
    }
    Token close = Next(pos);
    pos = close.end;
    if (close.type != Tok::TagEnd) {
        Fail(ErrorMissingEndTagName, close.start);
        return;
    }
    if (EndTagMatches(frames.back(), name.start)) {
        CloseTop();
        return;
    }
    // From here elements are closed outwards: for "<a><b><c></a>", c and b are closed without end
    // tags of their own, then a matches and closes, leaving only a warning.
    RecordMissingEndTag(tagStart);
    if (frames.size() == 1) { // an end tag with no element open at all
        Fail(ErrorUnmatchedEndTag, tagStart);
        return;
    }
    CloseTop();
    while (!frames.empty()) {
        if (frames.size() == 1) {
            // Reaching the root means no open element had this name; by now each has been closed,
            // and the warning gives way to the error.
            Fail(ErrorUnmatchedEndTag, tagStart);
            return;
        }
        // Tested before CloseTop, which removes the frame being compared.
        bool matches = EndTagMatches(frames.back(), name.start);
        CloseTop();
        if (matches)
            return;
    }
}

void Parser::EndOfData() {
    // Reached only from content; data that ends among a start tag's attributes fails in
    // ParseStartTag as an unexpected token. One warning covers however many elements are still
    // open.
    const NodeData& node = doc.nodes[frames.back().node];
    if (!node.name.empty() && !node.isDeclaration)
        RecordMissingEndTag(pos);
    while (!frames.empty())
        CloseTop();
}

// ---- Start tags ----

// The common name="value" pair, read without building tokens: it needs a text token, "=" and
// a closed quote. Anything else is left to the general loop (false, position unchanged).
bool Parser::QuickAttribute(std::uint32_t node, bool declaration) {
    // pos moves only once the whole pair is read, so the general loop can start again from the
    // same byte.
    std::size_t p = pos;
    if (classes[static_cast<unsigned char>(s[p])] & (kTextStop | kQuoteStop))
        return false; // also excludes "/", white space and byte 0
    bool amp = false;
    std::size_t nameEnd = ScanText(p, amp);
    std::size_t q = SkipSpace(nameEnd);
    if (s[q] != '=')
        return false;
    std::size_t v = SkipSpace(q + 1);
    char quote = s[v];
    if (quote != '"' && quote != '\'')
        return false;
    Token value{Tok::Quoted, v, 0};
    value.end = ScanQuoted(v + 1, quote, value.hasAmp);
    if (s[value.end] != quote)
        return false;
    ++value.end;
    pos = value.end;
    // The result is not needed: a decoding failure sets done, which ParseStartTag tests after a
    // true return.
    AddAttribute(node, declaration, View(p, nameEnd), &value);
    return true;
}

void Parser::ParseStartTag() {
    const std::uint32_t node = frames.back().node;
    const bool declaration = doc.nodes[node].isDeclaration;
    std::string_view name;
    bool pending = false; // a name waits for "=" or the next token
    for (;;) {
        if (!pending) {
            pos = SkipSpace(pos);
            if (QuickAttribute(node, declaration)) {
                if (done)
                    return;
                continue;
            }
        }
        Token token = Next(pos);
        pos = token.end;
        // With x y="1" the name x waits, meets a text token and is stored without a value; y then
        // waits, meets "=" and takes the quoted 1.
        if (pending && token.type == Tok::Equals) {
            Token value = Next(pos);
            pos = value.end;
            if (value.type != Tok::Text && value.type != Tok::Quoted) {
                Fail(ErrorUnexpectedToken, value.start);
                return;
            }
            if (!AddAttribute(node, declaration, name, &value))
                return;
            pending = false;
            continue;
        }
        if (token.type != Tok::Text && token.type != Tok::TagEnd && token.type != Tok::ShortClose) {
            Fail(ErrorUnexpectedToken, token.start);
            return;
        }
        if (pending)
            AddAttribute(node, declaration, name, nullptr);
        if (token.type == Tok::Text) {
            name = View(token.start, token.end);
            pending = true;
        } else if (token.type == Tok::ShortClose || declaration) {
            // A declaration has no content, so its ">" closes it just as "/>" closes an element.
            CloseTop();
            return;
        } else {
            inTag = false; // content follows
            return;
        }
    }
}

bool Parser::AddAttribute(std::uint32_t node, bool declaration, std::string_view name,
                          const Token* value) {
    if (declaration && name.ends_with('?'))
        name.remove_suffix(1);
    std::string_view text; // a null view stands for "no value"
    if (value) {
        // A quoted "ab" at offsets 10 to 14 becomes the view 11 to 13. An empty pair of quotes
        // gives an empty but non-null view, which keeps it apart from a missing value.
        std::size_t trim = value->type == Tok::Quoted ? 1 : 0;
        text = View(value->start + trim, value->end - trim);
        if (declaration && text.ends_with('?'))
            text.remove_suffix(1);
        // Only values are decoded; an "&" in an attribute name stays as written.
        if (value->hasAmp) {
            if (!Decode(text, text))
                return false;
            text = doc.strings.emplace_back(text);
        }
    }
    // A lone "?" before a declaration's ">" leaves an attribute with an empty name.
    doc.attributes.push_back({name, text});
    ++doc.nodes[node].attributes.count;
    return true;
}

bool Parser::Decode(std::string_view raw, std::string_view& decoded) {
    decodeBuffer.clear();
    std::size_t bad = 0;
    ErrorCode code = DecodeEntities(raw, lengths, decodeBuffer, bad);
    if (code != ErrorNone) {
        Fail(code, static_cast<std::size_t>(raw.data() - s) + bad); // raw lies in the text
        return false;
    }
    decoded = decodeBuffer;
    return true;
}

// ---- Element lifetime ----

void Parser::PushFrame(std::uint32_t node) {
    frames.push_back({node, static_cast<std::uint32_t>(sChildren.size()),
                      static_cast<std::uint32_t>(sTexts.size()),
                      static_cast<std::uint32_t>(sClears.size()),
                      static_cast<std::uint32_t>(sOrder.size())});
}

void Parser::CloseTop() {
    // Finalize reads the frame by reference, so the pop has to follow.
    Finalize(frames.back());
    frames.pop_back();
    inTag = false;
    // The root is closed only by EndOfData, so this ends Run when the data is used up.
    done = frames.empty();
}

template <class T> Range MoveTail(std::vector<T>& scratch, std::uint32_t mark, std::vector<T>& to) {
    // The range is fixed before the insertion: with 10 entries in to, 5 in scratch and a mark of
    // 3, it is {10, 2} and scratch shrinks to 3.
    Range range{static_cast<std::uint32_t>(to.size()),
                static_cast<std::uint32_t>(scratch.size() - mark)};
    if (range.count == 0) // most elements hold no items of a kind
        return range;
    to.insert(to.end(), scratch.begin() + mark, scratch.end());
    scratch.resize(mark);
    return range;
}

void Parser::Finalize(const Frame& frame) {
    NodeData& node = doc.nodes[frame.node];
    node.children = MoveTail(sChildren, frame.markChildren, doc.children);
    node.clears = MoveTail(sClears, frame.markClears, doc.clears);
    node.order = MoveTail(sOrder, frame.markOrder, doc.order);
    node.texts = {static_cast<std::uint32_t>(doc.texts.size()),
                  static_cast<std::uint32_t>(sTexts.size() - frame.markTexts)};
    // The views of joined texts are taken only now, because an append could still have moved the
    // string's characters.
    for (std::size_t i = frame.markTexts; i < sTexts.size(); ++i)
        doc.texts.push_back(sTexts[i].owned ? std::string_view(*sTexts[i].owned) : sTexts[i].view);
    sTexts.resize(frame.markTexts);
}

// Overwrites an earlier warning and leaves the frames open; RootChildCount allows for that.
void Parser::Fail(ErrorCode code, std::size_t at) {
    error = code;
    errorPos = at;
    done = true;
}

// Only the first unmatched end tag keeps its position.
void Parser::RecordMissingEndTag(std::size_t at) {
    if (error == ErrorNone) {
        error = ErrorMissingEndTag;
        errorPos = at;
    }
}

// Every element, text run, clear section and end tag needs a "<" and nearly every attribute an
// "=": counting them sizes the document's lists once instead of growing them.
void Parser::Reserve() {
    std::size_t markup = 1, equals = 0;
    scan::CountMarkup(s, size, markup, equals);
    doc.nodes.reserve(markup);
    doc.children.reserve(markup);
    doc.order.reserve(2 * markup);
    doc.texts.reserve(markup);
    doc.attributes.reserve(equals + markup);
}

void Parser::Run() {
    Reserve();
    // Node 0 is an unnamed root that holds whatever stands at the top level; its frame is the
    // bottom of the stack.
    NodeData& root = doc.nodes.emplace_back();
    root.parent = kNoNode;
    PushFrame(0);
    while (!done) {
        if (inTag)
            ParseStartTag();
        else
            StepContent();
    }
}

// A normal end has moved the root's children into the document. After Fail they are still in
// scratch: below the first open element's mark, or the whole stack when only the root is open.
std::uint32_t Parser::RootChildCount() const {
    if (frames.empty())
        return doc.nodes[0].children.count;
    if (frames.size() > 1)
        return frames[1].markChildren;
    return static_cast<std::uint32_t>(sChildren.size());
}

void Parser::LineAndColumn(std::size_t at, int& line, int& column) const {
    line = 1;
    column = 1;
    for (std::size_t i = 0; i < at;) {
        if (s[i] == '\n') {
            ++line;
            column = 1;
            ++i;
        } else {
            ++column;
            i += lengths[static_cast<unsigned char>(s[i])];
        }
    }
}

ParseOutcome Parser::Finish(std::unique_ptr<Document> document) {
    ParseOutcome out;
    out.error = error;
    // This replaces even an error set by Fail: for a lone "<" the missing tag name gives way to
    // ErrorNoXmlTagFound.
    if (RootChildCount() == 0)
        out.error = ErrorNoXmlTagFound;
    if (out.error == ErrorMissingEndTag || out.error > ErrorNoXmlTagFound)
        LineAndColumn(errorPos, out.line, out.column);
    if (out.error > ErrorNoXmlTagFound)
        return out;
    std::uint32_t result = 0;
    const NodeData& root = doc.nodes[0];
    // A sole top-level element is the candidate itself; otherwise the candidate is the root, as in
    // "<?xml?><leaf/>". If its name is not the first tag, only its direct children are searched
    // and the first match wins, so "<doc><leaf/></doc>" also yields leaf.
    if (root.order.count == 1 && root.children.count == 1)
        result = doc.children[root.children.begin];
    if (!EqualNoCase(doc.nodes[result].name, kFirstTag)) {
        const NodeData& node = doc.nodes[result];
        result = kNoNode;
        for (std::uint32_t i = 0; i < node.children.count && result == kNoNode; ++i)
            if (EqualNoCase(doc.nodes[doc.children[node.children.begin + i]].name, kFirstTag))
                result = doc.children[node.children.begin + i];
    }
    if (result == kNoNode) {
        out.error = ErrorFirstTagNotFound;
        out.line = out.column = 0;
        return out;
    }
    out.result = result;
    out.document = std::move(document);
    return out;
}

} // namespace

// text must contain a byte 0 at or after offset, since the scanners stop at it and not at a
// length. Moving the unique_ptr later leaves the Document in place, so views into source stay
// valid as long as the document lives.
ParseOutcome ParseBuffer(std::string text, std::size_t offset, Encoding encoding) {
    auto document = std::make_unique<Document>();
    document->source = std::move(text);
    Parser parser(*document, offset, encoding);
    parser.Run();
    return parser.Finish(std::move(document));
}

} // namespace xml
