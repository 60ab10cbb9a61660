// The run controller's process-wide state and the main window's one timer. There is one main
// window per process, so the state lives as long as the process and is never reset.
#pragma once

#include "platform/framework/wintypes.h"

// Which phase the main window is in; 0 until the main window has initialised.
extern char RunState;
// 1 while a requested run has not yet shown its completion.
extern unsigned char RunPending;

constexpr char kRunStateFiguresDue = 'i';  // measured figures due at the first tick
constexpr char kRunStateRunning = 'o';     // a run waits for its completion tick
constexpr char kRunStateCompleted = 'p';   // measured figures due again after the wait
constexpr char kRunStateCancelled = 'f';   // the next tick only stops the timer

// RunTimer: the main window's only timer, and the intervals it is set to.
constexpr UINT_PTR kRunTimerId = 100;
constexpr UINT kFirstFiguresDelayMs = 100;
constexpr UINT kRunDurationMs = 9000;
constexpr UINT kMeasuredFiguresReturnMs = 300000;
