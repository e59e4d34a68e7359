/*
 * Resolves a colour by one of two routes. Text that does not start with '#' is lowercased and
 * looked up in a fixed table; the rest is widened if short and handed to the hex parser. Either
 * route ends in the clear colour when it finds nothing.
 */
#include "lib/tools/extension/color_extension.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace lib::tuvo::Extension {

engine::Color ColorExtension::GetColorFromHex(std::string_view colorCode) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"red", "#FF0000"},     {"cyan", "#00FFFF"},   {"blue", "#0000FF"},
        {"darkblue", "#0000A0"}, {"lightblue", "#ADD8E6"}, {"purple", "#800080"},
        {"yellow", "#FFFF00"},  {"lime", "#00FF00"},   {"fuchsia", "#FF00FF"},
        {"white", "#FFFFFF"},   {"silver", "#C0C0C0"}, {"grey", "#808080"},
        {"gray", "#808080"},    {"black", "#000000"},  {"orange", "#FFA500"},
        {"brown", "#A52A2A"},   {"maroon", "#800000"}, {"green", "#008000"},
        {"olive", "#808000"},   {"navy", "#000080"},   {"teal", "#008080"},
        {"aqua", "#00FFFF"},    {"magenta", "#FF00FF"}};
    std::string text(colorCode);
    if (!text.empty() && text[0] != '#') {
        // The lambda takes unsigned char because std::tolower is undefined for negative values,
        // which a plain char can hold.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The whole text must match, so "Red" is found but "red " is not.
        for (const auto& [name, hex] : kNames)
            if (text == name) return engine::Color::FromHex(hex);
        return engine::Color::clear();
    }
    // Short forms double each digit: "#F80" is "#FF8800".
    if (text.size() == 4 || text.size() == 5) {
        std::string longForm = "#";
        for (std::size_t i = 1; i < text.size(); ++i) longForm += std::string(2, text[i]);
        text = longForm;
    }
    return engine::Color::ParseHex(text).value_or(engine::Color::clear());
}

}  // namespace lib::tuvo::Extension
