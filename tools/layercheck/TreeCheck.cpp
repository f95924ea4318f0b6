// Checking the includes of a tree.
#include "TreeCheck.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include "IncludeScanner.h"
#include "LayerRules.h"

namespace fs = std::filesystem;

namespace {

// A folder that contains an entry of this name is not descended into by Run, so a nested tree
// stays out of the outer tree's results.
constexpr const char* kOwnTreeMarker = ".layercheck-tree";

bool IsSource(const fs::path& file) {
    static const std::set<std::string> kExtensions{".h", ".hpp", ".inl", ".cpp", ".cc", ".cxx"};
    return kExtensions.count(file.extension().string()) > 0;
}

// Empty items are dropped: "a;;b;" gives a and b, and an empty text gives an empty list.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ';');)
        if (!item.empty()) out.push_back(item);
    return out;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The root-relative path of `file`, "" when it lies outside the root.
std::string Relative(const fs::path& root, const fs::path& file) {
    // Works on the path text alone, without following links on disk. With root /t, the file
    // /t/core/../app/x.h becomes app/x.h, and /u/x.h starts with ".." and gives "".
    const fs::path rel = file.lexically_normal().lexically_relative(root.lexically_normal());
    if (rel.empty() || *rel.begin() == "..") return "";
    return rel.generic_string();
}

bool Holds(const std::string& path, const std::string& file) {
    // The slash test keeps the match on whole folder names: core/save holds core/save/A.h but not
    // core/saves/A.h.
    return file == path || (file.size() > path.size() && file.compare(0, path.size(), path) == 0 && file[path.size()] == '/');
}

}  // namespace

// The empty fields select the form: no file means a finding about the library table, and no
// include means one about a whole file.
std::string Violation::Text() const {
    if (file.empty()) return "libraries: " + rule;
    if (include.empty()) return file + ": " + rule;
    return file + ":" + std::to_string(line) + ": #include \"" + include + "\": " + rule;
}

bool TreeCheck::ReadLibraries(const fs::path& table, std::string& error) {
    std::ifstream in(table);
    if (!in) {
        error = "cannot read " + table.string();
        return false;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Comments and blank lines are counted too, so the number in an error matches the line in
        // the table.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream cells(line);
        for (std::string field; std::getline(cells, field, '|');) fields.push_back(field);
        // getline yields no field after a final separator. "app|EXECUTABLE|app|" splits into
        // three, and the empty links field is added here to make four.
        if (line.back() == '|') fields.emplace_back();
        if (fields.size() != 4) {
            error = table.string() + ":" + std::to_string(number) + ": not name|type|paths|links";
            return false;
        }
        // A name that appears twice shares one entry, and the later row replaces the type, paths
        // and links of the earlier one.
        Library& lib = libraries_[fields[0]];
        const std::string suffix = "LIBRARY";
        // Matches by ending, so STATIC_LIBRARY counts as a library and EXECUTABLE does not.
        lib.isLibrary = fields[1].size() >= suffix.size() && fields[1].compare(fields[1].size() - suffix.size(), suffix.size(), suffix) == 0;
        lib.paths = SplitList(fields[2]);
        lib.links = SplitList(fields[3]);
    }
    return true;
}

std::string TreeCheck::OwnerOf(const std::string& file) const {
    std::string owner;
    std::size_t best = 0;
    for (const auto& [name, lib] : libraries_)
        for (const std::string& path : lib.paths)
            if (Holds(path, file) && path.size() > best) {
                best = path.size();
                owner = name;
            }
    return owner;
}

std::string TreeCheck::Resolve(const fs::path& includer, const std::string& include) const {
    // The order matters when several folders hold the same relative path: the includer's own
    // folder comes first, then the root, then tests.
    for (const fs::path& base : {includer.parent_path(), root_, root_ / "tests"}) {
        const fs::path candidate = base / include;
        std::error_code ec;
        // The first hit ends the search. If it lies outside the root, Relative turns it into "",
        // which Run reports like a missing file.
        if (fs::is_regular_file(candidate, ec)) return Relative(root_, candidate);
    }
    return "";
}

std::vector<Violation> TreeCheck::Run() const {
    std::vector<Violation> out;
    std::map<std::string, std::set<std::string>> used;  // library -> libraries it includes
    filesChecked_ = 0;

    std::error_code ec;
    fs::recursive_directory_iterator it(root_, fs::directory_options::skip_permission_denied, ec), end;
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        if (it->is_directory(ec)) {
            const bool buildFolder = it.depth() == 0 && name.rfind("build", 0) == 0;
            // Stops the descent into hidden folders, marked trees and folders starting with
            // "build". The last apply at the top level only, so a deeper folder such as
            // tools/builder is still checked.
            if (name.front() == '.' || buildFolder || fs::exists(path / kOwnTreeMarker, ec)) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(ec) || !IsSource(path)) continue;
        const std::string file = Relative(root_, path);
        const std::optional<std::string> area = LayerRules::AreaOf(file);
        // An empty area means the file is outside the checked code and is not counted. A missing
        // area is counted and reported below, since no rule can be applied to it.
        if (area && area->empty()) continue;
        ++filesChecked_;
        if (!area) {
            out.push_back({file, 0, "", "its folder has no place in the layer order (tools/layercheck/LayerRules.cpp)"});
            continue;
        }
        const std::string owner = OwnerOf(file);
        for (const QuotedInclude& inc : IncludeScanner::Scan(ReadFile(path))) {
            const std::string target = Resolve(path, inc.path);
            if (target.empty()) {
                out.push_back({file, inc.line, inc.path, "no such file in the tree"});
                continue;
            }
            const std::optional<std::string> targetArea = LayerRules::AreaOf(target);
            // The layer rule and the link rule are tested separately, so one include can yield two
            // violations.
            if (targetArea && !targetArea->empty())
                if (std::string rule = LayerRules::Broken(*area, *targetArea); !rule.empty())
                    out.push_back({file, inc.line, inc.path, std::move(rule)});
            // The link rule needs an owner on both sides, and a library's includes of its own
            // files need no link.
            if (owner.empty()) continue;
            const std::string targetOwner = OwnerOf(target);
            if (targetOwner.empty() || targetOwner == owner) continue;
            // Recorded before the link test, because the pass after the walk reads this to find
            // links that no include uses.
            used[owner].insert(targetOwner);
            const auto& links = libraries_.at(owner).links;
            if (std::find(links.begin(), links.end(), targetOwner) == links.end())
                out.push_back({file, inc.line, inc.path, owner + " includes " + targetOwner + " but does not link it"});
        }
    }
    // A program may link more than it includes (a test binary takes the test support
    // whether or not each of its tests uses it); a library links what it includes only.
    for (const auto& [name, lib] : libraries_)
        for (const std::string& link : lib.isLibrary ? lib.links : std::vector<std::string>{}) {
            const auto linked = libraries_.find(link);
            if (linked == libraries_.end() || linked->second.paths.empty()) continue;  // no headers of ours
            // Indexing used creates an empty set for a library that includes no other, so each of
            // its links to a library with paths is reported.
            if (!used[name].count(link)) out.push_back({"", 0, "", name + " links " + link + " but includes nothing of it"});
        }
    // Directory iteration has no specified order, so sorting makes the report repeatable. Findings
    // about the library table have an empty file name and come first.
    std::sort(out.begin(), out.end(), [](const Violation& a, const Violation& b) {
        return std::tie(a.file, a.line, a.include, a.rule) < std::tie(b.file, b.line, b.include, b.rule);
    });
    return out;
}
