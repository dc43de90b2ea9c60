// A numeric stepper beside a text box: an invisible slider whose two arrow buttons sit next
// to the attached Textbox. It writes its value into the box with its label format, reads back
// what the user types, and steps the value with the buttons and the Up and Down keys,
// speeding up to a set rate while a key or button is held.
#pragma once

#include "SliderBase.h"
#include "Textbox.h"

namespace varnaxwidgets {

class Spinner : public SliderBase {
public:
    // Hidden until a text box is attached.
    Spinner(SliderBP* blueprint, IWidgetContainer& container);
    ~Spinner() override;

    // Leaves the text box before (if any), follows the new one's edits, focus and keys, takes
    // its value from its text, shows itself and sits beside it. Null only detaches.
    void AttachTextbox(Textbox* textbox);
    // Null when none is attached or it is gone.
    Textbox* AttachedTextbox() const;

    // The slider's SetValue; then the text box shows the value.
    void SetValue(float x) override;
    // Stores the bounds and derives the small-step time from the speed (left as it is while
    // the speed is 0); a step above 0 becomes the small change and the quantum.
    void SetRange(float minimum, float maximum, float step);
    // Start with the small change raised to speed / frames per second.
    void StartRepeatUp() override;
    void StartRepeatDown() override;
    // Stop with the small change back at the quantum.
    void StopRepeatUp() override;
    void StopRepeatDown() override;

    // The base chain is linked to this one.
    ChangeChain Change;
    // Units per second while repeating; 0 until the owner sets it.
    float speed = 0.0f;

private:
    static void TextboxChanged(text_change_event_params params, Textbox& box, Any data,
                               std::string);
    static void TextboxLeft(empty_event_params, IWidgetObject& box, Any data, std::string);
    static void TextboxKey(keyboard_event_params params, Textbox& box, Any data, std::string);
    static Spinner* Attached(const Any& data);
    void Detach();
    void TextChanged(const std::string& typed);
    void Key(const keyboard_event_params& params);
    void SitBeside(Textbox& box);
    void RaiseSmallChange();
    void StepTimeFromSpeed();

    Textbox* textbox = nullptr;
    Lifetime::Watch textboxAlive;
    // The number the text box handlers carry (the chains cannot drop a handler): while it is
    // registered they reach this spinner, afterwards nobody. 0 while detached.
    std::uint32_t attachment = 0;
};

// The editor's way to make one: the spinner beside the text box, its range and step, a
// number format with as many decimals as a step between 0 and 1 needs, and the value.
Spinner* CreateSpinner(SliderBP* blueprint, IWidgetContainer& container, Textbox* textbox,
                       float minimum, float maximum, float step, float value);

} // namespace varnaxwidgets
