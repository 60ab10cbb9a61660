// The run controller: what the main window does over time, driven by the clicks on "run" and
// "stop" and by the ticks of RunTimer.
#include "run/memory_figures.h"
#include "run/run_state.h"
#include "windows/harborlight_dlg.h"
#include "windows/optimized_dlg.h"

char RunState = 0;
unsigned char RunPending = 0;

void CHarborlightDlg::StartRunController() {
    SetTimer(kRunTimerId, kFirstFiguresDelayMs, nullptr);
    RunState = kRunStateFiguresDue;
}

HRESULT CHarborlightDlg::OnRunClick(IHTMLElement* /*element*/) {
    RunPending = 1;
    SetTimer(kRunTimerId, kRunDurationMs, nullptr);
    RunState = kRunStateRunning;
    return S_OK;
}

// The timer keeps running; its next tick finds the run cancelled and stops it.
HRESULT CHarborlightDlg::OnStopClick(IHTMLElement* /*element*/) {
    RunState = kRunStateCancelled;
    RunPending = 0;
    return S_OK;
}

// Every timer message is a tick of RunTimer, the window's only timer.
void CHarborlightDlg::OnRunTimer(UINT_PTR /*timer_id*/) {
    switch (RunState) {
        case kRunStateFiguresDue:
        case kRunStateCompleted:
            ShowMeasuredFigures();
            KillTimer(kRunTimerId);
            break;
        case kRunStateRunning:
            if (RunPending != 0) {
                CompleteRun();
            }
            break;
        default:
            KillTimer(kRunTimerId);
            break;
    }
}

// The completion window's modal loop delivers further ticks to this window. Clearing
// RunPending before it opens, and leaving the running state only after it has closed, makes
// those ticks do nothing. A completed run shows a fresh measurement, made the same way as the
// measured figures, and the completion window draws that very sample, so both windows agree.
void CHarborlightDlg::CompleteRun() {
    RunPending = 0;
    const std::optional<MemorySample> sample = SampleMemory();
    WriteFiguresInto(*this, FiguresOf(sample));
    COptimizedDlg completion(sample);
    completion.DoModal();
    KillTimer(kRunTimerId);
    SetTimer(kRunTimerId, kMeasuredFiguresReturnMs, nullptr);
    RunState = kRunStateCompleted;
}
