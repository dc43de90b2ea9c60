// The blueprints of root positions 5 to 8: button, textbox, checkbox and slider looks, each
// a blueprint of style groups whose elements (one per state and per transition) carry the
// drawn graphics, the fonts and the sound.
#pragma once

#include "ElementResource.h"
#include "Face.h"
#include "PanelPainter.h"
#include "StateSet.h"
#include "StyleGroupBase.h"
#include "ThemeContext.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

// One state of a look as the manifest gives it.
struct StateLook {
    Face face;
    const ManifestNode* node = nullptr; // null for a state the manifest leaves out
    bool checked = false;               // the value a check box shows in it
};

// The four states of one state set (a check box has one set per value).
struct StateFaces {
    StateLook normal, hover, pressed, disabled;
};

// Fade times of one style group; 0 means the state changes at once.
struct Fades {
    int hover = 120;
    int press = 0;
    int release = 120;
    int toggle = 120;
};

// What a button or text box group gives besides its states: its preferred size, its
// panel's shape and the caption margins (left, right, top, bottom).
struct PanelGroup {
    int width = 0;
    int height = 0;
    PanelShape shape;
    std::array<int, 4> margins{};

    void SetMargins(varnaxwidgets::ElementValues& values) const;
};

class LookAssembler {
public:
    explicit LookAssembler(ThemeContext& context) : context(context) {}

    // The folder of one of the positions 5 to 8.
    std::unique_ptr<vxr::ResourceBase> Blueprints(const ManifestNode& position);

    // Makes the element of one slot from its frames: its graphics and values. target is
    // the state the element shows (or leads to).
    using ElementMaker = std::function<std::unique_ptr<varnaxwidgets::ElementResource>(
        const std::vector<Face>& frames, const std::vector<std::int32_t>& times,
        const StateLook& target, int duration)>;

private:
    using GroupMaker = std::unique_ptr<varnaxwidgets::StyleGroupBase> (LookAssembler::*)(
        const ManifestNode& group, const std::string& name);
    // The blueprint's pointer type and its style groups, one per group line.
    template <class Blueprint>
    void AddGroups(Blueprint& blueprint, const ManifestNode& node, int pointerType,
                   GroupMaker make);
    PanelGroup ReadPanelGroup(const ManifestNode& group);

    std::unique_ptr<vxr::ResourceBase> Button(const ManifestNode& node);
    std::unique_ptr<vxr::ResourceBase> Textbox(const ManifestNode& node);
    std::unique_ptr<vxr::ResourceBase> Checkbox(const ManifestNode& node);
    std::unique_ptr<vxr::ResourceBase> Slider(const ManifestNode& node);

    std::unique_ptr<varnaxwidgets::StyleGroupBase> ButtonGroup(const ManifestNode& group,
                                                               const std::string& name);
    std::unique_ptr<varnaxwidgets::StyleGroupBase> TextboxGroup(const ManifestNode& group,
                                                                const std::string& name);
    std::unique_ptr<varnaxwidgets::StyleGroupBase> CheckboxGroup(const ManifestNode& group,
                                                                 const std::string& name);
    std::unique_ptr<varnaxwidgets::StyleGroupBase> SliderGroup(const ManifestNode& group,
                                                               const std::string& name);
    // A blueprint of one button style group for an arrow of a slider group.
    std::unique_ptr<vxr::ResourceBase> ArrowButton(const ManifestNode& arrows,
                                                   std::pair<int, int> size, bool up,
                                                   const std::string& name);

    StateFaces ReadStates(const ManifestNode& group, const std::string& prefix, bool checked);
    Fades ReadFades(const ManifestNode& group);
    // Every element of the set, made into children of the group and named in the set.
    void FillStateSet(varnaxwidgets::StyleGroupBase& group, varnaxwidgets::StateSet& set,
                      const StateFaces& looks, const Fades& fades, const ElementMaker& make,
                      const std::string& name);
    void AddElement(varnaxwidgets::StyleGroupBase& group, varnaxwidgets::StateSet& set,
                    varnaxwidgets::LookSlot slot,
                    std::unique_ptr<varnaxwidgets::ElementResource> element,
                    const std::string& name);
    // The font, the text colour, the duration and the state's sound.
    void CaptionValues(varnaxwidgets::ElementValues& values, const ManifestNode& group,
                       const StateLook& target, int duration, const std::string& fontKey);

    ThemeContext& context;
    // Sounds the blueprint being built plays; they are stored in it.
    std::vector<std::unique_ptr<vxr::ResourceBase>> sounds;
};
