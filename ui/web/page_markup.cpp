// Writes the page's window at build time from the window description, so that
// the window with its defaults is in index.html and paints with the first
// response: the markup of the frame, the caption and every control (the same
// elements, in the same order, that the page's modules attach to), and window.css
// with every control's place and size for the wide layout; and the page's
// scripts and style sheets that hold what the description, the print layout or
// the texts give (a template <name>.in each, "@NAME@" where a value goes: the
// wide layout's breakpoint, the printout's figures, the notices' texts). Run
// under Node.
//
//   page_markup labels <labels.tsv>
//       the labels' boxes and lines, for the label font to be fitted to (label_font.py)
//   page_markup page <source folder> <label font file> <site folder> <page file>
//       writes window.css and the filled templates into the site folder, and
//       index.html as the page file (page_integrity.cmake writes the site's
//       from it, with the digests of the files it names)
//   page_markup check <source folder> <label font file> <site folder> <page file>
//       fails unless those files are exactly what "page" writes

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/form1_layout.h"
#include "form/handlers.h"
#include "form/print_layout.h"
#include "form/runner.h"
#include "form/texts.h"
#include "window_digest.h"

namespace {

using form::ControlKind;
using form::ControlLayout;

// Where the template takes the window.
constexpr std::string_view kWindowMarker = "<!-- the window, written by page_markup -->";
constexpr std::string_view kTitleMarker = "<title></title>";
constexpr std::string_view kNoScriptMarker = "<noscript></noscript>";
constexpr std::string_view kDescriptionMarker = "<meta name=\"description\">";

// The page's files written from a template <name>.in of the same folder.
constexpr std::string_view kFilledFiles[] = {"notice.js", "layout.js", "export.js", "style.css",
                                             "touch.css", "tools.css", "solver.css", "print.css",
                                             "manifest.webmanifest"};

// The layout that places every control as the description does: from the framed
// window's width on (its client area and its border).
constexpr int kWideLayoutFrom = form::kWindow.clientWidth + 2;

std::string Escaped(std::string_view text, bool attribute) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += attribute ? "&quot;" : "\""; break;
            default: out += c;
        }
    }
    return out;
}

std::string Attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + Escaped(value, true) + "\"";
}

// The window as its creation leaves it: the defaults of the description, then
// what the window's OnCreate handler wrote.
class CreatedWindow final : public form::BufferedView {
public:
    CreatedWindow() {
        for (const ControlLayout& control : form::kControls) texts_.emplace_back(control.text);
        if (const auto error = form::RunHandler(form::kCreateHandler, *this, core::FormatSettings{}))
            throw std::runtime_error("the window's creation failed: " + *error);
    }
    const std::string& TextAtStart(form::ControlId id) const { return texts_[form::IndexOf(id)]; }

private:
    std::string ControlText(form::ControlId id) const override { return texts_[form::IndexOf(id)]; }
    void WriteMemo(form::ControlId memo, const form::MemoChange& change) const override {
        texts_[form::IndexOf(memo)] =
            form::AppendLines(change.replaces ? std::string() : texts_[form::IndexOf(memo)], change.lines, "\n");
    }
    void ShowInformation(std::string_view) override { throw std::runtime_error("the window's creation showed a message"); }

    mutable std::vector<std::string> texts_;
};

// A single-line text field as the edit fields and the lists' text parts have it:
// nothing changed by a phone's keyboard, nothing remembered from a visit before.
std::string TextFieldAttributes(const ControlLayout& control, std::string_view text) {
    std::string out = Attribute("type", "text") + Attribute("id", control.name) + Attribute("autocapitalize", "off") +
                      Attribute("autocorrect", "off") + Attribute("autocomplete", "off") +
                      Attribute("spellcheck", "false");
    if (!control.accessibleName.empty()) out += Attribute("aria-label", control.accessibleName);
    if (!text.empty()) out += Attribute("value", text);
    return out;
}

std::string ControlMarkup(const ControlLayout& control, const CreatedWindow& window) {
    const std::string& text = window.TextAtStart(control.id);
    const std::string placed = Attribute("data-control", control.name);
    switch (control.kind) {
        case ControlKind::Label:
            if (control.labelFor)
                return "<label class=\"control label\"" + Attribute("for", form::LayoutOf(*control.labelFor).name) +
                       placed + ">" + Escaped(text, false) + "</label>";
            return "<div class=\"control label\"" + placed + ">" + Escaped(text, false) + "</div>";
        case ControlKind::Edit:
            return "<input class=\"control\"" + TextFieldAttributes(control, text) + placed + ">";
        case ControlKind::Memo: {
            std::string out = "<textarea class=\"control " +
                              std::string(control.verticalScrollBar ? "memo-scrolled" : "memo-plain") + "\"" +
                              Attribute("id", control.name) + " readonly" + Attribute("spellcheck", "false");
            if (!control.accessibleName.empty()) out += Attribute("aria-label", control.accessibleName);
            // The parser drops a line break that opens a text area's text.
            return out + placed + ">" + (text.starts_with('\n') ? "\n" : "") + Escaped(text, false) + "</textarea>";
        }
        case ControlKind::Button: {
            std::string out = "<button class=\"control\"" + Attribute("type", "button") + Attribute("id", control.name);
            if (!control.accessibleName.empty()) out += Attribute("aria-label", control.accessibleName);
            return out + placed + ">" + Escaped(text, false) + "</button>";
        }
        case ControlKind::ComboBox: {
            const std::string list = std::string(control.name) + "-list";
            std::string out = "<div class=\"control combobox\"" + placed + "><input" + TextFieldAttributes(control, text) +
                              Attribute("role", "combobox") + Attribute("aria-autocomplete", "none") +
                              Attribute("aria-expanded", "false") + Attribute("aria-controls", list) + ">";
            // The arrow opens the list for a pointer; it is part of the list's
            // one target, not a button of its own beside (on) the text.
            out += "<span class=\"combobox-arrow\" aria-hidden=\"true\"></span>";
            out += "<ul class=\"combobox-list\"" + Attribute("id", list) + " hidden" + Attribute("role", "listbox");
            if (!control.accessibleName.empty()) out += Attribute("aria-label", control.accessibleName);
            out += ">";
            for (std::size_t i = 0; i < control.items.size(); ++i)
                out += "<li" + Attribute("id", list + "-" + std::to_string(i)) + Attribute("role", "option") +
                       Attribute("aria-selected", "false") + ">" + Escaped(control.items[i], false) + "</li>";
            return out + "</ul></div>";
        }
    }
    throw std::runtime_error("unknown kind of control");
}

// In the document: the labels that name no input first, then every control that
// takes the focus in tab order, each after the label naming it.
std::string WindowMarkup() {
    const CreatedWindow window;
    std::string client;
    for (const ControlLayout& control : form::kControls)
        if (control.kind == ControlKind::Label && !control.labelFor) client += ControlMarkup(control, window);
    for (const form::ControlId id : form::TabOrder()) {
        if (const auto label = form::LabelOf(id)) client += ControlMarkup(form::LayoutOf(*label), window);
        client += ControlMarkup(form::LayoutOf(id), window);
    }
    // No text between the elements: the document holds the elements alone, as
    // the modules find them.
    return "<div class=\"window-clip\"" + Attribute("data-window", web::WindowDigestText()) +
           "><div class=\"window-frame\"><h1 class=\"window-caption\">" + Escaped(form::kWindow.caption, false) +
           "</h1><div class=\"client-area\">" + client + "</div></div></div>";
}

std::string Px(int value) { return std::to_string(value) + "px"; }

// Places and sizes of the wide layout; below it nothing places a control. The
// lists' rows hold in both.
std::string WindowStylesheet(std::string_view labelFontSize) {
    std::string css = "/* Written by page_markup from the window description at build time. */\n";
    for (const ControlLayout& control : form::kControls)
        if (control.kind == ControlKind::ComboBox)
            css += "#" + std::string(control.name) + "-list { max-height: calc(" + std::to_string(control.dropDownRows) +
                   " * var(--list-row-height) + 2px); }\n";
    css += "@media (min-width: " + Px(kWideLayoutFrom) + ") {\n";
    css += "  .window-clip, .window-frame { width: " + Px(form::kWindow.clientWidth) + "; }\n";
    css += "  .client-area { width: " + Px(form::kWindow.clientWidth) + "; height: " + Px(form::kWindow.clientHeight) +
           "; font-size: " + std::string(labelFontSize) + "px; }\n";
    for (const ControlLayout& control : form::kControls)
        css += "  [data-control=\"" + std::string(control.name) + "\"] { left: " + Px(control.left) + "; top: " +
               Px(control.top) + "; width: " + Px(control.width) + "; height: " + Px(control.height) + "; }\n";
    return css + "}\n";
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

std::string Replaced(std::string text, std::string_view marker, const std::string& by) {
    const auto at = text.find(marker);
    if (at == std::string::npos || text.find(marker, at + 1) != std::string::npos)
        throw std::runtime_error("the template must hold " + std::string(marker) + " once");
    return text.replace(at, marker.size(), by);
}

std::string Page(const std::string& templatePath) {
    std::string page = ReadFile(templatePath);
    page = Replaced(page, kTitleMarker, "<title>" + Escaped(form::kWindow.caption, false) + "</title>");
    page = Replaced(page, kDescriptionMarker,
                    "<meta name=\"description\"" + Attribute("content", form::text::kPageDescription) + ">");
    page = Replaced(page, kNoScriptMarker,
                    "<noscript><p>" + Escaped(form::text::kPageNeedsJavaScript, false) + "</p></noscript>");
    return Replaced(page, kWindowMarker, WindowMarkup());
}

// What label_font.py wrote: the label font's size, and the smallest size and the
// step of the page's fitting at run time, each a number of pixels by its name.
struct LabelFont {
    std::string size;
    std::string smallest;
    std::string step;
};

LabelFont ReadLabelFont(const std::string& path) {
    std::map<std::string, std::string> values;
    std::istringstream lines(ReadFile(path));
    std::string name;
    std::string value;
    while (lines >> name >> value) values[name] = value;
    LabelFont font;
    for (auto [field, key] : {std::pair{&font.size, "size"}, std::pair{&font.smallest, "smallest"},
                              std::pair{&font.step, "step"}}) {
        const std::string& number = values[key];
        if (number.empty() || number.find_first_not_of("0123456789.") != std::string::npos)
            throw std::runtime_error(std::string("no label font ") + key + " in " + path);
        *field = number;
    }
    return font;
}

// A text as a string of a script: single-quoted, with backslashes, quotes and line breaks escaped.
std::string ScriptString(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\'': out += "\\'"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out + "'";
}

// A text as a string of a style sheet or of JSON (the texts hold no control characters).
std::string DoubleQuoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string Mm(double value) { return Number(value) + "mm"; }

// The notices' texts by kind (notice.js), in the oldest syntax.
std::string NoticeTexts() {
    namespace text = form::text;
    const std::string floor(text::kPageBrowserFloor);
    const std::pair<std::string_view, std::string> notices[] = {
        {"fromFile", std::string(text::kPageFromFile)},
        {"tooOld", std::string(text::kPageTooOldBefore) + floor + std::string(text::kPageTooOldAfter)},
        {"noWebAssembly",
         std::string(text::kPageNoWebAssemblyBefore) + floor + std::string(text::kPageNoWebAssemblyAfter)},
        {"loadFailed", std::string(text::kPageLoadFailed)},
        {"reload", std::string(text::kPageReload)},
        {"ended", std::string(text::kPageEnded)},
    };
    std::string object = "{";
    for (const auto& [kind, notice] : notices)
        object += std::string(object.size() > 1 ? "," : "") + "\n    " + std::string(kind) + ": " + ScriptString(notice);
    return object + "\n  }";
}

// The touch layout puts each control in the grid area of its name (touch.css).
std::string ControlAreas() {
    std::string css;
    for (const ControlLayout& control : form::kControls)
        css += "  [data-control=\"" + std::string(control.name) + "\"] { grid-area: " + std::string(control.name) +
               "; }\n";
    return css;
}

// Every value a template may ask for, by name.
std::map<std::string, std::string, std::less<>> TemplateValues(const LabelFont& labelFont) {
    namespace print = form::print;
    return {
        {"WINDOW_WIDTH", Px(kWideLayoutFrom)},
        {"LABEL_FONT_SMALLEST", labelFont.smallest},
        {"LABEL_FONT_STEP", labelFont.step},
        {"CONTROL_AREAS", ControlAreas()},
        {"NOTICE_TEXTS", NoticeTexts()},
        {"RESTART_TEXT", ScriptString(form::text::kPageRestart)},
        {"MANIFEST_NAME", DoubleQuoted(form::text::kAppName)},
        {"MANIFEST_SHORT_NAME", DoubleQuoted(form::text::kAppShortName)},
        {"MANIFEST_DESCRIPTION", DoubleQuoted(form::text::kAppDescription)},
        {"PRINTED_CHART_WIDTH", std::to_string(print::kPageChartWidth)},
        {"PRINTED_CHART_HEIGHT", Number(print::kChartHeight)},
        {"PAGE_MARGINS", Mm(print::kPageMarginTopMm) + " " + Mm(print::kPageMarginSideMm) + " " +
                             Mm(print::kPageMarginBottomMm)},
        {"PAGE_FOOTER", DoubleQuoted(form::text::kPageFooterBefore) + " counter(page) " +
                            DoubleQuoted(form::text::kPageFooterBetween) + " counter(pages)"},
    };
}

// A template with each "@NAME@" replaced by its value; a name without one fails.
std::string Filled(const std::string& path, const std::map<std::string, std::string, std::less<>>& values) {
    const std::string text = ReadFile(path);
    std::string out;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find('@', from);
        const std::size_t end = at == std::string::npos ? at : text.find('@', at + 1);
        const std::string_view name =
            end == std::string::npos ? std::string_view() : std::string_view(text).substr(at + 1, end - at - 1);
        const bool placeholder = !name.empty() && name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_") == std::string_view::npos;
        if (!placeholder) {
            if (at == std::string::npos) break;
            out.append(text, from, at + 1 - from);
            from = at + 1;
            continue;
        }
        const auto value = values.find(name);
        if (value == values.end()) throw std::runtime_error(path + " asks for @" + std::string(name) + "@, which has no value");
        out.append(text, from, at - from);
        out += value->second;
        from = end + 1;
    }
    return out + text.substr(from);
}

std::string LabelTable() {
    std::string table;
    for (const ControlLayout& control : form::kControls) {
        if (control.kind != ControlKind::Label) continue;
        std::string lines(control.text);
        for (char& c : lines)
            if (c == '\n') c = '\t';
        table += std::string(control.name) + "\t" + std::to_string(control.width) + "\t" +
                 std::to_string(control.height) + "\t" + lines + "\n";
    }
    return table;
}

// Every file "page" writes, by its path in the site folder, with its text.
std::vector<std::pair<std::string, std::string>> PageFiles(const std::string& source, const std::string& labelFontPath,
                                                           const std::string& site, const std::string& pagePath) {
    const LabelFont labelFont = ReadLabelFont(labelFontPath);
    std::vector<std::pair<std::string, std::string>> files{
        {pagePath, Page(source + "/index.html")},
        {site + "/window.css", WindowStylesheet(labelFont.size)},
    };
    const auto values = TemplateValues(labelFont);
    for (const std::string_view name : kFilledFiles)
        files.emplace_back(site + "/" + std::string(name), Filled(source + "/" + std::string(name) + ".in", values));
    return files;
}

int Run(const std::vector<std::string>& arguments) {
    if (arguments.size() == 2 && arguments[0] == "labels") {
        WriteFile(arguments[1], LabelTable());
        return 0;
    }
    if (arguments.size() == 5 && (arguments[0] == "page" || arguments[0] == "check")) {
        const auto files = PageFiles(arguments[1], arguments[2], arguments[3], arguments[4]);
        if (arguments[0] == "page") {
            for (const auto& [path, text] : files) WriteFile(path, text);
            return 0;
        }
        bool same = true;
        for (const auto& [path, expected] : files) {
            if (ReadFile(path) != expected) {
                std::cerr << path << " is not what the build writes: it was changed after the build wrote it\n";
                same = false;
            }
        }
        return same ? 0 : 1;
    }
    std::cerr << "usage: page_markup labels <labels.tsv> | page|check <source folder> <label font file> <site folder>"
                 " <page file>\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "page_markup: " << error.what() << "\n";
        return 1;
    }
}
