/*
 * Turns one reading of physical memory into the strings the pages show. SampleMemory reads the
 * status once; FiguresOf and FormatUsedShare derive the gigabyte figures and the used share from
 * that same sample, and WriteFiguresInto puts the figures into the page. All numbers go through
 * std::to_chars, so the output does not depend on the locale.
 */
#include "run/memory_figures.h"

#include <charconv>
#include <cmath>

#include "windows/harborlight_dlg.h"

namespace {

constexpr double kBytesPerUnitStep = 1024.0;  // applied three times: bytes to gigabytes
constexpr double kHundredths = 100.0;
// A millionth of the ring is far below a pixel of its drawing.
constexpr int kShareDecimals = 6;

double Gigabytes(double bytes) {
    // Example: 8589934592 bytes divided by 1024 three times gives 8.0, written "8.00".
    return bytes / kBytesPerUnitStep / kBytesPerUnitStep / kBytesPerUnitStep;
}

// std::round takes halves away from zero: 12.5 hundredths become 13, -62.5 become -63.
double RoundedToHundredths(double value) {
    return std::round(value * kHundredths) / kHundredths;
}

}  // namespace

// to_chars ignores the locale, so a German desktop still reads "8.00", not "8,00".
std::wstring FormatGigabytes(double bytes) {
    // 32 characters hold any figure a 64-bit byte count can give, with its two decimals.
    char text[32];
    const auto written =
        std::to_chars(std::begin(text), std::end(text), RoundedToHundredths(Gigabytes(bytes)),
                      std::chars_format::fixed, 2);
    return std::wstring(text, written.ptr);
}

std::optional<MemorySample> SampleMemory() {
    MEMORYSTATUSEX status{};
    // GlobalMemoryStatusEx requires dwLength set to the structure's size before the call.
    status.dwLength = sizeof(status);
    if (!GlobalMemoryStatusEx(&status)) {
        return std::nullopt;
    }
    return MemorySample{status.ullTotalPhys, status.ullAvailPhys};
}

MemoryFigures FiguresOf(const std::optional<MemorySample>& sample) {
    if (!sample) {
        return {kUnmeasuredFigure, kUnmeasuredFigure, kUnmeasuredFigure};
    }
    // Cannot wrap below zero, since a sample's available memory never exceeds its total.
    const DWORDLONG used_bytes = sample->total_bytes - sample->available_bytes;
    return {FormatGigabytes(static_cast<double>(sample->total_bytes)),
            FormatGigabytes(static_cast<double>(sample->available_bytes)),
            FormatGigabytes(static_cast<double>(used_bytes))};
}

std::wstring FormatUsedShare(const std::optional<MemorySample>& sample) {
    if (!sample || sample->total_bytes == 0) {
        return kUnmeasuredFigure;
    }
    // Example: a 16 GiB total with 12 GiB available gives 0.25, written "0.250000".
    const double share = static_cast<double>(sample->total_bytes - sample->available_bytes) /
                         static_cast<double>(sample->total_bytes);
    char text[16];
    const auto written = std::to_chars(std::begin(text), std::end(text), share,
                                       std::chars_format::fixed, kShareDecimals);
    return std::wstring(text, written.ptr);
}

void WriteFiguresInto(CDHtmlDialog& window, const MemoryFigures& figures) {
    window.SetElementHtml(L"totalmem", figures.total.c_str());
    window.SetElementHtml(L"freemem", figures.free.c_str());
    window.SetElementHtml(L"usedmem", figures.used.c_str());
}

void CHarborlightDlg::ShowMeasuredFigures() {
    WriteFiguresInto(*this, FiguresOf(SampleMemory()));
}
