// The wording table art/text/texts.tsv: one row per text, one column per language.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace textgen {

inline const std::vector<std::string> kLanguages = {"en", "ru", "es", "fr", "de",
                                                    "pt", "it", "ko", "ja", "zh"};

struct Texts {
    std::map<std::string, std::map<std::string, std::string>> rows;  // id -> lang -> text
    std::vector<std::string> order;                                  // ids as written

    // Empty when the text or its language is missing.
    std::string get(const std::string& id, const std::string& lang) const;
};

// Reads the table; problems (missing columns, empty cells, duplicate ids) go to `errors`.
Texts loadTexts(const std::string& path, std::vector<std::string>& errors);

}  // namespace textgen
