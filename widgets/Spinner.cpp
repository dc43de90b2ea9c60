// The spinner: its settings, the text box it follows and the text rules, the range and the
// repeat speed.
#include "Spinner.h"

#include "LabelFormat.h"
#include "NumberText.h"
#include "VXNMain.h"
#include "WidgetKeys.h"

#include <algorithm>
#include <unordered_map>

namespace varnaxwidgets {

namespace {

// The attached spinners by the number their text box handlers carry.
std::unordered_map<std::uint32_t, Spinner*>& Attachments() {
    static std::unordered_map<std::uint32_t, Spinner*> attachments;
    return attachments;
}

// Starts at 1 because 0 marks a detached spinner.
std::uint32_t nextAttachment = 1;

// Typed text that is only digits and points is left as typed while it parses.
bool PlainNumber(const std::string& text) {
    // A minus sign, a space or an exponent makes the text not plain. Empty text would pass, but
    // TextChanged returns before asking.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

float Parsed(const std::string& text) {
    return static_cast<float>(ParseDouble(text));
}

} // namespace

// Sets up a vertical slider with its rule, thumb, indicator and tick labels switched off. It stays
// hidden until AttachTextbox has a box to place it beside.
Spinner::Spinner(SliderBP* look, IWidgetContainer& owner)
    : SliderBase(look, owner, SliderOrientation::VerticalCentred), Change("Change", this) {
    SliderBase::Change = Change;
    labelFlags = 0;
    trackClick = TrackClick::None;
    SetDisplay({false, false, true, false});
    for (SliderPart part : {SliderPart::Rule, SliderPart::Thumb, SliderPart::Indicator,
                            SliderPart::TickLabels})
        SetPartActive(part, false);
    model.minimum = 0.0f;
    model.maximum = 100.0f;
    model.value = 0.0f;
    model.quantum = 1.0f;
    model.smallChange = 1.0f;
    quickStart = true;
    Hide();
}

Spinner::~Spinner() {
    // The handlers stay registered in the text box, so the map entry has to go before the spinner
    // does; otherwise a later edit would reach a dead object.
    Detach();
}

Spinner* Spinner::Attached(const Any& data) {
    // Handlers carry a number instead of a pointer, so one that outlives its attachment finds no
    // entry and does nothing.
    auto found = Attachments().find(data.As<std::uint32_t>());
    return found == Attachments().end() ? nullptr : found->second;
}

void Spinner::Detach() {
    // While detached this erases key 0, which matches nothing.
    Attachments().erase(attachment);
    attachment = 0;
    textbox = nullptr;
}

Textbox* Spinner::AttachedTextbox() const {
    return textboxAlive.Alive() ? textbox : nullptr;
}

void Spinner::AttachTextbox(Textbox* box) {
    Detach();
    if (!box)
        return;
    textbox = box;
    textboxAlive = box->Observe();
    // Each attachment takes a fresh number. Handlers left from an earlier one carry an erased
    // number, so attaching the same box again does not make it answer twice.
    attachment = nextAttachment++;
    Attachments()[attachment] = this;
    Any data = Any::Of(attachment);
    box->Change.Register(TextboxChanged, data);
    box->LostFocus.Register(TextboxLeft, data);
    box->Keyboard.Register(TextboxKey, data);
    // Setting the value can end with the spinner or the box gone, so both are checked before
    // either is used again.
    Lifetime::Watch self = Observe();
    SetValue(Parsed(box->GetText()));
    if (!self.Alive() || !AttachedTextbox())
        return;
    Show();
    SitBeside(*box);
}

void Spinner::SitBeside(Textbox& box) {
    SliderStyleGroup* look = StyleGroup();
    int margin = look ? look->arrowOffsetVertical : 0;
    int spacing = look ? look->arrowOffsetHorizontal : 0;
    int buttonsHeight = look ? look->increaseHeight + look->decreaseHeight + spacing : 0;
    int buttonsWidth = look ? std::max(look->increaseWidth, look->decreaseWidth) : 0;
    Move(box.GetX() + box.GetWidth(), box.GetY());
    // Tall enough for both buttons even beside a low box: box height 20 with buttons of 12 and 12
    // and spacing 2 gives 26. Without a style group the width is 0 and the height is the box's.
    Resize(buttonsWidth + margin, std::max(box.GetHeight(), buttonsHeight));
}

void Spinner::SetValue(float x) {
    Lifetime::Watch self = Observe();
    SliderBase::SetValue(x);
    if (!self.Alive())
        return;
    // Shows the stored value, not x, so 250 with a maximum of 100 reads as 100. The text is
    // written even when the value did not change, which is how unusable typing gets replaced.
    if (Textbox* box = AttachedTextbox())
        box->SetText(FormatNumber(labelFormat, model.value));
}

void Spinner::StepTimeFromSpeed() {
    if (speed > 0.0f)
        smallStepTime = TruncatedMilliseconds(model.Range() / speed);
}

void Spinner::SetRange(float minimum, float maximum, float step) {
    model.minimum = minimum;
    model.maximum = maximum;
    StepTimeFromSpeed();
    if (step > 0.0f) {
        // The two are set together because stopping a repeat restores the small change from the
        // quantum.
        model.smallChange = model.quantum = step;
        Lifetime::Watch self = Observe();
        // Setting the current value again fits it to the new range and step: 7 in a range of 0 to
        // 5 with step 2 is clamped to 5, then moved to 4.
        SetValue(model.value);
        if (!self.Alive())
            return;
        StepTimeFromSpeed();
    }
}

void Spinner::RaiseSmallChange() {
    vxn::VXNMain* main = vxn::VXNMain::Instance();
    if (!main || main->FPS <= 0)
        return;
    // Speed 120 at 60 frames per second gives 2 per frame, which replaces a small change of 1.
    // Speed 30 gives 0.5, and the small change stays at 1.
    float perFrame = speed / static_cast<float>(main->FPS);
    model.smallChange = std::max(model.smallChange, perFrame);
}

void Spinner::StartRepeatUp() {
    RaiseSmallChange();
    SliderBase::StartRepeatUp();
}

void Spinner::StartRepeatDown() {
    RaiseSmallChange();
    SliderBase::StartRepeatDown();
}

void Spinner::StopRepeatUp() {
    model.smallChange = model.quantum;
    SliderBase::StopRepeatUp();
}

void Spinner::StopRepeatDown() {
    model.smallChange = model.quantum;
    SliderBase::StopRepeatDown();
}

// --- the text box

void Spinner::TextboxChanged(text_change_event_params params, Textbox&, Any data, std::string) {
    if (Spinner* spinner = Attached(data))
        spinner->TextChanged(params.after);
}

void Spinner::TextboxLeft(empty_event_params, IWidgetObject& box, Any data, std::string) {
    // Leaving the box rewrites its text in the label format, which tidies what TextChanged left as
    // typed.
    if (Spinner* spinner = Attached(data))
        spinner->SetValue(Parsed(box.GetText()));
}

void Spinner::TextboxKey(keyboard_event_params params, Textbox&, Any data, std::string) {
    if (Spinner* spinner = Attached(data))
        spinner->Key(params);
}

void Spinner::TextChanged(const std::string& typed) {
    // An emptied box keeps the old value, so the user can clear it and type a new number.
    if (typed.empty())
        return;
    if (!PlainNumber(typed)) {
        // Anything else is replaced by the number it starts with.
        SetValue(Parsed(typed));
        return;
    }
    // Left as typed (a trailing point may be followed by more digits), unless the value
    // had to be clamped or quantised.
    float parsed = Parsed(typed);
    Lifetime::Watch self = Observe();
    // Calls the base version because the override would rewrite the box during typing, for example
    // turning a typed 5. into the formatted number before its decimals arrive.
    SliderBase::SetValue(parsed);
    if (self.Alive() && model.value != parsed)
        SetValue(model.value);
}

void Spinner::Key(const keyboard_event_params& params) {
    // Keys ignored here are not marked handled.
    if (readOnly || (params.key != Key::Up && params.key != Key::Down))
        return;
    bool up = params.key == Key::Up;
    if (params.kind == KeyKind::KeyDown) {
        up ? StartRepeatUp() : StartRepeatDown();
        repeated = false;
        *params.handled = true;
    } else if (params.kind == KeyKind::KeyUp) {
        *params.handled = true;
        // Stopping comes first because it puts the small change back to the quantum, so the single
        // step for a short tap moves by one quantum and not by the raised amount. If repeated was
        // set while the key was down, no extra step is added.
        up ? StopRepeatUp() : StopRepeatDown();
        if (!repeated)
            up ? StepUp() : StepDown();
    }
}

Spinner* CreateSpinner(SliderBP* blueprint, IWidgetContainer& container, Textbox* textbox,
                       float minimum, float maximum, float step, float value) {
    auto* spinner = new Spinner(blueprint, container);
    // Attaching takes a first value from the box's text under the default range. The wanted value
    // is set last, when the range, quantum and number format it depends on are in place.
    spinner->AttachTextbox(textbox);
    spinner->SetRange(minimum, maximum, step);
    if (step > 0.0f && step < 1.0f) {
        spinner->labelFormat = DecimalsFormat(step);
        // Writes the same value again so that the box picks up the new format.
        spinner->SetValue(spinner->Value());
    }
    spinner->SetValue(value);
    return spinner;
}

} // namespace varnaxwidgets
