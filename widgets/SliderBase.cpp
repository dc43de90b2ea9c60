// The slider engine: its layers and regions, look choice and layout, the value and the
// gliding indicators, the pointer rules of the four parts, the keys, the arrow buttons and
// the auto-repeat.
#include "SliderBase.h"

#include "BasicPointerTarget.h"
#include "ButtonBP.h"
#include "NumberConversion.h"
#include "PointerEvents.h"
#include "SliderElement.h"
#include "SliderScale.h"
#include "WidgetKeys.h"
#include "WidgetLibrary.h"

#include <climits>
#include <cstdlib>

namespace varnaxwidgets {

namespace {

// Keys in the slider's layer: a smaller key lies on top and hears the pointer first.
constexpr int ArrowsKey = -4;
constexpr int ThumbKey = -3;
constexpr int RuleKey = -2;
// The tick and indicator regions are as large as the slider, so they must stay below the thumb and
// the rule; on top they would take the pointer from both.
constexpr int TickLabelsKey = -1;
constexpr int IndicatorKey = 0;

// A press and a release are the button combined with a direction; the bare Left code is the click
// in the handlers below.
constexpr int LeftDown = vxn::PointerEvent::Left | vxn::PointerEvent::Down;
constexpr int LeftUp = vxn::PointerEvent::Left | vxn::PointerEvent::Up;

// The pointer shape of every slider.
constexpr int SliderPointerType = 1;

constexpr int PartIndex(SliderPart part) {
    return static_cast<int>(part);
}

} // namespace

// The base and member order matters: IWidgetObject comes first, so its layer exists when
// IWidgetContainer receives it, and the layers are declared before the mover and the resizer that
// take their raw pointers.
SliderBase::SliderBase(SliderBP* look, IWidgetContainer& owner, std::int32_t code)
    : IWidgetObject(owner), IWidgetContainer(GetLayer(), 0, 0, 0, 0, ArrowsKey),
      Change("Change", this), orientation(code), blueprint(look),
      ruleLayer(MakeLayer<vxn::WidgetLayer>(0, 0, 0, 0)),
      fillLayer(MakeLayer<vxn::Basic2DLayer>(0, 0, 0, 0)),
      thumbLayer(MakeLayer<vxn::WidgetLayer>(0, 0, 0, 0)),
      indicatorLayer(MakeLayer<vxn::WidgetLayer>(0, 0, 0, 0)),
      tickLayer(MakeLayer<vxn::WidgetLayer>(0, 0, 0, 0)),
      labelLayer(MakeLayer<vxn::Colorizable2DLayer>()), thumbMover(thumbLayer.get()),
      fillResizer(fillLayer.get()), repeatUp([this] {
          // Set before the step, because a Change handler run by the step may destroy the slider.
          // The mark keeps the release of the key or arrow from stepping once more.
          repeated = true;
          StepUp();
      }),
      repeatDown([this] {
          repeated = true;
          StepDown();
      }) {
    vxn::WidgetLayer* layer = GetLayer();
    layer->Add(ruleLayer.get(), RuleKey);
    layer->Add(thumbLayer.get(), ThumbKey);
    layer->Add(tickLayer.get(), TickLabelsKey);
    layer->Add(indicatorLayer.get(), IndicatorKey);
    // The fill layer lies inside the rule layer, so its place is relative to the rule and not to
    // the slider.
    ruleLayer->Add(fillLayer.get(), 0);
    fillLayer->clipping = true;
    tickLayer->Add(labelLayer.get(), 0);
    // One callback fills all seven event slots, and the event code tells the cases apart later.
    // The extent is practically unlimited, so LayOutParts sizes only the layers and never touches
    // a region.
    auto region = [this](vxn::WidgetLayer& target, vxn::PointerCallback callback) {
        return vxn::RegisterMouseEvent(&target, this, callback, callback, callback, callback,
                                       callback, callback, callback, 0, 0, INT_MAX, INT_MAX);
    };
    regions[PartIndex(SliderPart::Rule)] = region(*ruleLayer, PartCallback<SliderPart::Rule>);
    regions[PartIndex(SliderPart::Thumb)] = region(*thumbLayer, PartCallback<SliderPart::Thumb>);
    regions[PartIndex(SliderPart::Indicator)] =
        region(*indicatorLayer, PartCallback<SliderPart::Indicator>);
    regions[PartIndex(SliderPart::TickLabels)] =
        region(*tickLayer, PartCallback<SliderPart::TickLabels>);
    // The machines get the address of the one table. ApplyStyleGroup assigns new contents to that
    // same object, so this is done only once.
    for (ButtonStateMachine& machine : machines)
        machine.SetTable(&table);
    increase = new Button(nullptr, *this);
    decrease = new Button(nullptr, *this);
    for (Button* arrow : {increase, decrease}) {
        arrow->Hide();
        arrow->Pressed.Register(this, &SliderBase::ArrowPressed);
        arrow->Released.Register(this, &SliderBase::ArrowReleased);
        arrow->Click.Register(this, &SliderBase::ArrowClicked);
    }
    pointerType = SliderPointerType;
    // Needs both arrows, since ApplyStyleGroup uses them without a null test. During construction
    // the virtual calls inside reach SliderBase's own versions, not a subclass's override.
    Relayout();
}

SliderBase::~SliderBase() {
    // The layers outlive the slider until the next frame: their regions must not.
    for (vxn::MouseEventObject* region : regions)
        vxn::UnregisterMouseEvent(region);
}

// The callback's data holds only the slider, so the part is baked into the function: each region
// gets its own instantiation.
template <SliderPart part> bool SliderBase::PartCallback(int event, int x, int y, void* data) {
    // The registration passed this as a SliderBase pointer. The cast back from void must name that
    // same type, because with two base classes another type could mean another address.
    return static_cast<SliderBase*>(data)->OnPart(part, event, x, y);
}

bool SliderBase::OnPart(SliderPart part, int event, int px, int py) {
    // Tested before the enabled check: a hidden slider declines the event, while a disabled one
    // takes it.
    if (!visible || !IWidgetObject::container->IsVisible())
        return false;
    // A disabled or read-only slider takes the event so nothing below reacts to it.
    if (!IsEnabled() || readOnly)
        return true;
    // The order must match the enumerators of SliderPart, since the part is the index.
    vxn::LayerBase* layers[] = {ruleLayer.get(), thumbLayer.get(), indicatorLayer.get(),
                                tickLayer.get()};
    const vxn::LayerBase& layer = *layers[PartIndex(part)];
    // The point arrives relative to the part's layer: 5 inside a thumb lying at 40 becomes 45.
    // Drags need this, as the thumb layer moves while the pointer is being followed.
    int x = layer.x + px;
    int y = layer.y + py;
    switch (part) {
    case SliderPart::Rule:
        return RuleEvent(event, x, y);
    case SliderPart::Thumb:
        return ThumbEvent(event, x, y);
    case SliderPart::Indicator:
        return IndicatorEvent(event, x, y);
    case SliderPart::TickLabels:
        return TickLabelEvent(event, x, y);
    }
    return true;
}

// --- both sides

void SliderBase::Enable() {
    IWidgetObject::Enable();
}

void SliderBase::Disable() {
    IWidgetObject::Disable();
}

bool SliderBase::IsEnabled() {
    return IWidgetObject::IsEnabled();
}

void SliderBase::Show() {
    IWidgetObject::Show();
}

void SliderBase::Hide() {
    IWidgetObject::Hide();
    increase->ReleasePointer();
    decrease->ReleasePointer();
}

bool SliderBase::IsVisible() {
    return IWidgetObject::IsVisible();
}

void SliderBase::Move(int newX, int newY) {
    IWidgetObject::Move(newX, newY);
}

int SliderBase::GetX() {
    return IWidgetObject::GetX();
}

int SliderBase::GetY() {
    return IWidgetObject::GetY();
}

int SliderBase::GetWidth() {
    return IWidgetObject::GetWidth();
}

int SliderBase::GetHeight() {
    return IWidgetObject::GetHeight();
}

// --- look and layout

void SliderBase::Relayout() {
    // The group must be applied before Resize, which fills a size of 0 from the group's preferred
    // one. Resize alone keeps the group chosen here, even if the new size would suit another.
    ApplyStyleGroup(blueprint ? blueprint->ChooseStyleGroup(orientation, width, height) : nullptr);
    Resize(width, height);
}

void SliderBase::SetOrientation(std::int32_t code) {
    orientation = code;
    Relayout();
}

void SliderBase::SetBlueprint(IWidgetBluePrint* look) {
    blueprint = dynamic_cast<SliderBP*>(look);
    Relayout();
    pointerType = SliderPointerType;
}

void SliderBase::ApplyStyleGroup(SliderStyleGroup* chosen) {
    group = chosen;
    // The elements come first, since the state table is built from them. Without a group both are
    // emptied, and PartElement then yields null.
    elements = chosen ? CopyElements(chosen->states) : ElementSet();
    table = StateTable(elements);
    increase->SetBlueprint(chosen ? chosen->increaseButton : nullptr);
    decrease->SetBlueprint(chosen ? chosen->decreaseButton : nullptr);
    if (chosen) {
        increase->Resize(chosen->increaseWidth, chosen->increaseHeight);
        decrease->Resize(chosen->decreaseWidth, chosen->decreaseHeight);
    }
    // Passing the slider's own switches looks idle, but the arrows show only while there is a
    // group, so a changed group needs that decision taken again.
    SetDisplay(display);
    PlaceButtons();
}

void SliderBase::SetDisplay(const SliderDisplay& switches) {
    display = switches;
    thumbLayer->visible = display.thumb;
    fillLayer->visible = display.fill;
    for (Button* arrow : {increase, decrease}) {
        if (display.arrows && group)
            arrow->Show();
        else
            arrow->Hide();
    }
    // PlaceIndicators leaves out a thumb or fill that is switched off, so one just switched on may
    // have an outdated place until this call.
    PlaceIndicators(true);
}

void SliderBase::SetPartActive(SliderPart part, bool active) {
    regions[PartIndex(part)]->enabled = active;
}

void SliderBase::Resize(int newWidth, int newHeight) {
    // Without a group a 0 stays 0, and the tests below then keep the old size. A negative size is
    // ignored in the same way.
    if (group && newWidth == 0)
        newWidth = group->preferredWidth;
    if (group && newHeight == 0)
        newHeight = group->preferredHeight;
    // Stored first, so the parts are laid out for the new size before Relocate fires.
    if (newWidth > 0)
        width = newWidth;
    if (newHeight > 0)
        height = newHeight;
    IWidgetContainer::Resize(width, height);
    PlaceButtons();
    PlaceIndicators(true);
    IWidgetObject::Resize(width, height);
}

void SliderBase::PlaceButtons() {
    // The offsets and sizes come from the group, so without one the arrows stay where they are.
    if (!group)
        return;
    ArrowLayout arrows{group->arrowOffsetVertical, group->arrowOffsetHorizontal,
                       group->increaseWidth,       group->increaseHeight,
                       group->decreaseWidth,       group->decreaseHeight};
    ArrowPlaces places = SliderGeometry::PlaceArrows(orientation, width, height, arrows);
    increase->Move(places.increase.x, places.increase.y);
    decrease->Move(places.decrease.x, places.decrease.y);
}

ElementCopy* SliderBase::PartElement(SliderPart part) const {
    // The disabled look is drawn whenever the slider is not enabled.
    auto* self = const_cast<SliderBase*>(this);
    // Null without a look, and the cast passes null on, so callers must test the result. The
    // const_cast is needed only because IsEnabled is not const.
    IStateElement* shown = self->IsEnabled() ? machines[PartIndex(part)].Shown()
                                             : elements.Get(ElementSlot::Disabled);
    return dynamic_cast<ElementCopy*>(shown);
}

SliderLayoutValues SliderBase::LayoutValues() const {
    // The normal element lays the slider out, so its parts keep their places in every state.
    auto* normal = dynamic_cast<ElementCopy*>(elements.Get(ElementSlot::Normal));
    return normal ? normal->layout : SliderLayoutValues{};
}

SliderGeometry SliderBase::Geometry() const {
    // The geometry is built afresh on every call, so a new size, orientation or look needs no
    // invalidation. The thumb's size comes from the element shown now, and is 0 by 0 without a
    // look.
    ElementCopy* element = PartElement(SliderPart::Thumb);
    IResizableGraphic* thumb = element ? element->Graphic(SliderGraphic::Thumb) : nullptr;
    return SliderGeometry(orientation, width, height, LayoutValues(),
                          thumb ? thumb->GetWidth(0) : 0, thumb ? thumb->GetHeight(0) : 0);
}

void SliderBase::LayOutParts(const SliderGeometry& geometry) {
    SliderBox rule = geometry.Rule();
    ruleLayer->x = rule.x;
    ruleLayer->y = rule.y;
    ruleLayer->width = rule.width;
    ruleLayer->height = rule.height;
    SliderLayoutValues layout = LayoutValues();
    // The two further regions cover the slider from their offsets on.
    indicatorLayer->x = layout[SliderLayout::IndicatorX];
    indicatorLayer->y = layout[SliderLayout::IndicatorY];
    tickLayer->x = layout[SliderLayout::TickLabelX];
    tickLayer->y = layout[SliderLayout::TickLabelY];
    for (vxn::LayerBase* further : {static_cast<vxn::LayerBase*>(indicatorLayer.get()),
                                    static_cast<vxn::LayerBase*>(tickLayer.get())}) {
        further->width = width;
        further->height = height;
    }
}

// --- value and indicators

bool SliderBase::FireChange(float previous, float next) {
    // The watch is taken before the handlers run and sits on the stack, so it can still answer
    // after one of them deleted the slider. On false the caller must not touch any member.
    Lifetime::Watch self = Observe();
    Change.Fire(slider_change_event_params{previous, next});
    return self.Alive();
}

void SliderBase::SetValue(float x) {
    // Kept because Set overwrites the value that Change has to report as the old one.
    float previous = model.value;
    if (model.Set(x) && !FireChange(previous, model.value))
        return;
    // Read after the handlers have run: if one of them called SetValue itself, the indicators are
    // already on their way and the equal fraction avoids placing them twice.
    float fraction = model.Fraction();
    // The fraction is compared apart from the value, because new bounds can shift it while the
    // value stays the same; the indicators then move without a Change.
    if (fraction != shownFraction) {
        shownFraction = fraction;
        PlaceIndicators(false);
    }
}

void SliderBase::PlaceIndicators(bool placeNow) {
    SliderGeometry geometry = Geometry();
    LayOutParts(geometry);
    float fraction = model.Fraction();
    SliderPoint thumb = geometry.ThumbAt(fraction);
    // Measured from where the thumb layer is now, possibly in the middle of a glide, so a new
    // target in mid-glide is timed by the distance still to go.
    int moved = geometry.Vertical() ? thumb.y - thumbLayer->y : thumb.x - thumbLayer->x;
    int duration = 0;
    if (!placeNow && !instant) {
        // A slider without length would divide by zero; its share counts as 0 and only glideBase
        // remains.
        float share = geometry.Length() > 0 ? static_cast<float>(std::abs(moved)) /
                                                  static_cast<float>(geometry.Length())
                                            : 0.0f;
        // With a glideBase of 300 and a glidePerTrack of 500, crossing half the rule takes 300 +
        // 250 = 550 ms.
        duration = glideBase + vxn::TruncateToInt(static_cast<float>(glidePerTrack) * share);
    }
    if (display.thumb) {
        ElementCopy* element = PartElement(SliderPart::Thumb);
        IResizableGraphic* graphic = element ? element->Graphic(SliderGraphic::Thumb) : nullptr;
        // The size follows the thumb's current graphic at once, as a state may show a thumb of
        // another size; only the position glides.
        thumbLayer->width = graphic ? graphic->GetWidth(0) : 0;
        thumbLayer->height = graphic ? graphic->GetHeight(0) : 0;
        thumbMover.Move(static_cast<float>(thumbLayer->x), static_cast<float>(thumbLayer->y),
                        static_cast<float>(thumb.x), static_cast<float>(thumb.y), duration);
    }
    if (display.fill) {
        // The fill bar keeps pace with the thumb.
        SliderBox to = geometry.FillAt(fraction);
        auto f = [](int v) { return static_cast<float>(v); };
        fillResizer.Resize(duration, f(fillLayer->x), f(fillLayer->y), f(fillLayer->width),
                           f(fillLayer->height), f(to.x), f(to.y), f(to.width), f(to.height));
    }
}

float SliderBase::ValueAlong(int along) const {
    // The thumb drag comes here with a distance it worked out itself, while presses on the other
    // parts go through ValueUnder.
    SliderGeometry geometry = Geometry();
    return model.ValueAt(static_cast<float>(along), static_cast<float>(geometry.Usable()),
                         geometry.Vertical());
}

float SliderBase::ValueUnder(int px, int py) const {
    return ValueAlong(Geometry().Along(px, py));
}

void SliderBase::StepUp() {
    // SetValue clamps, so a step past the end stops there: 95 plus 10 with a maximum of 100 gives
    // 100.
    SetValue(model.value + (largeStep ? model.largeChange : model.smallChange));
}

void SliderBase::StepDown() {
    SetValue(model.value - (largeStep ? model.largeChange : model.smallChange));
}

// --- auto-repeat

void SliderBase::StartRepeat(RepeatTimer& timer) {
    // A further key-down while the timer runs must not restart it, or each one would put the next
    // step off again.
    if (timer.Running())
        return;
    // The interval is fixed here from largeStep, so a caller wanting large steps must set the mark
    // before starting.
    std::int32_t interval = largeStep ? model.RepeatInterval(largeStepTime, model.largeChange)
                                      : model.RepeatInterval(smallStepTime, model.smallChange);
    auto every = static_cast<std::uint32_t>(interval);
    // Only the first delay differs: with an interval of 600 and quickStart on, the steps come
    // after 250, 850 and 1450 ms.
    timer.Start(quickStart ? QuickStartDelay : every, every);
}

void SliderBase::StartRepeatUp() {
    StartRepeat(repeatUp);
}

void SliderBase::StopRepeatUp() {
    repeatUp.Stop();
    // One mark serves both directions, so stopping either of them clears it for the slider.
    largeStep = false;
}

void SliderBase::StartRepeatDown() {
    StartRepeat(repeatDown);
}

void SliderBase::StopRepeatDown() {
    repeatDown.Stop();
    largeStep = false;
}

void SliderBase::ArrowPressed(empty_event_params, IWidgetObject& arrow, Any, std::string) {
    // The arrows are widgets of their own, so the read-only test in OnPart does not cover them.
    if (readOnly)
        return;
    if (&arrow == increase)
        StartRepeatUp();
    else
        StartRepeatDown();
    repeated = false;
}

void SliderBase::ArrowReleased(empty_event_params, IWidgetObject& arrow, Any, std::string) {
    // There is no read-only test here, so a slider made read-only while an arrow is held still
    // stops its timer.
    if (&arrow == increase)
        StopRepeatUp();
    else
        StopRepeatDown();
}

void SliderBase::ArrowClicked(empty_event_params, IWidgetObject& arrow, Any, std::string) {
    // A long press has stepped already; a short click steps once.
    if (readOnly || repeated)
        return;
    if (&arrow == increase)
        StepUp();
    else
        StepDown();
}

// --- keys

bool SliderBase::KeyboardEvent(int kind, int key, int) {
    // Reports the key as not handled, whereas a read-only slider takes pointer events.
    if (readOnly)
        return false;
    if (kind == KeyKind::KeyDown)
        return KeyDown(key);
    if (kind == KeyKind::KeyUp)
        return KeyUp(key);
    return false;
}

bool SliderBase::KeyDown(int key) {
    // A key-down only starts the timer and steps nothing itself; the single step of a short tap is
    // left to KeyUp. Up and Right both raise the value, whatever the orientation.
    switch (key) {
    case Key::PageUp:
        // Must precede the start, which reads the mark to choose the interval.
        largeStep = true;
        StartRepeatUp();
        break;
    case Key::Up:
    case Key::Right:
        StartRepeatUp();
        break;
    case Key::PageDown:
        largeStep = true;
        StartRepeatDown();
        break;
    case Key::Left:
    case Key::Down:
        StartRepeatDown();
        break;
    default:
        return false;
    }
    repeated = false;
    return true;
}

bool SliderBase::KeyUp(int key) {
    switch (key) {
    case Key::PageUp:
    case Key::Up:
    case Key::Right:
        // Stopping clears the large-step mark: a tapped Page Up steps by the small change.
        StopRepeatUp();
        // A tap ended before the first repeat steps once here; after a hold that has stepped, the
        // release adds nothing.
        if (!repeated)
            StepUp();
        return true;
    case Key::PageDown:
    case Key::Left:
    case Key::Down:
        StopRepeatDown();
        if (!repeated)
            StepDown();
        return true;
    default:
        return false;
    }
}

// --- pointer

void SliderBase::SetPartState(SliderPart part, ButtonState state) {
    machines[PartIndex(part)].SetState(state, false, FrameTime());
}

void SliderBase::SetBodyState(ButtonState state) {
    SetPartState(SliderPart::Indicator, state);
    SetPartState(SliderPart::TickLabels, state);
}

bool SliderBase::HoverPart(SliderPart part, int event, int px, int py) {
    SetPartState(part, event == vxn::PointerEvent::Over ? ButtonState::Hover : ButtonState::Normal);
    return MouseEvent(event, px, py);
}

bool SliderBase::TakeFocus() {
    // With skipFocus set, the press counts as successful without asking for the focus.
    return skipFocus || FocusSurviving();
}

bool SliderBase::PressPart(SliderPart part, Drag drag, int px, int py) {
    // Nothing has been changed yet on failure: no pressed look and no drag, so a later Move is not
    // taken for one.
    if (!TakeFocus())
        return false;
    SetPartState(part, ButtonState::Pressed);
    // The thumb drag measures its distance from this point, and the rule drag uses it to recognise
    // moves that went nowhere.
    pressedAt = {px, py};
    dragging = drag;
    return true;
}

bool SliderBase::RuleEvent(int event, int px, int py) {
    switch (event) {
    case vxn::PointerEvent::Left:
        // No member is used once the handlers have run, since one of them may delete the slider.
        // The same holds for the clicks on the other parts.
        FireChain(Click);
        break;
    case LeftDown: {
        if (!PressPart(SliderPart::Rule, Drag::Rule, px, py))
            break;
        // With TrackClick::None the press has still taken the focus and the pressed look, but the
        // value stays.
        if (trackClick == TrackClick::Jump) {
            SetValue(ValueUnder(px, py));
        } else if (trackClick == TrackClick::Page) {
            // Set ahead of StartRepeatUp or StartRepeatDown, so that the repeat takes the interval
            // of the large change.
            largeStep = true;
            // Decided before the step, which may carry the value past the pointer: from 70 with
            // the pointer at 75 and a large change of 10 it lands on 80, and asking afterwards
            // would turn the repeat round. A pointer exactly on the value pages down.
            bool up = ValueUnder(px, py) > model.value;
            Lifetime::Watch self = Observe();
            SetValue(model.value + (up ? model.largeChange : -model.largeChange));
            // The Change handlers run by SetValue may have destroyed the slider, and starting a
            // timer would then touch freed memory.
            if (self.Alive())
                up ? StartRepeatUp() : StartRepeatDown();
        }
        break;
    }
    case LeftUp:
        SetPartState(SliderPart::Rule, IsFocused() ? ButtonState::Hover : ButtonState::Normal);
        // The direction of the press is not remembered, so both timers are stopped; this clears
        // the large-step mark as well.
        StopRepeatUp();
        StopRepeatDown();
        dragging = Drag::None;
        break;
    case vxn::PointerEvent::Over:
    case vxn::PointerEvent::Out:
        return HoverPart(SliderPart::Rule, event, px, py);
    case vxn::PointerEvent::Move:
        if (dragging == Drag::Rule && trackClick == TrackClick::Jump &&
            (px != pressedAt.x || py != pressedAt.y)) {
            // From here on pressedAt holds the last point handled, not the press. It is stored
            // before SetValue, after which the slider may be gone.
            pressedAt = {px, py};
            SetValue(ValueUnder(px, py));
        }
        break;
    default:
        break;
    }
    return true;
}

bool SliderBase::ThumbEvent(int event, int px, int py) {
    switch (event) {
    case vxn::PointerEvent::Left:
        FireChain(Click);
        break;
    case LeftDown:
        // The centre is taken from where the layer lies now, so grabbing the thumb off-centre does
        // not make it jump: with the centre at 120 and a press at 123, moving to 133 asks for 130.
        if (PressPart(SliderPart::Thumb, Drag::Thumb, px, py))
            thumbAlongAtPress = Geometry().Along(thumbLayer->x + thumbLayer->width / 2,
                                                 thumbLayer->y + thumbLayer->height / 2);
        break;
    case LeftUp:
        SetPartState(SliderPart::Thumb, ButtonState::Hover);
        dragging = Drag::None;
        break;
    case vxn::PointerEvent::Over:
    case vxn::PointerEvent::Out:
        return HoverPart(SliderPart::Thumb, event, px, py);
    case vxn::PointerEvent::Move:
        if (dragging == Drag::Thumb) {
            // Always counted from the press and not from the previous move, so quantising adds up
            // no error, and a pointer that overshoots the end meets the thumb at the same spot on
            // its way back.
            int moved = Geometry().Vertical() ? py - pressedAt.y : px - pressedAt.x;
            Lifetime::Watch self = Observe();
            SetValue(ValueAlong(thumbAlongAtPress + moved));
            // SetValue leaves the indicators alone while the fraction is unchanged; this call aims
            // them anew on every move of the drag.
            if (self.Alive())
                PlaceIndicators(false);
        }
        break;
    default:
        break;
    }
    return true;
}

bool SliderBase::IndicatorEvent(int event, int px, int py) {
    return FurtherEvent(event, px, py);
}

bool SliderBase::TickLabelEvent(int event, int px, int py) {
    return FurtherEvent(event, px, py);
}

bool SliderBase::FurtherEvent(int event, int px, int py) {
    switch (event) {
    case vxn::PointerEvent::Left:
        FireChain(Click);
        break;
    case LeftDown:
        if (!TakeFocus())
            break;
        pressedAt = {px, py};
        dragging = Drag::Further;
        // trackClick has no say here: a press beside the rule jumps to the pointer in every mode.
        // It comes last, as a handler may destroy the slider.
        SetValue(ValueUnder(px, py));
        break;
    case LeftUp:
        StopRepeatUp();
        StopRepeatDown();
        dragging = Drag::None;
        break;
    case vxn::PointerEvent::Over:
    case vxn::PointerEvent::Out:
        // HoverPart is not needed, because MouseEvent itself sets the state of both further parts.
        return MouseEvent(event, px, py);
    case vxn::PointerEvent::Move:
        if (dragging == Drag::Further)
            SetValue(ValueUnder(px, py));
        break;
    default:
        break;
    }
    return true;
}

bool SliderBase::MouseEvent(int event, int, int) {
    if (readOnly)
        return true;
    // Leaving a focused slider keeps the hover look; FocusChanged takes it back once the focus
    // goes.
    if (event == vxn::PointerEvent::Over)
        SetBodyState(ButtonState::Hover);
    else if (event == vxn::PointerEvent::Out && !IsFocused())
        SetBodyState(ButtonState::Normal);
    return true;
}

void SliderBase::FocusChanged(bool gained, IWidgetObject*) {
    // The indicator's machine can speak for both further parts, since SetBodyState is the one
    // place that sets them and it sets them together. Only Normal and Hover are exchanged below;
    // another state is left as it is.
    ButtonState body = machines[PartIndex(SliderPart::Indicator)].To();
    if (gained && body == ButtonState::Normal)
        SetBodyState(ButtonState::Hover);
    else if (!gained && body == ButtonState::Hover)
        SetBodyState(ButtonState::Normal);
    if (!gained)
        IWidgetContainer::Deactivate();
}

const ButtonStateMachine& SliderBase::PartMachine(SliderPart part) const {
    return machines[PartIndex(part)];
}

// --- drawing

void SliderBase::Draw() {
    for (Button* arrow : {increase, decrease})
        if (arrow->IsVisible())
            arrow->Draw();
    // Cleared before the visibility test, so a slider just hidden leaves no old picture behind.
    // The indicator layer is not listed because it only carries a pointer region and nothing is
    // drawn into it.
    for (vxn::I2DGraphicsTarget* target :
         {static_cast<vxn::I2DGraphicsTarget*>(GetLayer()),
          static_cast<vxn::I2DGraphicsTarget*>(ruleLayer.get()),
          static_cast<vxn::I2DGraphicsTarget*>(fillLayer.get()),
          static_cast<vxn::I2DGraphicsTarget*>(thumbLayer.get()),
          static_cast<vxn::I2DGraphicsTarget*>(tickLayer.get()),
          static_cast<vxn::I2DGraphicsTarget*>(labelLayer.get())})
        target->Clear();
    if (!visible || !IWidgetObject::container->IsVisible())
        return;
    DrawParts(Geometry());
    // The machines advance after the drawing, so this frame shows the states as they were before
    // the tick. While the slider is hidden they do not advance here.
    for (ButtonStateMachine& machine : machines)
        machine.Tick(FrameTime());
}

void SliderBase::DrawParts(const SliderGeometry& geometry) {
    // Yields null without a look or without that graphic, which is how each part below drops out
    // on its own.
    auto graphic = [this](SliderPart part, int index) -> IResizableGraphic* {
        ElementCopy* element = PartElement(part);
        return element ? element->Graphic(index) : nullptr;
    };
    int across = geometry.AcrossAlignment();
    SliderBox rule = geometry.Rule();
    if (IResizableGraphic* drawn = display.rule ? graphic(SliderPart::Rule, SliderGraphic::Rule)
                                                : nullptr)
        drawn->Draw(*ruleLayer, 0, 0, rule.width, rule.height, across);
    // The fill graphic spans the whole rule; its clipped layer shows the filled stretch.
    if (IResizableGraphic* drawn = display.fill
                                       ? graphic(SliderPart::Indicator, SliderGraphic::Fill)
                                       : nullptr)
        drawn->Draw(*fillLayer, -fillLayer->x, -fillLayer->y, rule.width, rule.height, across);
    if (IResizableGraphic* drawn = display.thumb
                                       ? graphic(SliderPart::Thumb, SliderGraphic::Thumb)
                                       : nullptr)
        drawn->Draw(*thumbLayer, 0, 0, thumbLayer->width, thumbLayer->height, 0);
    // The geometry is in the slider's coordinates while the ticks land in a layer with its own
    // offset, so that offset goes along.
    SliderScale scale{geometry,       model,      labelFlags, tickCount,
                      labelInterval,  labelFormat, items,
                      PartElement(SliderPart::TickLabels), {tickLayer->x, tickLayer->y}};
    DrawSliderScale(scale, *tickLayer, *labelLayer);
}

} // namespace varnaxwidgets
