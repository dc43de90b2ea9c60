// Parameter and source placeholders for events that carry nothing.
#pragma once

// The parameter record of events without parameters.
struct empty_event_params {};

// The source type of chains without a source object (the window chains).
struct Empty {};
