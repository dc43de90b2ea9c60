// Comparing this reader with libxml2 on one document. libxml2 keeps white space and every text
// node, so its side is brought into this reader's form (trimmed texts, a comment between two
// texts dropped and the texts joined) before comparing.
#include "LibXmlCompare.h"

#include "Xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>

namespace {

std::string Str(std::string_view v) {
    return std::string(v);
}

// Strips only the four XML white space characters, and a string made up of nothing else comes back
// empty. " a b\n" gives b = 1 and a last position of 3, so 3 characters are kept: "a b".
std::string Trim(const std::string& s) {
    const char* space = " \t\r\n";
    std::size_t b = s.find_first_not_of(space);
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(space) - b + 1);
}

// libxml2 uses a null pointer for absent content, and a std::string must not be built from null,
// so null reads as an empty string.
std::string XmlString(const xmlChar* s) {
    return s ? reinterpret_cast<const char*>(s) : "";
}

struct Expected {
    std::vector<std::string> texts;
    std::vector<std::string> clears; // content of comments and CDATA sections
    std::vector<xmlNodePtr> children;
};

// libxml2's children in the order this reader stores them.
Expected Emulate(xmlNodePtr node) {
    Expected out;
    // The kinds of the last two stored items decide whether a text joins the one before. In
    // "a<!--1-->b" they are Text and Comment when "b" arrives, so the result is the single text
    // "ab" and no clear section.
    enum class Last { None, Text, Comment, Other };
    Last last = Last::None, beforeLast = Last::None;
    auto push = [&](Last kind) {
        beforeLast = last;
        last = kind;
    };
    // Node types not handled below leave no trace in the state, so they do not count as standing
    // between two texts.
    for (xmlNodePtr c = node->children; c; c = c->next) {
        if (c->type == XML_TEXT_NODE) {
            std::string text = Trim(XmlString(c->content));
            // Blank texts must not touch the state: a comment followed only by white space stays a
            // clear section, and the blank does not separate it from its neighbours.
            if (text.empty())
                continue;
            if (last == Last::Comment && beforeLast == Last::Text) {
                // The last stored item is a comment here, so the back of clears is that comment
                // and the back of texts is the text before it.
                out.clears.pop_back();
                out.texts.back() += text;
                // The joined text counts as the latest item, which lets chains grow:
                // "a<!--x-->b<!--y-->c" becomes "ab" and then "abc".
                last = Last::Text;
                beforeLast = Last::None; // what came before no longer matters
                continue;
            }
            out.texts.push_back(text);
            push(Last::Text);
        } else if (c->type == XML_COMMENT_NODE || c->type == XML_CDATA_SECTION_NODE) {
            out.clears.push_back(XmlString(c->content));
            // A CDATA section counts as Other, so a text after it starts a new entry instead of
            // joining.
            push(c->type == XML_COMMENT_NODE ? Last::Comment : Last::Other);
        } else if (c->type == XML_ELEMENT_NODE) {
            // The pointers are borrowed from the libxml2 document and hold only until it is freed.
            out.children.push_back(c);
            push(Last::Other);
        }
    }
    return out;
}

// Walks both trees in step and adds each difference to faults. A different name or child count
// ends the work on this element, since its children could no longer be paired; different
// attributes or texts are noted and the walk goes on.
void Compare(const xml::Element& ours, xmlNodePtr theirs, const std::string& path,
             std::vector<std::string>& faults) {
    std::string name = XmlString(theirs->name);
    // libxml2 splits "p:a" into prefix and local name, while this reader's name is compared whole,
    // so the two are joined again.
    if (theirs->ns && theirs->ns->prefix)
        name = XmlString(theirs->ns->prefix) + ":" + name;
    if (Str(ours.GetName()) != name) {
        faults.push_back(path + ": name " + Str(ours.GetName()) + " vs " + name);
        return;
    }
    std::string here = path + "/" + name;
    // libxml2 keeps namespace declarations apart, so attributes compare as sorted lists.
    std::vector<std::string> theirAttributes, ourAttributes;
    for (xmlNsPtr ns = theirs->nsDef; ns; ns = ns->next)
        theirAttributes.push_back((ns->prefix ? "xmlns:" + XmlString(ns->prefix) : "xmlns") + "=" +
                                  XmlString(ns->href));
    for (xmlAttrPtr attr = theirs->properties; attr; attr = attr->next) {
        // The returned string belongs to the caller and has to go back through xmlFree. It can be
        // null for an empty value, which XmlString turns into "".
        xmlChar* value = xmlNodeListGetString(theirs->doc, attr->children, 1);
        std::string prefix = attr->ns && attr->ns->prefix ? XmlString(attr->ns->prefix) + ":" : "";
        theirAttributes.push_back(prefix + XmlString(attr->name) + "=" + XmlString(value));
        xmlFree(value);
    }
    for (int i = 0; i < ours.AttributeCount(); ++i) {
        xml::Attribute a = ours.GetAttributeAt(i);
        std::string text = Str(a.name);
        // An attribute without a value is listed without "=", so it cannot pass for one with an
        // empty value.
        if (a.value)
            text.append("=").append(*a.value);
        ourAttributes.push_back(text);
    }
    std::sort(theirAttributes.begin(), theirAttributes.end());
    std::sort(ourAttributes.begin(), ourAttributes.end());
    if (ourAttributes != theirAttributes)
        faults.push_back(here + ": attributes differ");
    Expected expected = Emulate(theirs);
    std::vector<std::string> texts, clears;
    for (int i = 0; i < ours.TextCount(); ++i)
        texts.push_back(Str(ours.GetText(i)));
    for (int i = 0; i < ours.ClearCount(); ++i)
        clears.push_back(Str(ours.GetClear(i).content));
    if (texts != expected.texts)
        faults.push_back(here + ": texts differ");
    if (clears != expected.clears)
        faults.push_back(here + ": clear sections differ");
    if (static_cast<int>(expected.children.size()) != ours.ChildCount()) {
        faults.push_back(here + ": child count");
        return;
    }
    // The index tells siblings of the same name apart in messages, as in "/leaf[0]/stem".
    for (int i = 0; i < ours.ChildCount(); ++i)
        Compare(ours.GetChild(i), expected.children[static_cast<std::size_t>(i)],
                here + "[" + std::to_string(i) + "]", faults);
}

} // namespace

std::vector<std::string> LibXmlDifferences(const std::string& document) {
    std::vector<std::string> faults;
    // Blank nodes are not switched off, so Emulate has to drop them. Parser messages are silenced,
    // and a refusal shows only as a null document.
    xmlDocPtr doc =
        xmlReadMemory(document.data(), static_cast<int>(document.size()), "doc.xml", nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
        return {"libxml2 rejected the document"};
    xml::ParseResult ours = xml::ParseString(document);
    // Any code other than 0 is a difference in itself, because libxml2 took the document; the
    // trees are then not compared.
    if (ours.error != 0)
        faults.push_back("error " + std::to_string(ours.error) + " at " +
                         std::to_string(ours.line) + ":" + std::to_string(ours.column));
    else
        Compare(ours.element, xmlDocGetRootElement(doc), "", faults);
    // Reached after an error as well. The faults hold copies of the text, so nothing returned
    // points into the document.
    xmlFreeDoc(doc);
    return faults;
}
