// The engine of every value-picking control (Slider, Selectbar, Scrollbar, Spinner): a
// quantised value shown as a thumb gliding along a rule, with an optional fill bar, tick marks,
// numeric or item labels and two arrow buttons, driven by the pointer on four regions, by the
// arrow and page keys and by auto-repeat. The value lives in SliderValue and the layout in
// SliderGeometry; the slider itself holds the layers, the regions and the timers.
#pragma once

#include "Any.h"
#include "Button.h"
#include "ButtonStateMachine.h"
#include "Colorizable2DLayer.h"
#include "ElementCopy.h"
#include "IWidgetContainer.h"
#include "IWidgetObject.h"
#include "LayerMover.h"
#include "LayerResizer.h"
#include "RepeatTimer.h"
#include "SliderBP.h"
#include "SliderGeometry.h"
#include "SliderValue.h"
#include "StateTable.h"

#include <array>
#include <string>
#include <vector>

namespace varnaxwidgets {

struct slider_change_event_params {
    float oldValue;
    float newValue;
};

// What the slider draws besides its rule and thumb.
namespace SliderLabels {
inline constexpr int TickMarks = 1;
inline constexpr int NumericLabels = 2;
inline constexpr int ItemLabels = 4;
// Further bits that ask for the same as the ones above.
inline constexpr int ItemLabelsToo = 8;
inline constexpr int TickMarksToo = 16;
} // namespace SliderLabels

// What a button-down on the rule does.
enum class TrackClick : int {
    None = 0,
    // The value jumps to the pointer and follows it while the button is held.
    Jump = 1,
    // The value pages by the large change towards the pointer, repeating while held.
    Page = 2,
};

// The display switches.
struct SliderDisplay {
    bool thumb = true;
    bool rule = true;
    // Shown only where the style group gives the buttons their looks and sizes.
    bool arrows = false;
    bool fill = false;
};

// A Selectbar's named position.
struct SliderItem {
    std::string text;
    Any data;
};

// The four parts that receive the pointer, each with its own state machine.
enum class SliderPart : int { Rule, Thumb, Indicator, TickLabels };
inline constexpr int SliderPartCount = 4;

class SliderBase : public IWidgetObject, public IWidgetContainer {
public:
    using ChangeChain = EventChain<slider_change_event_params, SliderBase>;

    // Without a blueprint (or without style groups) the slider has no look: it keeps its size,
    // reacts and draws nothing. The arrow buttons are hidden until a subclass shows them.
    SliderBase(SliderBP* blueprint, IWidgetContainer& container, std::int32_t orientation);
    ~SliderBase() override;

    // Where the widget and the container side both have an operation, it is the widget
    // side's; the container side only holds the arrow buttons.
    using IWidgetContainer::Focus;
    using IWidgetObject::Focus;
    void Enable() override;
    void Disable() override;
    bool IsEnabled() override;
    void Show() override;
    void Hide() override;
    bool IsVisible() override;
    // A width or height of 0 takes the style group's preferred one.
    void Resize(int width, int height) override;
    void Move(int x, int y) override;
    int GetX() override;
    int GetY() override;
    int GetWidth() override;
    int GetHeight() override;
    void Draw() override;
    // A blueprint of another kind leaves the slider without a look.
    void SetBlueprint(IWidgetBluePrint* blueprint) override;
    bool KeyboardEvent(int kind, int key, int modifiers) override;
    bool MouseEvent(int event, int x, int y) override;
    void FocusChanged(bool gained, IWidgetObject* other) override;

    // The operations the slider family adds, in their slot order.
    virtual void SetOrientation(std::int32_t code);
    virtual void ApplyStyleGroup(SliderStyleGroup* group);
    // The four parts' pointer handlers; the point is in the slider's coordinates.
    virtual bool RuleEvent(int event, int x, int y);
    virtual bool ThumbEvent(int event, int x, int y);
    virtual bool IndicatorEvent(int event, int x, int y);
    virtual bool TickLabelEvent(int event, int x, int y);
    // Clamps and quantises; fires Change when the value changed, then moves the indicators.
    virtual void SetValue(float x);
    virtual void PlaceIndicators(bool instant);
    virtual void PlaceButtons();
    virtual void StartRepeatUp();
    virtual void StopRepeatUp();
    virtual void StartRepeatDown();
    virtual void StopRepeatDown();
    virtual void StepUp();
    virtual void StepDown();

    float Value() const { return model.value; }
    float Minimum() const { return model.minimum; }
    float Maximum() const { return model.maximum; }
    float Quantum() const { return model.quantum; }
    float SmallChange() const { return model.smallChange; }
    float LargeChange() const { return model.largeChange; }
    // Stored only; the next SetValue applies a new quantum.
    void SetQuantum(float quantum) { model.quantum = quantum; }
    void SetSmallChange(float change) { model.smallChange = change; }
    void SetLargeChange(float change) { model.largeChange = change; }
    std::int32_t Orientation() const { return orientation; }
    const SliderDisplay& Display() const { return display; }
    void SetDisplay(const SliderDisplay& switches);
    const std::vector<SliderItem>& Items() const { return items; }
    Button* IncreaseButton() const { return increase; }
    Button* DecreaseButton() const { return decrease; }
    SliderStyleGroup* StyleGroup() const { return group; }
    const ButtonStateMachine& PartMachine(SliderPart part) const;
    // The running auto-repeat of each direction; null when idle.
    const vxn::IntervalObject* RepeatUpInterval() const { return repeatUp.Interval(); }
    const vxn::IntervalObject* RepeatDownInterval() const { return repeatDown.Interval(); }
    bool Dragging() const { return dragging != Drag::None; }
    // The layers the thumb glides in, the fill bar grows in and the labels are printed into.
    const vxn::LayerBase& ThumbLayer() const { return *thumbLayer; }
    const vxn::LayerBase& FillLayer() const { return *fillLayer; }
    const vxn::Colorizable2DLayer& LabelLayer() const { return *labelLayer; }

    // Named "Change"; fired by SetValue with the old and the new value.
    ChangeChain Change;

    // Bits of SliderLabels.
    int labelFlags = 0;
    std::int32_t tickCount = 11;
    // Tick intervals between two numeric labels.
    float labelInterval = 2.0f;
    // Numeric labels (and a spinner's text): one number with a printf-style pattern.
    std::string labelFormat = "%.0f";
    // How long the auto-repeat takes to cross the whole range with small or large steps.
    std::int32_t smallStepTime = 2000;
    std::int32_t largeStepTime = 1000;
    // A thumb glide lasts glideBase + glidePerTrack x the moved share of the rule (ms).
    std::int32_t glideBase = 300;
    std::int32_t glidePerTrack = 500;
    TrackClick trackClick = TrackClick::Page;
    // Value changes place the thumb at once.
    bool instant = false;
    // The first auto-repeat step comes after QuickStartDelay instead of the interval.
    bool quickStart = false;
    // Every pointer and keyboard input is ignored.
    bool readOnly = false;

    static constexpr std::uint32_t QuickStartDelay = 250;

protected:
    // Enables or disables one part's pointer region.
    void SetPartActive(SliderPart part, bool active);
    // Chooses the style group for the orientation and the size, applies it, sizes again.
    void Relayout();
    // False when a Change handler destroyed the slider.
    bool FireChange(float previous, float next);

    SliderValue model;
    std::vector<SliderItem> items;
    // The running auto-repeat uses the large change.
    bool largeStep = false;
    // The running auto-repeat has stepped at least once.
    bool repeated = false;

private:
    enum class Drag { None, Rule, Thumb, Further };

    template <SliderPart part> static bool PartCallback(int event, int x, int y, void* data);
    bool OnPart(SliderPart part, int event, int x, int y);
    void ArrowPressed(empty_event_params, IWidgetObject& arrow, Any, std::string);
    void ArrowReleased(empty_event_params, IWidgetObject& arrow, Any, std::string);
    void ArrowClicked(empty_event_params, IWidgetObject& arrow, Any, std::string);
    bool KeyDown(int key);
    bool KeyUp(int key);
    void StartRepeat(RepeatTimer& timer);
    bool FurtherEvent(int event, int x, int y);
    void SetPartState(SliderPart part, ButtonState state);
    // The two further parts show the slider's own hover and focus.
    void SetBodyState(ButtonState state);
    bool TakeFocus();
    ElementCopy* PartElement(SliderPart part) const;
    SliderLayoutValues LayoutValues() const;
    SliderGeometry Geometry() const;
    void LayOutParts(const SliderGeometry& geometry);
    // The value at a distance along the usable stretch, and under a point of the slider.
    float ValueAlong(int along) const;
    float ValueUnder(int x, int y) const;
    // Entering or leaving a part: its hover look, then MouseEvent.
    bool HoverPart(SliderPart part, int event, int x, int y);
    // A press on the rule or thumb: focus first, then the pressed look and the drag it starts;
    // false when the focus could not be taken.
    bool PressPart(SliderPart part, Drag drag, int x, int y);
    void DrawParts(const SliderGeometry& geometry);

    std::int32_t orientation;
    SliderBP* blueprint;
    SliderStyleGroup* group = nullptr;
    SliderDisplay display;
    ElementSet elements;
    StateTable table;
    std::array<ButtonStateMachine, SliderPartCount> machines;
    std::array<vxn::MouseEventObject*, SliderPartCount> regions{};
    float shownFraction = 0.0f;

    OwnedLayer<vxn::WidgetLayer> ruleLayer;
    OwnedLayer<vxn::Basic2DLayer> fillLayer;
    OwnedLayer<vxn::WidgetLayer> thumbLayer;
    OwnedLayer<vxn::WidgetLayer> indicatorLayer;
    OwnedLayer<vxn::WidgetLayer> tickLayer;
    OwnedLayer<vxn::Colorizable2DLayer> labelLayer;
    vxeffects::LayerMover thumbMover;
    vxeffects::LayerResizer fillResizer;
    Button* increase = nullptr;
    Button* decrease = nullptr;
    RepeatTimer repeatUp;
    RepeatTimer repeatDown;

    Drag dragging = Drag::None;
    SliderPoint pressedAt;
    // Where the thumb's centre lay along the usable stretch when the drag began.
    int thumbAlongAtPress = 0;
};

} // namespace varnaxwidgets
