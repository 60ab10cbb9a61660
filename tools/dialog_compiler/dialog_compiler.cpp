// Writes a dialog template in the extended binary layout from its description in text:
//
//   style 0x800800C8            exstyle 0          help 0
//   position 0 0                size 479 284
//   caption "text"              font 8 400 0 1 "MS Shell Dlg"
//   control CLASS ID STYLE X Y CX CY TITLE [EXSTYLE]
//
// CLASS is a class number (0x0080 button, 0x0082 static) or a quoted name; TITLE a quoted text
// or #number (a resource by number). Texts are UTF-8 and become UTF-16.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Accumulates the template as little-endian bytes. Word stores the low byte first, Dword stores
// two Words with the low half first, and Text stores each UTF-16 unit then a zero unit. Nothing
// aligns itself; callers call AlignToDword where the layout needs it.
class TemplateWriter {
  public:
    void Word(std::uint16_t value) {
        bytes_.push_back(static_cast<char>(value & 0xFF));
        bytes_.push_back(static_cast<char>(value >> 8));
    }
    void Dword(std::uint32_t value) {
        Word(static_cast<std::uint16_t>(value & 0xFFFF));
        Word(static_cast<std::uint16_t>(value >> 16));
    }
    void Byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void Text(const std::u16string& text) {
        for (char16_t unit : text) {
            Word(unit);
        }
        Word(0);
    }
    // Pads with zero bytes to a multiple of four counted from the template's start, where each
    // control item must begin.
    void AlignToDword() {
        while (bytes_.size() % 4 != 0) {
            bytes_.push_back('\0');
        }
    }
    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

// Decodes UTF-8 by its lead byte: 0xF0 and up starts four bytes, 0xE0 three, 0xC0 two, anything
// else one. Each continuation byte adds its low six bits. A code point above 0xFFFF becomes a
// surrogate pair: U+1F600 less 0x10000 is 0xF600, giving 0xD83D then 0xDE00.
std::u16string Utf16(const std::string& utf8) {
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t code = lead;
        int extra = 0;
        if (lead >= 0xF0) {
            code = lead & 0x07;
            extra = 3;
        } else if (lead >= 0xE0) {
            code = lead & 0x0F;
            extra = 2;
        } else if (lead >= 0xC0) {
            code = lead & 0x1F;
            extra = 1;
        }
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += 1 + extra;
        if (code >= 0x10000) {
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

// Returns an unquoted token as it stands. A quoted text comes back with its closing quote dropped
// and one leading quote kept as a marker, so callers tell texts from numbers by the first
// character and strip it with substr(1).
std::string QuotedOrWord(std::istringstream& in) {
    in >> std::ws;
    if (in.peek() != '"') {
        std::string word;
        in >> word;
        return word;
    }
    in.get();
    std::string text;
    std::getline(in, text, '"');
    return "\"" + text;
}

// Base 0 lets stol read decimal, 0x hexadecimal and leading-zero octal; it throws when the text
// starts with no number.
std::uint32_t Number(const std::string& text) {
    return static_cast<std::uint32_t>(std::stol(text, nullptr, 0));
}

// A number as 0xFFFF then the number; a text as itself.
void NameOrNumber(TemplateWriter& out, const std::string& token) {
    // '#12' and '12' both write 0xFFFF and then 12, keeping only the low 16 bits of the number.
    if (!token.empty() && token[0] == '"') {
        out.Text(Utf16(token.substr(1)));
    } else {
        out.Word(0xFFFF);
        out.Word(static_cast<std::uint16_t>(Number(token[0] == '#' ? token.substr(1) : token)));
    }
}

// Holds one control line's fields until all lines are read, because the header's control count
// must be written first.
struct Control {
    std::uint32_t ex_style = 0, style = 0, id = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::string window_class, title;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: dialog_compiler DESCRIPTION OUTPUT\n";
        return 2;
    }
    std::ifstream description(argv[1]);
    if (!description) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    std::uint32_t style = 0, ex_style = 0, help = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::uint16_t point_size = 0, weight = 0;
    std::uint8_t italic = 0, charset = 0;
    // Both start as a bare quote marker, so an absent caption or typeface is written as an empty
    // text.
    std::string caption = "\"", typeface = "\"";
    std::vector<Control> controls;
    for (std::string line; std::getline(description, line);) {
        std::istringstream in(line);
        std::string key;
        // Blank lines, and lines whose first word starts with '#', are skipped.
        if (!(in >> key) || key[0] == '#') {
            continue;
        }
        std::string a, b, c, d;
        if (key == "style") {
            in >> a;
            style = Number(a);
        } else if (key == "exstyle") {
            in >> a;
            ex_style = Number(a);
        } else if (key == "help") {
            in >> a;
            help = Number(a);
        } else if (key == "position") {
            in >> a >> b;
            x = static_cast<std::int16_t>(Number(a));
            y = static_cast<std::int16_t>(Number(b));
        } else if (key == "size") {
            in >> a >> b;
            cx = static_cast<std::int16_t>(Number(a));
            cy = static_cast<std::int16_t>(Number(b));
        } else if (key == "caption") {
            caption = QuotedOrWord(in);
        } else if (key == "font") {
            in >> a >> b >> c >> d;
            point_size = static_cast<std::uint16_t>(Number(a));
            weight = static_cast<std::uint16_t>(Number(b));
            italic = static_cast<std::uint8_t>(Number(c));
            charset = static_cast<std::uint8_t>(Number(d));
            typeface = QuotedOrWord(in);
        } else if (key == "control") {
            Control control;
            control.window_class = QuotedOrWord(in);
            std::string id, control_style, cx_text, cy_text, x_text, y_text;
            in >> id >> control_style >> x_text >> y_text >> cx_text >> cy_text;
            // The full 32 bits are kept, because the extended item stores its id as a DWORD.
            control.id = static_cast<std::uint32_t>(std::stol(id, nullptr, 0));
            control.style = Number(control_style);
            control.x = static_cast<std::int16_t>(Number(x_text));
            control.y = static_cast<std::int16_t>(Number(y_text));
            control.cx = static_cast<std::int16_t>(Number(cx_text));
            control.cy = static_cast<std::int16_t>(Number(cy_text));
            control.title = QuotedOrWord(in);
            // The trailing extended style is optional; without it the control keeps 0.
            if (in >> a) {
                control.ex_style = Number(a);
            }
            controls.push_back(control);
        } else {
            std::cerr << argv[1] << ": unknown line: " << line << "\n";
            return 1;
        }
    }

    TemplateWriter out;
    // Version 1 and signature 0xFFFF mark the extended template. The helpID, exStyle and style
    // follow in that order.
    out.Word(1);
    out.Word(0xFFFF);
    out.Dword(help);
    out.Dword(ex_style);
    out.Dword(style);
    out.Word(static_cast<std::uint16_t>(controls.size()));
    for (std::int16_t value : {x, y, cx, cy}) {
        out.Word(static_cast<std::uint16_t>(value));
    }
    out.Word(0);  // no menu
    out.Word(0);  // the standard dialog class
    out.Text(Utf16(caption.substr(1)));
    constexpr std::uint32_t kSetFont = 0x40;
    // DS_SETFONT (0x40) decides whether the font block is present at all, so a font line has no
    // effect unless the style sets that bit.
    if ((style & kSetFont) != 0) {
        out.Word(point_size);
        out.Word(weight);
        out.Byte(italic);
        out.Byte(charset);
        out.Text(Utf16(typeface.substr(1)));
    }
    for (const Control& control : controls) {
        out.AlignToDword();
        // Each item opens with its helpID, written as 0.
        out.Dword(0);
        out.Dword(control.ex_style);
        out.Dword(control.style);
        for (std::int16_t value : {control.x, control.y, control.cx, control.cy}) {
            out.Word(static_cast<std::uint16_t>(value));
        }
        out.Dword(control.id);
        NameOrNumber(out, control.window_class);
        NameOrNumber(out, control.title);
        out.Word(0);  // no creation data
    }
    std::ofstream output(argv[2], std::ios::binary);
    output.write(out.bytes().data(), static_cast<std::streamsize>(out.bytes().size()));
    // The stream's state after the write reports a failed open or write as exit status 1.
    return output ? 0 : 1;
}
