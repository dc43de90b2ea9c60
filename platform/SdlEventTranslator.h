// Turns SDL events into the messages a Windows queue with key translation would deliver.
// Needs no display: tests feed it synthetic events.
#pragma once

#include "Message.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

class SdlEventTranslator {
public:
    // A second press of the same button within this time and distance is a double click.
    static constexpr std::uint32_t DoubleClickTime = 500;
    static constexpr int DoubleClickDistance = 2;

    // Appends the event's messages, in queue order, to out.
    void Translate(const SDL_Event& event, std::vector<Message>& out);

private:
    void TranslateKey(const SDL_KeyboardEvent& event, bool down, std::vector<Message>& out);
    void TranslateText(const SDL_TextInputEvent& event, std::vector<Message>& out);
    void TranslateButton(const SDL_MouseButtonEvent& event, bool down, std::vector<Message>& out);
    void TranslateWheel(const SDL_MouseWheelEvent& event, std::vector<Message>& out);
    void TranslateWindow(const SDL_WindowEvent& event, std::vector<Message>& out);
    void AddDestroy(std::vector<Message>& out);

    // Modifier state of the last key event; text events carry none of their own.
    std::uint16_t modifiers = 0;
    bool lastDownValid = false;
    std::uint8_t lastDownButton = 0;
    std::uint32_t lastDownTime = 0;
    int lastDownX = 0;
    int lastDownY = 0;
    bool destroySent = false;
};

} // namespace platform
