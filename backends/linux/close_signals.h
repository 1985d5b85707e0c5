// Turns SIGTERM, SIGINT and SIGHUP into something that a wait for events can see.
#pragma once

namespace backend {

// Starts catching the three. The descriptor becomes readable when one has come, and stays open
// for the rest of the run.
int CatchCloseSignals();

// Whether one has come since the last call.
bool TakeCloseSignal();

}  // namespace backend
