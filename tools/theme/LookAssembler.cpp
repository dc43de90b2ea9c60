// Blueprints, style groups and elements of the four control kinds.
#include "LookAssembler.h"

#include "ButtonBP.h"
#include "ButtonElement.h"
#include "CheckboxBP.h"
#include "CheckboxElement.h"
#include "ControlPainter.h"
#include "FolderResource.h"
#include "FrameAnimation.h"
#include "LineResource.h"
#include "PanelPainter.h"
#include "SliderBP.h"
#include "SliderElement.h"
#include "TextboxBP.h"
#include "TextboxElement.h"

#include <algorithm>
#include <tuple>

using namespace varnaxwidgets;

namespace {

// Turns manifest nodes into blueprints for buttons, text boxes, check boxes and sliders.
// Blueprints picks a builder for each node, and AddGroups calls the matching group builder for
// each "group" child. That builder reads faces and fades, wraps its drawing in an ElementMaker and
// passes them to FillStateSet, which makes the elements slot by slot. Errors go to the context and
// the work goes on. Sounds met on the way collect in the sounds member until Blueprints attaches
// them, so one blueprint must be finished before the next begins.
constexpr const char* StateNames[] = {"normal", "hover", "pressed", "disabled"};

// The faces of the frames with one role renamed to "fill" (a selection highlight or a fill
// bar is a plain panel of that colour).
std::vector<Face> RoleAsFill(const std::vector<Face>& frames, const std::string& role) {
    // A frame without the role still yields a face, with a transparent fill, so the number of
    // frames keeps matching the times.
    std::vector<Face> faces;
    for (const Face& frame : frames) {
        Face face;
        face.colours["fill"] = frame.Get(role);
        faces.push_back(face);
    }
    return faces;
}

// A rule or fill bar: a bar of the thickness with rounded ends, cut into its start cap, a
// 1-pixel middle that stretches, and its end cap.
std::unique_ptr<LineResource> BarLine(const std::vector<Face>& frames,
                                      const std::vector<std::int32_t>& times,
                                      const std::string& role, int thickness, bool vertical) {
    // Thickness 4 gives caps of 2 and a length of 5, cut at 0, 2 and 3. The minimum of 1 keeps the
    // caps of a 1-pixel rule from being empty.
    int cap = std::max(1, thickness / 2);
    int length = 2 * cap + 1;
    // All frames are drawn before any cutting, because each of the three parts needs a slice of
    // every frame.
    std::vector<std::unique_ptr<PieceCanvas>> canvases;
    for (const Face& face : RoleAsFill(frames, role)) {
        canvases.push_back(std::make_unique<PieceCanvas>(vertical ? thickness : length,
                                                         vertical ? length : thickness));
        ControlPainter::Bar(*canvases.back(), face, "fill");
    }
    auto line = std::make_unique<LineResource>();
    line->vertical = vertical;
    const int starts[3] = {0, cap, cap + 1}, lengths[3] = {cap, 1, cap};
    // Each part becomes an animation of its own. They share the same times, so the caps and the
    // middle change colour together.
    for (int part = 0; part < 3; ++part) {
        std::vector<std::unique_ptr<vxr::ImageResource>> images;
        for (const auto& canvas : canvases)
            images.push_back(vertical ? canvas->Image(0, starts[part], thickness, lengths[part])
                                      : canvas->Image(starts[part], 0, lengths[part], thickness));
        line->AddPart(MakeAnimation(std::move(images), times));
    }
    return line;
}

} // namespace

// Builds one blueprint per child node, in manifest order. An unknown keyword is reported and
// skipped, so the nodes after it are still read.
std::unique_ptr<vxr::ResourceBase> LookAssembler::Blueprints(const ManifestNode& position) {
    auto folder = std::make_unique<vxr::FolderResource>();
    for (const ManifestNode& node : position.children) {
        std::unique_ptr<vxr::ResourceBase> blueprint;
        if (node.keyword == "button")
            blueprint = Button(node);
        else if (node.keyword == "textbox")
            blueprint = Textbox(node);
        else if (node.keyword == "checkbox")
            blueprint = Checkbox(node);
        else if (node.keyword == "slider")
            blueprint = Slider(node);
        else
            context.Fail(node, "no blueprint kind " + node.keyword);
        if (!blueprint)
            continue;
        // Sounds become children of the blueprint after everything its builder added.
        for (auto& sound : sounds)
            blueprint->AddChild(std::move(sound));
        // The moved-from pointers must go, or the next blueprint would receive them as empty
        // children.
        sounds.clear();
        folder->AddChild(std::move(blueprint));
    }
    return folder;
}

// Reads the four states of a group. The prefix selects the set: "checked-" makes the second lookup
// "checked-hover". The node pointer stays null for a state that was left out, which CaptionValues
// relies on.
StateFaces LookAssembler::ReadStates(const ManifestNode& group, const std::string& prefix,
                                     bool checked) {
    StateFaces looks;
    // Same order as StateNames. Normal has to come first because the later states fall back to its
    // face.
    StateLook* states[] = {&looks.normal, &looks.hover, &looks.pressed, &looks.disabled};
    for (int i = 0; i < 4; ++i) {
        const ManifestNode* node = group.Child(prefix + StateNames[i]);
        if (!node && i == 0)
            context.Fail(group, "the group has no " + prefix + "normal state");
        // A state the manifest leaves out looks like normal but has no settings of its own.
        Face face = node ? ReadFace(*node, context.palette) : looks.normal.face;
        // Set for each state, fallback or not. The mark is what lets a fade between an unchecked
        // and a checked face draw the check gradually.
        face.mark = checked ? 1 : 0;
        *states[i] = StateLook{face, node, checked};
    }
    return looks;
}

Fades LookAssembler::ReadFades(const ManifestNode& group) {
    Fades fades;
    fades.hover = context.IntOf(group, "fade", fades.hover);
    fades.press = context.IntOf(group, "press", fades.press);
    // Release falls back to the hover time just read, so this line must follow that one: a group
    // with only fade 120 also releases in 120 ms.
    fades.release = context.IntOf(group, "release", fades.hover);
    fades.toggle = context.IntOf(group, "toggle", fades.toggle);
    return fades;
}

// Gives the element its identity, notes it in the state set and hands ownership to the group.
void LookAssembler::AddElement(StyleGroupBase& group, StateSet& set, LookSlot slot,
                               std::unique_ptr<ElementResource> element,
                               const std::string& name) {
    // The GUID is made from the name and the slot number, so a name must not be used for two
    // elements in the same slot. Renumbering the slots or renaming a group changes what NameGuid
    // is given.
    element->guid = NameGuid(name + "/" + std::to_string(static_cast<int>(slot)));
    // The GUID has to be copied before the element is moved into the group.
    set.Id(slot) = *element->guid;
    group.AddChild(std::move(element));
}

// Makes the elements of one state set: a steady one for each of the four states and one for each
// transition that takes time. The maker decides what is drawn; this method decides which faces,
// times and target it gets.
void LookAssembler::FillStateSet(StyleGroupBase& group, StateSet& set, const StateFaces& looks,
                                 const Fades& fades, const ElementMaker& make,
                                 const std::string& name) {
    // Holds references, not copies, because the loop below recognises a steady entry by comparing
    // addresses.
    struct Entry {
        LookSlot slot;
        const StateLook& from;
        const StateLook& to;
        int milliseconds;
    };
    const StateLook &n = looks.normal, &h = looks.hover, &p = looks.pressed;
    // Both ways into pressed use the press time and both ways out the release time. Disabled has
    // only its steady entry, so no fade leads to or from it. The toggle slot is absent because
    // only CheckboxGroup fills it.
    const Entry entries[] = {
        {LookSlot::Normal, n, n, 0},
        {LookSlot::Hover, h, h, 0},
        {LookSlot::Pressed, p, p, 0},
        {LookSlot::NormalToHover, n, h, fades.hover},
        {LookSlot::NormalToPressed, n, p, fades.press},
        {LookSlot::HoverToPressed, h, p, fades.press},
        {LookSlot::HoverToNormal, h, n, fades.hover},
        {LookSlot::PressedToNormal, p, n, fades.release},
        {LookSlot::PressedToHover, p, h, fades.release},
        {LookSlot::Disabled, looks.disabled, looks.disabled, 0},
    };
    for (const Entry& entry : entries) {
        // States that merely look alike are still different objects, so they keep their
        // transition.
        bool steady = &entry.from == &entry.to;
        // Without a transition element the state changes at once.
        if (!steady && entry.milliseconds <= 0)
            continue;
        // A steady state is one frame. A fade of 120 ms gets (120 + 15) / 30 = 4 frames, the last
        // being the target face.
        std::vector<Face> frames =
            steady ? std::vector<Face>{entry.to.face}
                   : Fade(entry.from.face, entry.to.face, TransitionFrames(entry.milliseconds));
        // Duration 0 also tells CaptionValues that the element is steady.
        int duration = steady ? 0 : entry.milliseconds;
        std::vector<std::int32_t> times =
            TransitionTimes(static_cast<int>(frames.size()), duration);
        // The maker receives the state being entered, so caption settings are the target's from
        // the first frame on.
        AddElement(group, set, entry.slot, make(frames, times, entry.to, duration), name);
    }
}

// Fills in the values that do not come from drawn frames: font, text colour, duration and sound.
// Called by the makers of all the controls.
void LookAssembler::CaptionValues(ElementValues& values, const ManifestNode& group,
                                  const StateLook& target, int duration,
                                  const std::string& fontKey) {
    // Without a font the GUID keeps its initial value.
    if (std::optional<ThemeFont> font = context.FontOf(group, fontKey))
        values.fontGuid = font->guid;
    // The text colour is not blended: it is the target's throughout the transition.
    values.textColour = target.face.Get("text").Argb();
    values.duration = duration;
    // A state's sound belongs to its steady element: that is the one a button plays.
    std::optional<std::string> sound = target.node ? target.node->Setting("sound") : std::nullopt;
    // A sound can only have been found through a node, so the node is not null inside this block.
    if (sound && duration == 0) {
        if (std::optional<vxr::Guid> guid = context.SoundGuid(*target.node, *sound))
            values.soundGuid = *guid;
        // The resource is queued only if the context hands one over; setting the GUID does not
        // depend on that.
        if (auto resource = context.TakeSound(*sound))
            sounds.push_back(std::move(resource));
    }
}

// Common to the builders that read "group" children; make is the member function that builds one
// group of that kind.
template <class Blueprint>
void LookAssembler::AddGroups(Blueprint& blueprint, const ManifestNode& node, int pointerType,
                              GroupMaker make) {
    blueprint.pointerType = context.IntOf(node, "pointer", pointerType);
    // The index goes into the group's name, as in "name/0" and "name/1", and from there into the
    // GUIDs, so reordering groups in the manifest changes them.
    int index = 0;
    for (const ManifestNode* group : node.ChildrenNamed("group"))
        blueprint.AddStyleGroup((this->*make)(*group, node.Word(0) + "/" + std::to_string(index++)));
}

// Reads the size, panel shape and margins that buttons and text boxes have in common.
PanelGroup LookAssembler::ReadPanelGroup(const ManifestNode& group) {
    PanelGroup read;
    // A group may give a full size or just a height, which leaves the width at 0.
    std::tie(read.width, read.height) =
        context.SizeOf(group, "size", {0, context.IntOf(group, "height", 0)});
    read.shape = {context.IntOf(group, "radius", 3), context.IntOf(group, "ring", 0), 0, 0};
    std::vector<int> margins = context.IntsOf(group, "margins", {0, 0, 0, 0});
    if (margins.size() != 4)
        context.Fail(group, "margins takes four numbers");
    // After a wrong count has been reported, this still brings the list to four values, so the
    // copy neither runs short nor overruns.
    margins.resize(4);
    std::copy(margins.begin(), margins.end(), read.margins.begin());
    return read;
}

// The manifest order is left, right, top, bottom.
void PanelGroup::SetMargins(ElementValues& values) const {
    values.marginLeft = margins[0];
    values.marginRight = margins[1];
    values.marginTop = margins[2];
    values.marginBottom = margins[3];
}

std::unique_ptr<vxr::ResourceBase> LookAssembler::Button(const ManifestNode& node) {
    auto blueprint = std::make_unique<ButtonBP>();
    AddGroups(*blueprint, node, 5, &LookAssembler::ButtonGroup);
    return blueprint;
}

// Builds a button group whose elements each have one panel as their only child.
std::unique_ptr<StyleGroupBase> LookAssembler::ButtonGroup(const ManifestNode& group,
                                                           const std::string& name) {
    auto style = std::make_unique<ButtonStyleGroup>();
    PanelGroup panel = ReadPanelGroup(group);
    style->preferredWidth = panel.width;
    style->preferredHeight = panel.height;
    // The captured references stay valid because FillStateSet calls the maker before this function
    // returns.
    ElementMaker make = [&](const std::vector<Face>& frames, const std::vector<std::int32_t>& times,
                            const StateLook& target, int duration) {
        auto element = std::make_unique<ButtonElement>();
        CaptionValues(element->values, group, target, duration, "font");
        element->values.textAlignment = LookAlign::Centered;
        panel.SetMargins(element->values);
        element->AddChild(PanelPainter(panel.shape).Rectangle(frames, times));
        return element;
    };
    FillStateSet(*style, style->states, ReadStates(group, "", false), ReadFades(group), make, name);
    return style;
}

// Builds the text box groups and then one caret that all of them share.
std::unique_ptr<vxr::ResourceBase> LookAssembler::Textbox(const ManifestNode& node) {
    auto blueprint = std::make_unique<TextboxBP>();
    AddGroups(*blueprint, node, 2, &LookAssembler::TextboxGroup);
    // The caret takes the tallest line among the groups' fonts.
    int caretHeight = 0;
    for (const ManifestNode* group : node.ChildrenNamed("group"))
        if (std::optional<ThemeFont> font = context.FontOf(*group, "font"))
            caretHeight = std::max(caretHeight, font->lineHeight);
    // The caret: a 1-pixel bar as tall as a line, blinking.
    int blink = context.IntOf(node, "blink", 530);
    // The off face has no roles and so paints nothing; alternating the two at equal times makes
    // the blink.
    Face on, off;
    on.colours["fill"] = context.ColourOf(node, "caret");
    // With no font in any group the height would be 0, so at least one row is kept.
    blueprint->AddChild(PaintAnimation(1, std::max(1, caretHeight), {on, off}, {blink, blink},
                                       [](const PieceCanvas& canvas, const Face& face) {
                                           PanelPainter({0, 0, 0, 0}).Paint(canvas, face);
                                       }));
    return blueprint;
}

std::unique_ptr<StyleGroupBase> LookAssembler::TextboxGroup(const ManifestNode& group,
                                                            const std::string& name) {
    auto style = std::make_unique<TextboxStyleGroup>();
    PanelGroup panel = ReadPanelGroup(group);
    style->preferredWidth = panel.width;
    style->preferredHeight = panel.height;
    std::string align = group.Text("align", "left");
    // Another word is reported, and the group then goes on as left-aligned.
    if (align != "left" && align != "right")
        context.Fail(group, "align is left or right");
    ElementMaker make = [&](const std::vector<Face>& frames, const std::vector<std::int32_t>& times,
                            const StateLook& target, int duration) {
        auto element = std::make_unique<TextboxElement>();
        ElementValues& values = element->values;
        CaptionValues(values, group, target, duration, "font");
        values.textAlignment = LookAlign::Middle | (align == "right" ? LookAlign::Right
                                                                     : LookAlign::Left);
        panel.SetMargins(values);
        // Like the text colour, this is the target's for the whole transition.
        values.selectedColour = target.face.Get("selected").Argb();
        values.selectedShadowColour = 0;
        // The highlight reaches a pixel above and below the line.
        values.highlightTop = values.highlightBottom = 1;
        // The panel comes first and the selection highlight second. Both are made from the same
        // frames and times, so they fade in step.
        element->AddChild(PanelPainter(panel.shape).Rectangle(frames, times));
        element->AddChild(PanelPainter({1, 0, 0, 0}).Rectangle(RoleAsFill(frames, "selection"), times));
        return element;
    };
    FillStateSet(*style, style->states, ReadStates(group, "", false), ReadFades(group), make, name);
    return style;
}

std::unique_ptr<vxr::ResourceBase> LookAssembler::Checkbox(const ManifestNode& node) {
    auto blueprint = std::make_unique<CheckboxBP>();
    AddGroups(*blueprint, node, 5, &LookAssembler::CheckboxGroup);
    return blueprint;
}

// Serves check boxes, radio buttons and page tabs. The kind chooses between a box and a dot, and a
// box size of 0 turns the control into a tab. Checked and unchecked looks form two state sets,
// joined by the toggle elements.
std::unique_ptr<StyleGroupBase> LookAssembler::CheckboxGroup(const ManifestNode& group,
                                                             const std::string& name) {
    auto style = std::make_unique<CheckboxStyleGroup>();
    std::string kind = group.Text("kind", "checkbox");
    if (kind != "checkbox" && kind != "radio")
        context.Fail(group, "kind is checkbox or radio");
    bool radio = kind == "radio";
    style->firstInteger =
        radio ? ICheckboxBluePrint::RadioButtonKind : ICheckboxBluePrint::CheckboxKind;
    style->preferredWidth = context.IntOf(group, "width", 0);
    style->preferredHeight = context.IntOf(group, "height", 0);
    auto [frameWidth, frameHeight] = context.SizeOf(group, "frame", {120, 20});
    int box = context.IntOf(group, "box", 0), gap = context.IntOf(group, "gap", 0);
    // By default the right margin equals the gap, which keeps the caption out of the strip that a
    // tab leaves clear.
    std::vector<int> margins = context.IntsOf(group, "margins", {0, gap, 0, 0});
    // Shorter lists are padded with zeros, so the indexing below stays in range.
    margins.resize(4);
    ElementMaker make = [&](const std::vector<Face>& frames, const std::vector<std::int32_t>& times,
                            const StateLook& target, int duration) {
        auto element = std::make_unique<CheckboxElement>();
        ElementValues& values = element->values;
        // The checked font needs both a checked target and a setting; otherwise the ordinary font
        // serves both sets.
        bool checkedFont = target.checked && group.Has("checked-font");
        CaptionValues(values, group, target, duration, checkedFont ? "checked-font" : "font");
        values.textAlignment = box > 0 ? LookAlign::Middle | LookAlign::Left : LookAlign::Centered;
        values.iconAlignment = LookAlign::Centered;
        values.marginLeft = margins[0];
        values.marginRight = margins[1];
        values.marginTop = margins[2];
        // The painter captures this flag by value. It belongs to the target, so a tab that is
        // being checked has its full height from the first frame.
        bool checked = target.checked;
        element->AddChild(PaintAnimation(
            frameWidth, frameHeight, frames, times,
            [=](const PieceCanvas& canvas, const Face& face) {
                if (box > 0)
                    ControlPainter::Box(canvas, face, radio ? BoxShape::Radio : BoxShape::Check,
                                        box);
                else
                    ControlPainter::Tab(canvas, face, checked, gap);
            }));
        return element;
    };
    // The unchecked faces carry mark 0 and the checked ones mark 1, so fades within one set leave
    // the mark alone.
    StateFaces unchecked = ReadStates(group, "", false);
    StateFaces checked = ReadStates(group, "checked-", true);
    Fades fades = ReadFades(group);
    // Both sets use the same slot numbers; the suffixes keep their GUID names apart.
    FillStateSet(*style, style->unchecked, unchecked, fades, make, name + "/unchecked");
    FillStateSet(*style, style->checked, checked, fades, make, name + "/checked");
    // Without toggle elements the change happens at once.
    if (fades.toggle <= 0)
        return style;
    // A click ends with the pointer over the box; a radio button that another one unchecks
    // usually has no pointer over it.
    int frames = TransitionFrames(fades.toggle);
    std::vector<std::int32_t> times = TransitionTimes(frames, fades.toggle);
    const StateLook& uncheckedEnd = radio ? unchecked.normal : unchecked.hover;
    const StateLook& checkedStart = radio ? checked.normal : checked.hover;
    // The toggle is stored in the set being left. Here the mark runs from 0 to 1: four frames show
    // 0.4375, 0.75, 0.9375 and all of the check.
    AddElement(*style, style->unchecked, LookSlot::Toggle,
               make(Fade(unchecked.hover.face, checked.hover.face, frames), times, checked.hover,
                    fades.toggle),
               name + "/unchecked");
    // The way back: the mark shrinks through 0.5625, 0.25 and 0.0625 to 0.
    AddElement(*style, style->checked, LookSlot::Toggle,
               make(Fade(checkedStart.face, uncheckedEnd.face, frames), times, uncheckedEnd,
                    fades.toggle),
               name + "/checked");
    return style;
}

std::unique_ptr<vxr::ResourceBase> LookAssembler::Slider(const ManifestNode& node) {
    auto blueprint = std::make_unique<SliderBP>();
    AddGroups(*blueprint, node, 1, &LookAssembler::SliderGroup);
    return blueprint;
}

// Builds a whole button blueprint with a single style group, to be nested in a slider group. Both
// arrows read the same node, so they differ only in direction and in the name that feeds their
// GUIDs.
std::unique_ptr<vxr::ResourceBase> LookAssembler::ArrowButton(const ManifestNode& arrows,
                                                              std::pair<int, int> size, bool up,
                                                              const std::string& name) {
    auto blueprint = std::make_unique<ButtonBP>();
    blueprint->pointerType = 5;
    auto style = std::make_unique<ButtonStyleGroup>();
    style->preferredWidth = size.first;
    style->preferredHeight = size.second;
    ElementMaker make = [&](const std::vector<Face>& frames, const std::vector<std::int32_t>& times,
                            const StateLook& target, int duration) {
        auto element = std::make_unique<ButtonElement>();
        // A sound found here joins the common queue, so it ends up in the slider's blueprint and
        // not in this nested one.
        CaptionValues(element->values, arrows, target, duration, "font");
        element->AddChild(PaintAnimation(size.first, size.second, frames, times,
                                         [up](const PieceCanvas& canvas, const Face& face) {
                                             ControlPainter::Arrow(canvas, face, up);
                                         }));
        return element;
    };
    FillStateSet(*style, style->states, ReadStates(arrows, "", false), ReadFades(arrows), make,
                 name);
    blueprint->AddStyleGroup(std::move(style));
    return blueprint;
}

// Builds a slider group from optional arrow buttons, a layout table that depends on the
// orientation, and elements with four drawn parts each.
std::unique_ptr<StyleGroupBase> LookAssembler::SliderGroup(const ManifestNode& group,
                                                           const std::string& name) {
    auto style = std::make_unique<SliderStyleGroup>();
    std::int32_t orientation = context.IntOf(group, "orientation", SliderOrientation::TopAligned);
    bool vertical = SliderOrientation::IsVertical(orientation);
    style->firstInteger = orientation;
    style->preferredWidth = context.IntOf(group, "width", 0);
    style->preferredHeight = context.IntOf(group, "height", 0);
    auto [ruleWidth, ruleHeight] = context.SizeOf(group, "rule", {100, 4});
    auto [thumbWidth, thumbHeight] = context.SizeOf(group, "thumb", {16, 16});
    auto [tickWidth, tickHeight] = context.SizeOf(group, "tick", {1, 5});
    std::pair<int, int> arrows = context.SizeOf(group, "arrows");
    // The arrows are optional. The increase button is added before the decrease button, and both
    // get the same size.
    if (const ManifestNode* arrow = group.Child("arrow")) {
        style->AddChild(ArrowButton(*arrow, arrows, true, name + "/increase"));
        style->AddChild(ArrowButton(*arrow, arrows, false, name + "/decrease"));
        style->increaseWidth = style->decreaseWidth = arrows.first;
        style->increaseHeight = style->decreaseHeight = arrows.second;
    }
    // The layout values the manifest describes, counted from 0 here.
    std::array<std::int32_t, SliderLayout::Count> layout{};
    // Only the short side is needed, because the middle pixel of BarLine stretches along the
    // other.
    int thickness = vertical ? ruleWidth : ruleHeight;
    if (vertical) {
        // Splits the leftover width evenly: width 20 and thickness 4 give 8 for both entries.
        layout[0] = layout[3] = (style->preferredWidth - thickness) / 2;
        layout[2] = layout[4] = arrows.second;
        // Half the thumb's extent along the rule, so a 16-pixel thumb gives insets of 8; the
        // horizontal branch uses the thumb's width in the same way.
        layout[SliderLayout::RuleStartInset] = layout[SliderLayout::RuleEndInset] = thumbHeight / 2;
    } else {
        // Centres the rule on the thumb: thumb 16 and thickness 4 give 6.
        layout[2] = (thumbHeight - thickness) / 2;
        // What remains of the height: 40 - 6 - 4 = 30. The preferred height may be 0, which would
        // make this negative without the max.
        layout[4] = std::max(0, style->preferredHeight - layout[2] - thickness);
        // Both values are measured from the thumb's height: thumb 16 and tick 5 give 18 here and
        // 24 for the labels.
        layout[7] = thumbHeight + 2;
        layout[SliderLayout::TickLabelY] = thumbHeight + 3 + tickHeight;
        layout[SliderLayout::RuleStartInset] = layout[SliderLayout::RuleEndInset] = thumbWidth / 2;
    }
    // The table holds integers only, so the ARGB colour is stored as a signed number.
    layout[8] = static_cast<std::int32_t>(context.ColourOf(group, "label").Argb());
    ElementMaker make = [&](const std::vector<Face>& frames, const std::vector<std::int32_t>& times,
                            const StateLook& target, int duration) {
        auto element = std::make_unique<SliderElement>();
        CaptionValues(element->values, group, target, duration, "font");
        element->values.layout = layout;
        // Written after the shared table is copied in, which would otherwise overwrite it. The
        // duration is the one entry that differs between elements.
        element->values.layout[SliderLayout::Duration] = duration;
        // The parts are added in the order rule, thumb, fill, tick. Rule and fill share one
        // thickness, so their cross-sections match, and all four parts run on the same times.
        element->AddChild(BarLine(frames, times, "rule", thickness, vertical));
        element->AddChild(PaintAnimation(thumbWidth, thumbHeight, frames, times,
                                         [](const PieceCanvas& canvas, const Face& face) {
                                             ControlPainter::Thumb(canvas, face);
                                         }));
        element->AddChild(BarLine(frames, times, "fill", thickness, vertical));
        element->AddChild(PaintAnimation(tickWidth, tickHeight, frames, times,
                                         [](const PieceCanvas& canvas, const Face& face) {
                                             ControlPainter::Bar(canvas, face, "tick");
                                         }));
        return element;
    };
    FillStateSet(*style, style->states, ReadStates(group, "", false), ReadFades(group), make, name);
    return style;
}
