/*
 * Reads the tab-separated wording table into rows keyed by id and language, and looks single texts
 * up in it. The first line that is neither blank nor a comment names the columns, and later cells
 * are matched to those names by position. Problems are collected rather than thrown, so one run
 * reports them together and the table still holds what could be read.
 */
#include "texts.h"

#include <fstream>
#include <sstream>

namespace textgen {

std::string Texts::get(const std::string& id, const std::string& lang) const {
    auto r = rows.find(id);
    // Searching with find keeps a lookup from adding empty entries to the table.
    if (r == rows.end()) return {};
    auto c = r->second.find(lang);
    return c == r->second.end() ? std::string() : c->second;
}

Texts loadTexts(const std::string& path, std::vector<std::string>& errors) {
    Texts t;
    std::ifstream in(path);
    if (!in) {
        errors.push_back(path + ": cannot read");
        return t;
    }
    std::vector<std::string> header;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // Files with Windows line ends would otherwise leave a carriage return in the last cell or
        // column name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, '\t')) cells.push_back(cell);
        if (header.empty()) {
            header = cells;
            for (const std::string& lang : kLanguages) {
                bool found = false;
                for (const std::string& h : header) found = found || h == lang;
                if (!found) errors.push_back(path + ": no column for language " + lang);
            }
            continue;
        }
        if (cells.empty()) continue;
        const std::string id = cells[0];
        // A repeated id is reported but still read: its cells replace the earlier ones.
        if (t.rows.count(id))
            errors.push_back(path + ":" + std::to_string(lineNo) + ": text " + id +
                             " written twice");
        t.order.push_back(id);
        auto& row = t.rows[id];
        // Splitting yields no cell after a trailing tab, so a row can be shorter than the header.
        // Its missing columns are stored as empty text and the language check below reports them.
        for (size_t i = 1; i < header.size(); ++i) {
            std::string value = i < cells.size() ? cells[i] : std::string();
            // "\n" in a cell is where a two-line text breaks.
            for (size_t at = value.find("\\n"); at != std::string::npos; at = value.find("\\n"))
                value.replace(at, 2, "\n");
            row[header[i]] = value;
        }
        for (const std::string& lang : kLanguages)
            if (row[lang].empty())
                errors.push_back(path + ":" + std::to_string(lineNo) + ": text " + id + " has no " +
                                 lang + " wording");
    }
    if (header.empty()) errors.push_back(path + ": no header row");
    return t;
}

}  // namespace textgen
