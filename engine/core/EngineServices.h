// Start-up steps of the main object that belong to modules the engine core does not call by
// itself: the sound module opens audio, the widget library starts itself. The application
// hands what it links to VXNMain::Initialize.
#pragma once

namespace vxn {

class VXNMain;

// Implemented by the sound module.
class IAudioService {
public:
    virtual ~IAudioService() = default;
    // Opens the default audio device, creates a context on it and makes it current; false
    // when either fails, and the program then runs without audio.
    virtual bool OpenAudio(VXNMain& main) = 0;
};

// Implemented by the widget library.
class IWidgetService {
public:
    virtual ~IWidgetService() = default;
    // Starts the library, which adds the global widget layer to the main object.
    virtual void InitializeWidgets(VXNMain& main) = 0;
};

// Not owned; either may be left out (see VXNMain::Initialize).
struct EngineServices {
    IAudioService* audio = nullptr;
    IWidgetService* widgets = nullptr;
};

// What Initialize did with the services' steps.
struct StartupReport {
    // False without an audio service or when it found no device.
    bool audioOpened = false;
    // False without a widget service.
    bool widgetsStarted = false;
};

} // namespace vxn
