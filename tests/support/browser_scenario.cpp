// The browser scenario and its text builders.
#include "support/browser_scenario.h"

#include "console/cp437.h"
#include "info_txt/help_text.h"
#include "info_txt/info_txt.h"

#include <cstdio>

void BrowserTerminal::sleep_ms(int ms)
{
    ScriptedTerminal::sleep_ms(ms);
    Flash flash{ms, info_txt::line_count, {}, row_text(25)};
    for (int row = 2; row <= 24; ++row)
        if (attr_mask(row) == std::string(80, '#'))
            flash.reverse_rows.push_back(row);
    flashes.push_back(flash);
}

BrowserScenario::BrowserScenario()
{
    console::reset();
    console::set_terminal(&term);
}

BrowserScenario::~BrowserScenario() { console::set_terminal(nullptr); }

bool BrowserScenario::run(const std::string& text)
{
    text_ = text;
    try {
        info_txt::browse(text_.data());
        return true;
    } catch (const script_ended&) {
        return false;
    }
}

bool BrowserScenario::run_help()
{
    try {
        info_txt::info_txt();
        return true;
    } catch (const script_ended&) {
        return false;
    }
}

void BrowserScenario::press(int scan)
{
    term.keys({console::extended_key(scan)});
    if (console::getch() == 0)
        info_txt::cmd_key();
}

int BrowserScenario::top_line() const { return info_txt::line_count; }

std::string browser_text(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\0';
    }
    text += '\3';
    return text;
}

std::string numbered_text(int n)
{
    std::vector<std::string> lines;
    for (int k = 0; k < n; ++k) {
        char line[32];
        std::snprintf(line, sizeof line, "line %04d of the fixture", k);
        lines.push_back(line);
    }
    return browser_text(lines);
}

std::string shown_row(int row)
{
    std::string text = row_text(row);
    for (char& c : text)
        if (c == console::cp437::shade)
            c = '~';
    return text;
}

std::string help_line(int k) { return std::string(info_txt::text[k], 80); }
