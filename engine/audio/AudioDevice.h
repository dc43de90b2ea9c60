// The audio device and the context made current on it. Without a device the program runs
// silently: buffers and sources are then never made and sounds play nothing.
#pragma once

namespace vxn {

// Opens the named device (null: the default one), makes a context on it current and
// returns true; false, with no audio, when either fails. An open device is closed first.
bool InitializeAudio(const char* deviceName = nullptr);
// Releases every sound controller and audio buffer, then the context and the device.
void ShutdownAudio();
// True while a context is current.
bool AudioAvailable();

} // namespace vxn
