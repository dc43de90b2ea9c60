// Leaf files: writing a document as XML text and reading it back through the XML reader.
#include "LeafFile.h"

#include "AsciiText.h"
#include "AtomicFile.h"
#include "CurveText.h"
#include "LeafXml.h"
#include "NumberText.h"
#include "Random.h"
#include "StemFields.h"
#include "Windows1252Text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <variant>

namespace {

// The format's own namespace; readers do not look at it.
constexpr const char* kNamespace = "http://frondel.org/2026/leaf";

// Null means the character needs no entity. EscapeName looks at each input character once, so the
// ampersands it writes are not escaped again.
const char* MarkupEntity(char c) {
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\'':
        return "&apos;";
    default:
        return nullptr;
    }
}

// Markup characters are escaped so every written file reads back. The reader also trims white
// space around texts and stops at a zero byte, so those become character references too.
std::string EscapeName(std::string_view text) {
    // begin and end bound the text without its outer white space; spaces between them are copied
    // as they are. For " a b" begin is 1, so only the first space becomes a character reference,
    // with the number 32. In a text of nothing but spaces begin reaches the end, and all of them
    // are written as references.
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsXmlSpace(text[begin]))
        ++begin;
    while (end > begin && IsXmlSpace(text[end - 1]))
        --end;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (const char* entity = MarkupEntity(c))
            out += entity;
        else if (c == '\0' || (IsXmlSpace(c) && (i < begin || i >= end)))
            out += "&#" + std::to_string(static_cast<unsigned char>(c)) + ";";
        else
            out.push_back(c);
    }
    return out;
}

// Calls f with each sub level of each listed level, in list and slot order.
template <class F> void ForEachSubLevel(const LeafDocument& document, F f) {
    // Slots may be empty, so null ones are skipped. A level held in several slots is passed to f
    // once for each of them.
    for (auto* node = document.levels.FirstNode(); node; node = node->next)
        for (int i = 0; i < node->item->subLevels.End(); ++i)
            if (const StemLevel* sub = node->item->subLevels.Slot(i))
                f(*sub);
}

// The ids a file gives its levels. A substems list ends at id 0, so a referenced level with
// id 0 (the root of every new document) gets a fresh id in the file; written as 0, it and every
// later reference of the list would be lost on reading.
class FileIds {
public:
    explicit FileIds(const LeafDocument& document) {
        // Wider than int, so that counting up cannot overflow. Both listed and referenced levels
        // are counted, because a level removed from the list can still sit in a slot.
        long long largest = 0;
        for (auto* node = document.levels.FirstNode(); node; node = node->next)
            largest = std::max<long long>(largest, node->item->id);
        ForEachSubLevel(document, [&](const StemLevel& sub) {
            largest = std::max<long long>(largest, sub.id);
        });
        // A second pass, because the largest id must be final before the first fresh one is given
        // out; otherwise a fresh id could equal one found later. With ids 0, 1 and 2 and the level
        // with id 0 used as a sub level, that level gets 3. The count check keeps a level found in
        // two slots from taking two ids.
        ForEachSubLevel(document, [&](const StemLevel& sub) {
            if (sub.id == 0 && !fresh.count(&sub) && largest < std::numeric_limits<int>::max())
                fresh[&sub] = static_cast<int>(++largest);
        });
    }

    // Both a stem's own id and the references to it must go through here, or a renumbered level
    // would no longer match its references.
    int Of(const StemLevel& level) const {
        auto found = fresh.find(&level);
        return found == fresh.end() ? level.id : found->second;
    }

private:
    // Keyed by address, not by id, since several levels may share id 0. The document keeps its own
    // ids; only the written text differs.
    std::unordered_map<const StemLevel*, int> fresh;
};

void Line(std::string& out, const std::string& text) {
    out += "    " + text + "\n";
}

// The value goes in unescaped, so a caller with free text must escape it first, as StemText does
// for the name.
void Value(std::string& out, const char* key, const std::string& value) {
    Line(out, std::string("  <") + key + ">" + value + "</" + key + ">");
}

// inner is the extra indentation of the last three members; it changes nothing but white space.
void Group(std::string& out, const char* key, const VariationGroup& g, const char* inner) {
    Line(out, std::string("  <") + key + ">");
    Line(out, std::string("    <rla>") + FormatFixed2(g.rla) + "</rla>");
    Line(out, inner + std::string("<rlbc>") + FormatFixed2(g.rlbc) + "</rlbc>");
    Line(out, inner + std::string("<rlbl>") + FormatFixed2(g.rlbl) + "</rlbl>");
    Line(out, inner + std::string("<rlbh>") + FormatFixed2(g.rlbh) + "</rlbh>");
    Line(out, std::string("  </") + key + ">");
}

// Floats with two decimals, integers in decimal, flags as 1 or 0.
std::string ScalarText(const StemLevel& level, const ScalarField& field) {
    // The member pointer's type selects the overload, so a further type in the variant does not
    // compile until it gets a format here and a reader in ReadScalar.
    struct Format {
        const StemLevel& level;
        std::string operator()(float StemLevel::*m) const { return FormatFixed2(level.*m); }
        std::string operator()(int StemLevel::*m) const { return std::to_string(level.*m); }
        std::string operator()(bool StemLevel::*m) const { return level.*m ? "1" : "0"; }
    };
    return std::visit(Format{level}, field.member);
}

// Keys and members come from the same field tables that ReadStem uses, so a field added to a table
// is both written and read. ReadStem takes the parts in another order and does not depend on the
// sequence here.
void StemText(std::string& out, const StemLevel& level, const FileIds& ids) {
    Line(out, "<stem>");
    Value(out, "id", std::to_string(ids.Of(level)));
    Value(out, "name", EscapeName(Windows1252ToUtf8(level.name)));
    for (const CurveField& field : CurveFields())
        out += graphics::WriteCurveXml(field.key, *(level.*field.member));
    for (const ScalarField& field : ScalarFields())
        Value(out, field.key, ScalarText(level, field));
    for (const GroupField& field : GroupFields()) {
        // The angle group has always been written with its last three members less indented.
        bool angle = field.member == &StemLevel::anglerandomize;
        Group(out, field.key, level.*field.member, angle ? "  " : "    ");
    }
    // Written even without sub levels. Empty slots leave no trace, so the references close up in
    // the file while keeping their order.
    Line(out, "  <substems>");
    for (int i = 0; i < level.subLevels.End(); ++i)
        if (const StemLevel* sub = level.subLevels.Slot(i))
            Line(out, "    <substem>" + std::to_string(ids.Of(*sub)) + "</substem>");
    Line(out, "  </substems>");
    Line(out, "</stem>");
}

} // namespace

std::string DocumentText(const LeafDocument& document) {
    std::string ns = kNamespace;
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
                      "<leaf xmlns=\"" +
                      ns +
                      "\" \n\t\t xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" \n"
                      "\t\t xsi:schemaLocation=\"" +
                      ns + " " + ns +
                      "/leaf.xsd\" \n\t\t version=\"1.0\">\n"
                      "  <stems>\n";
    // Built from the whole document before the first stem is written, because a stem may refer to
    // one that comes later in the text.
    FileIds ids(document);
    for (auto* node = document.levels.FirstNode(); node; node = node->next)
        StemText(out, *node->item, ids);
    return out + "  </stems>\n</leaf>\n";
}

bool SaveDocument(const LeafDocument& document, const std::string& path, std::string* error) {
    // The complete text exists before the file is touched, and the writer's result and error text
    // go straight to the caller.
    return WriteFileAtomically(path, DocumentText(document), error);
}

namespace {

// The element's first text, when it has one.
std::optional<std::string_view> TextOf(const xml::Element& element) {
    // Nothing is returned for a missing element as well as for one without text, which lets the
    // readers below tell absent from zero.
    if (element.IsEmpty() || element.TextCount() == 0)
        return std::nullopt;
    return element.GetText(0);
}

// An absent element leaves the field as it was, so the level's initial value survives a file that
// lacks the key. Reading the same field twice therefore lets the later element win only where it
// exists; ReadFlatGroup depends on this.
void ReadFloat(const xml::Element& parent, const char* key, float& field) {
    if (auto text = TextOf(parent.GetChild(key)))
        field = static_cast<float>(ParseDouble(*text));
}

void ReadInt(const xml::Element& parent, const char* key, int& field) {
    if (auto text = TextOf(parent.GetChild(key)))
        field = ParseInt(*text);
}

void ReadBool(const xml::Element& parent, const char* key, bool& field) {
    // Any number other than zero counts as set, so 2 reads as true although ScalarText writes only
    // 1 or 0.
    if (auto text = TextOf(parent.GetChild(key)))
        field = ParseInt(*text) != 0;
}

void ReadGroup(const xml::Element& stem, const char* key, VariationGroup& group) {
    xml::Element element = stem.GetChild(key);
    if (element.IsEmpty())
        return;
    ReadFloat(element, "rla", group.rla);
    ReadFloat(element, "rlbc", group.rlbc);
    ReadFloat(element, "rlbl", group.rlbl);
    ReadFloat(element, "rlbh", group.rlbh);
}

// Older files keep the group members as flat elements such as rlaangle; they win.
void ReadFlatGroup(const xml::Element& stem, const std::string& suffix, VariationGroup& group) {
    ReadFloat(stem, ("rla" + suffix).c_str(), group.rla);
    ReadFloat(stem, ("rlbc" + suffix).c_str(), group.rlbc);
    ReadFloat(stem, ("rlbl" + suffix).c_str(), group.rlbl);
    ReadFloat(stem, ("rlbh" + suffix).c_str(), group.rlbh);
}

void ReadCurve(const xml::Element& stem, const char* key, graphics::BezierPath& path) {
    xml::Element element = stem.GetChild(key);
    if (!element.IsEmpty())
        graphics::ReadCurveXml(element, path);
}

// Names are stored as Windows-1252; files hold UTF-8, or raw single bytes from older writers.
std::string NameFromFile(std::string_view text) {
    // The check must come first, since the encoding is not marked. The lone byte E9 is not valid
    // UTF-8 and is kept, being é in Windows-1252; the UTF-8 pair C3 A9 is converted to that same
    // byte. Characters that Windows-1252 lacks turn into question marks.
    return IsValidUtf8(text) ? Utf8ToWindows1252(text, '?') : std::string(text);
}

void ReadSubstems(const xml::Element& stem, StemLevel& level) {
    xml::Element list = stem.GetChild("substems");
    // GetChild moves the cursor on, so each call yields the next substem instead of the first one
    // again.
    int cursor = 0;
    for (xml::Element sub = list.GetChild("substem", &cursor); !sub.IsEmpty();
         sub = list.GetChild("substem", &cursor)) {
        int id = ParseInt(TextOf(sub).value_or(""));
        if (id == 0)
            break; // the list ends at id 0
        // Only the number is kept for now, as the level it names may not have been read yet;
        // LoadDocument resolves it at the end.
        level.pendingSubLevelIds.push_back(id);
    }
}

void ReadScalar(const xml::Element& stem, StemLevel& level, const ScalarField& field) {
    struct Read {
        const xml::Element& stem;
        StemLevel& level;
        const char* key;
        void operator()(float StemLevel::*m) const { ReadFloat(stem, key, level.*m); }
        void operator()(int StemLevel::*m) const { ReadInt(stem, key, level.*m); }
        void operator()(bool StemLevel::*m) const { ReadBool(stem, key, level.*m); }
    };
    std::visit(Read{stem, level, field.key}, field.member);
}

} // namespace

void ReadStem(StemLevel& level, const xml::Element& stem) {
    ReadInt(stem, "id", level.id);
    if (auto name = TextOf(stem.GetChild("name")))
        level.name = NameFromFile(*name);
    for (const ScalarField& field : ScalarFields())
        ReadScalar(stem, level, field);
    for (const CurveField& field : CurveFields())
        ReadCurve(stem, field.key, *(level.*field.member));
    for (const GroupField& field : GroupFields())
        ReadGroup(stem, field.key, level.*field.member);
    // Must follow the nested groups, so that a flat element overwrites the nested value of the
    // same member. The suffix "angle" gives the key rlaangle.
    for (const GroupField& field : GroupFields())
        ReadFlatGroup(stem, field.flatSuffix, level.*field.member);
    ReadSubstems(stem, level);
}

void LoadDocument(LeafDocument& document, const xml::Element& leaf) {
    xml::Element stems = leaf.GetChild("stems");
    // Drops the levels already listed, including the "Stem" that a new document starts with, so
    // that only stems from the file remain in the list.
    document.ClearLevels();
    int cursor = 0;
    for (xml::Element stem = stems.GetChild("stem", &cursor); !stem.IsEmpty();
         stem = stems.GetChild("stem", &cursor)) {
        // The constructor gives the level an id from the document; ReadStem replaces it when the
        // file has one.
        auto level = std::make_unique<StemLevel>(&document);
        ReadStem(*level, stem);
        document.AddLevel(std::move(level));
    }
    int largest = 0;
    for (auto* node = document.levels.FirstNode(); node; node = node->next)
        largest = std::max(largest, node->item->id);
    // The next id lies above all loaded ones: ids 0, 3 and 7 give 8, and a file without stems
    // gives 1. Negative ids do not count, as largest starts at 0. At the largest int the value
    // stays put, because adding 1 would overflow.
    document.nextId =
        largest < std::numeric_limits<int>::max() ? std::max(1, largest + 1) : largest;
    // The first stem in the file becomes the root, whatever its id or name; without stems the root
    // is null.
    document.root = document.levels.FirstNode() ? document.levels.FirstNode()->item : nullptr;
    // Runs after all stems are listed and have their final ids, since a reference may point
    // forward to a later stem.
    for (auto* node = document.levels.FirstNode(); node; node = node->next)
        node->item->ResolveSubLevels();
}

namespace {

// An empty reason stands for a file that does not exist; OpenLeafFile then adds nothing to its
// general message.
LeafFileBytes Refused(std::string reason) {
    return {false, {}, std::move(reason)};
}

std::string TooLarge() {
    return "The file is larger than " + std::to_string(kMaxLeafFileBytes >> 20) +
           " MiB, the limit for leaf files.";
}

// Reads fd to its end; a regular file's size is known and checked before anything is taken.
LeafFileBytes ReadToEnd(int fd, const struct stat& st) {
    LeafFileBytes out;
    // Pipes and devices have no useful size, so they count as 0 here and the limit is applied as
    // their data arrives.
    std::size_t expected = S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
    if (expected > kMaxLeafFileBytes)
        return Refused(TooLarge());
    // The spare byte lets the end of the file show without growing the buffer: a file of 100000
    // bytes gets 100001, and after its data the next read still has room for one byte and returns
    // 0. A size of 0 asked of read would look like the end.
    out.bytes.resize(std::max<std::size_t>(expected + 1, 64 * 1024));
    std::size_t used = 0;
    while (true) {
        if (used == out.bytes.size()) {
            if (used > kMaxLeafFileBytes)
                return Refused(TooLarge());
            // Doubles, but stops one byte past the limit. Filling that last byte proves the input
            // is too long, so no more than this is ever held for a stream.
            out.bytes.resize(std::min(used * 2, kMaxLeafFileBytes + 1));
        }
        ssize_t n = ::read(fd, out.bytes.data() + used, out.bytes.size() - used);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) { // a standard input left non-blocking by its owner
            pollfd wait{fd, POLLIN, 0};
            ::poll(&wait, 1, -1);
            continue;
        }
        if (n < 0)
            return Refused(std::string("It could not be read: ") + std::strerror(errno) + ".");
        if (n == 0)
            break;
        // A read may deliver less than asked, above all from a pipe, so the loop goes on until a
        // read returns 0.
        used += static_cast<std::size_t>(n);
    }
    if (used > kMaxLeafFileBytes)
        return Refused(TooLarge());
    out.bytes.resize(used);
    out.ok = true;
    return out;
}

// A FIFO opened without waiting for a writer: wait a bounded time for data or an end, then
// read normally.
bool AwaitFifo(int fd, int milliseconds) {
    pollfd wait{fd, POLLIN, 0};
    int ready;
    do
        ready = ::poll(&wait, 1, milliseconds);
    while (ready < 0 && errno == EINTR);
    // Zero means the time ran out, a negative value that poll failed; both count as nothing
    // received.
    if (ready <= 0)
        return false;
    // Back to blocking mode, so that later reads wait for a slow writer instead of failing with
    // EAGAIN.
    int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

} // namespace

LeafFileBytes ReadLeafFile(const std::string& path, int fifoWaitMilliseconds) {
    // A path of "-" means standard input. That descriptor belongs to the process, so its flags are
    // left unchanged and it is not closed below.
    bool standardInput = path == "-";
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang right here, before any time
    // limit could apply. O_NOCTTY keeps a terminal device from becoming the controlling terminal.
    // The branches below clear the non-blocking flag again before reading.
    int fd = standardInput ? STDIN_FILENO
                           : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return Refused(errno == ENOENT ? "" : std::strerror(errno) + std::string("."));
    struct stat st;
    LeafFileBytes out;
    if (::fstat(fd, &st) != 0)
        out = Refused(std::strerror(errno) + std::string("."));
    else if (S_ISDIR(st.st_mode))
        out = Refused("The path is a folder, not a leaf file.");
    else if (!standardInput && S_ISFIFO(st.st_mode) && !AwaitFifo(fd, fifoWaitMilliseconds))
        out = Refused("Nothing came through the pipe within " +
                      std::to_string(fifoWaitMilliseconds / 1000) + " seconds.");
    else if (!standardInput && !S_ISFIFO(st.st_mode) &&
             ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        out = Refused(std::strerror(errno) + std::string("."));
    else
        out = ReadToEnd(fd, st);
    // Every branch above has already stored its result and error text, so closing cannot change
    // what is reported.
    if (!standardInput)
        ::close(fd);
    return out;
}

xml::LeafXmlResult OpenLeafFile(const std::string& path) {
    LeafFileBytes file = ReadLeafFile(path);
    if (file.ok)
        return xml::ParseLeafXml(path, file.bytes);
    xml::LeafXmlResult out;
    // All failures to read share this one code, with the specific reason added to the message. The
    // code is set first because the message is built from out.
    out.error = xml::ErrorFileNotFound;
    out.message = xml::LeafXmlErrorText(path, out);
    if (!file.reason.empty())
        out.message += file.reason + "\n";
    return out;
}

LeafLoadResult OpenDocument(const std::string& path, std::uint32_t clock) {
    xml::LeafXmlResult parsed = OpenLeafFile(path);
    // Parsing comes before a document is created, so a failure returns null with the message and
    // leaves the random generator as it was.
    if (!parsed.Ok())
        return {nullptr, parsed.message};
    auto document = std::make_unique<LeafDocument>();
    LoadDocument(*document, parsed.element);
    // Seeds the generator from the caller's clock value, so the same value repeats the same random
    // sequence after loading.
    Random::SRand(clock);
    return {std::move(document), ""};
}

LeafLoadResult NewDocument(std::uint32_t clock) {
    // A new document is itself loaded from a file. The relative path is looked up in the working
    // directory, so this can fail just as opening any other file can, and callers must check for
    // null.
    return OpenDocument("new.leaf.xml", clock);
}
