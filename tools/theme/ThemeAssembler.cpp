// The root positions 0 to 4 and the order of all nine; the blueprints are LookAssembler's.
#include "ThemeAssembler.h"

#include "AnimationResource.h"
#include "BackgroundPainter.h"
#include "ClickSound.h"
#include "ControlPainter.h"
#include "DataResource.h"
#include "FrameAnimation.h"
#include "GlyphRasteriser.h"
#include "IData.h"
#include "LineResource.h"
#include "LookAssembler.h"
#include "PanelPainter.h"
#include "PointerPainter.h"

#include <cstdlib>

namespace {

using Folder = vxr::FolderResource;

// Entries are resolved in manifest order against the palette built so far, so an entry may name or
// fade an earlier colour ("border/50") but not a later one.
void ReadPalette(ThemeContext& context, const ManifestNode& manifest) {
    const ManifestNode* palette = manifest.Child("palette");
    if (!palette) {
        context.errors.push_back("the manifest has no palette");
        return;
    }
    for (const ManifestNode& entry : palette->children) {
        std::optional<Colour> colour = ParseColour(entry.Word(0), context.palette);
        if (!colour)
            context.Fail(entry, "no colour for " + entry.keyword);
        // A colour that failed to parse is still entered, as transparent, so later references to
        // its name do not raise further errors.
        context.palette[entry.keyword] = colour.value_or(Colour{});
    }
}

// Runs before any position is built, because SoundGuid and TakeSound look sounds up by name in the
// maps filled here.
void MakeSounds(ThemeContext& context, const ManifestNode& manifest) {
    for (const ManifestNode* node : manifest.ChildrenNamed("sound")) {
        ClickRecipe recipe;
        // The recipe's own defaults serve as the fallbacks, so a sound line needs to set only what
        // differs.
        recipe.milliseconds = context.IntOf(*node, "milliseconds", recipe.milliseconds);
        recipe.pitch = context.IntOf(*node, "pitch", static_cast<int>(recipe.pitch));
        recipe.level = std::strtod(node->Text("level", "0.3").c_str(), nullptr);
        std::unique_ptr<vxr::SoundResource> sound = SynthesiseClick(recipe);
        std::string name = node->Word(0);
        // The "sound " prefix gives a sound a different hash input from a font slot of the same
        // name, which Fonts hashes bare.
        sound->guid = NameGuid("sound " + name);
        // The GUID is copied out before the next line moves the sound away. It lives in a map of
        // its own, so it can still be looked up after TakeSound has emptied the entry in sounds.
        context.soundGuids[name] = *sound->guid;
        context.sounds[name] = std::move(sound);
    }
}

// Stores one integer per "colour" line, in manifest order. Only the second word, the colour text,
// is read here.
std::unique_ptr<vxr::ResourceBase> Colours(ThemeContext& context, const ManifestNode& node) {
    auto data = std::make_unique<vxr::DataResource>();
    for (const ManifestNode* colour : node.ChildrenNamed("colour")) {
        std::optional<Colour> value = ParseColour(colour->Word(1), context.palette);
        if (!value)
            context.Fail(*colour, "no colour " + colour->Word(1));
        auto item = std::make_unique<vxr::IntegerData>();
        // Argb is unsigned while the item is signed, so opaque colours come out negative: opaque
        // black, 0xFF000000, is stored as -16777216. A failed colour is stored as 0, which keeps
        // the later items at their index.
        item->value = static_cast<std::int32_t>(value.value_or(Colour{}).Argb());
        data->AddItem(std::move(item));
    }
    return data;
}

// The data resource first (its own position holds type 0 at (0, 0)), then the images.
std::unique_ptr<vxr::ResourceBase> Pointers(ThemeContext& context, const ManifestNode& node) {
    auto folder = std::make_unique<Folder>();
    auto table = std::make_unique<vxr::DataResource>();
    // Each call appends two items, the type and then the hotspot, so entry k sits at items 2k and
    // 2k + 1. Entry 0 stands for the table's own place in the folder, which makes entry k describe
    // child k: the third pointer has items 6 and 7 and is child 3.
    auto add = [&table](int type, int x, int y) {
        auto kind = std::make_unique<vxr::IntegerData>();
        kind->value = type;
        table->AddItem(std::move(kind));
        auto hotspot = std::make_unique<vxr::PointData>();
        hotspot->x = x;
        hotspot->y = y;
        table->AddItem(std::move(hotspot));
    };
    add(0, 0, 0);
    Colour ink = context.ColourOf(node, "ink"), outline = context.ColourOf(node, "outline");
    // The images wait here because the table must be the first child, yet it is complete only
    // after the loop.
    std::vector<std::unique_ptr<vxr::ImageResource>> images;
    for (const ManifestNode* pointer : node.ChildrenNamed("pointer")) {
        PointerPicture picture = PaintPointer(pointer->Word(0), ink, outline);
        if (!picture.canvas) {
            context.Fail(*pointer, "no pointer shape " + pointer->Word(0));
            // Skipping both the table entry and the image keeps the entries and the children in
            // step.
            continue;
        }
        add(context.IntOf(*pointer, "type", 1), picture.hotspotX, picture.hotspotY);
        images.push_back(picture.canvas->Image());
    }
    // The table is moved away here, so add must not be called after this line.
    folder->AddChild(std::move(table));
    for (auto& image : images)
        folder->AddChild(std::move(image));
    return folder;
}

// Makes the fonts and records each one's GUID and line height by slot. FontOf finds only what is
// recorded here, so this position has to be built before the blueprints that name a font.
std::unique_ptr<vxr::ResourceBase> Fonts(ThemeContext& context, const ManifestNode& node) {
    auto folder = std::make_unique<Folder>();
    for (const ManifestNode* entry : node.ChildrenNamed("font")) {
        FontRequest request{context.fontFolder + "/" + entry->Text("face", ""),
                            context.IntOf(*entry, "size", 12)};
        RasterisedFont made = RasteriseFont(request);
        if (!made.font) {
            context.Fail(*entry, made.error);
            continue;
        }
        std::string slot = entry->Word(0);
        made.font->guid = NameGuid(slot);
        // Both values are read before the font is moved into the folder on the next line.
        context.fonts[slot] = {*made.font->guid, made.font->LineHeight()};
        folder->AddChild(std::move(made.font));
    }
    return folder;
}

// Paints the whole picture as a single frame and adds it as the last of four parts, after three
// empty ones. The order of the AddPart calls decides which part gets the picture.
std::unique_ptr<vxr::ResourceBase> Background(ThemeContext& context, const ManifestNode& node) {
    auto [width, height] = context.SizeOf(node, "size", {1000, 700});
    auto rectangle = std::make_unique<varnaxwidgets::RectangleResource>();
    // Only the centre has frames: the rectangle is plain and the picture covers it all.
    for (int part = 0; part < 3; ++part)
        rectangle->AddPart(EmptyAnimation());
    std::vector<std::unique_ptr<vxr::ImageResource>> frames;
    frames.push_back(PaintBackground(width, height, context.ColourOf(node, "fill"),
                                     context.ColourOf(node, "drawing")));
    rectangle->AddPart(MakeAnimation(std::move(frames), TransitionTimes(1, 0)));
    return rectangle;
}

// Keeps the manifest order of the children. Any keyword other than "background" is built as a
// panel, whatever the word is.
std::unique_ptr<vxr::ResourceBase> Rectangles(ThemeContext& context, const ManifestNode& node) {
    auto folder = std::make_unique<Folder>();
    for (const ManifestNode& entry : node.children) {
        if (entry.keyword == "background") {
            folder->AddChild(Background(context, entry));
            continue;
        }
        PanelShape shape{context.IntOf(entry, "radius", 2), context.IntOf(entry, "ring", 0),
                         context.IntOf(entry, "drop", 0), 0};
        Face face = ReadFace(entry, context.palette);
        folder->AddChild(PanelPainter(shape).Rectangle({face}, TransitionTimes(1, 0)));
    }
    return folder;
}

// A 1-pixel divider whose ends fade out over four pixels.
std::unique_ptr<vxr::ResourceBase> Line(ThemeContext& context, const ManifestNode& node) {
    Colour colour = context.ColourOf(node, "colour");
    bool vertical = node.Text("vertical", "no") == "yes";
    auto line = std::make_unique<varnaxwidgets::LineResource>();
    line->vertical = vertical;
    for (int part = 0; part < 3; ++part) {
        // The parts are start cap, middle and end cap, with lengths 4, 1 and 4. A vertical line
        // swaps the canvas sides, giving 1x4, 1x1 and 1x4.
        int length = part == 1 ? 1 : 4;
        PieceCanvas canvas(vertical ? 1 : length, vertical ? length : 1);
        if (part == 1)
            canvas.FillRounded(0, 0, canvas.Width(), canvas.Height(), 0, colour);
        else
            ControlPainter::DividerCap(canvas, colour, vertical, part == 0);
        std::vector<std::unique_ptr<vxr::ImageResource>> frames;
        frames.push_back(canvas.Image());
        line->AddPart(MakeAnimation(std::move(frames), TransitionTimes(1, 0)));
    }
    return line;
}

// Only "line" children are built. Settings on children with another keyword stay unread and are
// reported by CollectUnused.
std::unique_ptr<vxr::ResourceBase> Lines(ThemeContext& context, const ManifestNode& node) {
    auto folder = std::make_unique<Folder>();
    for (const ManifestNode* entry : node.ChildrenNamed("line"))
        folder->AddChild(Line(context, *entry));
    return folder;
}

// The case numbers follow RootPositions. Positions 5 to 8 share the default branch, where the node
// itself tells LookAssembler what to build.
std::unique_ptr<vxr::ResourceBase> Position(ThemeContext& context, int index,
                                            const ManifestNode& node) {
    switch (index) {
    case 0:
        return Colours(context, node);
    case 1:
        return Pointers(context, node);
    case 2:
        return Fonts(context, node);
    case 3:
        return Rectangles(context, node);
    case 4:
        return Lines(context, node);
    default:
        return LookAssembler(context).Blueprints(node);
    }
}

} // namespace

// The order of the steps matters: palette and sounds first, then the positions in ascending order,
// since fonts must be recorded before looks use them, and the checks for unused things last.
// Errors are gathered rather than ending the run, so a root is returned even on failure and the
// caller has to look at errors.
AssembledTheme AssembleTheme(const ManifestNode& manifest, const std::string& fontFolder) {
    ThemeContext context;
    context.fontFolder = fontFolder;
    ReadPalette(context, manifest);
    MakeSounds(context, manifest);
    AssembledTheme theme;
    theme.root = std::make_unique<Folder>();
    std::vector<const ManifestNode*> positions = manifest.ChildrenNamed("position");
    if (positions.size() != RootPositionCount)
        context.errors.push_back("the manifest lists " + std::to_string(positions.size()) +
                                 " positions instead of 9");
    // The second bound keeps i inside RootPositions when the manifest lists too many positions;
    // the surplus ones are not built.
    for (std::size_t i = 0; i < positions.size() && i < RootPositionCount; ++i) {
        const ManifestNode& node = *positions[i];
        // The third position line, for example, must carry the words "2" and "fonts".
        if (node.Word(0) != std::to_string(i) || node.Word(1) != RootPositions[i]) {
            context.Fail(node, "position " + std::to_string(i) + " must hold the " +
                                   RootPositions[i]);
            // A skipped position adds no child, so the later ones move up in the root; the
            // recorded error marks such a tree as failed. None of its settings get read, so they
            // are reported as unused too.
            continue;
        }
        theme.root->AddChild(Position(context, static_cast<int>(i), node));
    }
    // Must follow the building of all positions, because a setting counts as used only once
    // something has read it.
    manifest.CollectUnused(context.errors);
    for (const auto& [name, sound] : context.sounds)
        if (sound)
            context.errors.push_back("no look plays the sound " + name);
    theme.errors = std::move(context.errors);
    return theme;
}
