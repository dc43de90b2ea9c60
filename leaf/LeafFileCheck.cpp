// The leaf-file check: one walk over the parsed elements for names and numbers, then the
// document as the reader builds it for references, reachability, curves and angle ranges.
#include "LeafFileCheck.h"

#include "AsciiText.h"
#include "LeafDocument.h"
#include "LeafFile.h"
#include "NumberText.h"
#include "StemFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace {

// Two passes over a parsed leaf element append warnings to one shared list, which is then sorted
// by source line. ElementCheck walks the raw elements and compares their names and number texts
// with what the stem field tables accept. DocumentCheck loads its own document through
// LoadDocument and judges the resulting levels side by side with the stem elements they came from.
// Both report the value in effect by using the same conversions, ParseInt and ParseDouble, and a
// single-valued element that repeats is checked only at its first occurrence.
enum class Kind { Int, Bool, Float, Text, Curve, Group, Substems };

// Joined with each group's flatSuffix to recognise flat keys. Stem spells the same four names
// again for the nested form, so the two lists must agree.
constexpr std::string_view kGroupMembers[] = {"rla", "rlbc", "rlbl", "rlbh"};
constexpr std::string_view kPointAttributes[] = {"x", "y", "randx", "randy"};

// Returns a view into the caller's text, so nothing is copied. Text of whitespace alone becomes
// empty, which both number checks reject.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsCSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsCSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// What the reader makes of a stem's child element, from the stem-level field tables.
std::optional<Kind> StemKeyKind(std::string_view name) {
    if (EqualNoCase(name, "id"))
        return Kind::Int;
    if (EqualNoCase(name, "name"))
        return Kind::Text;
    if (EqualNoCase(name, "substems"))
        return Kind::Substems;
    // The field tables decide the kind, so a field added there is known here without a change.
    for (const CurveField& field : CurveFields())
        if (EqualNoCase(name, field.key))
            return Kind::Curve;
    for (const GroupField& field : GroupFields())
        if (EqualNoCase(name, field.key))
            return Kind::Group;
    // Indexed by the position of the member's type in its variant, so a further alternative there
    // needs an entry at the same position here.
    constexpr Kind kScalarKinds[] = {Kind::Float, Kind::Int, Kind::Bool}; // the variant's order
    for (const ScalarField& field : ScalarFields())
        if (EqualNoCase(name, field.key))
            return kScalarKinds[field.member.index()];
    // No table key matched. The name may still be a flat group key, which Stem tests before it
    // calls the element unknown.
    return std::nullopt;
}

// The whole text is one finite decimal number.
bool IsCleanFloat(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes a leading minus but no plus, so one sign of either kind is removed first.
    // The test below then turns away a second sign, as in "--5", which from_chars would otherwise
    // accept.
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return false;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test rejects trailing text such as "1.5x", and isfinite rejects "inf" and "nan",
    // which from_chars parses without an error.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// The whole text is one whole number within the int range.
bool IsCleanInt(std::string_view text) {
    text = Trimmed(text);
    // Only a plus is removed, because from_chars reads the minus itself and needs it to accept the
    // lowest int.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "3.0" fails because parsing stops at the point, and "2147483648" fails with a range error
    // where int has 32 bits.
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string Tag(std::string_view name) {
    return "<" + std::string(name) + ">";
}

std::string Degrees(float radians) {
    return std::to_string(std::lround(radians * 180.0 / std::numbers::pi));
}

// A lookup by name yields the first match, so a later child of the same name compares unequal.
bool IsFirstOfItsName(const xml::Element& parent, const xml::Element& child) {
    return parent.GetChild(child.GetName()) == child;
}

// The walk over the elements: names the reader does not know, and numbers it reads wrongly.
class ElementCheck {
public:
    explicit ElementCheck(std::vector<LeafFileWarning>& warnings) : warnings(warnings) {}

    void Leaf(const xml::Element& leaf) {
        // A repeated stems element counts as a known name but is not entered, while each stem
        // inside the first one is checked.
        ForChildren(leaf, {"stems"}, [&](const xml::Element& stems) {
            if (IsFirstOfItsName(leaf, stems))
                ForChildren(stems, {"stem"}, [&](const xml::Element& stem) { Stem(stem); });
        });
    }

private:
    void Warn(const xml::Element& at, std::string what, std::string instead) {
        warnings.push_back({at.SourceLine(), std::move(what), std::move(instead)});
    }

    void Unknown(const xml::Element& child, const xml::Element& parent) {
        Warn(child, "unknown element " + Tag(child.GetName()) + " in " + Tag(parent.GetName()),
             "ignored");
    }

    // Calls f with each child of a known name and reports the others.
    template <class F>
    void ForChildren(const xml::Element& parent, std::initializer_list<std::string_view> known,
                     F f) {
        // Repeats are passed to f as well, so a callback that wants only the first must test
        // IsFirstOfItsName. Declarations are never reported as unknown.
        for (int i = 0; i < parent.ChildCount(); ++i) {
            xml::Element child = parent.GetChild(i);
            bool isKnown = false;
            for (std::string_view name : known)
                isKnown = isKnown || EqualNoCase(child.GetName(), name);
            if (isKnown)
                f(child);
            else if (!child.IsDeclaration())
                Unknown(child, parent);
        }
    }

    // With an empty list of known names, each child that is not a declaration is reported.
    void NoChildren(const xml::Element& element) {
        ForChildren(element, {}, [](const xml::Element&) {});
    }

    void Stem(const xml::Element& stem) {
        for (int i = 0; i < stem.ChildCount(); ++i) {
            xml::Element child = stem.GetChild(i);
            std::optional<Kind> kind = StemKeyKind(child.GetName());
            // This comes before the unknown-name report, so an unknown name repeated within one
            // stem is reported once.
            if (child.IsDeclaration() || !IsFirstOfItsName(stem, child))
                continue; // only the first of a name is read
            // The order matters: kind is dereferenced only after both branches for an empty kind.
            // Text matches no branch, since any name is acceptable.
            if (!kind && !IsFlatGroupKey(child.GetName()))
                Unknown(child, stem);
            else if (!kind)
                Number(child, Kind::Float);
            else if (*kind == Kind::Curve)
                Curve(child);
            else if (*kind == Kind::Group)
                ForChildren(child, {"rla", "rlbc", "rlbl", "rlbh"}, [&](const xml::Element& m) {
                    if (IsFirstOfItsName(child, m))
                        Number(m, Kind::Float);
                });
            else if (*kind == Kind::Substems)
                ForChildren(child, {"substem"},
                            [&](const xml::Element& sub) { Number(sub, Kind::Int); });
            else if (*kind != Kind::Text)
                Number(child, *kind);
        }
    }

    // The older flat form of the group members, such as rlaangle.
    static bool IsFlatGroupKey(std::string_view name) {
        for (std::string_view member : kGroupMembers)
            for (const GroupField& field : GroupFields())
                if (EqualNoCase(name, std::string(member) + field.flatSuffix))
                    return true;
        return false;
    }

    // The element's first text, as the reader converts it.
    void Number(const xml::Element& element, Kind kind) {
        NoChildren(element);
        // An element without text has no number to misread, so it raises no warning.
        if (element.TextCount() == 0)
            return;
        std::string_view text = element.GetText(0);
        std::string what = Tag(element.GetName()) + " " + Quoted(text);
        if (kind == Kind::Float && !IsCleanFloat(text))
            Warn(element, what + " is not a number",
                 "read as " + FormatFixed2(static_cast<float>(ParseDouble(text))));
        else if (kind != Kind::Float && !IsCleanInt(text))
            Warn(element, what + " is not a whole number",
                 "read as " +
                     std::to_string(kind == Kind::Bool ? ParseInt(text) != 0 : ParseInt(text)));
    }

    void Curve(const xml::Element& curve) {
        ForChildren(curve, {"firstpoint", "segment"}, [&](const xml::Element& part) {
            if (!EqualNoCase(part.GetName(), "segment")) {
                if (IsFirstOfItsName(curve, part))
                    Point(part);
                return;
            }
            // A segment may hold several control points, and each is checked, but only its first
            // endpoint is.
            ForChildren(part, {"controlpoint", "endpoint"}, [&](const xml::Element& point) {
                if (EqualNoCase(point.GetName(), "controlpoint") || IsFirstOfItsName(part, point))
                    Point(point);
            });
        });
    }

    void Point(const xml::Element& point) {
        NoChildren(point);
        for (std::string_view name : kPointAttributes) {
            auto value = point.GetAttribute(name);
            // An absent attribute is not a mistake here; only one that is present and malformed is
            // reported.
            if (value && !IsCleanFloat(*value))
                Warn(point,
                     std::string(name) + "=" + Quoted(*value) + " of " + Tag(point.GetName()) +
                         " is not a number",
                     "read as " + FormatFixed2(static_cast<float>(ParseDouble(*value))));
        }
    }

    std::vector<LeafFileWarning>& warnings;
};

// The document as the reader builds it, next to the stem elements it came from.
class DocumentCheck {
public:
    DocumentCheck(const xml::Element& leaf, std::vector<LeafFileWarning>& warnings)
        : warnings(warnings) {
        LoadDocument(document, leaf);
        // Collects the stem elements in file order. Run pairs them with the levels by position, so
        // this walk must visit the same stems in the same order as LoadDocument.
        xml::Element list = leaf.GetChild("stems");
        int cursor = 0;
        for (xml::Element stem = list.GetChild("stem", &cursor); !stem.IsEmpty();
             stem = list.GetChild("stem", &cursor))
            stems.push_back(stem);
    }

    void Run() {
        std::set<const StemLevel*> reached = Reachable();
        std::size_t i = 0;
        for (auto* node = document.levels.FirstNode(); node && i < stems.size();
             node = node->next, ++i) {
            const StemLevel& level = *node->item;
            Substems(stems[i]);
            Curves(stems[i], level);
            AngleRange(stems[i], level.anglerandomize);
            // Levels are compared by address rather than id, so two levels sharing an id are
            // judged separately.
            if (!reached.count(&level))
                Warn(stems[i],
                     "level " + std::to_string(level.id) + " " + Quoted(level.name) +
                         " is not reachable from the root level (the first stem)",
                     "never grown");
        }
    }

private:
    void Warn(const xml::Element& at, std::string what, std::string instead) {
        warnings.push_back({at.SourceLine(), std::move(what), std::move(instead)});
    }

    std::set<const StemLevel*> Reachable() const {
        std::set<const StemLevel*> reached;
        std::vector<const StemLevel*> open;
        if (document.root)
            open.push_back(document.root);
        while (!open.empty()) {
            const StemLevel* level = open.back();
            // The set also stops cycles: a level that lists itself or an ancestor is pushed again,
            // but its second insert fails and its sub levels are not expanded twice. Without a
            // root the set stays empty and each level is reported.
            open.pop_back();
            if (!reached.insert(level).second)
                continue;
            for (int k = 0; k < level->subLevels.End(); ++k)
                if (const StemLevel* sub = level->subLevels.Slot(k))
                    open.push_back(sub);
        }
        return reached;
    }

    void Substems(const xml::Element& stem) {
        xml::Element list = stem.GetChild("substems");
        // The list is gathered first so that a 0 can report how many entries follow it. With ids
        // 3, 0, 4, 5, 6 the 0 is at k = 1, and 5 - 1 - 1 = 3 are dropped after it.
        std::vector<xml::Element> subs;
        int cursor = 0;
        for (xml::Element sub = list.GetChild("substem", &cursor); !sub.IsEmpty();
             sub = list.GetChild("substem", &cursor))
            subs.push_back(sub);
        for (std::size_t k = 0; k < subs.size(); ++k) {
            int id = ParseInt(subs[k].TextCount() ? subs[k].GetText(0) : "");
            if (id == 0) {
                Warn(subs[k], "<substem> 0 ends the list",
                     "it and the " + std::to_string(subs.size() - k - 1) + " after it are dropped");
                return;
            }
            if (!document.FindLevel(id))
                Warn(subs[k], "<substem> " + std::to_string(id) + " names no level", "dropped");
        }
    }

    void Curves(const xml::Element& stem, const StemLevel& level) {
        for (const CurveField& field : CurveFields()) {
            const graphics::BezierPath* path = (level.*field.member).get();
            xml::Element element = stem.GetChild(field.key);
            // A curve missing from the file is not judged, since the level then keeps its own. One
            // segment is enough to pass.
            if (element.IsEmpty() || path->SegmentCount() > 0)
                continue;
            bool empty = path->FirstPoint() == nullptr;
            Warn(element,
                 "curve " + Tag(field.key) +
                     (empty ? " has no points" : " has only its first point"),
                 empty ? "used as an empty curve" : "used as a single point");
        }
    }

    // Stem angles are radians: a range in use that reaches past a full turn is a slip of
    // units. The default alternative range is that wide too, but its chance is 0.
    void AngleRange(const xml::Element& stem, const VariationGroup& g) {
        constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;
        // The range may come from flat keys or defaults, so without a nested element the warning
        // points at the stem.
        xml::Element at = stem.GetChild("anglerandomize");
        if (at.IsEmpty())
            at = stem;
        // rlbc is the chance of the range rlbl to rlbh. With rlbc 0.25 and limits -45 and 45, both
        // exceed about 6.28, and the message gives -2578 to 2578 degrees. Exactly a full turn
        // passes.
        if (g.rlbc > 0.0f && (std::fabs(g.rlbl) > kFullTurn || std::fabs(g.rlbh) > kFullTurn))
            Warn(at,
                 "<anglerandomize> range " + FormatFixed2(g.rlbl) + " to " + FormatFixed2(g.rlbh) +
                     " (" + Degrees(g.rlbl) + " to " + Degrees(g.rlbh) + " degrees) with chance " +
                     FormatFixed2(g.rlbc) + " reaches past a full turn",
                 "used as given");
        // The common range applies with the remaining chance, so an rlbc strictly between 0 and 1
        // can bring both warnings. An rla of 30 is shown as 1719 degrees.
        if (g.rlbc < 1.0f && std::fabs(g.rla) > kFullTurn)
            Warn(at,
                 "<anglerandomize> common range +-" + FormatFixed2(std::fabs(g.rla)) + " (" +
                     Degrees(std::fabs(g.rla)) + " degrees) reaches past a full turn",
                 "used as given");
    }

    LeafDocument document;
    std::vector<xml::Element> stems;
    std::vector<LeafFileWarning>& warnings;
};

} // namespace

std::vector<LeafFileWarning> CheckLeafFile(const xml::Element& leaf) {
    std::vector<LeafFileWarning> warnings;
    ElementCheck(warnings).Leaf(leaf);
    DocumentCheck(leaf, warnings).Run();
    // Stability keeps warnings of one line in the order found, those of the element walk before
    // those of the document.
    std::stable_sort(
        warnings.begin(), warnings.end(),
        [](const LeafFileWarning& a, const LeafFileWarning& b) { return a.line < b.line; });
    return warnings;
}
