#include "run/memory_figures.h"

#include <charconv>
#include <cmath>

#include "windows/harborlight_dlg.h"

namespace {

constexpr double kBytesPerUnitStep = 1024.0;  // applied three times: bytes to gigabytes
constexpr double kHundredths = 100.0;

double Gigabytes(double bytes) {
    return bytes / kBytesPerUnitStep / kBytesPerUnitStep / kBytesPerUnitStep;
}

// std::round takes halves away from zero: 12.5 hundredths become 13, -62.5 become -63.
double RoundedToHundredths(double value) {
    return std::round(value * kHundredths) / kHundredths;
}

}  // namespace

// to_chars ignores the locale, so a German desktop still reads "8.00", not "8,00".
std::wstring FormatGigabytes(double bytes) {
    char text[32];
    const auto written =
        std::to_chars(std::begin(text), std::end(text), RoundedToHundredths(Gigabytes(bytes)),
                      std::chars_format::fixed, 2);
    return std::wstring(text, written.ptr);
}

MemoryFigures FiguresOfSample(DWORDLONG total_bytes, DWORDLONG available_bytes) {
    const DWORDLONG used_bytes = total_bytes - available_bytes;
    return {FormatGigabytes(static_cast<double>(total_bytes)),
            FormatGigabytes(static_cast<double>(available_bytes)),
            FormatGigabytes(static_cast<double>(used_bytes))};
}

MemoryFigures MeasureMemoryFigures() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    if (!GlobalMemoryStatusEx(&status)) {
        return {kUnmeasuredFigure, kUnmeasuredFigure, kUnmeasuredFigure};
    }
    return FiguresOfSample(status.ullTotalPhys, status.ullAvailPhys);
}

void CHarborlightDlg::ShowMeasuredFigures() {
    WriteFigures(MeasureMemoryFigures());
}

// A completed run shows a new measurement, made the same way: the figures state only what
// the system reports.
void CHarborlightDlg::ShowPostRunFigures() {
    WriteFigures(MeasureMemoryFigures());
}

void CHarborlightDlg::WriteFigures(const MemoryFigures& figures) {
    SetElementHtml(L"totalmem", figures.total.c_str());
    SetElementHtml(L"freemem", figures.free.c_str());
    SetElementHtml(L"usedmem", figures.used.c_str());
}
