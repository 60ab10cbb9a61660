/*
 * Parses a dialog description into a DialogTemplate: each line's keyword picks, in ReadLine, which
 * window fields to set or a control to append. Numbers all pass through Number before a narrowing
 * cast, and texts pass through QuotedOrWord, whose kept opening quote lets Text and NameOrNumber
 * tell a quoted text from a word. Every fault is a std::invalid_argument, a std::logic_error, so
 * the line reader reports it with its line.
 */
#include "dialog_description.h"

#include <sstream>
#include <stdexcept>
#include <string>

#include "description_lines.h"
#include "formats/utf16_text.h"

namespace resource_compiler {

namespace {

std::uint32_t Number(const std::string& text) {
    std::size_t used = 0;
    // Base 0 reads 0x as hex and a leading 0 as octal; leftovers, as in "12px" or "08", are
    // rejected below, and an empty word throws in std::stoll.
    const long long value = std::stoll(text, &used, 0);
    if (used != text.size()) {
        throw std::invalid_argument(text);
    }
    // Negatives wrap: "-5" becomes 0xFFFFFFFB, and Short's cast gives -5 back.
    return static_cast<std::uint32_t>(value);
}

std::int16_t Short(const std::string& text) {
    return static_cast<std::int16_t>(Number(text));
}

// A quoted text, or a word; a quoted text keeps its opening quote to tell it from a word.
std::string QuotedOrWord(std::istringstream& in) {
    in >> std::ws;
    if (in.peek() != '"') {
        std::string word;
        in >> word;
        return word;
    }
    in.get();
    std::string text;
    // The text runs to the next quote, or to the line's end when none follows.
    std::getline(in, text, '"');
    return "\"" + text;
}

std::u16string Text(const std::string& quoted) {
    if (!quoted.starts_with('"')) {
        throw std::invalid_argument(quoted);
    }
    return formats::Utf16FromUtf8(quoted.substr(1));
}

formats::NameOrNumber NameOrNumber(const std::string& token) {
    if (token.starts_with('"')) {
        return {std::nullopt, Text(token)};
    }
    // "#5" and "5" give the same number, cut to 16 bits; a bare word fails in std::stoll.
    return {static_cast<std::uint16_t>(Number(token.starts_with('#') ? token.substr(1) : token)),
            {}};
}

formats::DialogControl Control(std::istringstream& in) {
    formats::DialogControl control;
    control.window_class = NameOrNumber(QuotedOrWord(in));
    std::string id, style, x, y, cx, cy;
    in >> id >> style >> x >> y >> cx >> cy;
    control.id = Number(id);
    control.style = Number(style);
    control.x = Short(x);
    control.y = Short(y);
    control.cx = Short(cx);
    control.cy = Short(cy);
    control.title = NameOrNumber(QuotedOrWord(in));
    // EXSTYLE is optional; without it ex_style keeps its constructed value.
    if (std::string ex_style; in >> ex_style) {
        control.ex_style = Number(ex_style);
    }
    return control;
}

void ReadLine(const std::string& key, std::istringstream& in, formats::DialogTemplate& dialog) {
    std::string a, b, c, d;
    if (key == "style") {
        in >> a;
        dialog.style = Number(a);
    } else if (key == "exstyle") {
        in >> a;
        dialog.ex_style = Number(a);
    } else if (key == "help") {
        in >> a;
        dialog.help_id = Number(a);
    } else if (key == "position") {
        in >> a >> b;
        dialog.x = Short(a);
        dialog.y = Short(b);
    } else if (key == "size") {
        in >> a >> b;
        dialog.cx = Short(a);
        dialog.cy = Short(b);
    } else if (key == "caption") {
        dialog.caption = Text(QuotedOrWord(in));
    } else if (key == "font") {
        in >> a >> b >> c >> d;
        dialog.point_size = static_cast<std::uint16_t>(Number(a));
        dialog.weight = static_cast<std::uint16_t>(Number(b));
        dialog.italic = static_cast<std::uint8_t>(Number(c));
        dialog.charset = static_cast<std::uint8_t>(Number(d));
        dialog.typeface = Text(QuotedOrWord(in));
    } else if (key == "control") {
        // Controls keep their line order, while a repeated window keyword overwrites the earlier
        // value.
        dialog.controls.push_back(Control(in));
    } else {
        throw std::invalid_argument(key);
    }
}

}  // namespace

formats::DialogTemplate ReadDialogDescription(std::istream& in) {
    formats::DialogTemplate dialog;
    ReadDescriptionLines(in, [&dialog](const std::string&, const std::string& keyword,
                                       std::istringstream& rest) {
        ReadLine(keyword, rest, dialog);
    });
    return dialog;
}

}  // namespace resource_compiler
