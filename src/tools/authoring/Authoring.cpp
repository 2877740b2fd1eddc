/*
 * Holds two authoring jobs that work on stored text and on scene labels. IncrementBuild reads the
 * project settings, raises the version, copies the new build number to the platforms' lines and
 * writes the file once at the end, so that a failed check leaves it alone. The localizer tool
 * works in two passes that share UnlocalizedObjects: FindObjects fills the list, and Localize then
 * turns each entry into an identifier and a line for the text table.
 */
#include "tools/authoring/Authoring.h"

#include <climits>
#include <regex>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/ui/Label.h"
#include "framekeep/panels/UI_PanelBase.h"
#include "framekeep/text/TextLocalizer.h"

namespace Tumbo {
namespace {

using Lines = std::vector<std::string>;

bool Fail(std::string_view message) {
    Log::Error(message);
    return false;
}

/// The key with the blanks after it, and the number.
std::regex Setting(const std::string& key) {
    return std::regex("(" + key + R"(:\s*)([\d\.]+))");
}

Lines::iterator FindLine(Lines& lines, const std::regex& pattern) {
    return std::ranges::find_if(lines, [&](const std::string& line) { return std::regex_search(line, pattern); });
}

// Keeps only the key and the blanks after it, which are group 1; whatever else the line held is
// dropped. With indent 2 and value "8", "AndroidBundleVersionCode: 7" becomes the same key with 8
// after two spaces. A line that doesn't match stays as it is, and the false result lets the caller
// try another key.
bool Rewrite(std::string& line, const std::regex& pattern, int indent, const std::string& value) {
    std::smatch match;
    if (!std::regex_search(line, match, pattern))
        return false;
    line = fmt::format("{:{}}{}{}", "", indent, match.str(1), value);
    return true;
}

/// Major, minor and the next build; empty unless the text is two to four numbers.
std::vector<int> NextVersion(const std::string& text) {
    std::vector<int> numbers;
    for (const std::string& part : Split(text, '.'))
        numbers.push_back(ParseInt(part).value_or(INT_MAX));
    // INT_MAX marks a part that is no number. Refusing it also keeps the increment below from
    // overflowing.
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::count(numbers, INT_MAX) > 0)
        return {};
    numbers.resize(3);
    ++numbers.back();
    return numbers;
}

void WriteBuildNumbers(Lines& lines, const std::string& build) {
    const std::regex android = Setting("AndroidBundleVersionCode");
    if (const auto line = FindLine(lines, android); line != lines.end())
        Rewrite(*line, android, 2, build);

    // The platforms' numbers are looked for only in the two lines below this heading, in either
    // order. Without the heading, head is lines.end(), the distance is 0 and the loop doesn't run.
    const auto head = FindLine(lines, std::regex(R"((buildNumber:\s*))"));
    for (std::ptrdiff_t after = 1; after <= 2 && after < lines.end() - head; ++after)
        if (!Rewrite(head[after], Setting("Standalone"), 4, build))
            Rewrite(head[after], Setting("iOS"), 4, build);
}

} // namespace

bool BuildNumberIncrementer::IncrementBuild(const std::filesystem::path& projectFolder) {
    const auto path = projectFolder / "ProjectSettings" / "ProjectSettings.asset";
    const auto text = Files::Read(path);
    if (!text)
        return Fail("Couldn't find project settings file.");
    if (!text->starts_with("%YAML"))
        return Fail("Project settings file needs to be serialized as a text asset. (Check 'Project Settings->Editor')");

    Lines lines = Split(*text, '\n');
    const std::regex bundleVersion = Setting("bundleVersion");
    const auto line = FindLine(lines, bundleVersion);
    std::smatch match;
    // The match refers to the characters of the line itself, so the version has to be taken from
    // it before Rewrite replaces them.
    const auto next = line != lines.end() && std::regex_search(*line, match, bundleVersion) ? NextVersion(match[2])
                                                                                            : std::vector<int>();
    if (next.empty())
        return Fail("Couldn't find bundle version in ProjectSettings.asset");

    const std::string version = fmt::format("{}", fmt::join(next, "."));
    Rewrite(*line, bundleVersion, 2, version);
    WriteBuildNumbers(lines, std::to_string(next.back()));
    if (!Files::Write(path, fmt::format("{}", fmt::join(lines, "\n"))))
        return false;
    Log::Info("Build version: {}", version);
    return true;
}

// Starts a new list each time. Empty references in the search list are passed over, and a label
// counts as done as soon as its own object has a TextLocalizer.
void EditorCreateTextLocalizerOpen::FindObjects() {
    UnlocalizedObjects.clear();
    for (const Ref<Object>& object : ObjectsToSearch)
        if (object)
            for (Label* label : object->GetAllInChildren<Label>())
                if (!label->GetObject().Get<TextLocalizer>())
                    UnlocalizedObjects.emplace_back(label);
}

void EditorCreateTextLocalizerOpen::Localize() {
    LocalizerIds.clear();
    for (const Ref<Label>& label : UnlocalizedObjects) {
        if (!label)
            continue;
        Object& object = label->GetObject();
        // Read before the localizer gets its identifier, so that the table receives the text the
        // label had until then.
        const std::string text = label->Text();
        // Panel, parent and object names are joined and stripped of spaces: "Shop", "Top Bar" and
        // "Title" give "ShopTopBarTitle". An object without a parent leaves the middle part out.
        const std::string id = ReplaceAll(ComponentExtensions::GetParentPanelName(object) +
                                              (object.Parent() ? object.Parent()->name : "") + object.name,
                                          " ", "");
        object.GetOrAdd<TextLocalizer>().SetText(id, TextType::Table, {});
        LocalizerIds.push_back(id + "@" + text);
    }
}

} // namespace Tumbo
